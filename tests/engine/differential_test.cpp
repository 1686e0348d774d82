// SPDX-License-Identifier: MIT
// The engine against the reference engine (the whole text rewritten at
// every step): the same result, failure count, overflow and step log, line
// for line, with both decimal separators and several log budgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/calc.h"
#include "reference/textcal.h"

// The fuzz corpora, whose inputs become rows of the table below.
extern const char* const kEngineCorpus;
// Like the name above it, this is a directory path that CorpusCases walks while the rows are made.
// Both are declared here without a value, so the test program has to link a definition for each,
// and a path that cannot be opened makes the directory iterator throw before the rows exist.
extern const char* const kDiffCorpus;

namespace tarvex {
namespace {

// What one calculation left behind, in a form that can be compared across two unrelated calculator
// types. RunOn and RunInPlace fill it. When the calculation throws ArithmeticOverflow the
// assignment to result never happens, so an overflowing run has overflow set and an empty result,
// while errors and steps still hold what the calculator reports after the throw.
struct Run {
    bool overflow = false;
    std::string result;
    int32_t errors = 0;
    std::vector<std::string> steps;
};

// Two runs are equal when all four fields are. Results and log lines are compared as text and not
// as numbers, so "3" and "3.0" would count as different: the engine must also write its values the
// way the reference does. A field added to Run must be added here too, or a difference in it goes
// unnoticed.
bool operator==(const Run& a, const Run& b)
{
    return a.overflow == b.overflow && a.result == b.result && a.errors == b.errors && a.steps == b.steps;
}

// googletest finds this operator when an EXPECT_EQ on two runs fails and prints both sides with
// it. Without it the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Run& r)
{
    // An overflowing run has no result to show, so the word stands in its place. The number of
    // lines is the full count, even where fewer lines are printed below.
    os << (r.overflow ? "overflow" : "result \"" + r.result + "\"") << ", " << r.errors << " errors, "
       << r.steps.size() << " lines";
    // Some rows take thousands of steps on texts thousands of characters long, so a failure shows
    // at most 12 lines of 160 characters each. Two runs can therefore differ and still print
    // alike, when the difference lies further on. A line shorter than 160 characters is printed
    // whole, since substr stops at the end of the string.
    for (std::size_t i = 0; i < r.steps.size() && i < 12; ++i) os << "\n    [" << r.steps[i].substr(0, 160) << "]";
    return os;
}

// A template because the engine and the reference are used here through the same member names,
// Calculate, Errors and Steps, and not through a common base class. A calculator of another type
// can be compared as soon as it has these three and reports overflow with the same exception.
template <class Calculator>
Run RunOn(Calculator& cal, const std::string& expression)
{
    // Starts with no overflow, an empty result and no errors, which is the state that stays if the
    // calculation throws.
    Run r;
    // ArithmeticOverflow is an outcome both engines must agree on, so it is recorded and not
    // treated as a failed test. An exception of another type is not caught here and reaches
    // googletest, which reports the row as failed.
    try {
        r.result = cal.Calculate(expression);
    } catch (const ArithmeticOverflow&) {
        r.overflow = true;
    }
    // Read after the try block and not inside it, so that a run ending in an overflow also carries
    // the failure count and the lines written up to that point. The comparison then covers how far
    // each engine came before it gave up.
    r.errors = cal.Errors();
    r.steps = cal.Steps();
    return r;
}

// The engine reducing a copy of the expression in its own storage: the
// copy must hold the expression again afterwards.
Run RunInPlace(TCal& cal, const std::string& expression)
{
    // CalculateInPlace works in the string it is given, so it gets a copy. The caller's expression
    // is needed unchanged, both for the check below and for the runs that follow.
    std::string text = expression;
    Run r;
    // The same treatment of overflow as in RunOn, so that the two kinds of run can be compared
    // field by field.
    try {
        r.result = cal.CalculateInPlace(text);
    } catch (const ArithmeticOverflow&) {
        r.overflow = true;
    }
    // Checked after the catch, so the text must be whole again even when the calculation was left
    // by an exception in the middle of a reduction. EXPECT and not ASSERT: the function returns a
    // value, which an ASSERT does not allow, and the run is still worth comparing.
    EXPECT_EQ(text, expression) << "the text given to reduce in place";
    r.errors = cal.Errors();
    r.steps = cal.Steps();
    return r;
}

// Stands where a caller would take the working line by line, and keeps the lines so that they can
// be compared with the list the reference returns.
class CollectingSink : public StepSink {
public:
    // The line arrives as a view of characters owned by the caller, so it is copied into a string
    // and does not depend on that storage later. The change that comes with it is ignored: this
    // test compares the text of the working, and what a step did is tested in the explain tests.
    void Step(std::string_view line, const StepChange*) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Budgets from no room at all up to the constant the engine itself offers. The small ones make the
// point where logging stops fall at different places of the same working, and there the engine
// must leave out the same lines as the reference. With two separators this makes eight
// combinations, and each runs seven calculations, so one row costs 56: keep that in mind before
// adding a budget.
constexpr std::size_t kBudgets[] = {0, 40, 1000, TCal::kLogBudget};

// Both engines on one expression, every separator and budget; the engine
// also with its log switched off and with the log going to a sink.
void ExpectSameWorking(const std::string& expression)
{
    // The separator matters to more than fractions. With a comma as the decimal separator "1,5"
    // can be one number, where with a point the comma can part two arguments, so the same row may
    // succeed under one separator and fail under the other. What counts is that both engines agree
    // in either case.
    for (char sep : {'.', ','}) {
        for (std::size_t budget : kBudgets) {
            // Attaches the separator and budget to each failure reported in this scope, since the
            // row name alone tells only the expression.
            SCOPED_TRACE(testing::Message() << "separator '" << sep << "', budget " << budget);
            // New calculators are built for each combination, so nothing set or left over from an
            // earlier one can reach this one. Both get the same separator and budget before they
            // calculate; a setting given to one side alone would make the comparison meaningless.
            reference::TextCal ref(sep);
            ref.SetLogBudget(budget);
            TCal cal(sep);
            cal.SetLogBudget(budget);
            // The reference gives the yardstick. The runs below are held against this one value or
            // against a run that has itself been held against it.
            const Run expected = RunOn(ref, expression);
            const Run actual = RunOn(cal, expression);
            // The main comparison: result, failure count, overflow and each log line at once.
            EXPECT_EQ(actual, expected);

            TCal quiet(sep);
            quiet.SetLogBudget(budget);
            // Without a log the engine may take several steps together, as it does with runs of
            // whole numbers, so this is a different path through the calculation and has to be
            // compared separately from the logged one.
            quiet.SetLogEnabled(false);
            const Run unlogged = RunOn(quiet, expression);
            // Compared field by field because the steps must differ here: the reference has logged
            // its lines and this run must have none. The equality of whole runs would fail for
            // each expression that logs something.
            EXPECT_EQ(unlogged.overflow, expected.overflow);
            EXPECT_EQ(unlogged.result, expected.result);
            EXPECT_EQ(unlogged.errors, expected.errors);
            // Switching the log off has to win over the budget, which is still set, even to the
            // largest value of the table.
            EXPECT_TRUE(unlogged.steps.empty());
            // The reason, which quotes the text as typed, is the same without a log.
            EXPECT_EQ(quiet.LastFailure().Kind, cal.LastFailure().Kind);
            // The arguments are compared next to the kind, since two failures of the same kind can
            // quote different pieces of the text. For an expression that succeeds, both
            // calculators must agree on that as well.
            EXPECT_EQ(quiet.LastFailure().Args, cal.LastFailure().Args);

            // Reduced in place, as tarvex-cli -r does, with the log on and
            // off: the same run and the same failure, quoted as typed.
            TCal lent(sep);
            // This calculator is used for two calculations in a row, unlike the others, which are
            // dropped after one.
            lent.SetLogBudget(budget);
            EXPECT_EQ(RunInPlace(lent, expression), expected);
            // The log is switched off on a calculator that has just logged a run. The next
            // comparison expects the unlogged run with its empty steps, so it also proves that the
            // lines and the failure count of the first calculation are gone when the second
            // begins.
            lent.SetLogEnabled(false);
            EXPECT_EQ(RunInPlace(lent, expression), unlogged);
            // Compares the whole failure and not just its kind and arguments. The message prints
            // the kinds as numbers, which is enough to tell a different reason from the same
            // reason with different details.
            EXPECT_TRUE(lent.LastFailure() == quiet.LastFailure())
                << "in place: " << static_cast<int>(lent.LastFailure().Kind) << ", copied: "
                << static_cast<int>(quiet.LastFailure().Kind);

            // With the reading made, every value is put in a slot, brackets
            // around a number as typed too: the same run and the same
            // failure, quoted and placed alike.
            TCal reading(sep);
            reading.SetLogBudget(budget);
            // The reading asks the engine to remember more about each value while it reduces. The
            // log is left on, so the run is compared with the full steps of the reference and not
            // just with its result.
            reading.SetReading(true);
            EXPECT_EQ(RunOn(reading, expression), expected);
            // Both calculators stay alive to the end of this scope and neither calculates again,
            // so the two failures can be looked at together below.
            const Failure& slotted = reading.LastFailure();
            const Failure& bare = cal.LastFailure();
            // Args may be empty, as not every failure has something to quote, so the first one is
            // read only after that check. From and To are printed as a half-open range: To is the
            // first position that no longer belongs to the failing piece.
            EXPECT_TRUE(slotted == bare) << "with slots: " << static_cast<int>(slotted.Kind) << " "
                                         << (slotted.Args.empty() ? "" : slotted.Args[0]) << " [" << slotted.From
                                         << ", " << slotted.To << "), without: " << static_cast<int>(bare.Kind) << " "
                                         << (bare.Args.empty() ? "" : bare.Args[0]) << " [" << bare.From << ", "
                                         << bare.To << ")";

            TCal streamed(sep);
            // The budget is set here too, because lines sent to a sink have to stop where the
            // stored ones do.
            streamed.SetLogBudget(budget);
            CollectingSink sink;
            // The calculator is given the address and not a copy, so the lines are found in this
            // very object after the run. The sink must be set before the calculation, or its first
            // lines would be missing.
            streamed.SetStepSink(&sink);
            // Recording changes gives the sink its second argument, which CollectingSink drops. It
            // is switched on to show that the extra work leaves the text of the lines as it was.
            streamed.SetRecordChanges(true);
            const Run viaSink = RunOn(streamed, expression);
            // In an overflowing run both results are empty, so this holds there too and the lines
            // below carry the comparison.
            EXPECT_EQ(viaSink.result, expected.result);
            // Compared with the lines of the reference and not with those of the run itself: what
            // counts is what reached the sink, in order and without gaps or repeats.
            EXPECT_EQ(sink.lines, expected.steps);
        }
    }
}

// One row of a table. The name is a bare pointer and is not copied, so its characters must live as
// long as the tests do: literals do, and CorpusCases keeps its names in static storage for this
// reason. googletest accepts letters, digits and underscores in it and wants it unique within one
// table; the same name may stand in two tables, as HugeExponent does, because each has its own
// prefix.
struct Case {
    const char* name;
    std::string expression;
};

// Joins n copies of s; n = 0 gives an empty string. Used for rows too long to type, such as
// Repeat("7+", 1000) + "7", which has 2001 characters.
std::string Repeat(const std::string& s, std::size_t n)
{
    std::string out;
    // The final length is known, so the string is allocated once and does not grow step by step.
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Puts depth copies of open before the core and as many of close after it, so Nested("abs(", 2,
// "1") is "abs(abs(1))". The opening text need not end in a bracket: Nested("absx", 1, "1") is
// "absx1)", where the x takes the place of the function's bracket. With depth 0 the core stands
// alone.
std::string Nested(const std::string& open, std::size_t depth, const std::string& core, const std::string& close = ")")
{
    return Repeat(open, depth) + core + Repeat(close, depth);
}

// Builds a chain of one-digit operands: Chain("+", 4) is "1+1+2+3". The digit is the remainder by
// 10, so the operand after 9 is 0 and the text grows evenly with the number of terms. The first 1
// counts as a term, and it is also what comes back for 0 terms. With "/" as the operator a chain
// of eleven terms would divide by zero.
std::string Chain(const std::string& op, std::size_t terms)
{
    std::string s = "1";
    for (std::size_t i = 1; i < terms; ++i) s += op + std::to_string(i % 10);
    return s;
}

// Writes a call with count arguments below 1000 that look scattered but are the same in each run,
// so a failure can be repeated: ListOf("sum", 4) is "sum(0,919,838,757)". A count of 0 gives the
// call with empty brackets.
std::string ListOf(const std::string& fn, std::size_t count, const std::string& sep = ",")
{
    std::string s = fn + "(";
    // The separator goes in front of each argument but the first, so none is left over before the
    // closing bracket. The multiplication comes before the remainder: for i = 2 it is 15838, which
    // leaves 838.
    for (std::size_t i = 0; i < count; ++i) s += (i ? sep : "") + std::to_string((i * 7919) % 1000);
    return s + ")";
}

// Has no state of its own. It exists so that the tables below can all feed the one test, and a new
// table needs no new test.
class Differential : public testing::TestWithParam<Case> {};

// Each row is a test of its own, so one that fails does not hide the others, and it can be run
// alone by its name.
TEST_P(Differential, SameWorkingAsTheReference) { ExpectSameWorking(GetParam().expression); }

// Gives each row its readable name in place of the number googletest would use. That keeps a row's
// name the same when others are added before it.
std::string DiffRowName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

// Every expression of the engine's calculation and guard tests.
INSTANTIATE_TEST_SUITE_P(
    ExistingCases, Differential,
    testing::Values(
        Case{"LeafKeepsLeadingZeros", "007"}, Case{"ExponentSign", "1e+5"}, Case{"LeadingMinus", "-2"},
        Case{"BracketedLeaf", "(5)"}, Case{"Pi", "2*PI"}, Case{"Word", "abc"}, Case{"Blanks", "   "},
        Case{"UnclosedBracket", "(1+2"}, Case{"EmptyArgument", "Max()"}, Case{"NameWithoutBracket", "sqrt4"},
        Case{"TruthAlone", "TRUE"}, Case{"LowerTruthInBracket", "(false)"}, Case{"StrayClose", "1)"},
        Case{"EmptyBrackets", "()"}, Case{"Precedence", "1+2*3"}, Case{"Add", "2+3"}, Case{"PointZero", "2.0+3"},
        Case{"Fractions", "0.5+0.25"}, Case{"FifteenDigits", "0.1+0.2"}, Case{"ThirdTimesThree", "1/3*3"},
        Case{"IntOverflowAdd", "2147483647+1"}, Case{"IntMinSub", "-2147483648-1"},
        Case{"BigProduct", "100000*100000"}, Case{"MaxProduct", "2147483647*2147483647"},
        Case{"MaxProductPlusOne", "2147483647*2147483647+1"}, Case{"PowerBig", "2^62"}, Case{"TenTo15", "10^15"},
        Case{"TenTo14", "10^14"}, Case{"DivideByZero", "1/0"}, Case{"ZeroByZero", "0/0"},
        Case{"IntDivideByZero", "7\\0"}, Case{"ModuloZero", "7%0"}, Case{"IntDivideMin", "-2147483648\\-1"},
        Case{"ModuloMin", "-2147483648%-1"}, Case{"ZeroToZero", "0^0"}, Case{"ZeroSquared", "0^2"},
        Case{"ZeroToMinusOne", "0^-1"}, Case{"ZeroToMinusHalf", "0^-0.5"}, Case{"TinyPower", "10^-4000"},
        Case{"PowerUnderflow", "10^-5000"}, Case{"PowerOverflow", "10^5000"}, Case{"PowerToZero", "0.1^5000"},
        Case{"HalfPower", "2^-1"}, Case{"RootTwo", "2^0.5"}, Case{"NegativeBaseCube", "-2^3"},
        Case{"NegativeBaseRoot", "-8^0.5"}, Case{"HugeExponent", "-1^3000000000"}, Case{"HexIntDivide", "$10\\3"},
        Case{"HexModulo", "x1f%7"}, Case{"HexPlus", "$10+3"}, Case{"FractionIntDivide", "7.5\\2"},
        Case{"ExponentModulo", "1e3%7"}, Case{"NegativeIntDivide", "-7\\2"}, Case{"NegativeModulo", "-7%3"},
        Case{"ModuloNegative", "7%-3"}, Case{"CarryTo15", "999999999999999.5+0"}, Case{"WholeQuotient", "6/3"},
        Case{"Quotient", "7/2"}, Case{"TruthPlusOne", "TRUE+1"}, Case{"PlusAlone", "+"},
        Case{"DivideLeftToRight", "8/2/2"}, Case{"PowerLeftToRight", "2^3^2"}, Case{"DoubleMinus", "3--1"},
        Case{"MinusBracketedNegative", "2-(-3)"}, Case{"TimesNegative", "2*-3"},
        Case{"ExtendedOverflow", "1e4000*1e4000"}, Case{"BeyondDouble", "1e400+0"},
        Case{"ExtendedQuotientOverflow", "1e4000/1e-4000"}, Case{"Less", "1<2"}, Case{"LessEqual", "2<=2"},
        Case{"Greater", "3>4"}, Case{"GreaterEqual", "4>=5"}, Case{"Equal", "2=2.0"}, Case{"NotEqual", "2<>2"},
        Case{"EqualAfterSum", "0.1+0.2=0.3"}, Case{"ThirdTimesThreeIsOne", "1/3*3=1"}, Case{"MinusZero", "-0=0"},
        Case{"And", "TRUE AND FALSE"}, Case{"Or", "true OR false"}, Case{"Not", "NOT TRUE"},
        Case{"AndNumbers", "1 AND 2"}, Case{"OrNumbers", "0 OR 0"}, Case{"NotZero", "NOT 0"},
        Case{"NotFraction", "NOT 0.5"}, Case{"LogicBrackets", "(1<2) AND (2<3)"},
        Case{"CompareTruths", "(1<2)=(2<3)"}, Case{"AndUnreadable", "0 AND x"}, Case{"CompareChain", "1<2<3"},
        Case{"NotBracket", "NOT (1=2)"}, Case{"NotBindsLikeEqual", "NOT 1=2"},
        Case{"MixedLogic", "1<2 AND 3>4 OR 5=5"}, Case{"SumEqual", "2+3=5"},
        Case{"OrNot", "1<2 AND 3>4 OR NOT 0"}, Case{"TruthLess", "TRUE<1"}, Case{"TrailingAnd", "1 AND"},
        Case{"SinZero", "sin(0)"}, Case{"CosZero", "cos(0)"}, Case{"SinOne", "sin(1)"}, Case{"CosOne", "cos(1)"},
        Case{"SinHuge", "sin(1e19)"}, Case{"CosHuge", "cos(1e19)"}, Case{"SinTwoArgs", "sin(1,2)"},
        Case{"RoundHalf", "round(2.5)"}, Case{"RoundThreeHalves", "round(3.5)"},
        Case{"RoundNegativeHalf", "round(-2.5)"}, Case{"RoundUp", "round(2.6)"}, Case{"Round1e18", "round(1e18)"},
        Case{"Round1e19", "round(1e19)"}, Case{"Sqr", "sqr(3)"}, Case{"SqrNegative", "sqr(-1.5)"},
        Case{"SqrOverflow", "sqr(1e3000)"}, Case{"Sqrt", "sqrt(16)"}, Case{"SqrtTwo", "sqrt(2)"},
        Case{"SqrtNegative", "sqrt(-1)"}, Case{"SqrtMinusZero", "sqrt(-0)"}, Case{"Abs", "abs(-5)"},
        Case{"AbsZero", "abs(0)"}, Case{"AbsBeyondDouble", "abs(1e400)"}, Case{"AbsCapital", "Abs(-2)"},
        Case{"Max", "max(3,7,5)"}, Case{"Min", "min(3,7,5)"}, Case{"MaxExponent", "max(1e2,5)"},
        Case{"MaxLeadingZeros", "max(007)"}, Case{"MaxTruth", "max(1,1<2)"}, Case{"Sum", "sum(1,2,3)"},
        Case{"SumFractions", "sum(0.1,0.2)"}, Case{"SumBeyondDouble", "sum(1e400)"},
        Case{"SumOverflow", "sum(1e308,1e308)"}, Case{"Ave", "ave(1,2,3,4)"}, Case{"AveOne", "ave(5)"},
        Case{"Std", "std(2,4,4,4,5,5,7,9)"}, Case{"StdTwo", "std(1,2)"}, Case{"StdOne", "std(5)"},
        Case{"EmptyMiddleArgument", "max(1,,2)"}, Case{"SumTruth", "sum(TRUE)"},
        Case{"NestedFunctions", "Max(3,Min(1,2))"}, Case{"RoundOfSqrt", "round(sqrt(16)+0.5)"},
        Case{"ExampleTwo", "Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)"},
        Case{"StdOverflow", "std(1e155,0)"}, Case{"AveOverflow", "ave(1.7976931348623157E308)"},
        Case{"StdOfMaxDouble", "std(1.7976931348623157E308)"}, Case{"StdInRange", "std(1e150,0)"},
        Case{"FunctionThenBracket", "Max(1,2)*(3-1)"}, Case{"BracketThenFunction", "(1+2)*Max(3,4)"},
        Case{"FailureAfterStep", "2*3+abc"}, Case{"FailureInNestedBrackets", "1+(2*(1/0))+3"},
        Case{"FailureInSecondBracket", "(1+1)+(2/0)"}, Case{"FailedArgument", "max(1+1,abc,2*2)"},
        Case{"ExampleOne", "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
                           "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)"},
        Case{"DecimalComma", "1,5+1"}, Case{"Quarter", "1/4"}, Case{"TenTerms", "1+1+1+1+1+1+1+1+1+1"},
        Case{"ThreeTerms", "1+1+1"}, Case{"FailurePastBudget", "1+1+1+1+abc"},
        Case{"UnbalancedClosers", std::string(5000, ')') + "(1)"},
        Case{"BracketsAtTheLimit", Nested("(", TCal::kMaxDepth, "1+1")},
        Case{"BracketsOverTheLimit", Nested("(", TCal::kMaxDepth + 1, "1")},
        Case{"AbsNestedDeep", Nested("abs(", 200, "-4")}),
    DiffRowName);

// The texts of the rewriting, spacing, token and number tests, calculated.
INSTANTIATE_TEST_SUITE_P(
    ExistingTexts, Differential,
    testing::Values(
        Case{"LeafAlone", "5"}, Case{"BlankMinus", "2 - 3"}, Case{"MinusAfterBracket", "(1)-2"},
        Case{"MinusChain", "1-2-3"}, Case{"LeadingPlus", "+5"}, Case{"PlusAfterTimes", "2*+3"},
        Case{"PlusInBracket", "(+3)"}, Case{"NegativeExponent", "1e-5"}, Case{"PiLowerInProduct", "2*pi"},
        Case{"TruthWords", "TRUE AND NOT FALSE"}, Case{"BlankInArguments", "Max(1, 2)*(3-1)"},
        Case{"TabIsNoBlank", "1\t+ 2"}, Case{"TwoLeadingPluses", "++5"}, Case{"DoublePlus", "2++3"},
        Case{"SeparatorMinus", ".-1"}, Case{"CommaMinus", "1,-2"}, Case{"TypedSubtractWord", "2*(3Subtract1)"},
        Case{"TruthWordsJoined", "trueandfalse"}, Case{"OrNotJoined", "TRUEornot0"}, Case{"RoundAlone", "round(2)"},
        Case{"LessGreater", "1<>2"}, Case{"AndAfterComparison", "1<2and3"}, Case{"NotJoined", "notfalse"},
        Case{"SignedNumber", "-3.5"}, Case{"PlusSigned", "+2"}, Case{"MinusPoint", "-."}, Case{"ExponentPlus", "1e+"},
        Case{"BlankAround", " 5 "}, Case{"CapitalExponent", "1E3"}, Case{"PointFive", ".5"},
        Case{"CommaInNumber", "1,5"}, Case{"DigitThenLetter", "3x"}, Case{"TwoNumbers", "1 2"}, Case{"Tab", "\t1"},
        Case{"ExponentOnly", "e5"}, Case{"DoubleMinusLeaf", "--1"}, Case{"HugeExponent", "1e5000"},
        Case{"BeyondExtended", "1e4933"}, Case{"IntMin", "-2147483648"}, Case{"IntMax", "2147483647"},
        Case{"HexDollar", "$10"}, Case{"HexNegative", "-$10*1"}, Case{"HexAllOnes", "$FFFFFFFF\\1"},
        Case{"HexZeroX", "0x10%7"}, Case{"HexTooLong", "$100000000\\1"}, Case{"HexBadDigit", "$1G%2"},
        Case{"TwentyNines", "99999999999999999999"}, Case{"TwentyNinesPlusOne", "99999999999999999999+1"}),
    DiffRowName);

// Values glued together fail in both engines at the same step, and the
// inputs that look like them keep their value.
INSTANTIATE_TEST_SUITE_P(
    Glued, Differential,
    testing::Values(
        Case{"NumberBeforeBracket", "3(2)"}, Case{"BracketBeforeNumber", "(2)3"}, Case{"TwoBrackets", "(1)(2)"},
        Case{"TwoBracketsAfterAStep", "(1+1)(2)"}, Case{"NumberBeforePi", "2PI"}, Case{"BlankBeforePi", "2 PI"},
        Case{"PiBeforeNumber", "PI2"}, Case{"TwoPis", "PI PI"}, Case{"PiExponent", "PIe2"},
        Case{"CallBeforeNumber", "Max(1,2)3"}, Case{"NumberBeforeCall", "2Sqrt(4)"}, Case{"TwoCalls", "Sqrt(4)Sqrt(9)"},
        Case{"BracketBeforeCall", "(3)Max(1,2)"}, Case{"CallBeforeBracket", "Max(1,2)(3)"},
        Case{"PointBeforeBracket", "2.(3)"}, Case{"BracketBeforePoint", "(2).5"}, Case{"BracketBeforeExponent", "(1)e5"},
        Case{"HexBeforeBracket", "$(10)\\1"}, Case{"BracketBeforeTruthWord", "(2)TRUE"},
        Case{"GluedInArgument", "max(1,2(3))"}, Case{"GluedAfterSteps", "1+2*3+4(5)"},
        Case{"GluedInCommaLocale", "(2),5"}, Case{"StrayCloserThenBracket", "1)(2)"},
        // Look-alikes that keep their value.
        Case{"SignBeforeBracket", "-(2)"}, Case{"ProductWithBracket", "2*(3)"}, Case{"BracketAlone", "(2)"},
        Case{"BracketAsArgument", "Max((1),2)"}, Case{"BlanksInNumber", "1 000"}, Case{"MinusPower", "-2^2"},
        Case{"NotBeforeBracket", "NOT(1)"}, Case{"NotBeforePi", "NOT PI"}, Case{"AndBetweenBrackets", "(1)and(2)"},
        Case{"SubtractBeforeBracket", "2-(3)"}, Case{"PiTimesTwo", "2*PI"}, Case{"PiInBracket", "(PI)"},
        Case{"HexWholeDivision", "$1F\\1"}, Case{"HexZeroXRemainder", "0x1F%100"}, Case{"RoundHalfToEven", "Round(2.5)"}),
    DiffRowName);

// Brackets around a value as typed, which then stands for itself, beside
// failures that quote it or point at it.
INSTANTIATE_TEST_SUITE_P(
    BracketsAroundTypedValues, Differential,
    testing::Values(Case{"NoValueAfter", "(1)#"}, Case{"NoValueBefore", "#(1)"}, Case{"NoValueBetween", "(1)#(2)"},
                    Case{"NestedThenNoValue", "((1))#"}, Case{"LongValue", "(123.5)*(4)#"},
                    Case{"TruthAsOperand", "(TRUE)+1"}, Case{"LowerTruth", "(true)+1"}, Case{"Sign", "2^(-1)"},
                    Case{"SignedOperand", "(-2)^2"}, Case{"Hex", "($10)\\3"}, Case{"Argument", "max((1),x)"},
                    Case{"ArgumentAlone", "sqrt((4))"}, Case{"Products", "(1)+(2)*(3)"},
                    Case{"Glued", "(1)(2)"}, Case{"GluedAfterNumber", "2(3)"},
                    Case{"OperandRejected", "(1) AND #"}, Case{"NotANumber", "(1x)+1"},
                    Case{"DivideByBracket", "1/(0)"}, Case{"EmptyPair", "()+1"},
                    Case{"StepFromBracketQuoted", "(7)>=2<1"}, Case{"StepToBracketQuoted", "1<2>=(7)"},
                    Case{"Chain", Repeat("(1)+", 300) + "(1)"}, Case{"ChainThenNoValue", Repeat("(1)+", 300) + "(1)#"},
                    // Pairs between operators, outside every other bracket,
                    // and the brackets and failures around them.
                    Case{"Alone", "(1)"}, Case{"Last", "1+(2)"}, Case{"StrayCloseBefore", ")+(1)"},
                    Case{"UnclosedBefore", "(+(1)"}, Case{"UnclosedAfter", "(1)+(2"}, Case{"FailureBefore", "(x)+(1)"},
                    Case{"EmptyBefore", "()+(1)"}, Case{"NestedBefore", "((1))+(2)"}, Case{"GluedRight", "(1)2+3"},
                    Case{"GluedLeft", "2(1)+3"}, Case{"ExponentInside", "(1e5)+(2E-3)"}, Case{"Subtractions", "5-(2)-(1)"},
                    Case{"Powers", "(2)^(3)^(2)"}, Case{"DecimalComma", "(2,5)+(1.5)"}, Case{"Truths", "not(TRUE)and(FALSE)"},
                    Case{"Comparisons", "(1)<(2)=(TRUE)"}, Case{"FunctionInText", "sumx1,(1)+2)+(3)"},
                    Case{"FunctionAfter", "(1)+abs(2)+(3)"}, Case{"DivisionByPair", "(1)/(0)+(2)"},
                    Case{"OverflowBetween", "(1e308)*(10)+(1)"}),
    DiffRowName);

// Runs of + - * on whole numbers, which a calculation without a log takes
// in one: where a run ends (beyond 32 bits, at a number that is not plain,
// at another priority or routine) and what fails after it.
INSTANTIATE_TEST_SUITE_P(
    WholeNumberRuns, Differential,
    testing::Values(Case{"Sums", "1+2+3+4"}, Case{"Mixed", "10-2+3-40+5"}, Case{"Products", "2*3*4*5"},
                    Case{"SumsOfProducts", "1+2*3+4*5*6+7"}, Case{"AtTheTopOfThe32Bits", "2147483646+1+1+1"},
                    Case{"AtTheBottom", "-2147483647-1-1-1"}, Case{"ProductBeyond", "65536*65536*2+1"},
                    Case{"BackInRange", "2147483647+1-2+3"}, Case{"SignedOperands", "1+-2--3+-4"},
                    Case{"LeadingZeros", "007+08*09"}, Case{"Fraction", "1+2+0.5+3+4"}, Case{"Exponent", "1+2+1e3+4"},
                    Case{"Hex", "1+$F+2"}, Case{"Division", "6/3*4*5"}, Case{"DivisionAfter", "2*3/4*5"},
                    Case{"WholeDivision", "7\\2*3+1"}, Case{"Remainder", "2*7%4*3"}, Case{"PowerBetween", "1+2^3+4"},
                    Case{"Comparison", "1+2+3<4+5+6"}, Case{"Logic", "1+1=2 and 2+2=4"}, Case{"Blanks", "1 + 2 + 3 000 + 4"},
                    Case{"DecimalComma", "1+2,0+3"}, Case{"TruthInRun", "1+2+TRUE+3"}, Case{"NoValueInRun", "1+2+#+3"},
                    Case{"EmptyOperand", "1+2++3"}, Case{"FailureAfterRun", "1+2+3/0+4"},
                    Case{"InBrackets", "(1+2+3)*(4-5-6)"}, Case{"InArguments", "max(1+2+3,4*5*6)+min(1-2,3)"},
                    Case{"BracketsAroundEach", "(1)+(2)-(3)*(4)"}, Case{"Constant", "1+PI+2"},
                    Case{"LongRun", Repeat("7+", 1000) + "7"}, Case{"LongRunThenFailure", Repeat("1-", 1000) + "x"},
                    Case{"PastTheBound", "2*3*1073741824*1073741824*8+1"}, Case{"SquarePastTheBound", "1*2147483647*2147483647*2"},
                    Case{"TermPastTheBound", "1+2147483647*2147483647+1"}, Case{"LeftPastTheBound", "2147483647*2-65536*65536"},
                    Case{"LastStepPastTheBound", "1+2147483647*2147483647"}, Case{"SumOfTwoPastTheBound", "65536*32768+65536*32768"},
                    Case{"WeakerOperatorAtTheEnd", Repeat("1+2*3-", 200) + "1<2"}, Case{"PowerAtTheEnd", "1+2*3+2^2"},
                    Case{"NoValueAtTheEnd", Repeat("4*5+", 200) + "x"}),
    DiffRowName);

// What today's engine does and the fast engine must keep.
INSTANTIATE_TEST_SUITE_P(
    Traps, Differential,
    testing::Values(
        // A name matches anywhere, even inside words.
        Case{"NameInsideWord", "1sandwich"}, Case{"NameInsideWordAfterStep", "(1+1)+1sandwich"},
        Case{"ErrorHoldsOr", "Error"}, Case{"ErrorWordInArgument", "max(1,Error)"},
        Case{"ErrorWordAfterStep", "2*3+Error"}, Case{"ErrorWordInBracket", "(1+1)+(Error)"},
        // At each position the first name in table order wins.
        Case{"SqrtBeforeSqr", "sqrt(4)+sqr(4)"}, Case{"SqrThenLetter", "sqr(4)t"},
        Case{"NotEqualWhole", "1<>2"}, Case{"LessEqualWhole", "1<=2"}, Case{"GreaterEqualWhole", "2>=1"},
        Case{"EqualLess", "1=<2"}, Case{"GreaterLessGreater", "1><2"},
        // SpaceOps is not the token scan.
        Case{"SpacingSeesNotInsideName", "max(1,2)+sinot1)"}, Case{"SpacingInsideFunctionName", "1+2+round(3)"},
        Case{"SpacingAndInsideWord", "(1+1)+xandy"},
        // A function's bracket is whatever character follows its name.
        Case{"SquareBracket", "max[1,2)"}, Case{"CloserAsBracket", "max)1)+(2)"},
        Case{"BracketStartsAName", "maxabsin(1,2))"}, Case{"BracketStartsSqrt", "maxsqrt(4))"},
        Case{"BracketStartsComparison", "max<>1,2)"}, Case{"BracketStartsLessEqual", "max<=(1),2)"},
        Case{"BracketStartsOr", "maxor(1))"}, Case{"BracketStartsAnd", "sumand1,2)"},
        Case{"BracketStartsNot", "minnot(0),1)"}, Case{"BracketStartsSubtract", "max)-1)"},
        Case{"BracketIsDigit", "max11,2)"}, Case{"BracketAtTheEnd", "max"}, Case{"BracketIsLast", "1+max("},
        Case{"NameInsideArgumentSeenFresh", "maxabs(1)+2,3)"}, Case{"MisalignedInBracket", "(maxabsin(1))+1)"},
        Case{"MisalignedTwice", "maxmaxabsin(1)))"}, Case{"MisalignedWithSteps", "maxsum(1+1,2)*3,4)"},
        Case{"ParenBracketBelongsToFunction", "abs((1))"}, Case{"ClosedEarly", "(1+abs)2)"},
        // Function calls reduce before brackets anywhere; the leftmost among equals.
        Case{"FunctionInsideBracketFirst", "(1+2)*(3+max(4,5))"}, Case{"PowerLeftmost", "2^3^2"},
        Case{"NotIgnoresLeft", "1not0"}, Case{"NotRemovesLeft", "5 not 1+1"}, Case{"NotAfterTruth", "TRUE not 0"},
        Case{"DanglingNot", "not"}, Case{"NotNot", "not not 1"},
        // Arguments split at the top-level commas of the text before evaluation.
        Case{"CommaInsideBracketArgument", "max(1,(2,3))"}, Case{"NestedCommas", "max(min(1,2),sum(3,4),5)"},
        Case{"CommasBetweenGroups", "max((1),(2,3),((4,5)),6)"}, Case{"CommaAfterUnclosedGroup", "max(1,(2,3)"},
        Case{"ClosingTakenAsBracket", "max)1,2)"}, Case{"GroupsInLetterBracket", "sumx(1,2),3,(4))"},
        Case{"FailedArgumentAfterGroups", "max((1),(2,3),abc)"}, Case{"FailedArgumentInGroups", "sum(1,((2)),x1,4)"},
        Case{"DecimalCommaList", "max(1,5,2)"}, Case{"SemicolonList", "Max(1,5;2)"},
        Case{"RoundComma", "Round(1,2)"}, Case{"SumCommas", "Sum(1,5;2,5)"}, Case{"SemicolonsOnly", "max(;)"},
        Case{"ValueWithCommaStaysWhole", "max(1/4;2)+sum(0,5;0,25)"},
        Case{"MinusAfterTrailingPoint", "1.-1+2,-3"}, Case{"PlusAfterPointAlone", ".+1-.-2"},
        // Lower-casing after constants; leaves keep their text.
        Case{"PiLowerCase", "pi"}, Case{"PiMixed", "Pi+PI"}, Case{"PointAlone", "."}, Case{"PointInBracket", "(.)"},
        Case{"ExponentEmpty", "1e"}, Case{"LeafInArgumentKeepsText", "max(007,1e)"},
        Case{"LeafJoinedToValue", "(max(1,2)3)"}, Case{"ValueThenExponent", "(max(1,2)e3)"},
        Case{"TruthLeafInArgument", "max(true,1)"}, Case{"TruthLeafsInBrackets", "((true))and(false)"},
        Case{"UpperTruthInArgument", "sum(TRUE,1)"}, Case{"TruthAfterFunction", "(abs(1)true)"},
        // Depth guards and evaluation levels.
        Case{"FunctionsAtTheLimit", Nested("abs(", TCal::kMaxDepth, "1")},
        Case{"FunctionsOverTheLimit", Nested("abs(", TCal::kMaxDepth + 1, "1")},
        Case{"OddBracketsAtTheLevelLimit", Nested("absx", TCal::kMaxEvaluationDepth - 1, "1")},
        Case{"OddBracketsOverTheLevelLimit", Nested("absx", TCal::kMaxEvaluationDepth, "1")},
        Case{"OddBracketAroundFullNesting", "absx" + Nested("(", TCal::kMaxDepth, "1") + ")"},
        Case{"TwoOddBracketsAroundFullNesting", "absxabsx" + Nested("(", TCal::kMaxDepth, "1") + "))"},
        Case{"ArgumentsNestedDeep", Nested("max(1,", 300, "2")},
        Case{"BracketsNestedAroundSteps", Nested("(", 50, "1+2*3") + "+1"},
        // Long lines and many steps against the budgets.
        Case{"ChainOfAdditions", Chain("+", 300)}, Case{"ChainOfSubtractions", Chain("-", 200)},
        Case{"ChainOfMixed", "1+2*3-4/5+6^2\\7%3+8*9-1+2*3-4/5+6^2\\7%3+8*9"},
        Case{"ManyArguments", ListOf("sum", 400)}, Case{"ManyArgumentsWithSteps", "max(1+1,2*3,4-1,5^2,6/3)"},
        Case{"ManyFunctions", Repeat("abs(-1)+", 200) + "1"}, Case{"LongLeaf", std::string(3000, '7')},
        Case{"LongLeafInBrackets", Nested("(", 40, std::string(2000, '7'))},
        Case{"LongFailingLeaf", std::string(2000, '7') + "x"},
        // Past the length a calculator keeps its storage for, failing where
        // a reason quotes the text as typed, or ending in an overflow.
        Case{"LongSubtractionsThenNoNumber", Chain("-", 2500) + "-1x"},
        Case{"LongSubtractionsThenOverflow", Chain("-", 2500) + "-std(1e155,0)"}),
    DiffRowName);

// The engine's fuzz corpus: inputs kept for what they once found.
std::vector<Case> CorpusCases(const char* dir)
{
    // A deque does not move its elements when it grows at the end, so the pointers already handed
    // out stay good. In a vector they would not: growing moves the strings, and a short string
    // holds its characters inside itself. Being static, it is shared by both calls below and keeps
    // adding names.
    static std::deque<std::string> names;  // row names must outlive the rows
    std::vector<Case> cases;
    std::vector<std::filesystem::path> files;
    // Looks at this one directory and not into the ones below it; anything that is not a regular
    // file is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // The order in which a directory is listed is not specified, so it is sorted to give the rows
    // the same order on each run and machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Opened as binary so that the bytes reach the engine as they were saved, without line
        // ends being translated on platforms that do so.
        std::ifstream in(file, std::ios::binary);
        // The extra brackets around the first argument keep this from being read as the
        // declaration of a function. The whole file becomes one expression, line ends and zero
        // bytes included, and an empty file becomes an empty expression.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string name = file.filename().string();
        // A file name may hold characters that a test name may not, so these become underscores:
        // "a-1.txt" turns into "a_1_txt". The cast is needed because isalnum is undefined for
        // negative values, which a plain char can have. Two files whose names differ just in such
        // characters would end up with the same row name.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        // The name goes into the deque first, and the pointer below is taken from the stored
        // string. Taken from the local one it would dangle after this turn of the loop.
        names.push_back(std::move(name));
        // The expression is moved into the row and belongs to it; the name is borrowed from the
        // deque.
        cases.push_back(Case{names.back().c_str(), std::move(text)});
    }
    return cases;
}

// The corpora get a prefix each, so a file name that occurs in both gives two different tests. A
// file added to either directory becomes a row without any change here.
INSTANTIATE_TEST_SUITE_P(EngineCorpus, Differential, testing::ValuesIn(CorpusCases(kEngineCorpus)), DiffRowName);
INSTANTIATE_TEST_SUITE_P(DifferentialCorpus, Differential, testing::ValuesIn(CorpusCases(kDiffCorpus)),
                         DiffRowName);

}  // namespace
}  // namespace tarvex
