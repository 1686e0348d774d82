// SPDX-License-Identifier: MIT
// Why a calculation failed, in words: every reason the engine gives, said by
// the bridge's table with no translation installed (word for word what
// tarvex-cli prints and its tests read), the reasons of the front ends, the
// one rule for quoting the user's text, and the same table in German.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <atomic>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/enginetext.h"
#include "bridge/translations.h"
#include "bridge/words.h"
#include "engine/calc.h"
#include "engine/functions.h"

namespace tarvex {
namespace {

// UTF-8, which GoogleTest shows readably when a row fails.
std::string Utf8(const QString& text) { return text.toStdString(); }

// An expression and the reason the window and tarvex-cli give for it.
struct WordsCase {
    // GoogleTest puts this after the last slash of the generated test name, so it must be unique
    // within its block and hold only ASCII letters, digits and underscores.
    const char* name;
    // An owning string, not a pointer, because some rows build their input, such as 1001 opening
    // brackets around a 1. It reaches Calculate unchanged, trailing blank included, as in "1 OR ".
    std::string expression;
    // One byte per character here, unlike KindCase::reason, which is already UTF-8. A byte above
    // 127 pasted from one table into the other would no longer match.
    std::string reason;  // engine text (Latin-1), as tarvex-cli writes it before UTF-8
    char sep = '.';
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WordsCase. Without it a failing row would be shown as a dump of the struct's raw bytes.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.expression; }

// Holds no state; it only ties WordsCase to the parameterised tests. The plain TEST cases below
// share the suite name but not this class, which GoogleTest accepts because instantiated suites
// carry a prefix, as in Arithmetic/ReasonWords.
class ReasonWords : public ::testing::TestWithParam<WordsCase> {};

// Runs a row through the real engine and then through the bridge's table, so a change to either
// the reason chosen or its wording shows up here. For "1/0", Calculate returns "Error" and the
// stored failure turns into "division by zero".
TEST_P(ReasonWords, SayWhyInEnglish)
{
    const WordsCase& c = GetParam();
    // A new calculator for each row, so that LastFailure cannot be left over from an earlier one.
    // The separator decides how the text is read: with ',' the input "1,5/0" is one and a half
    // divided by zero.
    TCal cal(c.sep);
    // Has to come before the next check, because the calculation is what records the failure.
    // EXPECT lets the row go on after a mismatch, so the reason is reported as well.
    EXPECT_EQ(cal.Calculate(c.expression), "Error") << c.expression;
    // The expected text goes from Latin-1 to a QString and then to UTF-8, as the actual text ends
    // up. Compared without that step, the row of \xe9 letters would fail, since each is one byte
    // in Latin-1 and two in UTF-8.
    EXPECT_EQ(Utf8(ReasonText(cal.LastFailure())), Utf8(FromEngineText(c.reason))) << c.expression;
}

// Gives rows readable names, such as Arithmetic/ReasonWords.SayWhyInEnglish/DivisionByZero, which
// can be picked with a test filter. Without it GoogleTest would number the rows, and the numbers
// would shift whenever one was inserted.
std::string RowName(const ::testing::TestParamInfo<WordsCase>& info) { return info.param.name; }

// Besides the wording, the rows pin which operand is blamed and how signs bind. Both sides of
// "abc/xyz" are bad, and the left is reported. In "-8^0.5" the minus belongs to the 8, so the base
// is negative. An exponent of 3000000000 is whole but beyond 32 bits, so "-1^3000000000" meets the
// logarithm's limit too. Dividing -2147483648 by -1 would give 2147483648, one more than the
// largest 32-bit integer. A doubled backslash in a literal is one integer-division sign in the
// expression.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ReasonWords,
    ::testing::Values(
        WordsCase{"DivisionByZero", "1/0", "division by zero"},
        WordsCase{"ZeroDividedByZero", "0/0", "division by zero"},
        WordsCase{"IntegerDivisionByZero", "7\\0", "division by zero"},
        WordsCase{"RemainderByZero", "7%0", "division by zero"},
        WordsCase{"ZeroToANegativeWholePower", "0^-1", "division by zero"},
        WordsCase{"WordInAProduct", "2*abc", "\"abc\" is not a number"},
        WordsCase{"WordOnTheLeftIsReadFirst", "abc/xyz", "\"abc\" is not a number"},
        WordsCase{"WordAsAnExponent", "2^abc", "\"abc\" is not a number"},
        WordsCase{"MissingRightOperand", "1*", "a number is missing"},
        WordsCase{"HexadecimalIsNoNumberForAddition", "$10+3", "\"$10\" is not a number"},
        // The expression is lower-cased before the routines see it; the
        // reason quotes it as typed.
        WordsCase{"TypedTruthWordInArithmetic", "1+TRUE", "\"TRUE\" is a truth value, not a number"},
        WordsCase{"IntegerDivisionOfAFraction", "7.5\\2", "\\ needs whole numbers"},
        WordsCase{"RemainderByAFraction", "7%2.5", "% needs whole numbers"},
        WordsCase{"RemainderOfAnExponentForm", "1e3%7", "% needs whole numbers written as plain digits"},
        WordsCase{"IntegerDivisionOfAWholeNumberWithAPoint", "2.\\1", "\\ needs whole numbers written as plain digits"},
        WordsCase{"RemainderBeyond32Bits", "3000000000%7", "% needs whole numbers from -2147483648 to 2147483647"},
        WordsCase{"IntegerDivisionOfAWord", "abc\\2", "\"abc\" is not a number"},
        WordsCase{"SmallestIntegerDividedByMinusOne", "-2147483648\\-1",
                  "-2147483648 divided by -1 is beyond the whole-number range"},
        WordsCase{"SmallestIntegerRemainderByMinusOne", "-2147483648%-1",
                  "-2147483648 divided by -1 is beyond the whole-number range"},
        WordsCase{"ProductBeyondTheRange", "1e4000*1e4000", "a result beyond the number range"},
        WordsCase{"QuotientBeyondTheRange", "1e4000/1e-4000", "a result beyond the number range"},
        WordsCase{"DifferenceBeyondTheRange", "-1e4932-1e4932", "a result beyond the number range"},
        WordsCase{"PowerBeyondTheRange", "10^5000", "a result beyond the number range"},
        // The positive power is formed first and overflows.
        WordsCase{"NegativePowerWhosePositivePowerOverflows", "10^-5000", "a result beyond the number range"},
        // The positive power underflows to zero, and its reciprocal is beyond the range.
        WordsCase{"NegativePowerOfATinyBase", "0.1^-5000", "a result beyond the number range"},
        WordsCase{"FractionalPowerBeyondTheRange", "10^4932.5", "a result beyond the number range"},
        WordsCase{"NegativeBaseFractionalPower", "-8^0.5", "the logarithm of a negative number"},
        WordsCase{"NegativeBaseWholePowerBeyond32Bits", "-1^3000000000", "the logarithm of a negative number"},
        WordsCase{"ZeroToANegativeFractionalPower", "0^-0.5", "the logarithm of zero"}),
    RowName);

// Comparisons take numbers only and group from the left: "1<2<3" is (1<2)<3, so its left operand
// is the truth value that gets quoted. For the same reason even an equality between two truth
// values fails. "NOT 1=2" groups as (NOT 1)=2. Operator names are found inside words: "1sandwich"
// splits into "1s" and "wich", and "Error" leaves "Err" before its "or". The quoted operand comes
// without the blanks around it, so "0 AND x" quotes just "x".
INSTANTIATE_TEST_SUITE_P(
    LogicAndComparisons, ReasonWords,
    ::testing::Values(WordsCase{"AndOfAWord", "0 AND x", "\"x\" is not a number or truth value"},
                      WordsCase{"NotOfAWord", "NOT abc", "\"abc\" is not a number or truth value"},
                      WordsCase{"OrWithoutARightOperand", "1 OR ", "a number or truth value is missing"},
                      // The name "and" inside the word leaves "1s" as the left operand.
                      WordsCase{"OperatorNameInsideAWord", "1sandwich", "\"1s\" is not a number or truth value"},
                      // "Error" holds the name "or".
                      WordsCase{"TypedErrorWord", "1 OR Error", "\"Err\" is not a number or truth value"},
                      // A computed operand is quoted as the text it was computed from.
                      WordsCase{"EqualityOfComputedTruthValues", "(1<2)=(2<3)",
                                "\"(1<2)\" is a truth value, not a number"},
                      WordsCase{"ChainedComparison", "1<2<3", "\"1<2\" is a truth value, not a number"},
                      WordsCase{"ComparisonOfATypedTruthWord", "1<false", "\"false\" is a truth value, not a number"},
                      WordsCase{"ComparisonWithoutALeftOperand", "<1", "a number is missing"},
                      WordsCase{"NotBindsAsStronglyAsEquality", "NOT 1=2", "\"NOT 1\" is a truth value, not a number"}),
    RowName);

// The reason spells a function's name in the table's way, not as typed: "sin(1,2)" is answered
// with "Sin". The limits differ between functions. 1e19 is above 9223372036854775807, the largest
// signed 64-bit integer, so round fails. A double ends near 1.8e308, so abs refuses 1e400, while
// sqr accepts 1e3000 and fails only on its square, 1e6000. In "sum(1e308,1e308)" both arguments
// fit and their total, 2e308, does not.
INSTANTIATE_TEST_SUITE_P(
    Functions, ReasonWords,
    ::testing::Values(
        WordsCase{"SineOfTwoArguments", "sin(1,2)", "Sin takes one argument"},
        WordsCase{"CosineOfTwoArguments", "Cos(1,2)", "Cos takes one argument"},
        WordsCase{"RoundOfTwoArguments", "Round(1,2)", "Round takes one argument"},
        WordsCase{"SquareOfTwoArguments", "sqr(1,2)", "Sqr takes one argument"},
        WordsCase{"SquareRootOfTwoArguments", "sqrt(1,2)", "Sqrt takes one argument"},
        WordsCase{"AbsoluteOfTwoArguments", "abs(1,2)", "Abs takes one argument"},
        WordsCase{"SquareRootOfANegative", "sqrt(-1)", "the square root of a negative number"},
        WordsCase{"RoundBeyond64Bits", "round(1e19)", "a whole number beyond the range of Round"},
        WordsCase{"AbsoluteBeyondTheDoubleRange", "abs(1e400)", "Abs takes numbers only up to about 10^308"},
        WordsCase{"SquareBeyondTheRange", "sqr(1e3000)", "a result beyond the number range"},
        WordsCase{"CosineOfATruthValue", "cos(1<2)", "\"1<2\" is a truth value, not a number"},
        WordsCase{"SumBeyondTheDoubleRange", "sum(1e400)", "a sum beyond about 10^308"},
        WordsCase{"RunningSumBeyondTheDoubleRange", "sum(1e308,1e308)", "a sum beyond about 10^308"},
        WordsCase{"MeanOfASumBeyondTheDoubleRange", "ave(1e400)", "a sum beyond about 10^308"},
        WordsCase{"StandardDeviationOfATruthValue", "std(1,TRUE)", "\"TRUE\" is a truth value, not a number"},
        WordsCase{"MaximumOfATruthValue", "max(1,1<2)", "\"1<2\" is a truth value, not a number"},
        WordsCase{"MinimumOfATruthValue", "min(1>2,1)", "\"1>2\" is a truth value, not a number"}),
    RowName);

// Operand texts are quoted, and long ones are cut short.
INSTANTIATE_TEST_SUITE_P(Quoting, ReasonWords,
                         ::testing::Values(WordsCase{"TwentyCharactersAreQuotedWhole", "2*" + std::string(20, 'x'),
                                                     "\"xxxxxxxxxxxxxxxxxxxx\" is not a number"},
                                           WordsCase{"LongerOperandIsCutShort", "2*" + std::string(30, 'x'),
                                                     "\"xxxxxxxxxxxxxxxxxxxx...\" is not a number"},
                                           // Engine texts hold one byte per character.
                                           WordsCase{"LatinOneLettersCountOneEach", "2*" + std::string(25, '\xe9'),
                                                     "\"" + std::string(20, '\xe9') + "...\" is not a number"}),
                         RowName);

// Where the separator is a comma, the routines read a full stop as a decimal
// point too, so only a second decimal point is a fault.
INSTANTIATE_TEST_SUITE_P(
    CommaSeparator, ReasonWords,
    ::testing::Values(WordsCase{"DivisionByZeroWithTheSeparator", "1,5/0", "division by zero", ','},
                      WordsCase{"TwoDecimalPoints", "1.5,3+1", "\"1.5,3\" is not a number", ','},
                      WordsCase{"IntegerDivisionOfAFraction", "2,5\\2", "\\ needs whole numbers", ','},
                      WordsCase{"RemainderByAFractionWithAFullStop", "7%2.5", "% needs whole numbers", ','},
                      WordsCase{"RemainderOfAWholeNumberWithTheSeparator", "7,0%2",
                                "% needs whole numbers written as plain digits", ','}),
    RowName);

// As the evaluator gives them.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, ReasonWords,
    ::testing::Values(WordsCase{"UnclosedBracket", "(1+2", "a closing bracket is missing"},
                      WordsCase{"UnclosedCall", "max(1,2", "a closing bracket is missing"},
                      WordsCase{"NameWithoutBracket", "sqrt4", "a closing bracket is missing"},
                      WordsCase{"Word", "abc", "\"abc\" is not a number or truth value"},
                      WordsCase{"LongWordCutShort", std::string(40, 'x'),
                                "\"xxxxxxxxxxxxxxxxxxxx...\" is not a number or truth value"},
                      WordsCase{"EmptyBrackets", "()", "a value is missing"},
                      WordsCase{"EmptyArgumentList", "Max()", "a value is missing"},
                      WordsCase{"EmptyArgument", "max(1,,2)", "a value is missing"},
                      WordsCase{"FirstFailureWins", "max(abc,1/0)", "\"abc\" is not a number or truth value"},
                      WordsCase{"TooDeep", std::string(1001, '(') + "1" + std::string(1001, ')'),
                                "nesting deeper than 1,000"},
                      WordsCase{"TruthValueIsNoNumber", "TRUE*1", "\"TRUE\" is a truth value, not a number"}),
    RowName);

// Values glued together, the text as typed, and reasons halfway through.
INSTANTIATE_TEST_SUITE_P(
    Glued, ReasonWords,
    ::testing::Values(
        WordsCase{"NumberBeforeBracket", "3(2)", "an operator is missing between \"3\" and \"(2)\""},
        WordsCase{"BracketBeforeNumber", "(2)3", "an operator is missing between \"(2)\" and \"3\""},
        WordsCase{"TwoBrackets", "(1)(2)", "an operator is missing between \"(1)\" and \"(2)\""},
        WordsCase{"TwoBracketsAfterAStep", "(1+1)(2)", "an operator is missing between \"(1+1)\" and \"(2)\""},
        WordsCase{"NumberBeforePi", "2PI", "an operator is missing between \"2\" and \"PI\""},
        WordsCase{"BlankBeforePi", "2 PI", "an operator is missing between \"2\" and \"PI\""},
        WordsCase{"PiBeforeNumber", "PI2", "an operator is missing between \"PI\" and \"2\""},
        WordsCase{"TwoPis", "PI PI", "an operator is missing between \"PI\" and \"PI\""},
        WordsCase{"PiBeforeAnExponent", "PIe2", "an operator is missing between \"PI\" and \"e2\""},
        WordsCase{"CallBeforeNumber", "Max(1,2)3", "an operator is missing between \"Max(1,2)\" and \"3\""},
        WordsCase{"NumberBeforeCall", "2Sqrt(4)", "an operator is missing between \"2\" and \"Sqrt(4)\""},
        WordsCase{"CallAfterCall", "Sqrt(4)Sqrt(9)", "an operator is missing between \"Sqrt(4)\" and \"Sqrt(9)\""},
        WordsCase{"BracketBeforeCall", "(3)Max(1,2)", "an operator is missing between \"(3)\" and \"Max(1,2)\""},
        WordsCase{"CallBeforeBracket", "Max(1,2)(3)", "an operator is missing between \"Max(1,2)\" and \"(3)\""},
        WordsCase{"PointBeforeBracket", "2.(3)", "an operator is missing between \"2.\" and \"(3)\""},
        WordsCase{"BracketBeforePoint", "(2).5", "an operator is missing between \"(2)\" and \".5\""},
        WordsCase{"BracketBeforeExponent", "(1)e5", "an operator is missing between \"(1)\" and \"e5\""},
        WordsCase{"BracketBeforeTruthWord", "(2)TRUE", "an operator is missing between \"(2)\" and \"TRUE\""},
        WordsCase{"GluedAfterSteps", "1+2*3+4(5)", "an operator is missing between \"4\" and \"(5)\""},
        WordsCase{"GluedInsideAnArgument", "Sqrt(4)+Max(1,2(3))", "an operator is missing between \"2\" and \"(3)\""},
        WordsCase{"HexadecimalPlusOne", "$1F+1", "\"$1F+1\" is not a number or truth value"},
        WordsCase{"PastedWorking", "1+(5242877 more steps)", "\"5242877 m\" is not a number or truth value"},
        WordsCase{"LongOperandCutByTheOneRule", "2*" + std::string(30, 'x'),
                  "\"xxxxxxxxxxxxxxxxxxxx...\" is not a number"},
        WordsCase{"StrayClosingBracket", "1)", "a closing bracket has no opening one"},
        WordsCase{"StrayClosingBracketInAnOperand", "2)+1", "a closing bracket has no opening one"},
        WordsCase{"OneClosingBracketTooMany", "(1))", "a closing bracket has no opening one"},
        WordsCase{"ComputedOperandAsTyped", "(1=1)+1", "\"(1=1)\" is a truth value, not a number"},
        WordsCase{"DivisionByZeroHalfway", "1+2*3+1/0+4", "division by zero"},
        WordsCase{"DivisionByZeroAlone", "1/0", "division by zero"},
        WordsCase{"FunctionHalfway", "2*3+Sqrt(-1)", "the square root of a negative number"},
        WordsCase{"FunctionAfterAStep", "Sqrt(4)+Sqrt(-1)", "the square root of a negative number"},
        WordsCase{"OperatorAfterAFunction", "Sqrt(4)/0", "division by zero"},
        WordsCase{"SubtractionShownAsMinus", "1+2-TRUE", "\"TRUE\" is a truth value, not a number"},
        WordsCase{"MissingBracketHalfway", "Sqrt(4)+(3", "a closing bracket is missing"}),
    RowName);

// The counterpart of the failing rows: after a calculation that works, the reason must be empty
// and not some general phrase.
TEST(ReasonWords, NoneForASuccess)
{
    TCal cal;
    // Checked first, so that the empty reason below is known to belong to a success. The result is
    // written with a full stop although no separator was passed to the constructor.
    EXPECT_EQ(cal.Calculate("1/2"), "0.5");
    // QString compares null and empty strings as equal, so either one passes here.
    EXPECT_EQ(ReasonText(cal.LastFailure()), QString());
}

// The flag is already set when the calculation starts, so the outcome needs no second thread and
// no timing. "1+2" is a valid expression, which leaves the cancellation as the only cause of
// failure.
TEST(ReasonWords, CancelledCalculation)
{
    // Declared before cal because cal is given its address; locals are destroyed in reverse order,
    // so the flag outlives the calculator.
    std::atomic<bool> flag{true};
    TCal cal;
    cal.SetCancelFlag(&flag);
    // A cancelled calculation returns the same "Error" as a faulty expression, so a caller can
    // tell the two apart only by the reason.
    EXPECT_EQ(cal.Calculate("1+2"), "Error");
    EXPECT_EQ(Utf8(ReasonText(cal.LastFailure())), "the calculation was cancelled");
}

// A list function called with no argument at all: the evaluator always passes
// at least one, so only a direct call reaches this.
struct EmptyListCase {
    const char* name;
    // The signature shared by the engine's function routines. The failure record and the arguments
    // are taken by non-const reference, so a test has to pass named objects, not temporaries.
    std::string (*function)(Failures&, char, FunctionArgs&);
    // Compared as it stands, without FromEngineText, so it must be plain ASCII or UTF-8.
    const char* reason;
};

// Prints the row's name, because the address of the function under test would tell a reader
// nothing.
void PrintTo(const EmptyListCase& c, std::ostream* os) { *os << c.name; }

// A fixture of its own, since TestWithParam is bound to a single parameter type.
class EmptyListWords : public ::testing::TestWithParam<EmptyListCase> {};

// Calls the routine directly, with no TCal in between, so the test supplies the failure record
// itself and reads the reason from it afterwards.
TEST_P(EmptyListWords, SayHowManyArgumentsItTakes)
{
    // Starts empty, so whatever First holds afterwards was put there by this one call.
    Failures failures;
    FunctionArgs none;
    // The return value says only that the call failed; the cause comes back through failures.
    EXPECT_EQ(GetParam().function(failures, '.', none), "Error");
    EXPECT_EQ(Utf8(ReasonText(failures.First)), GetParam().reason);
}

// Round is here for contrast: it takes exactly one argument, so its reason says "takes one
// argument" where the list functions say "needs at least one". The lambda does the work of
// RowName, which accepts only WordsCase. The prefix Functions can be used again because the
// fixture's name is part of the suite's name.
INSTANTIATE_TEST_SUITE_P(Functions, EmptyListWords,
                         ::testing::Values(EmptyListCase{"Maximum", &FnMax, "Max needs at least one argument"},
                                           EmptyListCase{"Minimum", &FnMin, "Min needs at least one argument"},
                                           EmptyListCase{"Sum", &FnSum, "Sum needs at least one argument"},
                                           EmptyListCase{"Mean", &FnAve, "Ave needs at least one argument"},
                                           EmptyListCase{"StandardDeviation", &FnStd,
                                                         "Std needs at least one argument"},
                                           EmptyListCase{"Round", &FnRound, "Round takes one argument"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A reason given as data, by a front end or straight to the table.
struct KindCase {
    const char* name;
    // Handed straight to the table, so a kind can be tested without an expression that leads to
    // it.
    ReasonKind kind;
    // Engine text in Latin-1, in the order the wording refers to it, while the expected reason is
    // UTF-8: "\xe9+1" goes in and "\xc3\xa9+1" comes out. Whether an argument is quoted depends on
    // the kind: NotANumber quotes its argument, NeedsWholeNumbers does not.
    std::vector<std::string> args;
    std::string reason;  // UTF-8
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Two blocks feed this fixture: FrontEnds checks the wordings, and Quoting checks how arguments
// are put into them.
class KindWords : public ::testing::TestWithParam<KindCase> {};

// Covers only the step from kind and arguments to words; the engine takes no part, so a failure
// here points to the table or to the quoting rule.
TEST_P(KindWords, SayWhyInEnglish)
{
    const KindCase& c = GetParam();
    // Only the left side is converted, because the expected text is already UTF-8.
    EXPECT_EQ(Utf8(ReasonText(c.kind, c.args)), c.reason);
}

// The limit in LineTooLong arrives as text and is inserted as given, without quotes or digit
// grouping: "1048576" stays "1048576". The None row fixes that no failure means no words, which
// NoneForASuccess also relies on.
INSTANTIATE_TEST_SUITE_P(
    FrontEnds, KindWords,
    ::testing::Values(
        KindCase{"OutOfMemory", ReasonKind::OutOfMemory, {}, "not enough memory"},
        KindCase{"Interrupted", ReasonKind::Interrupted, {}, "interrupted"},
        KindCase{"TemporaryFile", ReasonKind::TemporaryFileUnwritable, {}, "cannot write a temporary file"},
        KindCase{"LineTooLong", ReasonKind::LineTooLong, {"1048576"}, "the line is longer than 1048576 bytes"},
        KindCase{"LineOutOfMemory", ReasonKind::LineOutOfMemory, {}, "not enough memory to read the line"},
        KindCase{"CannotCalculate", ReasonKind::CannotCalculate, {}, "the expression cannot be calculated"},
        KindCase{"TooLong", ReasonKind::TooLong, {}, "the expression is too long"},
        KindCase{"InvalidOperation", ReasonKind::InvalidOperation, {}, "an operation without a defined result"},
        KindCase{"None", ReasonKind::None, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The one quoting rule: the user's text in double quotes, cut after 20
// characters; an operator or a function's name as it is.
INSTANTIATE_TEST_SUITE_P(
    Quoting, KindWords,
    ::testing::Values(
        KindCase{"TwentyCharactersWhole",
                 ReasonKind::NotANumber,
                 {std::string(20, 'x')},
                 "\"xxxxxxxxxxxxxxxxxxxx\" is not a number"},
        KindCase{"TwentyOneCut",
                 ReasonKind::NotANumber,
                 {std::string(21, 'x')},
                 "\"xxxxxxxxxxxxxxxxxxxx...\" is not a number"},
        KindCase{"BothSidesCut",
                 ReasonKind::OperatorMissing,
                 {std::string(30, 'a'), std::string(30, 'b')},
                 "an operator is missing between \"aaaaaaaaaaaaaaaaaaaa...\" and \"bbbbbbbbbbbbbbbbbbbb...\""},
        // Placeholders typed by the user stay as typed.
        KindCase{"PlaceholdersInTheText",
                 ReasonKind::OperatorMissing,
                 {"%2", "%1"},
                 "an operator is missing between \"%2\" and \"%1\""},
        // Latin-1 engine text becomes its Unicode letters.
        KindCase{
            "LatinOne", ReasonKind::NotANumberOrTruth, {"\xe9+1"}, "\"\xc3\xa9+1\" is not a number or truth value"},
        KindCase{"OperatorUnquoted", ReasonKind::NeedsWholeNumbers, {"%"}, "% needs whole numbers"},
        KindCase{
            "FunctionUnquoted", ReasonKind::FunctionCannot, {"max"}, "max cannot be calculated for these arguments"},
        // A reason short of its arguments says what it can.
        KindCase{"ArgumentMissing", ReasonKind::NotANumber, {}, " is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards against a kind that has no wording, or whose wording asks for more arguments than it can
// be given. It does not check what the words say.
TEST(ReasonWords, EveryKindSaysSomething)
{
    // Walks the enumerators by value, starting just after None because None is meant to be empty.
    // It relies on their values being consecutive. A kind whose value lies above LineOutOfMemory
    // is not visited, so one added behind it has to become the new upper bound.
    for (int k = static_cast<int>(ReasonKind::None) + 1; k <= static_cast<int>(ReasonKind::LineOutOfMemory); ++k) {
        // Two arguments go to each kind, whether it uses them or not. Neither contains a percent
        // sign, which the check for leftovers below depends on.
        const QString said = ReasonText(static_cast<ReasonKind>(k), {"a", "b"});
        // Prints the number of the kind, since the loop gives the kinds no test names of their
        // own; EXPECT lets the remaining kinds be checked too.
        EXPECT_FALSE(said.isEmpty()) << k;
        // A placeholder left unfilled, such as %2, would show as a percent sign. A wording with a
        // percent sign of its own would also fail here.
        EXPECT_FALSE(said.contains(QLatin1Char('%'))) << k << ": " << Utf8(said);
    }
}

// The German table, installed as the programs install it.
TEST(ReasonWords, SayWhyInGerman)
{
    // QCoreApplication takes argc by reference and needs it and argv for as long as it exists, so
    // they are named variables declared before app.
    int argc = 1;
    // A writable array, because argv holds pointers to non-const char and a string literal does
    // not convert to that.
    char name[] = "bridge_tests";
    // Ends with a null pointer, as a program's argument vector does; argc counts only the name.
    char* argv[] = {name, nullptr};
    // Qt installs translators on the application object, so one must exist before the next step.
    // Being local, it goes away when the test ends, and the German texts installed on it do not
    // reach the tests that expect English.
    QCoreApplication app(argc, argv);
    // ASSERT, because without the German table the rows below would all fail on English text and
    // hide the real cause. The locale is named outright, so the language of the machine plays no
    // part.
    ASSERT_TRUE(InstallTranslations(QLocale(QStringLiteral("de_DE"))));
    // A sample and not the whole table: reasons without arguments, one quoted argument, one cut
    // after 20 characters, two in order and an unquoted operator. The cutting and quoting must
    // come out as in English, with only the words around them changed.
    const KindCase rows[] = {
        {"DivisionByZero", ReasonKind::DivisionByZero, {}, "Division durch null"},
        {"NotANumber", ReasonKind::NotANumber, {"abc"}, "\"abc\" ist keine Zahl"},
        {"NotANumberCut", ReasonKind::NotANumber, {std::string(30, 'x')}, "\"xxxxxxxxxxxxxxxxxxxx...\" ist keine Zahl"},
        {"OperatorMissing", ReasonKind::OperatorMissing, {"2", "PI"}, "zwischen \"2\" und \"PI\" fehlt ein Operator"},
        {"NeedsWholeNumbers", ReasonKind::NeedsWholeNumbers, {"%"}, "% braucht ganze Zahlen"},
        {"OutOfMemory", ReasonKind::OutOfMemory, {}, "zu wenig Speicher"},
    };
    // A loop and not a parameterised test, so that one application and one installation serve all
    // the rows; the name in the message shows which row failed.
    for (const KindCase& c : rows) EXPECT_EQ(Utf8(ReasonText(c.kind, c.args)), c.reason) << c.name;
    // Output that programs read keeps the table's English.
    EXPECT_EQ(Utf8(ReasonText(ReasonKind::NotANumber, {"abc"}, Wording::English)), "\"abc\" is not a number");
}

}  // namespace
}  // namespace tarvex
