// SPDX-License-Identifier: MIT
// What a step of the working did and why its part of the line came first,
// as data: a rule from one fixed set, the operands as they stood, the value
// produced and the reason for the order. Each rule and each reason for the
// order has a stable identifier ("multiply", "function:max", "stronger"),
// which is how it is named outside the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/textlist.h"

namespace tarvex {

// The rule a step applied. Every entry of the operator table has one.
enum class StepRule : uint8_t {
    Function,      // a function call, named by StepExplanation::Function
    Brackets,      // brackets dropped around a value
    Power,
    Multiply,
    Divide,
    IntDivide,     // "\"
    Modulo,        // "%"
    Add,
    Subtract,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Not,
    And,
    Or,
};

// Why the step's part of the line was taken before the rest of it.
enum class StepWhy : uint8_t {
    Functions,    // a function call goes before everything else
    Brackets,     // brackets are dropped once their contents are a value
    Inside,       // the operation stands inside brackets (or a function's argument)
    Stronger,     // it binds more strongly than the operator beside it
    LeftToRight,  // of operators of equal strength, the left one goes first
    Only,         // it is the only operation left where it stands
};

struct StepExplanation {
    StepRule Rule = StepRule::Brackets;
    // For a function call: the function's name as the log shows it ("max").
    std::string_view Function;
    // The operands as they stood in the line before: both sides of an
    // operator (the right one alone for "not"), every argument of a
    // function, the value inside the brackets.
    TextList Operands;
    std::string Value;  // as the engine wrote it
    StepWhy Why = StepWhy::Only;
    // For StepWhy::Stronger: the weaker operator beside it, as the log
    // shows it ("+", "-", "and").
    std::string_view Over;

    bool operator==(const StepExplanation&) const = default;
};

// The rule of the operator table entry named `name`, as the table names it
// ("Subtract", "sqrt", "(").
StepRule RuleOfEntry(std::string_view name);
// "multiply", "brackets", "function:max", ...
std::string RuleId(const StepExplanation& step);
// "functions", "brackets", "inside", "stronger", "left-to-right", "only".
std::string_view WhyId(StepWhy why);

}  // namespace tarvex
