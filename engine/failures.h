// SPDX-License-Identifier: MIT
// Why a calculation failed, as data; the count of failures that the
// operator and function routines keep while it runs; the one failure that
// leaves it as an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reasons.h"

namespace tarvex {

// Why a calculation gave "Error": the kind of reason with its arguments
// (the bridge's table of words says it in a sentence) and the operator or
// function involved, if any.
struct Failure {
    ReasonKind Kind = ReasonKind::None;  // None when the calculation did not fail
    std::vector<std::string> Args;       // what the reason names, as ReasonKind says
    std::string Op;
    // Where the part that failed stands in the LAST line of the step log, as
    // 0-based byte offsets, half-open; To <= From means unknown. When a step
    // failed halfway ("1+2*3+1/0+4", last line "= 1 + 6 + 1 / 0 + 4") it
    // covers that part ("1 / 0"): the operator with its operands, the whole
    // function call, the bracket pair, or the text that is no value. When the
    // last line is the lone result line "= Error" (a failure before any step
    // was logged, or after the log budget ran out) it covers "Error".
    // Unknown without a log, after a cancel, and for the overflow of std or
    // ave. The log itself is the same with or without it.
    std::size_t From = 0;
    std::size_t To = 0;

    bool operator==(const Failure&) const = default;
};

// The only failure that leaves a calculation as an exception: an overflow in
// the arithmetic that std and ave do after their sum (the mean, or the sum
// of squares, stored beyond the double range). CalculateOutcome turns it
// into "Error" for both the result and the working.
class ArithmeticOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// The failures of one calculation: how many were counted, and the first
// one's reason and operator. A routine that fails says so through Fail,
// which gives its "Error" value.
struct Failures {
    int32_t Count = 0;
    Failure First;

    // Counts a failure and gives "Error". The first failure of a calculation
    // sets the reason and the operator or function involved.
    std::string Fail(Reason reason = {}, std::string_view op = {});
    // Names the operator or function of the first failure, and gives a
    // reason where its routine gave none; only when the failure counted
    // since `countBefore` was the first.
    void Explain(int32_t countBefore, std::string_view op, Reason reason = {});
};

}  // namespace tarvex
