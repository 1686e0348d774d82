// SPDX-License-Identifier: MIT
// One calculation on a fresh calculator, as a front end runs and shows it.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc.h"

namespace tarvex {

struct CalcOptions {
    char DecimalSeparator = '.';
    std::size_t LogBudget = TCal::kLogBudget;
    bool Log = true;             // false: no step log at all (a result is all that is wanted)
    bool RecordChanges = false;  // what each step did, for highlighting
    bool Explain = false;        // and why: StepChange::Explanation
    bool Reading = false;        // the expression read fully bracketed, in `reading`
    ReadingSink* ReadingTo = nullptr;  // or handed to this a part at a time
    StepSink* Sink = nullptr;    // the log line by line instead of in `steps`
    const std::atomic<bool>* Cancel = nullptr;
    // Each step as a part of the normalized text, and that text (see
    // TCal::SetPartLog).
    PartLog* Parts = nullptr;
    std::string* PartText = nullptr;
};

// What a calculation gave, failures included: the overflow that can leave
// Calculate, and running out of memory on the way (in the engine or in a
// sink), become "Error" for the result and for the working alike.
struct Outcome {
    std::string result;
    std::vector<std::string> steps;  // the step log as the engine wrote it (empty with a sink)
    std::vector<std::optional<StepChange>> changes;  // with RecordChanges: one per line of `steps`
    std::string reading;             // with Explain: the expression fully bracketed, when it succeeded
    Failure failure;                 // why the result is "Error"
    bool error = false;              // the result is "Error"
    // The calculation ended before its end: the overflow of std or ave
    // (failure BeyondRange) or not enough memory (failure OutOfMemory). The
    // working is the one word "Error"; a sink may have had lines before.
    bool cutShort = false;
    bool cancelled = false;          // the cancel flag stopped it
    // Steps the log budget left out; when non-zero the log's last two lines
    // are the engine's English "left out" line (StepLog::LeftOutLine) and the
    // result line, and a front end may show the first in its own words
    // (StepSink::LeftOut hands the count over with a sink).
    std::size_t leftOut = 0;
};

Outcome CalculateOutcome(const std::string& expression, const CalcOptions& options);
// The same on a calculator kept from one calculation to the next, whose
// decimal separator is options.DecimalSeparator: the outcome is the one a
// fresh calculator gives.
Outcome CalculateOutcome(TCal& cal, const std::string& expression, const CalcOptions& options);
// The same, reducing `expression` in its own storage where it can
// (TCal::CalculateInPlace): it holds the same text again afterwards.
Outcome CalculateOutcomeInPlace(TCal& cal, std::string& expression, const CalcOptions& options);
inline Outcome CalculateOutcome(const std::string& expression, char decimalSeparator = '.')
{
    CalcOptions options;
    options.DecimalSeparator = decimalSeparator;
    return CalculateOutcome(expression, options);
}

// The working as the steps pane shows it: the log joined, each line followed
// by `eol`, with the logical words raised; "Error" alone when it was cut short.
std::string WorkingText(const Outcome& outcome, std::string_view eol);

}  // namespace tarvex
