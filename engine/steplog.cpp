// SPDX-License-Identifier: MIT
// The step log: one line for each step while the budget lasts, then only a
// count; with changes recorded, where each step's value and the text it
// replaced stand in the lines as logged.
#include "engine/steplog.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/livetext.h"
#include "engine/logtext.h"

namespace tarvex {
namespace {

constexpr std::size_t kPrefix = 2;  // "= " before the text of a step line

}  // namespace

std::string StepLog::LeftOutLine(std::size_t count)
{
    return "= ... (" + std::to_string(count) + " more steps left out of this log)";
}

void StepLog::Begin(const std::string& expression, bool record)
{
    FSteps.clear();
    FChanges.clear();
    FBytes = 0;
    FLeftOut = 0;
    ForgetLastWhole();
    FOrigins.Clear();
    FLogging = FEnabled;
    FRecording = FEnabled && record;
    if (!FLogging) return;
    // A long expression goes to a sink that takes parts as it stands.
    if (FSink && FSink->PartSize() != 0 && expression.size() > FSink->PartSize()) {
        FSink->StepPart("  ");
        FSink->Step(expression, nullptr);
        return;
    }
    Emit("  " + expression, nullptr);
}

template <class Copied, class Spaced>
void StepLog::WalkLine(std::string_view whole, Copied copied, Spaced spaced) const
{
    std::size_t i = 0;
    while (i < whole.size()) {
        // Characters that start no operator's name are copied as a run.
        const TOp* hit = nullptr;
        std::size_t run = i;
        while (run < whole.size() &&
               !(FTable.StartsOperator[static_cast<unsigned char>(whole[run])] && (hit = FTable.OperatorAt(whole, run))))
            ++run;
        if (run > i && !copied(i, run - i)) return;
        if (!hit) return;
        if (!spaced(run, *hit)) return;
        i = run + hit->Spelled.size();
    }
}

std::size_t StepLog::RenderLine(std::string_view whole, std::string& line, std::size_t part, std::size_t locate,
                               std::size_t* located) const
{
    // Room for the longest line at once: spacing an operator at most triples
    // it. Room never filled is never touched, and growing would hold two
    // copies of a long line at once. A line handed over in parts needs room
    // for a part and the longest piece added after it.
    const std::size_t longest = kPrefix + 3 * whole.size();
    std::string out = "= ";
    out.reserve(part ? std::min(longest, 2 * part) : longest);
    // What the sink has been handed of the line already.
    std::size_t handed = 0;
    auto flush = [&] {
        if (part == 0 || out.size() < part || IsWordLetter(out.back())) return;
        FSink->StepPart(out);
        handed += out.size();
        out.clear();
    };
    WalkLine(
        whole,
        [&](std::size_t at, std::size_t n) {
            if (located && at <= locate && locate < at + n) *located = handed + out.size() + (locate - at);
            if (part == 0) {
                out.append(whole.data() + at, n);
                return true;
            }
            // A part at most at a time.
            for (std::size_t done = 0; done < n;) {
                const std::size_t some = part ? std::min(n - done, part) : n - done;
                out.append(whole, at + done, some);
                done += some;
                flush();
            }
            return true;
        },
        [&](std::size_t at, const TOp& op) {
            out.push_back(' ');
            if (located && at <= locate && locate < at + op.Spelled.size())
                *located = handed + out.size() + (op.Shown().size() == op.Spelled.size() ? locate - at : 0);
            out += op.Shown();
            out.push_back(' ');
            flush();
            return true;
        });
    // Past the end of the text the line goes on a character for each.
    if (located && locate >= whole.size()) *located = handed + out.size() + (locate - whole.size());
    const std::size_t length = handed + out.size();
    line = std::move(out);
    return length;
}

std::pair<std::size_t, std::size_t> StepLog::LineSpan(std::string_view whole, std::size_t from,
                                                      std::size_t last) const
{
    if (last < from) return {LineSpan(whole, from, from).first, LineSpan(whole, last, last).second};
    // `out` is where the next piece of the line starts: the character at
    // offset x of a run copied from `at` lands at out + (x - at); one of an
    // operator's name spelled from `at` lands in its name, shown from
    // out + 1, or covers all of the name when the line shows it otherwise.
    std::size_t out = kPrefix;
    std::size_t start = 0;
    bool started = false;
    std::optional<std::pair<std::size_t, std::size_t>> span;
    auto inName = [](std::size_t x, std::size_t at, const TOp& op, std::size_t name) {
        const std::size_t length = op.Spelled.size(), shown = op.Shown().size();
        return std::pair(name + (shown == length ? x - at : 0), shown == length ? name + (x - at) + 1 : name + shown);
    };
    WalkLine(
        whole,
        [&](std::size_t at, std::size_t n) {
            if (!started && from < at + n) {
                start = out + (from - at);
                started = true;
            }
            if (last < at + n) {
                span.emplace(start, out + (last - at) + 1);
                return false;
            }
            out += n;
            return true;
        },
        [&](std::size_t at, const TOp& op) {
            const std::size_t length = op.Spelled.size();
            const std::size_t name = out + 1;
            if (!started && from < at + length) {
                start = inName(from, at, op, name).first;
                started = true;
            }
            if (last < at + length) {
                span.emplace(start, inName(last, at, op, name).second);
                return false;
            }
            out = name + op.Shown().size() + 1;
            return true;
        });
    if (span) return *span;
    // Past the end of the text the line goes on a character for each.
    if (!started) start = out + (from - whole.size());
    return {start, out + (last - whole.size()) + 1};
}

std::size_t StepLog::LineLength(std::string_view whole, std::size_t limit) const
{
    std::size_t length = kPrefix;
    if (length > limit) return length;
    WalkLine(
        whole,
        [&](std::size_t, std::size_t n) {
            length += n;
            return length <= limit;
        },
        [&](std::size_t, const TOp& op) {
            length += op.Shown().size() + 2;
            return length <= limit;
        });
    return length;
}

void StepLog::Step(const LiveText& text, const Change& change, std::optional<StepExplanation>& explained)
{
    if (!FLogging) return;
    // Past the budget the steps are only counted: a line costs as much as
    // the whole expression, and an enormous input would otherwise fill
    // memory with copies of itself.
    if (FLeftOut > 0) {
        ++FLeftOut;
        return;
    }
    const bool record = FRecording;
    std::size_t at = 0;
    std::string whole = text.Whole(record ? change.Slot : LiveText::npos, at);
    // A line that would not fit is counted, never built: building it (and
    // where each operator landed) costs several times the text's size. The
    // count is needed only near the budget: spacing an operator at most
    // triples it.
    const std::size_t room = FBudget - FBytes;
    bool counted = false;
    if (whole.size() > (room - std::min(room, kPrefix)) / 3) {
        if (LineLength(whole, room) > room) {
            StartLeavingOut();
            return;
        }
        counted = true;
    }
    // A line may go to the sink in parts only once it is sure to fit: its
    // length was counted, or spacing every operator could not make it longer
    // than the room.
    const std::size_t longest = kPrefix + 3 * whole.size();
    const bool fits = counted || longest <= room;
    std::size_t part = FSink && fits ? FSink->PartSize() : 0;
    // A line that cannot reach a part's size comes whole.
    if (longest <= part) part = 0;
    StepChange c;
    if (record) {
        // Where the step's stretch stood in the line before.
        const std::size_t last = at + change.ReducedLength - 1;
        if (FBytes == 0) {
            // The line before is the expression as typed, two blanks first.
            c.ReducedFrom = kPrefix + FOrigins[static_cast<uint32_t>(at)].first;
            c.ReducedTo = kPrefix + FOrigins[static_cast<uint32_t>(last)].second;
        } else {
            std::tie(c.ReducedFrom, c.ReducedTo) = LineSpan(FLastWhole, at, last);
        }
    }
    std::size_t from = 0;
    std::string line;
    const std::size_t length = RenderLine(whole, line, part, at, record ? &from : nullptr);
    if (FBytes + length > FBudget) {
        StartLeavingOut();
        return;
    }
    if (record) {
        c.Op = change.Op;
        c.Explanation = std::move(explained);
        explained.reset();
        c.From = from;
        c.To = c.From + change.ValueLength;
        FLastWhole = std::move(whole);
    }
    FBytes += length;
    Emit(std::move(line), record ? &c : nullptr);
}

void StepLog::StartLeavingOut()
{
    ++FLeftOut;
    // No line is logged from here on, so none needs to know where the
    // stretches stood in the line before.
    std::string().swap(FLastWhole);
}

void StepLog::ForgetLastWhole()
{
    // Room for a text of a few thousand characters is kept for the next
    // calculation; more than that is given back.
    constexpr std::size_t kKept = 4096;
    if (FLastWhole.capacity() > kKept) std::string().swap(FLastWhole);
    else FLastWhole.clear();
}

bool StepLog::Locate(const LiveText& text, uint32_t from, uint32_t to, std::size_t& lineFrom,
                     std::size_t& lineTo) const
{
    // Only when the last line of the log shows the text as it stands: at
    // least one step logged, none left out.
    if (!FLogging || FLeftOut > 0 || FBytes == 0 || from >= to) return false;
    if (to > text.Size()) return false;
    const std::size_t a = text.TextLength(0, from);
    const std::size_t b = a + text.TextLength(from, to);
    if (b <= a) return false;
    std::size_t unused = 0;
    const std::string whole = text.Whole(LiveText::npos, unused);
    std::tie(lineFrom, lineTo) = LineSpan(whole, a, b - 1);
    return true;
}

bool StepLog::Close(std::string_view result)
{
    if (!FLogging) return false;
    // A log cut by its budget says how much it left out, and still ends with
    // the result, as a log that was not cut does.
    if (FLeftOut > 0) {
        const std::string line = LeftOutLine(FLeftOut);
        if (FSink) {
            FSink->LeftOut(line, FLeftOut);
        } else {
            FSteps.push_back(line);
            if (FRecording) FChanges.push_back(std::nullopt);
        }
    }
    if (FLeftOut == 0 && FBytes != 0) return false;
    Emit("= " + std::string(result), nullptr);
    return result == "Error";
}

void StepLog::Emit(std::string line, const StepChange* change)
{
    if (!FLogging) return;
    if (FSink) {
        FSink->Step(line, change);
        return;
    }
    FSteps.push_back(std::move(line));
    if (FRecording) FChanges.push_back(change ? std::optional<StepChange>(*change) : std::nullopt);
}

}  // namespace tarvex
