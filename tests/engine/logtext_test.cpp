// SPDX-License-Identifier: MIT
// The working as people read it: logical words in capitals, lines joined.
#include <gtest/gtest.h>

#include <new>

#include "engine/outcome.h"
#include "engine/logtext.h"

namespace tarvex {
namespace {

// Checks the text made from a calculation's working, from single lines up to whole outcomes. A
// table of lines goes through CapitaliseLogicWords, and JoinSteps gets small literal lists.
// CalculateOutcome then runs whole expressions, and WorkingText joins its steps for comparison.
// The last part makes a step sink throw at a chosen line and expects the exception to come back as
// an "Error" outcome.
struct CapitalCase {
    const char* name;
    const char* in;
    const char* out;
};

void PrintTo(const CapitalCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }

class CapitaliseLogicWordsTest : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(CapitaliseLogicWordsTest, RaisesTheFiveWordsOnly)
{
    EXPECT_EQ(CapitaliseLogicWords(GetParam().in), GetParam().out) << GetParam().in;
}

// A letter on either side keeps a word as it is, so "ornot" stays, while a digit does not, so
// "2and3" becomes "2AND3". The last argument names each row, and googletest needs those names to
// be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Lines, CapitaliseLogicWordsTest,
                         ::testing::Values(CapitalCase{"StepLineWithEveryKindOfWord", "= TRUE and 3 > 4 or  not 0",
                                                       "= TRUE AND 3 > 4 OR  NOT 0"},
                                           CapitalCase{"TruthWords", "= true or false", "= TRUE OR FALSE"},
                                           CapitalCase{"ErrorWordKeepsItsLetters", "= Error", "= Error"},
                                           CapitalCase{"TypedCapitalsStay", "  1<2 AND 3>4", "  1<2 AND 3>4"},
                                           CapitalCase{"DigitsAreNoPartOfAWord", "  2and3", "  2AND3"},
                                           CapitalCase{"FunctionNamesStay", "  round(2)+sqrt(4)", "  round(2)+sqrt(4)"},
                                           CapitalCase{"WordsInsideLongerWordsStay", "  ornot xor", "  ornot xor"},
                                           CapitalCase{"WordBetweenBrackets", "(not)", "(NOT)"},
                                           CapitalCase{"EmptyLine", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JoinSteps, EachLineEndsWithTheBreak)
{
    EXPECT_EQ(JoinSteps({"  1+1", "= 2"}), "  1+1\r\n= 2\r\n");
    EXPECT_EQ(JoinSteps({}), "");
    EXPECT_EQ(JoinSteps({"a"}, "\n"), "a\n");
}

TEST(CalculateOutcome, TurnsTheOverflowIntoErrorBothPlaces)
{
    // The square of 1e155 is 1e310, past the largest double of about 1.8e308, though both
    // arguments fit.
    const Outcome o = CalculateOutcome("std(1e155,0)");
    EXPECT_EQ(o.result, "Error");
    EXPECT_EQ(o.steps, std::vector<std::string>{"Error"});
    EXPECT_TRUE(o.error);
    EXPECT_TRUE(o.cutShort);
    EXPECT_EQ(o.failure.Kind, ReasonKind::BeyondRange);
    // A failed working is the bare word with no break after it, unlike a successful one, where
    // each line ends with the break.
    EXPECT_EQ(WorkingText(o, "\n"), "Error");
    const Outcome ok = CalculateOutcome("1,5*2", ',');
    EXPECT_EQ(ok.result, "3");
    EXPECT_FALSE(ok.error);
    EXPECT_FALSE(ok.cutShort);
    EXPECT_EQ(WorkingText(CalculateOutcome("1 or 0"), "\n"), "  1 OR 0\n= TRUE\n");
    const Outcome empty = CalculateOutcome("");
    EXPECT_EQ(empty.result, "");
    EXPECT_TRUE(empty.steps.empty());
}

// A sink that runs out of memory at its `failAt`-th line (1-based), as a
// front end's own text can while it takes the working in.
class StarvedSink : public StepSink {
public:
    explicit StarvedSink(std::size_t failAt) : FFailAt(failAt) {}
    void Step(std::string_view, const StepChange*) override
    {
        // Counting before comparing makes the first line number 1. The equality holds for one call
        // only, so a line after the failed one would be taken again.
        if (++FLines == FFailAt) throw std::bad_alloc();
    }

private:
    std::size_t FFailAt;
    std::size_t FLines = 0;
};

struct StarvedCase {
    const char* name;
    std::size_t failAt;
    bool explain;
};

class StarvedOutcomeTest : public ::testing::TestWithParam<StarvedCase> {};

// Running out of memory becomes the outcome's data, as the overflow does:
// "Error" both places, with its reason, whenever on the way it happens.
TEST_P(StarvedOutcomeTest, IsErrorWithItsReason)
{
    StarvedSink sink(GetParam().failAt);
    CalcOptions options;
    options.Sink = &sink;
    // One flag switches on all three, so the last row runs out of memory while changes,
    // explanations and the reading are asked for.
    options.RecordChanges = GetParam().explain;
    options.Explain = GetParam().explain;
    options.Reading = GetParam().explain;
    const Outcome o = CalculateOutcome("1+2*3-sqrt(4)", options);
    EXPECT_EQ(o.result, "Error");
    EXPECT_TRUE(o.error);
    EXPECT_TRUE(o.cutShort);
    EXPECT_FALSE(o.cancelled);
    EXPECT_EQ(o.failure.Kind, ReasonKind::OutOfMemory);
    EXPECT_TRUE(o.failure.Args.empty());
    EXPECT_TRUE(o.reading.empty());
    EXPECT_EQ(WorkingText(o, "\n"), "Error");
}

// The expression gives five lines, itself and one for each of its four operations, so 1 and 5 are
// the first and last and 3 falls between. A change to the expression can move these numbers.
INSTANTIATE_TEST_SUITE_P(Sinks, StarvedOutcomeTest,
                         ::testing::Values(StarvedCase{"AtTheExpressionLine", 1, false},
                                           StarvedCase{"HalfwayThroughTheSteps", 3, false},
                                           StarvedCase{"AtTheLastLine", 5, false},
                                           StarvedCase{"HalfwayWithExplanations", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex
