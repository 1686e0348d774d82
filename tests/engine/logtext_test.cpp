// The working as people read it: logical words in capitals, lines joined.
#include <gtest/gtest.h>

#include "engine/outcome.h"
#include "engine/logtext.h"

namespace tarvex {
namespace {

// Checks the text layer over the calculator: CapitaliseLogicWords on single lines, JoinSteps on
// lists of lines, and CalculateOutcome with WorkingText, which go from an expression to the
// finished working. The table drives the first through a parameterised test, where each row gives
// a line and the text expected back.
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

// A word here is a whole run of letters: "2and3" changes because digits end the run, while "Error"
// and "ornot" keep their letters although they contain "or" and "not".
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
    // The break defaults to CR LF and follows the last line too, so an empty list gives an empty
    // text and not a lone break.
    EXPECT_EQ(JoinSteps({"  1+1", "= 2"}), "  1+1\r\n= 2\r\n");
    EXPECT_EQ(JoinSteps({}), "");
    EXPECT_EQ(JoinSteps({"a"}, "\n"), "a\n");
}

TEST(CalculateOutcome, TurnsTheOverflowIntoErrorBothPlaces)
{
    // Squaring values near 1e155 gives about 1e310, beyond the largest double of about 1.8e308.
    const Outcome o = CalculateOutcome("std(1e155,0)");
    EXPECT_EQ(o.result, "Error");
    // The overflow leaves a bare "Error" as the whole working: no typed line, no "= " and, in
    // WorkingText, no break after it.
    EXPECT_EQ(o.steps, std::vector<std::string>{"Error"});
    EXPECT_TRUE(o.error);
    EXPECT_TRUE(o.overflow);
    EXPECT_EQ(WorkingText(o, "\n"), "Error");
    const Outcome ok = CalculateOutcome("1,5*2", ',');
    EXPECT_EQ(ok.result, "3");
    EXPECT_FALSE(ok.error);
    EXPECT_FALSE(ok.overflow);
    // WorkingText raises the words and joins the lines in one go.
    EXPECT_EQ(WorkingText(CalculateOutcome("1 or 0"), "\n"), "  1 OR 0\n= TRUE\n");
    // An empty expression gives an empty result and no steps at all, not even the typed line.
    const Outcome empty = CalculateOutcome("");
    EXPECT_EQ(empty.result, "");
    EXPECT_TRUE(empty.steps.empty());
}

}  // namespace
}  // namespace tarvex
