// SPDX-License-Identifier: MIT
// Why a calculation failed, as the evaluator tells it, and a calculation
// stopped by its cancel flag.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/calc.h"

namespace tarvex {
namespace {

// Runs short expressions through a TCal and checks both the text that Calculate returns and what
// LastFailure says afterwards. The table rows each get a new TCal and compare the operator or
// function blamed, the kind of reason and its arguments. The later tests reuse one object to show
// that a failure or a cancellation does not carry over into the next run, and they watch the log
// through Steps or a sink.
struct FailureCase {
    const char* name;
    std::string expression;
    std::string op;
    // None where the reason may come from the routine that failed; the
    // reduction only names the operator or function then.
    ReasonKind kind = ReasonKind::None;
    std::vector<std::string> args = {};
};

class FailureReason : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureReason, SayWhyAndWhere)
{
    const FailureCase& c = GetParam();
    TCal cal;
    EXPECT_EQ(cal.Calculate(c.expression), "Error");
    EXPECT_EQ(cal.LastFailure().Op, c.op);
    // A row without a kind still demands some reason: "1/0" must blame "/" and give a kind other
    // than None, but the exact kind and the args are not compared.
    if (c.kind == ReasonKind::None) {
        EXPECT_NE(cal.LastFailure().Kind, ReasonKind::None);
    } else {
        EXPECT_EQ(cal.LastFailure().Kind, c.kind);
        EXPECT_EQ(cal.LastFailure().Args, c.args);
    }
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. "Max()" expects "max", so Op is compared in lower case however the name was
// typed. In "max(abc,1/0)" both arguments are bad, and the reason for the left one must survive.
INSTANTIATE_TEST_SUITE_P(
    Reasons, FailureReason,
    testing::Values(
        FailureCase{"UnclosedBracket", "(1+2", "(", ReasonKind::ClosingBracketMissing},
        FailureCase{"UnclosedCall", "max(1,2", "max", ReasonKind::ClosingBracketMissing},
        FailureCase{"NameWithoutBracket", "sqrt4", "sqrt", ReasonKind::ClosingBracketMissing},
        FailureCase{"Word", "abc", "", ReasonKind::NotANumberOrTruth, {"abc"}},
        FailureCase{"LongWordWhole", std::string(40, 'x'), "", ReasonKind::NotANumberOrTruth, {std::string(40, 'x')}},
        FailureCase{"EmptyBrackets", "()", "", ReasonKind::ValueMissing},
        FailureCase{"EmptyArgumentList", "Max()", "max", ReasonKind::ValueMissing},
        FailureCase{"EmptyArgument", "max(1,,2)", "max", ReasonKind::ValueMissing},
        FailureCase{"FirstFailureWins", "max(abc,1/0)", "max", ReasonKind::NotANumberOrTruth, {"abc"}},
        FailureCase{"TooDeep", std::string(1001, '(') + "1" + std::string(1001, ')'), "", ReasonKind::NestingTooDeep},
        // The routine failed; the reduction names it.
        FailureCase{"TwoArgumentsToRound", "round(1,2)", "round"}, FailureCase{"WordAsOperand", "2*3+abc", "+"},
        FailureCase{"WordAsTruth", "1 AND x", "and"}, FailureCase{"DivisionByZero", "1/0", "/"},
        FailureCase{"MissingOperand", "1+", "+"}, FailureCase{"SubtractShownAsMinus", "1-abc", "-"},
        FailureCase{"NotOfAWord", "NOT x", "not"}, FailureCase{"SquareRootOfNegative", "sqrt(-1)", "sqrt"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(Failures, NoneAfterASuccess)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate("abc"), "Error");
    EXPECT_EQ(cal.Calculate("1+1"), "2");
    // "abc" left a kind and an argument behind; comparing with a fresh Failure shows that the
    // success wiped them.
    EXPECT_EQ(cal.LastFailure(), Failure{});
}

// Sets the flag once the log has `after` lines.
class CancellingSink : public StepSink {
public:
    CancellingSink(std::atomic<bool>& flag, std::size_t after) : flag(flag), after(after) {}
    void Step(std::string_view line, const StepChange*) override
    {
        lines.emplace_back(line);
        // The flag goes up while the calculation is still running, from inside its own log
        // callback. The count starts at 1, so an `after` of 0 would not trigger.
        if (lines.size() == after) flag = true;
    }
    std::atomic<bool>& flag;
    std::size_t after;
    std::vector<std::string> lines;
};

TEST(Cancel, StopsBetweenStepsAndLogsNothingMore)
{
    // The flag and the sink are declared before cal and so outlive it, which keeps the pointers
    // handed to it valid.
    std::atomic<bool> flag{false};
    CancellingSink sink(flag, 2);
    TCal cal;
    cal.SetStepSink(&sink);
    cal.SetCancelFlag(&flag);
    EXPECT_EQ(cal.Calculate("max(1+1,2)+3*4"), "Error");
    EXPECT_TRUE(cal.Cancelled());
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"  max(1+1,2)+3*4", "= max(2,2) + 3 * 4"}));
    EXPECT_EQ(cal.LastFailure().Kind, ReasonKind::Cancelled);
}

TEST(Cancel, AFlagAlreadySetStopsAtOnce)
{
    std::atomic<bool> flag{true};
    TCal cal;
    cal.SetCancelFlag(&flag);
    EXPECT_EQ(cal.Calculate("1+2"), "Error");
    EXPECT_TRUE(cal.Cancelled());
    EXPECT_EQ(cal.Steps(), std::vector<std::string>{"  1+2"});
    // The next calculation without the flag runs as usual.
    flag = false;
    // The flag pointer is still set on cal; just its value changed, so Cancelled must describe the
    // latest run.
    EXPECT_EQ(cal.Calculate("1+2"), "3");
    EXPECT_FALSE(cal.Cancelled());
}

TEST(LogSwitch, OffLeavesNoLogAndTheSameResult)
{
    TCal cal;
    cal.SetLogEnabled(false);
    EXPECT_EQ(cal.Calculate("(1+2)*max(3,4)"), "12");
    EXPECT_TRUE(cal.Steps().empty());
    EXPECT_EQ(cal.Calculate("1+abc"), "Error");
    EXPECT_TRUE(cal.Steps().empty());
    EXPECT_EQ(cal.LastFailure().Op, "+");
}

}  // namespace
}  // namespace tarvex
