// SPDX-License-Identifier: MIT
// What the learner sees is exactly right: values glued together fail with a
// plain reason instead of giving a number no reading of the input gives;
// the inputs that look like them keep their value; a reason quotes the text
// as typed; and the failure says where the part that failed stands in the
// last line of the working.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calc.h"
#include "engine/outcome.h"

namespace tarvex {
namespace {

// Checks the failure reason together with the place it points to in the working. Each glued row is
// calculated with and without recorded changes, and its Failure is compared by kind, by arguments
// and by the text its From/To span covers in the last step line. A second table holds inputs that
// look similar but must keep their value. The remaining tests read the same span through
// CalculateOutcome, try it with no log or a small budget, and check how a sink and an Outcome
// report steps that were left out.
struct GluedCase {
    const char* name;
    std::string expression;
    ReasonKind kind;
    // These quote the input, while lastLine quotes the working, so the two can differ. For
    // "(1+1)(2)" the args are "(1+1)" and "(2)", but the last line is "= 2(2)" because the first
    // bracket has already been reduced.
    std::vector<std::string> args;
    std::string lastLine;  // the working's last line
    // Where no step was logged before the failure, the last line is "= Error" and the span covers
    // the word "Error". Otherwise the last step stays as the final line and the span picks the
    // failing part out of it, such as "1 / 0".
    std::string failed;    // the part of it that Failure::From/To covers
};

// GoogleTest finds this overload by argument type and prints the expression in its messages,
// instead of the raw bytes of the struct.
void PrintTo(const GluedCase& c, std::ostream* os) { *os << c.expression; }

class Glued : public ::testing::TestWithParam<GluedCase> {};

// The span as the text it covers in `line`, or "(unknown)".
std::string Covered(const Failure& f, const std::string& line)
{
    // An empty or reversed span stands for an unknown place, which is also what a default of two
    // equal offsets would give.
    if (f.To <= f.From) return "(unknown)";
    // substr would quietly shorten a span that runs past the end, and the shortened text might
    // still match the expected one. This test also keeps From inside the line, since From is below
    // To here, so substr cannot throw.
    if (f.To > line.size()) return "(beyond the line)";
    return line.substr(f.From, f.To - f.From);
}

TEST_P(Glued, IsAnErrorThatSaysWhyAndWhere)
{
    const GluedCase& c = GetParam();
    // Recording changes must not alter the reason, the log or the span, so both modes are held to
    // the same expected values. A new TCal in each pass keeps the first from influencing the
    // second.
    for (bool record : {false, true}) {
        SCOPED_TRACE(record ? "changes recorded" : "changes not recorded");
        TCal cal;
        cal.SetRecordChanges(record);
        EXPECT_EQ(cal.Calculate(c.expression), "Error");
        EXPECT_EQ(cal.LastFailure().Kind, c.kind);
        EXPECT_EQ(cal.LastFailure().Args, c.args);
        // Stops the test here on an empty log, because back() on an empty vector is undefined.
        ASSERT_FALSE(cal.Steps().empty());
        EXPECT_EQ(cal.Steps().back(), c.lastLine);
        EXPECT_EQ(Covered(cal.LastFailure(), cal.Steps().back()), c.failed);
    }
}

// Shared by the three instantiations of Glued. The names must be unique within each one and made
// of letters, digits and underscores.
std::string GluedRowName(const ::testing::TestParamInfo<GluedCase>& info) { return info.param.name; }

// Old results, from the build before this rule: 3(2) 32, (1)(2) 12, 2PI and
// 2 PI 23.1415926, PI2 3.14159262, (2)3 23, Max(1,2)3 23, 2Sqrt(4) 22,
// Sqrt(4)2 22, (1+1)(2) 22, Sqrt(4)Sqrt(9) 23, Max(1,2)(3) 23, (3)Max(1,2)
// 32, 2.(3) 2.3, (2).5 2.5, (1)e5 1e5, PIe2 314.15926.
INSTANTIATE_TEST_SUITE_P(
    Values, Glued,
    ::testing::Values(
        GluedCase{"NumberBeforeBracket", "3(2)", ReasonKind::OperatorMissing, {"3", "(2)"}, "= Error", "Error"},
        GluedCase{"BracketBeforeNumber", "(2)3", ReasonKind::OperatorMissing, {"(2)", "3"}, "= Error", "Error"},
        GluedCase{"TwoBrackets", "(1)(2)", ReasonKind::OperatorMissing, {"(1)", "(2)"}, "= 1(2)", "1(2)"},
        GluedCase{"TwoBracketsAfterAStep", "(1+1)(2)", ReasonKind::OperatorMissing, {"(1+1)", "(2)"}, "= 2(2)", "2(2)"},
        GluedCase{"NumberBeforePi", "2PI", ReasonKind::OperatorMissing, {"2", "PI"}, "= Error", "Error"},
        GluedCase{"BlankBeforePi", "2 PI", ReasonKind::OperatorMissing, {"2", "PI"}, "= Error", "Error"},
        GluedCase{"PiBeforeNumber", "PI2", ReasonKind::OperatorMissing, {"PI", "2"}, "= Error", "Error"},
        GluedCase{"TwoPis", "PI PI", ReasonKind::OperatorMissing, {"PI", "PI"}, "= Error", "Error"},
        GluedCase{"PiBeforeAnExponent", "PIe2", ReasonKind::OperatorMissing, {"PI", "e2"}, "= Error", "Error"},
        GluedCase{"CallBeforeNumber", "Max(1,2)3", ReasonKind::OperatorMissing, {"Max(1,2)", "3"}, "= Error", "Error"},
        GluedCase{"NumberBeforeCall", "2Sqrt(4)", ReasonKind::OperatorMissing, {"2", "Sqrt(4)"}, "= Error", "Error"},
        GluedCase{"CallAfterCall",
                  "Sqrt(4)Sqrt(9)",
                  ReasonKind::OperatorMissing,
                  {"Sqrt(4)", "Sqrt(9)"},
                  "= 2sqrt(9)",
                  "2sqrt(9)"},
        GluedCase{
            "BracketBeforeCall", "(3)Max(1,2)", ReasonKind::OperatorMissing, {"(3)", "Max(1,2)"}, "= (3)2", "(3)2"},
        GluedCase{
            "CallBeforeBracket", "Max(1,2)(3)", ReasonKind::OperatorMissing, {"Max(1,2)", "(3)"}, "= 2(3)", "2(3)"},
        GluedCase{"PointBeforeBracket", "2.(3)", ReasonKind::OperatorMissing, {"2.", "(3)"}, "= Error", "Error"},
        GluedCase{"BracketBeforePoint", "(2).5", ReasonKind::OperatorMissing, {"(2)", ".5"}, "= Error", "Error"},
        GluedCase{"BracketBeforeExponent", "(1)e5", ReasonKind::OperatorMissing, {"(1)", "e5"}, "= Error", "Error"},
        GluedCase{
            "BracketBeforeTruthWord", "(2)TRUE", ReasonKind::OperatorMissing, {"(2)", "TRUE"}, "= Error", "Error"},
        GluedCase{"GluedAfterSteps", "1+2*3+4(5)", ReasonKind::OperatorMissing, {"4", "(5)"}, "= Error", "Error"},
        GluedCase{"GluedInsideAnArgument",
                  "Sqrt(4)+Max(1,2(3))",
                  ReasonKind::OperatorMissing,
                  {"2", "(3)"},
                  "= 2 + max(1,2(3))",
                  "2(3)"}),
    GluedRowName);

// Reasons hold the text as typed, and a stray ")" says so.
INSTANTIATE_TEST_SUITE_P(
    Reasons, Glued,
    ::testing::Values(
        GluedCase{"HexadecimalPlusOne", "$1F+1", ReasonKind::NotANumberOrTruth, {"$1F+1"}, "= Error", "Error"},
        GluedCase{"PastedWorking",
                  "1+(5242877 more steps)",
                  ReasonKind::NotANumberOrTruth,
                  {"5242877 m"},
                  "= Error",
                  "Error"},
        GluedCase{"LongOperandWhole",
                  "2*" + std::string(30, 'x'),
                  ReasonKind::NotANumber,
                  {std::string(30, 'x')},
                  "= Error",
                  "Error"},
        GluedCase{"StrayClosingBracket", "1)", ReasonKind::StrayClosingBracket, {}, "= Error", "Error"},
        GluedCase{"StrayClosingBracketInAnOperand", "2)+1", ReasonKind::StrayClosingBracket, {}, "= Error", "Error"},
        GluedCase{"OneClosingBracketTooMany", "(1))", ReasonKind::StrayClosingBracket, {}, "= 1)", "1)"},
        GluedCase{
            "ComputedOperandAsTyped", "(1=1)+1", ReasonKind::TruthNotNumber, {"(1=1)"}, "= TRUE + 1", "TRUE + 1"}),
    GluedRowName);

// Where the part that failed stands in the last line.
INSTANTIATE_TEST_SUITE_P(
    Spans, Glued,
    ::testing::Values(
        GluedCase{
            "DivisionByZeroHalfway", "1+2*3+1/0+4", ReasonKind::DivisionByZero, {}, "= 1 + 6 + 1 / 0 + 4", "1 / 0"},
        GluedCase{"DivisionByZeroAlone", "1/0", ReasonKind::DivisionByZero, {}, "= Error", "Error"},
        GluedCase{"FunctionHalfway", "2*3+Sqrt(-1)", ReasonKind::RootOfNegative, {}, "= Error", "Error"},
        GluedCase{
            "FunctionAfterAStep", "Sqrt(4)+Sqrt(-1)", ReasonKind::RootOfNegative, {}, "= 2 + sqrt(-1)", "sqrt(-1)"},
        GluedCase{"OperatorAfterAFunction", "Sqrt(4)/0", ReasonKind::DivisionByZero, {}, "= 2 / 0", "2 / 0"},
        GluedCase{
            "SubtractionShownAsMinus", "1+2-TRUE", ReasonKind::TruthNotNumber, {"TRUE"}, "= 3 - true", "3 - true"},
        GluedCase{"MissingBracketHalfway", "Sqrt(4)+(3", ReasonKind::ClosingBracketMissing, {}, "= 2 + (3", "(3"}),
    GluedRowName);

// An expression close to a glued one that still has a single reading. "2 3" is the number 23 typed
// with a blank, whereas "(2)3" among the glued rows is an error.
struct KeptCase {
    const char* name;
    std::string expression;
    std::string result;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.expression; }

class LookAlike : public ::testing::TestWithParam<KeptCase> {};

TEST_P(LookAlike, KeepsItsValue)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate(GetParam().expression), GetParam().result);
    // A right value is not enough: the run must not leave a reason behind either.
    EXPECT_EQ(cal.LastFailure().Kind, ReasonKind::None);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LookAlike,
    ::testing::Values(KeptCase{"BlanksInsideANumber", "1 000", "1000"}, KeptCase{"BlankBetweenDigits", "2 3", "23"},
                      KeptCase{"MinusBeforeAPowerIsTheSign", "-2^2", "4"}, KeptCase{"SignBeforeBracket", "-(2)", "-2"},
                      KeptCase{"ProductWithBracket", "2*(3)", "6"}, KeptCase{"BracketAlone", "(2)", "2"},
                      KeptCase{"BracketAsArgument", "Max((1),2)", "2"}, KeptCase{"RoundHalfToEven", "Round(2.5)", "2"},
                      KeptCase{"RoundHalfToEvenUp", "Round(3.5)", "4"}, KeptCase{"HexDollar", "$1F\\1", "31"},
                      KeptCase{"HexZeroX", "0x1F%100", "31"}, KeptCase{"NotBeforeBracket", "NOT(1)", "FALSE"},
                      KeptCase{"NotBeforePi", "NOT PI", "FALSE"}, KeptCase{"AndBetweenBrackets", "(1)and(2)", "TRUE"},
                      KeptCase{"SubtractBeforeBracket", "2-(3)", "-1"}, KeptCase{"PiTimesTwo", "2*PI", "6.2831852"},
                      KeptCase{"PiAfterAMinus", "3-PI", "-0.1415926"}, KeptCase{"PiInBracket", "(PI)", "3.1415926"},
                      KeptCase{"NestedBrackets", "((2))", "2"}, KeptCase{"FunctionOfABracket", "Sqrt((4))", "2"},
                      KeptCase{"BracketAfterComparison", "1<(2)", "TRUE"},
                      KeptCase{"CallAfterPower", "2^Sqrt(4)", "4"}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// An expression pasted over several lines is calculated with its lines
// joined, as the front ends hand it over.
TEST(LookAlike, LinesJoinedKeepTheirValue)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate(std::string("1+2*") + "3"), "7");
    // The break falls inside a number here, so the digits join to 1234 and the sum is 1235.
    EXPECT_EQ(cal.Calculate(std::string("12") + "34+1"), "1235");
}

// The span is the same whether the log is kept, streamed or recorded, and
// the log the same with or without it.
TEST(FailureSpan, OutcomeCarriesItWithOrWithoutChanges)
{
    for (bool record : {false, true}) {
        CalcOptions options;
        options.RecordChanges = record;
        const Outcome o = CalculateOutcome("1+2*3+1/0+4", options);
        ASSERT_TRUE(o.error);
        // The two lines are the input and the one step that turned 2*3 into 6. The division fails
        // next, before any addition is done.
        ASSERT_EQ(o.steps.size(), 2u);
        EXPECT_EQ(o.steps.back(), "= 1 + 6 + 1 / 0 + 4");
        // Offsets count from the start of the line, including its "= ". In "= 1 + 6 + 1 / 0 + 4"
        // the dividend stands at 10 and the divisor at 14, and To is one past the end, so 15.
        EXPECT_EQ(o.failure.From, 10u);
        EXPECT_EQ(o.failure.To, 15u);
    }
}

TEST(FailureSpan, UnknownWhenTheCalculationSucceededOrHadNoLog)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate("1+1"), "2");
    // Compares the two offsets with each other and not with fixed numbers, as any span with To not
    // above From counts as unknown.
    EXPECT_LE(cal.LastFailure().To, cal.LastFailure().From);
    cal.SetLogEnabled(false);
    // The same expression has the span 10 to 15 when logged; without a log there is no line to
    // point into.
    EXPECT_EQ(cal.Calculate("1+2*3+1/0+4"), "Error");
    EXPECT_LE(cal.LastFailure().To, cal.LastFailure().From);
}

TEST(FailureSpan, PastTheBudgetItCoversTheErrorLine)
{
    TCal cal;
    cal.SetLogBudget(10);
    EXPECT_EQ(cal.Calculate("1+1+1+1+1/0"), "Error");
    EXPECT_EQ(cal.Steps().back(), "= Error");
    // The span must fit the line that really ends the log: "Error" stands at 2 to 7 in "= Error".
    EXPECT_EQ(Covered(cal.LastFailure(), cal.Steps().back()), "Error");
}

// A log cut by its budget ends with its result line, and the count of the
// steps left out is data, so front ends can word the line themselves.
class CountingSink : public StepSink {
public:
    void Step(std::string_view line, const StepChange*) override { lines.emplace_back(line); }
    // Receives the finished line as well as the number. Adding the line to the others keeps
    // `lines` equal to the log an Outcome would hold.
    void LeftOut(std::string_view line, std::size_t count) override
    {
        lines.emplace_back(line);
        leftOut = count;
        // Remembers the position of that line, so the test can tell that the result came after it.
        at = lines.size() - 1;
    }
    std::vector<std::string> lines;
    std::size_t leftOut = 0;
    std::size_t at = 0;
};

TEST(LeftOut, TheCountIsDataAndTheResultLineFollows)
{
    CountingSink sink;
    CalcOptions options;
    // Ten ones take nine additions. The first step fits into 40 bytes, and the second, "= 3"
    // followed by seven times " + 1", would need 31 more. Steps two to nine are therefore left
    // out, which makes 8. The last of them is counted too, although its result still appears as "=
    // 10".
    options.LogBudget = 40;
    options.Sink = &sink;
    const Outcome o = CalculateOutcome("1+1+1+1+1+1+1+1+1+1", options);
    EXPECT_EQ(o.result, "10");
    EXPECT_EQ(o.leftOut, 8u);
    EXPECT_EQ(sink.leftOut, 8u);
    ASSERT_EQ(sink.lines.size(), 4u);
    EXPECT_EQ(sink.at, 2u);
    EXPECT_EQ(sink.lines[2], StepLog::LeftOutLine(8));
    EXPECT_EQ(sink.lines[3], "= 10");

    // Without a sink the Outcome keeps the log itself, and it must match what the sink received
    // line for line.
    CalcOptions kept;
    kept.LogBudget = 40;
    const Outcome k = CalculateOutcome("1+1+1+1+1+1+1+1+1+1", kept);
    EXPECT_EQ(k.leftOut, 8u);
    EXPECT_EQ(k.steps, sink.lines);
    // The checks above compare against LeftOutLine itself, so this is the one place in the test
    // that pins its wording.
    EXPECT_EQ(StepLog::LeftOutLine(8), "= ... (8 more steps left out of this log)");
}

}  // namespace
}  // namespace tarvex
