// SPDX-License-Identifier: MIT
// Differential fuzz target: the engine against the reference engine (the
// whole text rewritten at every step) on any bytes as an expression. Both
// must give the same result, failure count, overflow and step log, line for
// line. The reference costs the square of the length, so inputs stay small.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc.h"
#include "fuzz/check.h"
#include "reference/textcal.h"

namespace {

using tarvex::TCal;

constexpr std::size_t kLongestInput = 4096;

struct Run {
    bool overflow = false;
    std::string result;
    int32_t errors = 0;
    std::vector<std::string> steps;
};

template <class Calculator>
Run RunOn(Calculator& cal, const std::string& text)
{
    Run r;
    try {
        r.result = cal.Calculate(text);
    } catch (const tarvex::ArithmeticOverflow&) {
        r.overflow = true;
    }
    r.errors = cal.Errors();
    r.steps = cal.Steps();
    return r;
}

// The engine reducing a copy of the text in its own storage, which must
// hold the text again afterwards.
Run RunInPlace(TCal& cal, const std::string& text)
{
    std::string lent = text;
    Run r;
    try {
        r.result = cal.CalculateInPlace(lent);
    } catch (const tarvex::ArithmeticOverflow&) {
        r.overflow = true;
    }
    FUZZ_CHECK(lent == text);
    r.errors = cal.Errors();
    r.steps = cal.Steps();
    return r;
}

// The reference's result, failure count and overflow, and its log line for
// line, or none at all for a calculation with its log switched off.
void CheckSameRun(const Run& got, const Run& expected, bool logged)
{
    FUZZ_CHECK(got.overflow == expected.overflow);
    FUZZ_CHECK(got.result == expected.result);
    FUZZ_CHECK(got.errors == expected.errors);
    FUZZ_CHECK(logged ? got.steps == expected.steps : got.steps.empty());
}

// What a recorded change may claim: the value inside its own line, the
// replaced text inside the line before.
void CheckChanges(const TCal& cal)
{
    const auto& steps = cal.Steps();
    const auto& changes = cal.Changes();
    FUZZ_CHECK(changes.size() == steps.size());
    if (steps.empty()) return;
    FUZZ_CHECK(!changes[0]);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (!changes[i]) continue;
        const tarvex::StepChange& c = *changes[i];
        FUZZ_CHECK(!c.Op.empty());
        FUZZ_CHECK(2 <= c.From && c.From < c.To && c.To <= steps[i].size());
        FUZZ_CHECK(c.ReducedFrom < c.ReducedTo && c.ReducedTo <= steps[i - 1].size());
        FUZZ_CHECK(steps[i].find(' ', c.From) == std::string::npos || steps[i].find(' ', c.From) >= c.To);
    }
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Takes each long line in parts, which must split no run of letters, and
// puts them together again, with the change of each line.
class PartsSink : public tarvex::StepSink {
public:
    explicit PartsSink(std::size_t size) : size_(size) {}
    std::size_t PartSize() const override { return size_; }
    void StepPart(std::string_view part) override
    {
        FUZZ_CHECK(!part.empty());
        Join(part);
    }
    void Step(std::string_view line, const tarvex::StepChange* change) override
    {
        Join(line);
        lines.push_back(std::move(pending_));
        pending_.clear();
        changes.push_back(change ? std::optional<tarvex::StepChange>(*change) : std::nullopt);
    }

    std::vector<std::string> lines;
    std::vector<std::optional<tarvex::StepChange>> changes;

private:
    void Join(std::string_view part)
    {
        FUZZ_CHECK(pending_.empty() || part.empty() || !IsLetter(pending_.back()) || !IsLetter(part.front()));
        pending_ += part;
    }
    std::size_t size_;
    std::string pending_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size > kLongestInput) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // One separator and one log budget per input, chosen by its length,
    // which the mutations change all the time.
    static constexpr std::size_t kBudgets[] = {TCal::kLogBudget, 40, 1000, 0};
    const char sep = size % 2 == 0 ? '.' : ',';
    const std::size_t budget = kBudgets[(size / 2) % 4];

    tarvex::reference::TextCal reference(sep);
    reference.SetLogBudget(budget);
    const Run expected = RunOn(reference, text);

    // Every other pair of lengths the engine also records what each step
    // did, which must leave the log as it is.
    const bool record = (size / 8) % 2 == 1;
    // A calculator kept for the whole run, one per separator, as tarvex-cli
    // keeps one: each calculation starts over in it, whatever came before.
    // An empty text is no calculation and leaves the last one's log, so it
    // goes to a fresh one.
    static TCal keptPoint('.'), keptComma(',');
    TCal fresh(sep);
    TCal& cal = text.empty() ? fresh : sep == '.' ? keptPoint : keptComma;
    cal.SetLogBudget(budget);
    cal.SetRecordChanges(record);
    // In its own storage where it can, as tarvex-cli -r reduces a line.
    const Run actual = RunInPlace(cal, text);
    CheckSameRun(actual, expected, true);
    if (!actual.overflow) {
        if (!text.empty())
            FUZZ_CHECK((cal.LastFailure().Kind == tarvex::ReasonKind::None) == (actual.result != "Error"));
        if (record) CheckChanges(cal);
        // The failed part's span lies inside the log's last line.
        const tarvex::Failure& f = cal.LastFailure();
        if (f.From < f.To) {
            FUZZ_CHECK(actual.result == "Error");
            FUZZ_CHECK(!actual.steps.empty() && f.To <= actual.steps.back().size());
        }
        // A log cut by its budget: the left-out line with its count, then
        // the result line.
        if (cal.LeftOut() > 0) {
            FUZZ_CHECK(actual.steps.size() >= 2);
            FUZZ_CHECK(actual.steps[actual.steps.size() - 2] == tarvex::StepLog::LeftOutLine(cal.LeftOut()));
            FUZZ_CHECK(actual.steps.back() == "= " + actual.result);
        }
    }

    // With the reading made, every value is put in a slot, brackets around
    // a number as typed too: the same run, and the same failure, quoted and
    // placed alike.
    // Its lines go to a sink that takes them in parts of a few bytes, with
    // the same changes recorded as in the run above.
    static TCal readingPoint('.'), readingComma(',');
    TCal& reading = sep == '.' ? readingPoint : readingComma;
    reading.SetLogBudget(budget);
    reading.SetReading(true);
    reading.SetRecordChanges(record);
    PartsSink parts(1 + size % 5);
    reading.SetStepSink(&parts);
    Run read = RunOn(reading, text);
    reading.SetStepSink(nullptr);
    FUZZ_CHECK(read.steps.empty());
    read.steps = parts.lines;
    CheckSameRun(read, expected, true);
    if (!read.overflow && !text.empty()) FUZZ_CHECK(reading.LastFailure() == cal.LastFailure());
    if (record && !read.overflow && !actual.overflow) FUZZ_CHECK(parts.changes == cal.Changes());

    // Without a log: the same calculation.
    static TCal quietPoint('.'), quietComma(',');
    TCal& quiet = sep == '.' ? quietPoint : quietComma;
    quiet.SetLogEnabled(false);
    const Run unlogged = (size / 4) % 2 == 0 ? RunOn(quiet, text) : RunInPlace(quiet, text);
    CheckSameRun(unlogged, expected, false);
    // The reason, which quotes the text as typed, is the same without a log.
    if (!unlogged.overflow)
        FUZZ_CHECK(quiet.LastFailure().Kind == cal.LastFailure().Kind &&
                   quiet.LastFailure().Args == cal.LastFailure().Args);
    return 0;
}
