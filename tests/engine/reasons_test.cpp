// SPDX-License-Identifier: MIT
// Why a calculation failed, as the operator or function that could not
// compute its value tells it: the kind of reason and its arguments, an
// operand as typed. The words for them are the bridge's (tests/bridge).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calc.h"
#include "engine/functions.h"

namespace tarvex {
namespace {

struct ReasonCase {
    const char* name;
    std::string expression;
    ReasonKind kind;
    std::vector<std::string> args = {};
    char sep = '.';
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.expression; }

class ReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ReasonTest, SaysWhy)
{
    const ReasonCase& c = GetParam();
    TCal cal(c.sep);
    EXPECT_EQ(cal.Calculate(c.expression), "Error") << c.expression;
    EXPECT_EQ(cal.LastFailure().Kind, c.kind) << c.expression;
    EXPECT_EQ(cal.LastFailure().Args, c.args) << c.expression;
}

std::string ReasonRowName(const ::testing::TestParamInfo<ReasonCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ReasonTest,
    ::testing::Values(
        ReasonCase{"DivisionByZero", "1/0", ReasonKind::DivisionByZero},
        ReasonCase{"ZeroDividedByZero", "0/0", ReasonKind::DivisionByZero},
        ReasonCase{"IntegerDivisionByZero", "7\\0", ReasonKind::DivisionByZero},
        ReasonCase{"RemainderByZero", "7%0", ReasonKind::DivisionByZero},
        ReasonCase{"ZeroToANegativeWholePower", "0^-1", ReasonKind::DivisionByZero},
        ReasonCase{"WordInAProduct", "2*abc", ReasonKind::NotANumber, {"abc"}},
        ReasonCase{"WordOnTheLeftIsReadFirst", "abc/xyz", ReasonKind::NotANumber, {"abc"}},
        ReasonCase{"WordAsAnExponent", "2^abc", ReasonKind::NotANumber, {"abc"}},
        ReasonCase{"MissingRightOperand", "1*", ReasonKind::NumberMissing},
        ReasonCase{"HexadecimalIsNoNumberForAddition", "$10+3", ReasonKind::NotANumber, {"$10"}},
        // The expression is lower-cased before the routines see it; the
        // reason quotes it as typed.
        ReasonCase{"TypedTruthWordInArithmetic", "1+TRUE", ReasonKind::TruthNotNumber, {"TRUE"}},
        ReasonCase{"IntegerDivisionOfAFraction", "7.5\\2", ReasonKind::NeedsWholeNumbers, {"\\"}},
        ReasonCase{"RemainderByAFraction", "7%2.5", ReasonKind::NeedsWholeNumbers, {"%"}},
        ReasonCase{"RemainderOfAnExponentForm", "1e3%7", ReasonKind::NeedsPlainDigits, {"%"}},
        ReasonCase{"IntegerDivisionOfAWholeNumberWithAPoint", "2.\\1", ReasonKind::NeedsPlainDigits, {"\\"}},
        ReasonCase{"RemainderBeyond32Bits", "3000000000%7", ReasonKind::NeedsWholeRange, {"%"}},
        ReasonCase{"IntegerDivisionOfAWord", "abc\\2", ReasonKind::NotANumber, {"abc"}},
        ReasonCase{"SmallestIntegerDividedByMinusOne", "-2147483648\\-1", ReasonKind::WholeQuotientBeyondRange},
        ReasonCase{"SmallestIntegerRemainderByMinusOne", "-2147483648%-1", ReasonKind::WholeQuotientBeyondRange},
        ReasonCase{"ProductBeyondTheRange", "1e4000*1e4000", ReasonKind::BeyondRange},
        ReasonCase{"QuotientBeyondTheRange", "1e4000/1e-4000", ReasonKind::BeyondRange},
        ReasonCase{"DifferenceBeyondTheRange", "-1e4932-1e4932", ReasonKind::BeyondRange},
        ReasonCase{"PowerBeyondTheRange", "10^5000", ReasonKind::BeyondRange},
        // The positive power is formed first and overflows.
        ReasonCase{"NegativePowerWhosePositivePowerOverflows", "10^-5000", ReasonKind::BeyondRange},
        // The positive power underflows to zero, and its reciprocal is beyond the range.
        ReasonCase{"NegativePowerOfATinyBase", "0.1^-5000", ReasonKind::BeyondRange},
        ReasonCase{"FractionalPowerBeyondTheRange", "10^4932.5", ReasonKind::BeyondRange},
        ReasonCase{"NegativeBaseFractionalPower", "-8^0.5", ReasonKind::LogOfNegative},
        ReasonCase{"NegativeBaseWholePowerBeyond32Bits", "-1^3000000000", ReasonKind::LogOfNegative},
        ReasonCase{"ZeroToANegativeFractionalPower", "0^-0.5", ReasonKind::LogOfZero}),
    ReasonRowName);

INSTANTIATE_TEST_SUITE_P(
    LogicAndComparisons, ReasonTest,
    ::testing::Values(ReasonCase{"AndOfAWord", "0 AND x", ReasonKind::NotANumberOrTruth, {"x"}},
                      ReasonCase{"NotOfAWord", "NOT abc", ReasonKind::NotANumberOrTruth, {"abc"}},
                      ReasonCase{"OrWithoutARightOperand", "1 OR ", ReasonKind::TruthMissing},
                      // The name "and" inside the word leaves "1s" as the left operand.
                      ReasonCase{"OperatorNameInsideAWord", "1sandwich", ReasonKind::NotANumberOrTruth, {"1s"}},
                      // "Error" holds the name "or".
                      ReasonCase{"TypedErrorWord", "1 OR Error", ReasonKind::NotANumberOrTruth, {"Err"}},
                      // A computed operand is quoted as the text it was computed from.
                      ReasonCase{"EqualityOfComputedTruthValues", "(1<2)=(2<3)", ReasonKind::TruthNotNumber, {"(1<2)"}},
                      ReasonCase{"ChainedComparison", "1<2<3", ReasonKind::TruthNotNumber, {"1<2"}},
                      ReasonCase{"ComparisonOfATypedTruthWord", "1<false", ReasonKind::TruthNotNumber, {"false"}},
                      ReasonCase{"ComparisonWithoutALeftOperand", "<1", ReasonKind::NumberMissing},
                      ReasonCase{"NotBindsAsStronglyAsEquality", "NOT 1=2", ReasonKind::TruthNotNumber, {"NOT 1"}}),
    ReasonRowName);

INSTANTIATE_TEST_SUITE_P(
    Functions, ReasonTest,
    ::testing::Values(ReasonCase{"SineOfTwoArguments", "sin(1,2)", ReasonKind::TakesOneArgument, {"Sin"}},
                      ReasonCase{"CosineOfTwoArguments", "Cos(1,2)", ReasonKind::TakesOneArgument, {"Cos"}},
                      ReasonCase{"RoundOfTwoArguments", "Round(1,2)", ReasonKind::TakesOneArgument, {"Round"}},
                      ReasonCase{"SquareOfTwoArguments", "sqr(1,2)", ReasonKind::TakesOneArgument, {"Sqr"}},
                      ReasonCase{"SquareRootOfTwoArguments", "sqrt(1,2)", ReasonKind::TakesOneArgument, {"Sqrt"}},
                      ReasonCase{"AbsoluteOfTwoArguments", "abs(1,2)", ReasonKind::TakesOneArgument, {"Abs"}},
                      ReasonCase{"SquareRootOfANegative", "sqrt(-1)", ReasonKind::RootOfNegative},
                      ReasonCase{"RoundBeyond64Bits", "round(1e19)", ReasonKind::RoundBeyondRange},
                      ReasonCase{"AbsoluteBeyondTheDoubleRange", "abs(1e400)", ReasonKind::AbsBeyondRange},
                      ReasonCase{"SquareBeyondTheRange", "sqr(1e3000)", ReasonKind::BeyondRange},
                      ReasonCase{"CosineOfATruthValue", "cos(1<2)", ReasonKind::TruthNotNumber, {"1<2"}},
                      ReasonCase{"SumBeyondTheDoubleRange", "sum(1e400)", ReasonKind::SumBeyondRange},
                      ReasonCase{"RunningSumBeyondTheDoubleRange", "sum(1e308,1e308)", ReasonKind::SumBeyondRange},
                      ReasonCase{"MeanOfASumBeyondTheDoubleRange", "ave(1e400)", ReasonKind::SumBeyondRange},
                      ReasonCase{"StandardDeviationOfATruthValue", "std(1,TRUE)", ReasonKind::TruthNotNumber, {"TRUE"}},
                      ReasonCase{"MaximumOfATruthValue", "max(1,1<2)", ReasonKind::TruthNotNumber, {"1<2"}},
                      ReasonCase{"MinimumOfATruthValue", "min(1>2,1)", ReasonKind::TruthNotNumber, {"1>2"}}),
    ReasonRowName);

// An operand goes in whole, cutting it short for the user is for the words;
// only a page of text is kept to its start, so the failure holds no copy of
// the page.
INSTANTIATE_TEST_SUITE_P(
    Quoting, ReasonTest,
    ::testing::Values(
        ReasonCase{
            "TwentyCharactersGoInWhole", "2*" + std::string(20, 'x'), ReasonKind::NotANumber, {std::string(20, 'x')}},
        ReasonCase{
            "LongerOperandGoesInWhole", "2*" + std::string(30, 'x'), ReasonKind::NotANumber, {std::string(30, 'x')}},
        ReasonCase{
            "LatinOneLetters", "2*" + std::string(25, '\xe9'), ReasonKind::NotANumber, {std::string(25, '\xe9')}},
        ReasonCase{"PageKeepsItsStart",
                   "2*" + std::string(reasons::kOperandChars, 'x') + "y",
                   ReasonKind::NotANumber,
                   {std::string(reasons::kOperandChars, 'x')}},
        // Restored as typed: the typed text is kept to its start as well.
        ReasonCase{"TypedPageKeepsItsStart",
                   std::string(600, '(') + "1<2" + std::string(600, ')') + "+1",
                   ReasonKind::TruthNotNumber,
                   {std::string(600, '(') + "1<2" + std::string(reasons::kOperandChars - 603, ')')}}),
    ReasonRowName);

// Where the separator is a comma, the routines read a full stop as a decimal
// point too, so only a second decimal point is a fault.
INSTANTIATE_TEST_SUITE_P(
    CommaSeparator, ReasonTest,
    ::testing::Values(
        ReasonCase{"DivisionByZeroWithTheSeparator", "1,5/0", ReasonKind::DivisionByZero, {}, ','},
        ReasonCase{"TwoDecimalPoints", "1.5,3+1", ReasonKind::NotANumber, {"1.5,3"}, ','},
        ReasonCase{"IntegerDivisionOfAFraction", "2,5\\2", ReasonKind::NeedsWholeNumbers, {"\\"}, ','},
        ReasonCase{"RemainderByAFractionWithAFullStop", "7%2.5", ReasonKind::NeedsWholeNumbers, {"%"}, ','},
        ReasonCase{"RemainderOfAWholeNumberWithTheSeparator", "7,0%2", ReasonKind::NeedsPlainDigits, {"%"}, ','}),
    ReasonRowName);

TEST(Reason, SuccessHasNone)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate("1/0"), "Error");
    EXPECT_EQ(cal.Calculate("1/2"), "0.5");
    EXPECT_EQ(cal.LastFailure().Kind, ReasonKind::None);
    EXPECT_TRUE(cal.LastFailure().Args.empty());
}

TEST(Reason, FirstFailureOfACalculationIsKept)
{
    TCal cal;
    // The division fails first; the function then fails on its "Error" argument.
    EXPECT_EQ(cal.Calculate("max(1/0,1)"), "Error");
    EXPECT_EQ(cal.LastFailure().Kind, ReasonKind::DivisionByZero);
}

// A list function called with no argument at all: the evaluator always passes
// at least one, so only a direct call reaches this.
struct EmptyListCase {
    const char* name;
    std::string (*function)(Failures&, char, FunctionArgs&);
    ReasonKind kind;
    const char* functionName;
};

void PrintTo(const EmptyListCase& c, std::ostream* os) { *os << c.name; }

class EmptyListTest : public ::testing::TestWithParam<EmptyListCase> {};

TEST_P(EmptyListTest, SaysHowManyArgumentsItTakes)
{
    Failures failures;
    FunctionArgs none;
    EXPECT_EQ(GetParam().function(failures, '.', none), "Error");
    EXPECT_NE(failures.Count, 0);
    EXPECT_EQ(failures.First.Kind, GetParam().kind);
    EXPECT_EQ(failures.First.Args, std::vector<std::string>{GetParam().functionName});
}

INSTANTIATE_TEST_SUITE_P(
    Functions, EmptyListTest,
    ::testing::Values(EmptyListCase{"Maximum", &FnMax, ReasonKind::NeedsAnArgument, "Max"},
                      EmptyListCase{"Minimum", &FnMin, ReasonKind::NeedsAnArgument, "Min"},
                      EmptyListCase{"Sum", &FnSum, ReasonKind::NeedsAnArgument, "Sum"},
                      EmptyListCase{"Mean", &FnAve, ReasonKind::NeedsAnArgument, "Ave"},
                      EmptyListCase{"StandardDeviation", &FnStd, ReasonKind::NeedsAnArgument, "Std"},
                      EmptyListCase{"Round", &FnRound, ReasonKind::TakesOneArgument, "Round"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex
