// SPDX-License-Identifier: MIT
// The calculation engine as it first worked: the whole text scanned and
// rewritten at every step. Its cost grows with the square of the
// expression, but it is simple enough to trust, so it stays with the tests
// as the reference the engine must agree with on every input, line for line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc.h"
#include "engine/failures.h"
#include "engine/functions.h"

namespace tarvex::reference {

// The chosen token, its 1-based position and the texts between it and its
// neighbouring tokens.
struct TopOp {
    TOp Op;  // Name is empty when the expression holds no token
    int32_t Pos = 0;
    std::string Left;
    std::string Right;
};

class TextCal {
public:
    explicit TextCal(char decimalSeparator = '.');
    ~TextCal();
    TextCal(const TextCal&) = delete;
    TextCal& operator=(const TextCal&) = delete;

    // As TCal::Calculate, with the log kept and no cancel flag; the overflow
    // of std and ave leaves it as the same exception.
    std::string Calculate(const std::string& expression);
    const std::vector<std::string>& Steps() const { return FSteps; }
    int32_t Errors() const;
    void SetLogBudget(std::size_t bytes) { FLogBudget = bytes; }

    // The token of greatest priority, leftmost among equals.
    TopOp FindTopOp(const std::string& s) const;

    // Where an evaluation stands in the whole expression (for log lines).
    struct Frame;

    // The user's text rewritten for reduction, as the engine first did it.
    std::string Normalize(const std::string& s) const;
    // Each operator of `s` with a blank on either side, under its own name.
    std::string SpaceOps(std::string_view s) const;

private:
    std::string CalculateHere(const std::string& expression);
    std::string Evaluate(const std::string& s, const Frame& frame);
    std::string Fail();
    std::string Dispatch(const TopOp& top);
    // Whether the value of the bracket pair or call `top`, closed at `q`,
    // would land right against a value in S.
    bool GluedAt(const std::string& S, const TopOp& top, std::size_t q) const;
    // Whether a constant's name in the typed text touches a value.
    bool GluedConstant(const std::string& expression) const;
    std::string CallFunction(const std::string& name, std::vector<std::string>& args);
    void LogStep(const std::string& s, const Frame& frame);

    char FSep;
    std::string FArgSeparator;
    // The failures the routines count; afresh for each calculation.
    Failures FFailures;
    std::vector<std::vector<int>> FByFirst;
    std::vector<std::string> FSteps;
    int32_t FOwnErrors = 0;  // failures the reduction itself counted
    int FDepth = 0;
    std::size_t FLogBudget = TCal::kLogBudget;
    std::size_t FLogBytes = 0;
    std::size_t FLeftOut = 0;
};

}  // namespace tarvex::reference
