// SPDX-License-Identifier: MIT
// What each logged step did: the operator or function as the log shows it,
// where its value stands in its line, and where the text it replaced stood
// in the line before.
#include <gtest/gtest.h>

#include "engine/calc.h"

namespace tarvex {
namespace {

using Change = std::optional<StepChange>;

// Builds the expected record of a step. Offsets count from the start of the logged line, whose
// first two characters are blanks or "= ", and each range stops before its end: in "= 1 + 6" the 6
// is 6 to 7, and the 2*3 it replaced in "  1+2*3" is 4 to 7.
Change Step(const char* op, std::size_t from, std::size_t to, std::size_t reducedFrom, std::size_t reducedTo)
{
    // The sixth member stays empty because Describe doesn't print it, so the table says nothing
    // about it.
    return StepChange{op, from, to, reducedFrom, reducedTo, std::nullopt};
}

// Turns a record into text, so that a failed comparison shows the offsets in the form the table
// uses. The sixth member is left out; tests that must compare whole records use == on them
// instead.
std::string Describe(const Change& c)
{
    if (!c) return "none";
    return "{\"" + c->Op + "\", " + std::to_string(c->From) + ", " + std::to_string(c->To) + ", " +
           std::to_string(c->ReducedFrom) + ", " + std::to_string(c->ReducedTo) + "}";
}

struct ChangeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    std::string expression;
    std::vector<std::string> lines;
    // Runs parallel to lines, one entry for each. The first line is the expression itself, which
    // no step produced, so its entry is nullopt.
    std::vector<Change> changes;
    // Rows that leave this out run with the calculator's own limit; PastTheLogBudget sets 40 to
    // have its log cut short.
    std::size_t budget = TCal::kLogBudget;
};

class Changes : public testing::TestWithParam<ChangeCase> {};

TEST_P(Changes, MarkTheValueAndTheTextItReplaced)
{
    const ChangeCase& c = GetParam();
    TCal cal;
    cal.SetLogBudget(c.budget);
    cal.SetRecordChanges(true);
    cal.Calculate(c.expression);
    // Fatal on a mismatch, as is the size check below it, because the loop uses the same index for
    // the lines and for the records.
    ASSERT_EQ(cal.Steps(), c.lines);
    ASSERT_EQ(cal.Changes().size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(Describe(cal.Changes()[i]), Describe(c.changes[i])) << "line " << i << ": " << c.lines[i];

    // Reduced in the caller's own storage where it normalizes there: the
    // same records, and the text as typed again afterwards.
    std::string lent = c.expression;
    // Runs on the same calculator, so this also shows that a new calculation replaces the log of
    // the one before and doesn't add to it.
    cal.CalculateInPlace(lent);
    EXPECT_EQ(lent, c.expression);
    ASSERT_EQ(cal.Steps(), c.lines);
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(Describe(cal.Changes()[i]), Describe(c.changes[i])) << "in place, line " << i;
}

// To work out a row, count offsets in two neighbouring lines. In "SignsDroppedAsTyped" the typed
// line is "  +1+ +2": the leading plus at 2 is outside the replaced text, which runs from the 1 at
// 3 to the end at 8, while the sign before the 2 lies within it.
INSTANTIATE_TEST_SUITE_P(
    Steps, Changes,
    testing::Values(
        ChangeCase{"ProductThenSum",
                   "1+2*3",
                   {"  1+2*3", "= 1 + 6", "= 7"},
                   {std::nullopt, Step("*", 6, 7, 4, 7), Step("+", 2, 3, 2, 7)}},
        ChangeCase{"BracketPair",
                   "(1+2)*3",
                   {"  (1+2)*3", "= (3) * 3", "= 3 * 3", "= 9"},
                   {std::nullopt, Step("+", 3, 4, 3, 6), Step("(", 2, 3, 2, 5), Step("*", 2, 3, 2, 7)}},
        ChangeCase{"FunctionOfSeveralArguments",
                   "max(1+1,3)*2",
                   {"  max(1+1,3)*2", "= max(2,3) * 2", "= 3 * 2", "= 6"},
                   {std::nullopt, Step("+", 6, 7, 6, 9), Step("max", 2, 3, 2, 10), Step("*", 2, 3, 2, 7)}},
        ChangeCase{"ArgumentThatIsACall",
                   "Max(3,Min(1,2))",
                   {"  Max(3,Min(1,2))", "= max(3,1)", "= 3"},
                   {std::nullopt, Step("min", 8, 9, 8, 16), Step("max", 2, 3, 2, 10)}},
        ChangeCase{"ComparisonThenNot",
                   "NOT 1<2",
                   {"  NOT 1<2", "=  not TRUE", "= FALSE"},
                   {std::nullopt, Step("<", 7, 11, 6, 9), Step("not", 2, 7, 3, 11)}},
        ChangeCase{"SumThenEqual",
                   "2+3=5",
                   {"  2+3=5", "= 5 = 5", "= TRUE"},
                   {std::nullopt, Step("+", 2, 3, 2, 5), Step("=", 2, 6, 2, 7)}},
        // The minus between operands shows as "-", also as the operator.
        ChangeCase{"SubtractShownAsMinus",
                   "7-2*3",
                   {"  7-2*3", "= 7 - 6", "= 1"},
                   {std::nullopt, Step("*", 6, 7, 4, 7), Step("-", 2, 3, 2, 7)}},
        ChangeCase{"SubtractionsLeftToRight",
                   "10-2-3",
                   {"  10-2-3", "= 8 - 3", "= 5"},
                   {std::nullopt, Step("-", 2, 3, 2, 6), Step("-", 2, 3, 2, 7)}},
        // The first step marks the text as typed: a constant, blanks.
        ChangeCase{"ConstantAsTyped",
                   "2*PI",
                   {"  2*PI", "= 6.2831852"},
                   {std::nullopt, Step("*", 2, 11, 2, 6)}},
        ChangeCase{"BlanksAsTyped", "1 +  2", {"  1 +  2", "= 3"}, {std::nullopt, Step("+", 2, 3, 2, 8)}},
        ChangeCase{"ConstantsAroundASignedMinus",
                   "PI - -PI",
                   {"  PI - -PI", "= 6.2831852"},
                   {std::nullopt, Step("-", 2, 11, 2, 10)}},
        ChangeCase{"SignsDroppedAsTyped", "+1+ +2", {"  +1+ +2", "= 3"}, {std::nullopt, Step("+", 2, 3, 3, 8)}},
        ChangeCase{"LoneResult", "5", {"  5", "= 5"}, {std::nullopt, std::nullopt}},
        ChangeCase{"FailureAfterAStep",
                   "2*3+abc",
                   {"  2*3+abc", "= 6 + abc"},
                   {std::nullopt, Step("*", 2, 3, 2, 5)}},
        // Past the budget nothing is recorded, and the closing line marks nothing.
        ChangeCase{"PastTheLogBudget",
                   "1+1+1+1+1+1+1+1+1+1",
                   {"  1+1+1+1+1+1+1+1+1+1", "= 2 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1",
                    "= ... (8 more steps left out of this log)", "= 10"},
                   {std::nullopt, Step("+", 2, 3, 2, 5), std::nullopt, std::nullopt},
                   40}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

class RecordingSink : public StepSink {
public:
    void Step(std::string_view line, const StepChange* change) override
    {
        // Copies the text, since the view need not outlive the call: PartsSink passes one into a
        // temporary string.
        lines.emplace_back(line);
        // A null pointer means the line has no record. It is stored as nullopt, so both vectors
        // grow together and an index means the same line in each.
        changes.push_back(change ? Change(*change) : std::nullopt);
    }
    std::vector<std::string> lines;
    std::vector<Change> changes;
};

TEST(Changes, TheSinkGetsTheSameRecords)
{
    const std::string e = "(1+2)*max(3,4-1)";
    TCal kept;
    kept.SetRecordChanges(true);
    kept.Calculate(e);
    TCal streamed;
    streamed.SetRecordChanges(true);
    RecordingSink sink;
    streamed.SetStepSink(&sink);
    streamed.Calculate(e);
    EXPECT_EQ(sink.lines, kept.Steps());
    ASSERT_EQ(sink.changes.size(), kept.Changes().size());
    for (std::size_t i = 0; i < sink.changes.size(); ++i)
        EXPECT_EQ(Describe(sink.changes[i]), Describe(kept.Changes()[i])) << i;
    // With a sink set, the records go to the sink and the calculator's own list stays empty.
    EXPECT_TRUE(streamed.Changes().empty());
}

// Takes each long line in parts of `size`, and puts them together again.
class PartsSink : public RecordingSink {
public:
    explicit PartsSink(std::size_t size) : size(size) {}
    std::size_t PartSize() const override { return size; }
    // Collects the leading pieces of a line. The call to Step that follows brings the last piece
    // together with the record, and so ends the line.
    void StepPart(std::string_view part) override
    {
        EXPECT_FALSE(part.empty());
        // Letters on both sides of a join mean that a word was cut, as in "no" and "t". Digits
        // don't count, so a number may be cut.
        if (!pending.empty() && IsLetter(pending.back()) && IsLetter(part.front())) splitWords = true;
        pending += part;
        ++parts;
    }
    void Step(std::string_view line, const StepChange* change) override
    {
        // The last piece may be empty, so that is tested before front() is called on it.
        if (!pending.empty() && !line.empty() && IsLetter(pending.back()) && IsLetter(line.front())) splitWords = true;
        RecordingSink::Step(pending + std::string(line), change);
        // Without this the next line would start with the text of this one.
        pending.clear();
    }
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    std::size_t size;
    std::string pending;
    std::size_t parts = 0;
    // Stays set once a cut is seen, so a sink serves one calculation in these tests.
    bool splitWords = false;
};

TEST(Changes, ASinkThatTakesLinesInPartsGetsTheSameLines)
{
    std::string chain = "1";
    // Every third term, beginning with the first, is "-sqrt(4)" and the others are "+2*3", which
    // gives long lines that mix words and numbers.
    for (int i = 0; i < 600; ++i) chain += i % 3 ? "+2*3" : "-sqrt(4)";
    std::string words = "true";
    for (int i = 0; i < 200; ++i) words += i % 2 ? " and not false" : " or 1<2";
    const std::string expressions[] = {"1+2*3", "(1+2)*max(3,4-1)", "Sqrt(16) + abs(-3)*2", "not true and false or 2>=1",
                                       "1/0+2", chain, words};
    for (const std::string& e : expressions) {
        for (std::size_t budget : {std::size_t{40}, std::size_t{20000}, TCal::kLogBudget}) {
            TCal whole;
            whole.SetLogBudget(budget);
            whole.SetRecordChanges(true);
            whole.SetExplain(true);
            RecordingSink expected;
            whole.SetStepSink(&expected);
            // The reference run: this sink doesn't ask for parts, and its lines and records are
            // what each part size must reproduce.
            whole.Calculate(e);
            for (std::size_t size : {1u, 2u, 5u, 64u}) {
                SCOPED_TRACE(testing::Message() << e.substr(0, 20) << ", budget " << budget << ", parts of " << size);
                TCal cal;
                cal.SetLogBudget(budget);
                cal.SetRecordChanges(true);
                cal.SetExplain(true);
                PartsSink sink(size);
                cal.SetStepSink(&sink);
                cal.Calculate(e);
                EXPECT_EQ(sink.lines, expected.lines);
                // Compares the records themselves and not their Describe text, with explanations
                // switched on in both runs.
                EXPECT_EQ(sink.changes, expected.changes);
                // Holds even for parts of 1, so a word longer than the part size has to arrive in
                // one piece.
                EXPECT_FALSE(sink.splitWords);
                // Guards against passing without any parts: of these expressions just chain and
                // words are longer than 64 characters, and with the full budget they must give
                // more parts than lines.
                if (e.size() > 64 && budget == TCal::kLogBudget) {
                    EXPECT_GT(sink.parts, expected.lines.size());
                }
            }
        }
    }
}

TEST(Changes, NothingIsRecordedUnlessAsked)
{
    TCal cal;
    cal.Calculate("1+2*3");
    EXPECT_TRUE(cal.Changes().empty());
    RecordingSink sink;
    cal.SetStepSink(&sink);
    cal.Calculate("1+2*3");
    // The sink is still told the three lines, "  1+2*3", "= 1 + 6" and "= 7", but with a null
    // record for each.
    EXPECT_EQ(sink.changes, (std::vector<Change>{std::nullopt, std::nullopt, std::nullopt}));
}

// A sink that changes the calculator's settings while it is told a line.
class MeddlingSink : public RecordingSink {
public:
    explicit MeddlingSink(TCal& cal) : cal(cal) {}
    void Step(std::string_view line, const StepChange* change) override
    {
        RecordingSink::Step(line, change);
        cal.SetRecordChanges(lines.size() % 2 == 1);
        cal.SetLogEnabled(lines.size() % 3 != 1);
    }
    // A reference, so the calculator has to outlive the sink's use.
    TCal& cal;
};

// Four steps and the expression give five lines. The sink turns the log off after the first, yet
// the other four still arrive, and it turns recording on, yet no line gets a record: the settings
// in force when Calculate began apply until it ends.
TEST(Changes, SettingsHoldForTheWholeCalculation)
{
    TCal cal;
    MeddlingSink sink(cal);
    cal.SetStepSink(&sink);
    EXPECT_EQ(cal.Calculate("1/3+2*3-4"), "2.33333333333333");
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{"  1/3+2*3-4", "= 0.333333333333333 + 2 * 3 - 4", "= 0.333333333333333 + 6 - 4",
                                        "= 6.33333333333333 - 4", "= 2.33333333333333"}));
    EXPECT_EQ(sink.changes, std::vector<Change>(5, std::nullopt));
}

}  // namespace
}  // namespace tarvex
