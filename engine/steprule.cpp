// SPDX-License-Identifier: MIT
// The identifiers of the step rules and of the reasons for their order.
#include "engine/steprule.h"

#include <array>

namespace tarvex {
namespace {

struct RuleRow {
    StepRule rule;
    std::string_view id;
    std::string_view entry;  // the operator table's name for it
};

// One row for each StepRule; a new operator needs its own row here, with the array size raised to
// match, or RuleOfEntry takes it for a function.
constexpr std::array<RuleRow, 18> kRules{{
    {StepRule::Function, "function", ""},
    {StepRule::Brackets, "brackets", "("},
    {StepRule::Power, "power", "^"},
    {StepRule::Multiply, "multiply", "*"},
    {StepRule::Divide, "divide", "/"},
    {StepRule::IntDivide, "integer-divide", "\\"},
    {StepRule::Modulo, "modulo", "%"},
    {StepRule::Add, "add", "+"},
    {StepRule::Subtract, "subtract", "Subtract"},
    {StepRule::Equal, "equal", "="},
    {StepRule::NotEqual, "not-equal", "<>"},
    {StepRule::Less, "less", "<"},
    {StepRule::LessEqual, "less-or-equal", "<="},
    {StepRule::Greater, "greater", ">"},
    {StepRule::GreaterEqual, "greater-or-equal", ">="},
    {StepRule::Not, "not", "not"},
    {StepRule::And, "and", "and"},
    {StepRule::Or, "or", "or"},
}};

}  // namespace

// Compares whole names, case included: "Subtract" gives StepRule::Subtract, while "-" matches no
// row.
StepRule RuleOfEntry(std::string_view name)
{
    for (const RuleRow& row : kRules)
        if (!row.entry.empty() && row.entry == name) return row.rule;
    // Function names such as "sqrt" have no row, so whatever the table does not list counts as a
    // function.
    return StepRule::Function;
}

std::string RuleId(const StepExplanation& step)
{
    // Taken before the table search, whose "function" row would lose the name: "max" gives
    // "function:max".
    if (step.Rule == StepRule::Function) return "function:" + std::string(step.Function);
    for (const RuleRow& row : kRules)
        if (row.rule == step.Rule) return std::string(row.id);
    return {};
}

// The views returned point at string literals, so they stay valid for the whole run.
std::string_view WhyId(StepWhy why)
{
    switch (why) {
    case StepWhy::Functions: return "functions";
    case StepWhy::Brackets: return "brackets";
    case StepWhy::Inside: return "inside";
    case StepWhy::Stronger: return "stronger";
    case StepWhy::LeftToRight: return "left-to-right";
    case StepWhy::Only: return "only";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace tarvex
