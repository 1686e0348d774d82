// SPDX-License-Identifier: MIT
// The step log: one line for each step while the budget lasts, then only a
// count; with changes recorded, where each step's value and the text it
// replaced stand in the lines as logged.
#include "engine/steplog.h"

#include <algorithm>

#include "engine/livetext.h"

namespace tarvex {
namespace {

constexpr std::size_t kPrefix = 2;  // "= " before the text of a step line

template <class SpacedOp>
const SpacedOp* LastAtOrBefore(const GrowingArray<SpacedOp>& spaced, std::size_t x)
{
    auto it = std::upper_bound(spaced.begin(), spaced.end(), x,
                               [](std::size_t at, const SpacedOp& s) { return at < s.At; });
    return it == spaced.begin() ? nullptr : &*(it - 1);
}

// Offset in the line of the character at offset x of the whole text.
template <class SpacedOp>
std::size_t LineOffset(const GrowingArray<SpacedOp>& spaced, std::size_t x)
{
    const SpacedOp* s = LastAtOrBefore(spaced, x);
    if (!s) return kPrefix + x;
    if (x < s->At + s->Length) return s->Out + (s->Shown == s->Length ? x - s->At : 0);
    return s->Out + s->Shown + 1 + (x - s->At - s->Length);
}

// Offset in the line just after the character at offset x of the whole text.
template <class SpacedOp>
std::size_t LineEnd(const GrowingArray<SpacedOp>& spaced, std::size_t x)
{
    const SpacedOp* s = LastAtOrBefore(spaced, x);
    if (s && x < s->At + s->Length && s->Shown != s->Length) return s->Out + s->Shown;
    return LineOffset(spaced, x) + 1;
}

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
    ForgetSpaced();
    FOrigins.Clear();
    FLogging = FEnabled;
    FRecording = FEnabled && record;
    if (FLogging) Emit("  " + expression, nullptr);
}

std::string StepLog::RenderLine(std::string_view whole, GrowingArray<SpacedOp>* spaced) const
{
    std::string out = "= ";
    out.reserve(whole.size() + whole.size() / 2 + kPrefix);
    std::size_t i = 0;
    while (i < whole.size()) {
        // Characters that start no operator's name are copied as a run.
        std::size_t run = i;
        while (run < whole.size() && !FTable.StartsOperator[static_cast<unsigned char>(whole[run])]) ++run;
        out.append(whole, i, run - i);
        i = run;
        if (i == whole.size()) break;
        const TOp* hit = FTable.OperatorAt(whole, i);
        if (!hit) {
            out.push_back(whole[i++]);
            continue;
        }
        const std::string_view shown = hit->Shown();
        out.push_back(' ');
        if (spaced)
            spaced->push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(hit->Spelled.size()),
                               static_cast<uint32_t>(out.size()), static_cast<uint32_t>(shown.size())});
        out += shown;
        out.push_back(' ');
        i += hit->Spelled.size();
    }
    return out;
}

std::size_t StepLog::LineLength(std::string_view whole, std::size_t limit) const
{
    std::size_t length = kPrefix;
    std::size_t i = 0;
    while (i < whole.size() && length <= limit) {
        if (!FTable.StartsOperator[static_cast<unsigned char>(whole[i])]) {
            ++length;
            ++i;
        } else if (const TOp* hit = FTable.OperatorAt(whole, i)) {
            length += hit->Shown().size() + 2;
            i += hit->Spelled.size();
        } else {
            ++length;
            ++i;
        }
    }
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
    const std::string whole = text.Whole(record ? change.Slot : LiveText::npos, at);
    // A line that would not fit is counted, never built: building it (and
    // where each operator landed) costs several times the text's size. The
    // count is needed only near the budget: spacing an operator at most
    // triples it.
    const std::size_t room = FBudget - FBytes;
    if (whole.size() > (room - std::min(room, kPrefix)) / 3 && LineLength(whole, room) > room) {
        StartLeavingOut();
        return;
    }
    StepChange c;
    if (record) {
        // Where the step's stretch stood in the line before, found before
        // this line's operators take the place of that line's.
        const std::size_t last = at + change.ReducedLength - 1;
        if (FBytes == 0) {
            // The line before is the expression as typed, two blanks first.
            c.ReducedFrom = kPrefix + FOrigins[static_cast<uint32_t>(at)].first;
            c.ReducedTo = kPrefix + FOrigins[static_cast<uint32_t>(last)].second;
        } else {
            c.ReducedFrom = LineOffset(FSpaced, at);
            c.ReducedTo = LineEnd(FSpaced, last);
        }
        FSpaced.clear();
    }
    std::string line = RenderLine(whole, record ? &FSpaced : nullptr);
    if (FBytes + line.size() > FBudget) {
        StartLeavingOut();
        return;
    }
    if (record) {
        c.Op = change.Op;
        c.Explanation = std::move(explained);
        explained.reset();
        c.From = LineOffset(FSpaced, at);
        c.To = c.From + change.ValueLength;
    }
    FBytes += line.size();
    Emit(std::move(line), record ? &c : nullptr);
}

void StepLog::StartLeavingOut()
{
    ++FLeftOut;
    // No line is logged from here on, so none needs to know where the
    // operators of the line before stood: for a long text that is more
    // memory than the text itself.
    FSpaced.Release();
}

void StepLog::ForgetSpaced()
{
    // Room for the operators of a line of a few thousand characters is kept
    // for the next calculation; more than that is given back.
    constexpr std::size_t kKept = 4096;
    if (FSpaced.capacity() > kKept) FSpaced.Release();
    else FSpaced.clear();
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
    GrowingArray<SpacedOp> spaced;
    RenderLine(whole, &spaced);
    lineFrom = LineOffset(spaced, a);
    lineTo = LineEnd(spaced, b - 1);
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
