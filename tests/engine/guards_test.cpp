// SPDX-License-Identifier: MIT
// The guards that keep absurd input from exhausting the stack or memory.
#include <gtest/gtest.h>

#include "engine/calc.h"

namespace tarvex {
namespace {

// Feeds the evaluator input of extreme depth or length and checks that it still answers in an
// orderly way. NestedText builds the deep expressions, which must fail past TCal::kMaxDepth and
// calculate up to it. The other tests set a small log budget and compare the whole log, showing
// that the budget limits which steps are written but changes neither the result nor the error.
std::string NestedText(const std::string& open, std::size_t depth, const std::string& core)
{
    std::string s;
    // This is the exact final length, since each level adds `open` and one ")". A million "sqrt("
    // around "1" make 6,000,001 bytes in a single allocation.
    s.reserve(depth * (open.size() + 1) + core.size());
    for (std::size_t i = 0; i < depth; ++i) s += open;
    s += core;
    s.append(depth, ')');
    return s;
}

struct NestingCase {
    const char* name;
    const char* open;  // repeated a million times around "1", each closed by ")"
};

// Prints the short repeated piece, not the huge expression built from it.
void PrintTo(const NestingCase& c, std::ostream* os) { *os << '"' << c.open << '"'; }

class DeepNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(DeepNestingTest, GivesErrorNotACrash)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate(NestedText(GetParam().open, 1000000, "1")), "Error");
    // The input and "= Error" are the whole log, so no step was written. The assertion also
    // protects the index below.
    ASSERT_EQ(cal.Steps().size(), 2u);
    EXPECT_EQ(cal.Steps()[1], "= Error");
}

INSTANTIATE_TEST_SUITE_P(Guards, DeepNestingTest,
                         ::testing::Values(NestingCase{"Brackets", "("}, NestingCase{"SingleArgumentCalls", "sqrt("},
                                           NestingCase{"LastArgumentOfListCalls", "max(1,"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Guards, NestingWithinTheLimitStillCalculates)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate(NestedText("(", TCal::kMaxDepth, "1+1")), "2");
    EXPECT_EQ(cal.Calculate(NestedText("abs(", 200, "-4")), "4");
    // The limit is inclusive: kMaxDepth brackets calculate and one more fails.
    EXPECT_EQ(cal.Calculate(NestedText("(", TCal::kMaxDepth + 1, "1")), "Error");
}

TEST(Guards, UnbalancedClosingBracketsDoNotCountAsDepth)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate(std::string(5000, ')') + "(1)"), "Error");
}

TEST(Guards, PastTheLogBudgetStepsAreCountedNotLogged)
{
    TCal cal;
    cal.SetLogBudget(40);
    EXPECT_EQ(cal.Calculate("1+1+1+1+1+1+1+1+1+1"), "10");
    const std::vector<std::string> expected{
        "  1+1+1+1+1+1+1+1+1+1",
        "= 2 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1",  // 36 bytes: within the budget
        "= ... (8 more steps left out of this log)",
        "= 10",  // the result line ends the log all the same
    };
    EXPECT_EQ(cal.Steps(), expected);
}

// A line that fills the budget exactly is logged; one byte less and it is
// counted instead. "Subtract" counts as the "-" the log shows.
TEST(Guards, ALineFillingTheBudgetExactlyIsLogged)
{
    const struct {
        std::string expression;
        std::string firstStep;  // 7 bytes, then "= 3" (3 bytes)
    } cases[] = {{"1+1+1", "= 2 + 1"}, {"5-1-1", "= 4 - 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        TCal cal;
        cal.SetLogBudget(10);
        EXPECT_EQ(cal.Calculate(c.expression), "3");
        // The input line does not count towards the budget: 7 + 3 bytes fill the 10 exactly.
        EXPECT_EQ(cal.Steps(), (std::vector<std::string>{"  " + c.expression, c.firstStep, "= 3"}));
        cal.SetLogBudget(9);
        EXPECT_EQ(cal.Calculate(c.expression), "3");
        EXPECT_EQ(cal.Steps(), (std::vector<std::string>{"  " + c.expression, c.firstStep,
                                                          "= ... (1 more steps left out of this log)", "= 3"}));
        // The first step needs 7 bytes and is dropped. "= 3" would fit into 6, but once a step is
        // left out the later ones are counted as well, giving 2.
        cal.SetLogBudget(6);
        EXPECT_EQ(cal.Calculate(c.expression), "3");
        EXPECT_EQ(cal.Steps(), (std::vector<std::string>{"  " + c.expression,
                                                          "= ... (2 more steps left out of this log)", "= 3"}));
    }
}

TEST(Guards, BelowTheBudgetTheLogIsComplete)
{
    TCal cal;
    cal.SetLogBudget(1000);
    EXPECT_EQ(cal.Calculate("1+1+1"), "3");
    EXPECT_EQ(cal.Steps(), (std::vector<std::string>{"  1+1+1", "= 2 + 1", "= 3"}));
}

TEST(Guards, AnErrorPastTheBudgetIsStillAnError)
{
    TCal cal;
    cal.SetLogBudget(10);
    EXPECT_EQ(cal.Calculate("1+1+1+1+abc"), "Error");
    // With fewer than two lines, size() - 2 would wrap around to a huge index.
    ASSERT_GE(cal.Steps().size(), 2u);
    EXPECT_EQ(cal.Steps()[cal.Steps().size() - 2], "= ... (3 more steps left out of this log)");
    EXPECT_EQ(cal.Steps().back(), "= Error");
    // The three additions that reach 4 are counted; the failing 4+abc is not.
    EXPECT_EQ(cal.LeftOut(), 3u);
}

}  // namespace
}  // namespace tarvex
