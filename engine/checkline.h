// SPDX-License-Identifier: MIT
// Checking a learner's working: each line judged against the line before it,
// as written, with the engine's own reduction. The answer is data (a
// verdict, the kind of mistake, the values and operators involved); the
// bridge's table of words says it in a sentence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/calc.h"
#include "engine/lineform.h"

namespace tarvex {

// Ready operations of a line are those whose operands are already values
// and which Tarvex's priorities allow now; a reduction does one of them.
enum class Verdict : uint8_t {
    Step,   // one ready operation replaced by its value
    Steps,  // several such reductions at once
    Equal,  // no such reduction, but the same value
    Wrong,  // a different value, or Error where the line before had a value
};

// For a wrong line, the first of these that fits.
enum class Mistake : uint8_t {
    None,
    Unreadable,  // the line gives Error (LineCheck::Reason says why)
    Order,       // an operation was done that was not ready yet
    Sign,        // a correct step but for one value of the opposite sign
    Value,       // a correct step but for one value that differs
    Copy,        // a number or term that no step touched changed, appeared or went
    Other,
};

// Stable identifiers, as programs outside read them: "step", "steps",
// "equal", "wrong"; "unreadable", "order", "sign", "value", "copy", "other"
// (empty for Mistake::None).
std::string_view VerdictId(Verdict verdict);
std::string_view MistakeId(Mistake mistake);

struct LineCheck {
    Verdict Judged = Verdict::Equal;
    // Steps: the reductions beyond the first.
    std::size_t Skipped = 0;
    Mistake Kind = Mistake::None;
    // The line's value as Tarvex writes it ("Error" when it has none).
    std::string Value;
    // Wrong: for Sign and Value the value Tarvex gets for the step; for
    // the others the line Tarvex writes next (without "= ").
    std::string Expected;
    // Sign, Value: the operation as it stood in the line before ("8 + 5"),
    // its operator or function, and the value the learner wrote for it.
    // Order: the operation done too early ("1 + 2") and its operator.
    // Copy: the part of the line before that changed (empty when a term
    // appeared) and what stands in its place (empty when it went).
    std::string Part;
    std::string Op;
    std::string Written;
    // Order: the operation that goes first ("2 * 3"), its operator, and
    // whether the two are of equal strength (left to right).
    std::string First;
    std::string FirstOp;
    bool LeftToRight = false;
    // Unreadable: why the line gives Error; Other after a line that gives
    // Error: why that one does.
    tarvex::Failure Reason;
    // The line is a single value: the working may end here.
    bool Complete = false;

    bool operator==(const LineCheck&) const = default;
};

// Judges `next` against `previous`, both already read.
LineCheck CheckLine(const LineForm& previous, const LineForm& next);
// Both lines as written (engine text).
LineCheck CheckLine(std::string_view previous, std::string_view next, char decimalSeparator = '.');

// A ready operation of a line: its operator or function ("*", "max", "("
// for brackets), the operation as Tarvex writes it and its value.
struct ReadyOperation {
    std::string Op;
    std::string Part;
    std::string Value;

    bool operator==(const ReadyOperation&) const = default;
};
// In the order the parts stand in the line; empty when it gives Error.
std::vector<ReadyOperation> ReadyOperations(const LineForm& line);

// A working checked a line at a time, each line read once: the expression
// first, then the learner's lines. Nothing of a line is kept but the one
// before the next, so a working of any length streams.
class WorkingChecker {
public:
    explicit WorkingChecker(char decimalSeparator = '.') : FReader(decimalSeparator) {}
    // Starts a working with its expression; gives Tarvex's result for it.
    const std::string& Start(std::string_view expression);
    LineCheck Next(std::string_view line);
    // Tarvex's result for the expression.
    const std::string& Result() const { return FResult; }
    // The last line given is a single value: the working may end there.
    bool Complete() const { return FPrevious.IsSingleValue(); }

private:
    LineFormReader FReader;
    LineForm FPrevious;
    // The room the next line is read into.
    LineForm FNext;
    // The parts still to compare while two lines are walked side by side.
    std::vector<std::pair<uint32_t, uint32_t>> FWalk;
    std::string FResult;
};

}  // namespace tarvex
