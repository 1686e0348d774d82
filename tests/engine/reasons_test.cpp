// SPDX-License-Identifier: MIT
// Why a calculation failed, in the words of the operator or function that
// could not compute its value.
#include <gtest/gtest.h>

#include <string>

#include "engine/calc.h"

namespace tarvex {
namespace {

struct ReasonCase {
    const char* name;
    std::string expression;
    std::string reason;
    char sep = '.';
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.expression; }

class ReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ReasonTest, SaysWhy)
{
    const ReasonCase& c = GetParam();
    TCal cal(c.sep);
    EXPECT_EQ(cal.Calculate(c.expression), "Error") << c.expression;
    EXPECT_EQ(cal.LastFailure().Reason, c.reason) << c.expression;
}

std::string RowName(const ::testing::TestParamInfo<ReasonCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ReasonTest,
    ::testing::Values(
        ReasonCase{"DivisionByZero", "1/0", "division by zero"},
        ReasonCase{"ZeroDividedByZero", "0/0", "division by zero"},
        ReasonCase{"IntegerDivisionByZero", "7\\0", "division by zero"},
        ReasonCase{"RemainderByZero", "7%0", "division by zero"},
        ReasonCase{"ZeroToANegativeWholePower", "0^-1", "division by zero"},
        ReasonCase{"WordInAProduct", "2*abc", "\"abc\" is not a number"},
        ReasonCase{"WordOnTheLeftIsReadFirst", "abc/xyz", "\"abc\" is not a number"},
        ReasonCase{"WordAsAnExponent", "2^abc", "\"abc\" is not a number"},
        ReasonCase{"MissingRightOperand", "1*", "a number is missing"},
        ReasonCase{"HexadecimalIsNoNumberForAddition", "$10+3", "\"$10\" is not a number"},
        // The expression is lower-cased before the routines see it; the
        // reason quotes it as typed.
        ReasonCase{"TypedTruthWordInArithmetic", "1+TRUE", "\"TRUE\" is a truth value, not a number"},
        ReasonCase{"IntegerDivisionOfAFraction", "7.5\\2", "\\ needs whole numbers"},
        ReasonCase{"RemainderByAFraction", "7%2.5", "% needs whole numbers"},
        ReasonCase{"RemainderOfAnExponentForm", "1e3%7", "% needs whole numbers written as plain digits"},
        ReasonCase{"IntegerDivisionOfAWholeNumberWithAPoint", "2.\\1",
                   "\\ needs whole numbers written as plain digits"},
        ReasonCase{"RemainderBeyond32Bits", "3000000000%7", "% needs whole numbers from -2147483648 to 2147483647"},
        ReasonCase{"IntegerDivisionOfAWord", "abc\\2", "\"abc\" is not a number"},
        ReasonCase{"SmallestIntegerDividedByMinusOne", "-2147483648\\-1",
                   "-2147483648 divided by -1 is beyond the whole-number range"},
        ReasonCase{"SmallestIntegerRemainderByMinusOne", "-2147483648%-1",
                   "-2147483648 divided by -1 is beyond the whole-number range"},
        ReasonCase{"ProductBeyondTheRange", "1e4000*1e4000", "a result beyond the number range"},
        ReasonCase{"QuotientBeyondTheRange", "1e4000/1e-4000", "a result beyond the number range"},
        ReasonCase{"DifferenceBeyondTheRange", "-1e4932-1e4932", "a result beyond the number range"},
        ReasonCase{"PowerBeyondTheRange", "10^5000", "a result beyond the number range"},
        // The positive power is formed first and overflows.
        ReasonCase{"NegativePowerWhosePositivePowerOverflows", "10^-5000", "a result beyond the number range"},
        // The positive power underflows to zero, and its reciprocal is beyond the range.
        ReasonCase{"NegativePowerOfATinyBase", "0.1^-5000", "a result beyond the number range"},
        ReasonCase{"FractionalPowerBeyondTheRange", "10^4932.5", "a result beyond the number range"},
        ReasonCase{"NegativeBaseFractionalPower", "-8^0.5", "the logarithm of a negative number"},
        ReasonCase{"NegativeBaseWholePowerBeyond32Bits", "-1^3000000000", "the logarithm of a negative number"},
        ReasonCase{"ZeroToANegativeFractionalPower", "0^-0.5", "the logarithm of zero"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    LogicAndComparisons, ReasonTest,
    ::testing::Values(
        ReasonCase{"AndOfAWord", "0 AND x", "\"x\" is not a number or truth value"},
        ReasonCase{"NotOfAWord", "NOT abc", "\"abc\" is not a number or truth value"},
        ReasonCase{"OrWithoutARightOperand", "1 OR ", "a number or truth value is missing"},
        // The name "and" inside the word leaves "1s" as the left operand.
        ReasonCase{"OperatorNameInsideAWord", "1sandwich", "\"1s\" is not a number or truth value"},
        // "Error" holds the name "or".
        ReasonCase{"TypedErrorWord", "1 OR Error", "\"Err\" is not a number or truth value"},
        // A computed operand is quoted as the text it was computed from.
        ReasonCase{"EqualityOfComputedTruthValues", "(1<2)=(2<3)", "\"(1<2)\" is a truth value, not a number"},
        ReasonCase{"ChainedComparison", "1<2<3", "\"1<2\" is a truth value, not a number"},
        ReasonCase{"ComparisonOfATypedTruthWord", "1<false", "\"false\" is a truth value, not a number"},
        ReasonCase{"ComparisonWithoutALeftOperand", "<1", "a number is missing"},
        ReasonCase{"NotBindsAsStronglyAsEquality", "NOT 1=2", "\"NOT 1\" is a truth value, not a number"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Functions, ReasonTest,
    ::testing::Values(
        ReasonCase{"SineOfTwoArguments", "sin(1,2)", "Sin takes one argument"},
        ReasonCase{"CosineOfTwoArguments", "Cos(1,2)", "Cos takes one argument"},
        ReasonCase{"RoundOfTwoArguments", "Round(1,2)", "Round takes one argument"},
        ReasonCase{"SquareOfTwoArguments", "sqr(1,2)", "Sqr takes one argument"},
        ReasonCase{"SquareRootOfTwoArguments", "sqrt(1,2)", "Sqrt takes one argument"},
        ReasonCase{"AbsoluteOfTwoArguments", "abs(1,2)", "Abs takes one argument"},
        ReasonCase{"SquareRootOfANegative", "sqrt(-1)", "the square root of a negative number"},
        ReasonCase{"RoundBeyond64Bits", "round(1e19)", "a whole number beyond the range of Round"},
        ReasonCase{"AbsoluteBeyondTheDoubleRange", "abs(1e400)", "Abs takes numbers only up to about 10^308"},
        ReasonCase{"SquareBeyondTheRange", "sqr(1e3000)", "a result beyond the number range"},
        ReasonCase{"CosineOfATruthValue", "cos(1<2)", "\"1<2\" is a truth value, not a number"},
        ReasonCase{"SumBeyondTheDoubleRange", "sum(1e400)", "a sum beyond about 10^308"},
        ReasonCase{"RunningSumBeyondTheDoubleRange", "sum(1e308,1e308)", "a sum beyond about 10^308"},
        ReasonCase{"MeanOfASumBeyondTheDoubleRange", "ave(1e400)", "a sum beyond about 10^308"},
        ReasonCase{"StandardDeviationOfATruthValue", "std(1,TRUE)", "\"TRUE\" is a truth value, not a number"},
        ReasonCase{"MaximumOfATruthValue", "max(1,1<2)", "\"1<2\" is a truth value, not a number"},
        ReasonCase{"MinimumOfATruthValue", "min(1>2,1)", "\"1>2\" is a truth value, not a number"}),
    RowName);

// Operand texts are quoted, and long ones are cut short.
INSTANTIATE_TEST_SUITE_P(Quoting, ReasonTest,
                         ::testing::Values(ReasonCase{"TwentyCharactersAreQuotedWhole", "2*" + std::string(20, 'x'),
                                                      "\"xxxxxxxxxxxxxxxxxxxx\" is not a number"},
                                           ReasonCase{"LongerOperandIsCutShort", "2*" + std::string(30, 'x'),
                                                      "\"xxxxxxxxxxxxxxxxxxxx...\" is not a number"},
                                           // Engine texts hold one byte per character.
                                           ReasonCase{"LatinOneLettersCountOneEach", "2*" + std::string(25, '\xe9'),
                                                      "\"" + std::string(20, '\xe9') + "...\" is not a number"}),
                         RowName);

// Where the separator is a comma, the routines read a full stop as a decimal
// point too, so only a second decimal point is a fault.
INSTANTIATE_TEST_SUITE_P(
    CommaSeparator, ReasonTest,
    ::testing::Values(ReasonCase{"DivisionByZeroWithTheSeparator", "1,5/0", "division by zero", ','},
                      ReasonCase{"TwoDecimalPoints", "1.5,3+1", "\"1.5,3\" is not a number", ','},
                      ReasonCase{"IntegerDivisionOfAFraction", "2,5\\2", "\\ needs whole numbers", ','},
                      ReasonCase{"RemainderByAFractionWithAFullStop", "7%2.5", "% needs whole numbers", ','},
                      ReasonCase{"RemainderOfAWholeNumberWithTheSeparator", "7,0%2",
                                 "% needs whole numbers written as plain digits", ','}),
    RowName);

TEST(Reason, SuccessHasNone)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate("1/0"), "Error");
    EXPECT_EQ(cal.Calculate("1/2"), "0.5");
    EXPECT_EQ(cal.LastFailure().Reason, "");
}

TEST(Reason, FirstFailureOfACalculationIsKept)
{
    TCal cal;
    // The division fails first; the function then fails on its "Error" argument.
    EXPECT_EQ(cal.Calculate("max(1/0,1)"), "Error");
    EXPECT_EQ(cal.LastFailure().Reason, "division by zero");
}

// A list function called with no argument at all: the evaluator always passes
// at least one, so only a direct call reaches this.
struct EmptyListCase {
    const char* name;
    std::string (TCal::*function)(TCal::Args&);
    const char* reason;
};

void PrintTo(const EmptyListCase& c, std::ostream* os) { *os << c.name; }

class EmptyListTest : public ::testing::TestWithParam<EmptyListCase> {};

TEST_P(EmptyListTest, SaysHowManyArgumentsItTakes)
{
    TCal cal;
    TCal::Args none;
    EXPECT_EQ((cal.*GetParam().function)(none), "Error");
    EXPECT_NE(cal.Errors(), 0);
    EXPECT_EQ(cal.LastFailure().Reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Functions, EmptyListTest,
                         ::testing::Values(EmptyListCase{"Maximum", &TCal::FnMax, "Max needs at least one argument"},
                                           EmptyListCase{"Minimum", &TCal::FnMin, "Min needs at least one argument"},
                                           EmptyListCase{"Sum", &TCal::FnSum, "Sum needs at least one argument"},
                                           EmptyListCase{"Mean", &TCal::FnAve, "Ave needs at least one argument"},
                                           EmptyListCase{"StandardDeviation", &TCal::FnStd,
                                                         "Std needs at least one argument"},
                                           EmptyListCase{"Round", &TCal::FnRound, "Round takes one argument"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex
