// SPDX-License-Identifier: MIT
// Whole calculations: results of every operator and function, and the step
// log of the worked examples.
#include <gtest/gtest.h>

#include <cfenv>

#include "engine/calc.h"
#include "engine/outcome.h"

namespace tarvex {
namespace {

// Runs expressions through TCal and compares what comes back as text, so the number of digits, the
// exponent form and the separator are part of each expected result. One table pairs expressions
// with results, a second lists those that end in an exception, and a third holds the complete step
// log. Each table row builds its own calculator, so rows do not depend on their order. The tests
// at the end do the opposite and reuse one calculator for many expressions, comparing it with
// fresh ones, and also check that the caller's rounding mode survives.
struct ResultCase {
    const char* name;
    // Integer division is written with a backslash, doubled in the literal: "7\\2" reaches the
    // calculator as three characters.
    const char* expression;
    const char* result;
    // Rows with three values get the full stop and no reason from these defaults. A row that names
    // a reason has to give the separator before it, as the members are filled in order.
    char sep = '.';
    // Where given, why the result is "Error", so that the row fails for
    // its own cause and no other.
    ReasonKind reason = ReasonKind::None;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResultCase. Without it the rows would be printed as raw bytes, pointers included, which can
// change from build to build.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.expression; }

// The name becomes part of the test's name, so GoogleTest accepts only letters, digits and
// underscores in it and wants it unique within one instantiation. The expressions themselves could
// not serve, being full of operators and blanks.
std::string ResultRowName(const ::testing::TestParamInfo<ResultCase>& info) { return info.param.name; }

class ResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultTest, Calculates)
{
    const ResultCase& c = GetParam();
    TCal cal(c.sep);
    const std::string r = cal.Calculate(c.expression);
    EXPECT_EQ(r, c.result) << c.expression;
    // Holds in both directions: a result of "Error" must have been counted, and any other result
    // must leave the count at zero.
    EXPECT_EQ(cal.Errors() != 0, r == "Error") << c.expression;
    // None means that the row states no cause, so such a row passes on whatever failure gives
    // "Error". LastFailure is read only after Calculate has run.
    if (c.reason != ReasonKind::None) {
        EXPECT_EQ(cal.LastFailure().Kind, c.reason) << c.expression;
    }
}

// An expression that is a single value comes back as its text and is not written afresh: "007"
// keeps its zeros, while max(007) in the Functions rows gives 7. The row for 2*PI fixes the value
// put in for the name, since 6.2831852 / 2 = 3.1415926; a longer value of pi would change the
// result.
INSTANTIATE_TEST_SUITE_P(
    Leaves, ResultTest,
    ::testing::Values(ResultCase{"LeafKeepsItsLeadingZeros", "007", "007"},
                      ResultCase{"LeafKeepsItsExponentWithoutThePlus", "1e+5", "1e5"},
                      ResultCase{"LeadingMinusIsASign", "-2", "-2"},
                      ResultCase{"BracketAroundALeafIsDropped", "(5)", "5"},
                      ResultCase{"CapitalPiIsSubstituted", "2*PI", "6.2831852"},
                      ResultCase{"WordIsNoValue", "abc", "Error"}, ResultCase{"BlanksOnlyAreNoValue", "   ", "Error"},
                      ResultCase{"MissingClosingBracket", "(1+2", "Error"},
                      ResultCase{"EmptyArgumentIsNoValue", "Max()", "Error"},
                      ResultCase{"FunctionNameWithoutBracket", "sqrt4", "Error"},
                      ResultCase{"TruthWordAloneIsItsValue", "TRUE", "TRUE"},
                      ResultCase{"TruthWordInBracketsInAnyCase", "(false)", "FALSE"},
                      ResultCase{"StrayClosingBracket", "1)", "Error"}, ResultCase{"EmptyBrackets", "()", "Error"},
                      // The name "and" inside the word splits it into "1s" and "wich".
                      ResultCase{"OperatorNameInsideAWord", "1sandwich", "Error"},
                      // Only the rewrite writes the token of a minus; typed, a word is lower-cased and no token.
                      ResultCase{"TypedSubtractIsNoOperator", "5 subtract 2", "Error"},
                      ResultCase{"TypedCapitalSubtractIsNoOperator", "5 Subtract 2", "Error"},
                      ResultCase{"TypedCapitalMIsNoOperator", "5M2", "Error"}),
    ResultRowName);

// Whole operands of 32 bits are added, subtracted and multiplied exactly in 64 bits, so
// 2147483647*2147483647 gives all 19 digits. Adding 1 to that takes an operand beyond 32 bits, and
// the sum is written with 15 digits as 4.61168601413242E18. Each step reads the written text of
// the one before: 1/3 is 0.333333333333333, and times 3 that is 0.999999999999999. A leading minus
// belongs to its number, so -8^0.5 has the base -8. Equal priorities go left to right, so 2^3^2 is
// 8^2 = 64. Results such as 1E400 lie beyond a double's maximum of about 1.8E308.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ResultTest,
    ::testing::Values(
        ResultCase{"MultiplicationBindsMoreStronglyThanAddition", "1+2*3", "7"}, ResultCase{"WholeSum", "2+3", "5"},
        ResultCase{"WholeValueWithAPointTakesTheFloatingPath", "2.0+3", "5"},
        ResultCase{"FractionalSum", "0.5+0.25", "0.75"},
        ResultCase{"FifteenDigitsHideTheRepresentationError", "0.1+0.2", "0.3"},
        // The multiplication works on the 15-digit text of the quotient.
        ResultCase{"EachStepWorksOnTheWrittenValue", "1/3*3", "0.999999999999999"},
        ResultCase{"IntegerSumWidensTo64Bits", "2147483647+1", "2147483648"},
        ResultCase{"IntegerDifferenceWidensTo64Bits", "-2147483648-1", "-2147483649"},
        ResultCase{"IntegerProductIsExact", "100000*100000", "10000000000"},
        ResultCase{"LargestIntegerProductIsExact", "2147483647*2147483647", "4611686014132420609"},
        ResultCase{"SixtyFourBitOperandTakesTheFloatingPath", "2147483647*2147483647+1", "4.61168601413242E18"},
        ResultCase{"PowerHasNoIntegerPath", "2^62", "4.61168601842739E18"},
        ResultCase{"SixteenDigitPowerIsScientific", "10^15", "1E15"},
        ResultCase{"FifteenDigitPowerIsFixed", "10^14", "100000000000000"},
        ResultCase{"DivisionByZero", "1/0", "Error"}, ResultCase{"ZeroDividedByZero", "0/0", "Error"},
        ResultCase{"IntegerDivisionByZero", "7\\0", "Error"}, ResultCase{"RemainderByZero", "7%0", "Error"},
        ResultCase{"SmallestIntegerDividedByMinusOne", "-2147483648\\-1", "Error"},
        ResultCase{"SmallestIntegerRemainderByMinusOne", "-2147483648%-1", "Error"},
        ResultCase{"ZeroToThePowerZeroIsOne", "0^0", "1"}, ResultCase{"ZeroToAPositivePower", "0^2", "0"},
        ResultCase{"ZeroToANegativeWholePower", "0^-1", "Error"},
        ResultCase{"ZeroToANegativeFractionalPower", "0^-0.5", "Error"},
        ResultCase{"TinyPowerReachesTheExtendedRange", "10^-4000", "1E-4000"},
        // The positive power is formed before its reciprocal, and it overflows.
        ResultCase{"NegativePowerWhosePositivePowerOverflows", "10^-5000", "Error"},
        ResultCase{"PowerBeyondTheRange", "10^5000", "Error"}, ResultCase{"PowerUnderflowsToZero", "0.1^5000", "0"},
        ResultCase{"NegativeWholePower", "2^-1", "0.5"}, ResultCase{"FractionalPower", "2^0.5", "1.4142135623731"},
        ResultCase{"NegativeBaseWholePower", "-2^3", "-8"},
        ResultCase{"NegativeBaseFractionalPower", "-8^0.5", "Error"},
        // A whole exponent beyond 32 bits goes through the logarithm of the base.
        ResultCase{"NegativeBaseWholePowerBeyond32Bits", "-1^3000000000", "Error"},
        ResultCase{"HexadecimalIntegerDivision", "$10\\3", "5"}, ResultCase{"HexadecimalRemainder", "x1f%7", "3"},
        ResultCase{"HexadecimalIsNoNumberForAddition", "$10+3", "Error"},
        ResultCase{"IntegerDivisionOfAFraction", "7.5\\2", "Error"},
        ResultCase{"RemainderOfAnExponentForm", "1e3%7", "Error"},
        ResultCase{"IntegerDivisionTruncatesTowardZero", "-7\\2", "-3"},
        ResultCase{"RemainderTakesTheSignOfTheLeft", "-7%3", "-1"},
        ResultCase{"RemainderByANegativeDivisor", "7%-3", "1"},
        ResultCase{"FifteenDigitCutCarriesIntoANewDigit", "999999999999999.5+0", "1E15"},
        ResultCase{"WholeQuotientHasNoSeparator", "6/3", "2"}, ResultCase{"FractionalQuotient", "7/2", "3.5"},
        ResultCase{"TruthValueIsNoNumber", "TRUE*1", "Error", '.', ReasonKind::TruthNotNumber}, ResultCase{"OperatorWithoutOperands", "+", "Error"},
        ResultCase{"EqualPrioritiesReduceLeftToRight", "8/2/2", "2"},
        ResultCase{"PowersReduceLeftToRight", "2^3^2", "64"},
        ResultCase{"MinusAfterTheRewrittenSubtractIsASign", "3--1", "4"},
        ResultCase{"SubtractingABracketedNegative", "2-(-3)", "5"}, ResultCase{"SignAfterAnOperator", "2*-3", "-6"},
        ResultCase{"ProductBeyondTheExtendedRange", "1e4000*1e4000", "Error"},
        ResultCase{"ExtendedRangeBeyondTheDoubleRange", "1e400+0", "1E400"},
        ResultCase{"QuotientBeyondTheExtendedRange", "1e4000/1e-4000", "Error"}),
    ResultRowName);

// The words and, or and not take numbers as well as truth values, but comparisons take numbers
// only. So 1<2<3 becomes TRUE<3 and fails, while (1<2) AND (2<3) works. Comparisons come first,
// then and, then or: 1<2 AND 3>4 OR 5=5 goes to TRUE and FALSE or TRUE, then FALSE or TRUE, then
// TRUE. Equality sees the 15-digit text of a computed operand, which is why 0.1+0.2=0.3 holds and
// 1/3*3=1 does not, its left side being 0.999999999999999.
INSTANTIATE_TEST_SUITE_P(
    LogicAndComparisons, ResultTest,
    ::testing::Values(
        ResultCase{"LessThan", "1<2", "TRUE"}, ResultCase{"LessOrEqualWhenEqual", "2<=2", "TRUE"},
        ResultCase{"GreaterThanWhenLess", "3>4", "FALSE"}, ResultCase{"GreaterOrEqualWhenLess", "4>=5", "FALSE"},
        ResultCase{"EqualityComparesValuesNotTexts", "2=2.0", "TRUE"}, ResultCase{"NotEqualWhenEqual", "2<>2", "FALSE"},
        ResultCase{"SumComparedAtFifteenDigits", "0.1+0.2=0.3", "TRUE"},
        ResultCase{"RoundedQuotientIsNotOne", "1/3*3=1", "FALSE"}, ResultCase{"NegativeZeroEqualsZero", "-0=0", "TRUE"},
        ResultCase{"AndOfTruthWords", "TRUE AND FALSE", "FALSE"},
        ResultCase{"OrOfLowerCaseTruthWords", "true OR false", "TRUE"},
        ResultCase{"NotOfATruthWord", "NOT TRUE", "FALSE"}, ResultCase{"NonZeroNumbersAreTrue", "1 AND 2", "TRUE"},
        ResultCase{"ZeroIsFalse", "0 OR 0", "FALSE"}, ResultCase{"NotZero", "NOT 0", "TRUE"},
        ResultCase{"NotOfAFraction", "NOT 0.5", "FALSE"},
        ResultCase{"AndOfComputedTruthValues", "(1<2) AND (2<3)", "TRUE"},
        ResultCase{"EqualityDoesNotReadTruthValues", "(1<2)=(2<3)", "Error"},
        ResultCase{"AndReadsItsRightOperandAfterAFalseLeft", "0 AND x", "Error"},
        ResultCase{"ChainedComparisonFails", "1<2<3", "Error"},
        ResultCase{"NotOfABracketedComparison", "NOT (1=2)", "TRUE"},
        // "not" and "=" bind equally, so "not" takes "1" and "=" then gets "FALSE".
        ResultCase{"NotBindsAsStronglyAsEquality", "NOT 1=2", "Error"},
        ResultCase{"ComparisonsBindMoreStronglyThanAndThanOr", "1<2 AND 3>4 OR 5=5", "TRUE"},
        ResultCase{"AdditionBindsMoreStronglyThanEquality", "2+3=5", "TRUE"},
        ResultCase{"OrFollowedByNot", "1<2 AND 3>4 OR NOT 0", "TRUE"},
        ResultCase{"ComparisonOfATruthWord", "TRUE<1", "Error"},
        ResultCase{"AndWithoutARightOperand", "1 AND", "Error"}),
    ResultRowName);

// The standard deviation divides by the number of values, not by one less: the eight values have
// the mean 5 and squared deviations that add up to 32, and 32 / 8 = 4 has the root 2. Halves round
// to even, so round(sqrt(16)+0.5) is round(4.5) = 4. Round writes a 64-bit integer in full, and
// 1e19 is past its limit of about 9.22e18. The root of 2 is 1.41421356237310 at 15 digits and
// loses its last zero. Functions can have a narrower range than operators: abs(1e400) fails
// although 1e400+0 gives a result.
INSTANTIATE_TEST_SUITE_P(
    Functions, ResultTest,
    ::testing::Values(
        ResultCase{"SineOfZero", "sin(0)", "0"}, ResultCase{"CosineOfZero", "cos(0)", "1"},
        ResultCase{"SineAtFifteenDigits", "sin(1)", "0.841470984807897"},
        ResultCase{"CosineDropsATrailingZero", "cos(1)", "0.54030230586814"},
        ResultCase{"SineBeyondTwoToThe63IsZero", "sin(1e19)", "0"},
        ResultCase{"CosineBeyondTwoToThe63IsZero", "cos(1e19)", "0"},
        ResultCase{"SineOfTwoArguments", "sin(1,2)", "Error"}, ResultCase{"RoundHalfDownToEven", "round(2.5)", "2"},
        ResultCase{"RoundHalfUpToEven", "round(3.5)", "4"}, ResultCase{"RoundNegativeHalfToEven", "round(-2.5)", "-2"},
        ResultCase{"RoundAboveHalf", "round(2.6)", "3"},
        ResultCase{"RoundWritesAll64BitDigits", "round(1e18)", "1000000000000000000"},
        ResultCase{"RoundBeyond64Bits", "round(1e19)", "Error"}, ResultCase{"SquareOfAWholeNumber", "sqr(3)", "9"},
        ResultCase{"SquareOfANegativeFraction", "sqr(-1.5)", "2.25"},
        ResultCase{"SquareBeyondTheRange", "sqr(1e3000)", "Error"}, ResultCase{"SquareRootOfASquare", "sqrt(16)", "4"},
        ResultCase{"SquareRootAtFifteenDigits", "sqrt(2)", "1.4142135623731"},
        ResultCase{"SquareRootOfANegative", "sqrt(-1)", "Error"},
        ResultCase{"SquareRootOfNegativeZero", "sqrt(-0)", "0"}, ResultCase{"AbsoluteOfANegative", "abs(-5)", "5"},
        ResultCase{"AbsoluteOfZero", "abs(0)", "0"}, ResultCase{"AbsoluteBeyondTheDoubleRange", "abs(1e400)", "Error"},
        ResultCase{"FunctionNameInAnyCase", "Abs(-2)", "2"}, ResultCase{"MaximumOfThree", "max(3,7,5)", "7"},
        ResultCase{"MinimumOfThree", "min(3,7,5)", "3"}, ResultCase{"MaximumIsWrittenAfresh", "max(1e2,5)", "100"},
        ResultCase{"MaximumDropsLeadingZeros", "max(007)", "7"},
        ResultCase{"MaximumOfATruthValue", "max(1,1<2)", "Error"}, ResultCase{"SumOfWholeNumbers", "sum(1,2,3)", "6"},
        ResultCase{"SumAtFifteenDigits", "sum(0.1,0.2)", "0.3"},
        ResultCase{"SumBeyondTheDoubleRange", "sum(1e400)", "Error"},
        ResultCase{"RunningSumBeyondTheDoubleRange", "sum(1e308,1e308)", "Error"},
        ResultCase{"MeanOfFour", "ave(1,2,3,4)", "2.5"}, ResultCase{"MeanOfOne", "ave(5)", "5"},
        ResultCase{"PopulationStandardDeviation", "std(2,4,4,4,5,5,7,9)", "2"},
        ResultCase{"StandardDeviationOfTwo", "std(1,2)", "0.5"}, ResultCase{"StandardDeviationOfOne", "std(5)", "0"},
        ResultCase{"EmptyMiddleArgument", "max(1,,2)", "Error"}, ResultCase{"SumOfATruthWord", "sum(TRUE)", "Error"},
        ResultCase{"NestedCall", "Max(3,Min(1,2))", "3"},
        ResultCase{"ArgumentWithACallAndAnOperator", "round(sqrt(16)+0.5)", "4"},
        ResultCase{"ExampleTwo", "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)", "15"},
        // The character after a function name is its bracket, whatever it is.
        ResultCase{"FunctionBracketIsAnyCharacter", "max[1,2)", "2"},
        ResultCase{"FunctionBracketIsAClosingBracket", "max)1)+(2)", "3"},
        // The argument text holds "sin(1,2)", although the whole-text scan saw "abs".
        ResultCase{"FunctionNameHiddenInTheBracketCharacter", "maxabsin(1,2))", "Error"}),
    ResultRowName);

// Where the decimal separator is a comma, a full stop is a decimal point too,
// and results are written with the comma.
INSTANTIATE_TEST_SUITE_P(CommaSeparator, ResultTest,
                         ::testing::Values(ResultCase{"SumWithTheSeparator", "1,5+1", "2,5", ','},
                                           ResultCase{"FullStopReadsAsADecimalPoint", "1.5+1", "2,5", ','},
                                           ResultCase{"BothMarksInOneExpression", "1/4+0.25", "0,5", ','},
                                           ResultCase{"BothMarksCompareEqual", "1.5=1,5", "TRUE", ','},
                                           ResultCase{"TwoDecimalPointsAreNoNumber", "1.5,3+1", "Error", ','},
                                           ResultCase{"SeparatorAfterAFullStopIsNoNumber", "1,5.3+1", "Error", ','},
                                           ResultCase{"WholeProductHasNoSeparator", "2,5*2", "5", ','},
                                           ResultCase{"PiIsWrittenWithTheSeparator", "2*PI", "6,2831852", ','},
                                           ResultCase{"QuotientIsWrittenWithTheSeparator", "1/4", "0,25", ','},
                                           ResultCase{"ArgumentComputedWithTheSeparator", "sqr(1/4)", "0,0625", ','},
                                           ResultCase{"ArgumentWithAFullStop", "sqrt(2.25)", "1,5", ','},
                                           ResultCase{"MinusAfterATrailingFullStopSubtracts", "1.-1", "0", ','},
                                           ResultCase{"MinusAfterAFullStopAloneSubtracts", ".-1", "-1", ','},
                                           ResultCase{"RoundTiesToEvenWithAFullStop", "round(2.5)", "2", ','},
                                           ResultCase{"MaximumIsWrittenWithTheSeparator", "max(0.5)", "0,5", ','},
                                           ResultCase{"SeparatorReadByIntegerDivisionIsNoWholeNumber", "2,5\\2",
                                                      "Error", ','},
                                           ResultCase{"HexadecimalRemainderUnchanged", "x1f%7", "3", ','}),
                         ResultRowName);

// The one failure that leaves Calculate: an overflow after the sum in std and ave.
struct OverflowCase {
    const char* name;
    const char* expression;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.expression; }

class OverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowTest, LeavesCalculateAsAnException)
{
    TCal cal;
    // Only ArithmeticOverflow, or a type derived from it, passes; a returned "Error" fails the
    // row. Callers of Calculate therefore have two ways of failing to handle, as sum(1e308,1e308)
    // returns "Error" while these expressions throw.
    EXPECT_THROW(cal.Calculate(GetParam().expression), ArithmeticOverflow) << GetParam().expression;
}

// In the first row the sum, 1e155, is still in range, but its square would be 1e310 and a double
// ends near 1.8e308. In the other two a single value is the sum: 1.7976931348623157E308 becomes
// 1.79769313486232E308 at 15 digits, which is above the largest double.
INSTANTIATE_TEST_SUITE_P(AfterTheSum, OverflowTest,
                         ::testing::Values(OverflowCase{"SumOfSquaresOfStandardDeviation", "std(1e155,0)"},
                                           // The sum's 15-digit text rounds up past the double maximum.
                                           OverflowCase{"MeanOfTheLargestDouble", "ave(1.7976931348623157E308)"},
                                           OverflowCase{"StandardDeviationOfTheLargestDouble",
                                                        "std(1.7976931348623157E308)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Calculate, SumOfSquaresJustInsideTheRangeGivesAResult)
{
    TCal cal;
    // The mean is 5e149 and both deviations have that size. Their squares, 2.5e299 each, add up to
    // 5e299, which fits; half of it is 2.5e299, with the root 5e149.
    EXPECT_EQ(cal.Calculate("std(1e150,0)"), "5E149");
}

struct LogCase {
    const char* name;
    const char* expression;
    // The whole log in order. The first line is two blanks and the expression as typed, so three
    // typed blanks make a line of five. Each further line is "= " and what is left to calculate.
    // In these rows "= Error" appears only when the failure comes before any step has been logged;
    // after a step the log simply ends.
    std::vector<std::string> log;
    char sep = '.';
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.expression; }

class LogTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogTest, LogsEveryStepOfTheWholeExpression)
{
    TCal cal(GetParam().sep);
    cal.Calculate(GetParam().expression);
    // The result of Calculate is ignored here, so rows that fail can be tested for their log too.
    // Comparing the whole vectors makes a missing, extra or reordered step fail the row.
    EXPECT_EQ(cal.Steps(), GetParam().log);
}

// The logs fix the order of evaluation. Calls go first, from the left, even before a bracket to
// their left: (1+2)*Max(3,4) becomes (1 + 2) * 4. Arguments are worked out from left to right
// before their function. Then come the brackets, where a computed value is logged once inside its
// bracket and once without: (3 - 1), (2), 2. Operators follow by priority, so 49 + 2 ^ 5 % 10 goes
// to 49 + 32 % 10, 49 + 2 and 51. After the first line, names are in lower case and operators are
// spaced, also in parts not yet reached.
INSTANTIATE_TEST_SUITE_P(
    Worked, LogTest,
    ::testing::Values(
        LogCase{"MultiplicationFirst", "1+2*3", {"  1+2*3", "= 1 + 6", "= 7"}},
        LogCase{"FunctionThenBracket",
                "Max(1,2)*(3-1)",
                {"  Max(1,2)*(3-1)", "= 2 * (3 - 1)", "= 2 * (2)", "= 2 * 2", "= 4"}},
        LogCase{"FunctionBeforeABracketToItsLeft",
                "(1+2)*Max(3,4)",
                {"  (1+2)*Max(3,4)", "= (1 + 2) * 4", "= (3) * 4", "= 3 * 4", "= 12"}},
        LogCase{"InnerCallLoggedInLowerCase", "Max(3,Min(1,2))", {"  Max(3,Min(1,2))", "= max(3,1)", "= 3"}},
        LogCase{"ExampleTwo",
                "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)",
                {"  Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)", "= 1 + min(7,8) + max(2,3,5) + ave(1,2,3)",
                 "= 1 + 7 + max(2,3,5) + ave(1,2,3)", "= 1 + 7 + 5 + ave(1,2,3)", "= 1 + 7 + 5 + 2", "= 8 + 5 + 2",
                 "= 13 + 2", "= 15"}},
        LogCase{"OrFollowedByNotHasTwoBlanks",
                "1<2 AND 3>4 OR NOT 0",
                {"  1<2 AND 3>4 OR NOT 0", "= TRUE and 3 > 4 or  not 0", "= TRUE and FALSE or  not 0",
                 "= TRUE and FALSE or TRUE", "= FALSE or TRUE", "= TRUE"}},
        LogCase{"LeafAloneLogsItsValue", "5", {"  5", "= 5"}}, LogCase{"LeafKeepsItsText", "007", {"  007", "= 007"}},
        LogCase{"BracketAroundALeafLogsOneStep", "(5)", {"  (5)", "= 5"}},
        LogCase{"FailedOperatorLogsNoStep", "2*3+abc", {"  2*3+abc", "= 6 + abc"}},
        LogCase{"FailedLeafLogsError", "abc", {"  abc", "= Error"}},
        LogCase{"MissingBracketLogsError", "(1+2", {"  (1+2", "= Error"}},
        LogCase{"BlanksOnlyLogError", "   ", {"     ", "= Error"}},
        LogCase{"SubtractShowsAsAMinus", "2-(-3)", {"  2-(-3)", "= 2 - -3", "= 5"}},
        LogCase{"EqualPrioritiesLeftToRight", "8/2/2", {"  8/2/2", "= 4 / 2", "= 2"}},
        LogCase{"AdditionBeforeEquality", "2+3=5", {"  2+3=5", "= 5 = 5", "= TRUE"}},
        LogCase{"SignAfterAnOperator", "2*-3", {"  2*-3", "= -6"}},
        LogCase{"TruthWordAlone", "TRUE", {"  TRUE", "= TRUE"}},
        // A failure inside brackets ends the calculation without further lines.
        LogCase{"FailureInsideNestedBrackets", "1+(2*(1/0))+3", {"  1+(2*(1/0))+3", "= Error"}},
        LogCase{"FailureInTheSecondBracket", "(1+1)+(2/0)", {"  (1+1)+(2/0)", "= (2) + (2 / 0)", "= 2 + (2 / 0)"}},
        // A failed argument: later arguments are not evaluated, the function fails.
        LogCase{"FailedArgument", "max(1+1,abc,2*2)", {"  max(1+1,abc,2*2)", "= max(2,abc,2 * 2)"}},
        // Names are spaced wherever they stand, also inside words.
        LogCase{"OperatorNameInsideAWordIsSpaced", "(1)+1sandwich", {"  (1)+1sandwich", "= 1 + 1s and wich"}},
        LogCase{"SpacingIsNotTheTokenScan", "max(1,2)+sinot1)", {"  max(1,2)+sinot1)", "= 2 + si not 1)"}},
        LogCase{"FunctionBracketIsAnyCharacter", "max[1,2)", {"  max[1,2)", "= 2"}},
        LogCase{"ValuesWrittenWithTheCommaSeparator",
                "sqrt(2.25)+ave(1/2)",
                {"  sqrt(2.25)+ave(1/2)", "= 1,5 + ave(1 / 2)", "= 1,5 + ave(0,5)", "= 1,5 + 0,5", "= 2"},
                ','},
        // The full stop of a leaf stays as typed until a routine writes the value.
        LogCase{"FullStopKeptUntilTheValueIsWritten", "1/4+0.25", {"  1/4+0.25", "= 0,25 + 0.25", "= 0,5"}, ','},
        LogCase{"ExampleOne",
                "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
                "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)",
                {
                    "  (1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
                    "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + sqrt(4)) or sqr(1 + 2 * 3) + 2 ^ 5 % 10 - sin(1) + "
                    "max(3,cos(2),min(2 * 3,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or sqr(1 + 2 * 3) + 2 ^ 5 % 10 - sin(1) + "
                    "max(3,cos(2),min(2 * 3,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or sqr(1 + 6) + 2 ^ 5 % 10 - sin(1) + "
                    "max(3,cos(2),min(2 * 3,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or sqr(7) + 2 ^ 5 % 10 - sin(1) + "
                    "max(3,cos(2),min(2 * 3,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - sin(1) + "
                    "max(3,cos(2),min(2 * 3,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + "
                    "max(3,cos(2),min(2 * 3,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + "
                    "max(3,-0.416146836547142,min(2 * 3,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + "
                    "max(3,-0.416146836547142,min(6,ave(1,2,3))) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + "
                    "max(3,-0.416146836547142,min(6,2)) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + "
                    "max(3,-0.416146836547142,2) + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + 3 + abs(-2)",
                    "= (1 + 2) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + 3 + 2",
                    "= (3) * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + 3 + 2",
                    "= 3 * 2 and (1 - 1 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + 3 + 2",
                    "= 3 * 2 and (0 + 2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + 3 + 2",
                    "= 3 * 2 and (2) or 49 + 2 ^ 5 % 10 - 0.841470984807897 + 3 + 2",
                    "= 3 * 2 and 2 or 49 + 2 ^ 5 % 10 - 0.841470984807897 + 3 + 2",
                    "= 3 * 2 and 2 or 49 + 32 % 10 - 0.841470984807897 + 3 + 2",
                    "= 6 and 2 or 49 + 32 % 10 - 0.841470984807897 + 3 + 2",
                    "= 6 and 2 or 49 + 2 - 0.841470984807897 + 3 + 2",
                    "= 6 and 2 or 51 - 0.841470984807897 + 3 + 2",
                    "= 6 and 2 or 50.1585290151921 + 3 + 2",
                    "= 6 and 2 or 53.1585290151921 + 2",
                    "= 6 and 2 or 55.1585290151921",
                    "= TRUE or 55.1585290151921",
                    "= TRUE",
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calculate, ExampleOneIsTrue)
{
    TCal cal;
    // LogTest drops the returned text, so the result of this example is checked here. The last
    // steps are 6 and 2, giving TRUE, then TRUE or 55.1585290151921, giving TRUE.
    EXPECT_EQ(cal.Calculate("(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
                            "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)"),
              "TRUE");
    EXPECT_EQ(cal.Errors(), 0);
}

// A calculator kept from one calculation to the next gives each the outcome
// a fresh one gives, whatever came before: a failure, an overflow, a text
// too long to keep its storage, an empty line, a cut log.
TEST(Calculate, KeptCalculatorStartsOverEachTime)
{
    std::string longChain = "1";
    // Makes a text of 1 + 3000 * 4 = 12001 characters whose value is 6001. Each (2) has to lose
    // its bracket and be added, and a log line repeats all that is left, so an uncut log would be
    // very large.
    for (int i = 0; i < 3000; ++i) longChain += "+(2)";
    // The order matters: good expressions follow failing ones, and empty ones follow others, so
    // that steps, failures or counts left over from the line before would show. The long chain
    // stands in twice, each time with short expressions after it.
    const std::vector<std::string> expressions = {
        "1+2*3", "sum(1,2,x)", "std(1e155,0)", "1+2*3", "", "(1+2", longChain, "max(1;2)", "-2^2",
        "TRUE and not FALSE", "", "2PI", "1/0+4", "sqrt(4)*(3-1)", longChain, "1-1-1", "abs(-1)",
    };
    for (char sep : {'.', ','}) {
        // Lives through both rounds of the loop below, 34 calculations in a row, first with the
        // extra records off and then with them on. Its separator has to equal the one in the
        // options, or the fresh calculation would read and write numbers differently.
        TCal kept(sep);
        for (int explain = 0; explain < 2; ++explain) {
            for (const std::string& e : expressions) {
                // Labels each failed check below with the separator, the round and the expression.
                // Cutting at 40 characters keeps the long chain out of the message, and an empty
                // expression is fine, as position 0 is valid for it.
                SCOPED_TRACE(testing::Message() << "'" << sep << "' " << explain << " " << e.substr(0, 40));
                CalcOptions options;
                options.DecimalSeparator = sep;
                options.RecordChanges = explain != 0;
                options.Explain = explain != 0;
                options.Reading = explain != 0;
                // Only the long chain has more than 1000 characters, so it alone runs on the small
                // budget and the others keep the normal one.
                options.LogBudget = e.size() > 1000 ? 5000 : TCal::kLogBudget;
                // The overload without a calculator gives the reference for the one that gets the
                // kept calculator. Nothing here catches an exception, so both must also return an
                // Outcome for std(1e155,0), where Calculate itself throws.
                const Outcome fresh = CalculateOutcome(e, options);
                const Outcome again = CalculateOutcome(kept, e, options);
                // The checks are EXPECT and not ASSERT, so one run reports every member that
                // differs. A new member of Outcome needs its own line here to be compared.
                EXPECT_EQ(again.result, fresh.result);
                EXPECT_EQ(again.steps, fresh.steps);
                EXPECT_EQ(again.changes, fresh.changes);
                EXPECT_EQ(again.reading, fresh.reading);
                EXPECT_EQ(again.failure, fresh.failure);
                EXPECT_EQ(again.error, fresh.error);
                EXPECT_EQ(again.cutShort, fresh.cutShort);
                EXPECT_EQ(again.leftOut, fresh.leftOut);
            }
        }
    }
}

TEST(Calculate, RestoresTheCallersRoundingMode)
{
    std::fesetround(FE_UPWARD);
    TCal cal;
    // Rounding upward at the fifteenth digit would give 0.333333333333334, so this result shows
    // that the calculation does not follow the mode set by the caller.
    EXPECT_EQ(cal.Calculate("1/3"), "0.333333333333333");
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // The rounding mode belongs to the thread and would otherwise carry over into the tests that
    // run next. The checks above must stay EXPECT, because a failing ASSERT would return before
    // this line.
    std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace tarvex
