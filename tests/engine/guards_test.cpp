// The guards that keep absurd input from exhausting the stack or memory.
#include <gtest/gtest.h>

#include "engine/calc.h"

namespace tarvex {
namespace {

std::string Nested(const std::string& open, std::size_t depth, const std::string& core)
{
    std::string s;
    s.reserve(depth * (open.size() + 1) + core.size());
    for (std::size_t i = 0; i < depth; ++i) s += open;
    s += core;
    s.append(depth, ')');
    return s;
}

TEST(Guards, DeepNestingGivesErrorNotACrash)
{
    for (const std::string& open : {std::string("("), std::string("sqrt("), std::string("max(1,")}) {
        TCal cal;
        const std::string e = Nested(open, 1000000, "1");
        EXPECT_EQ(cal.Calculate(e), "Error") << open;
        ASSERT_EQ(cal.Steps().size(), 2u);
        EXPECT_EQ(cal.Steps()[1], "= Error");
    }
}

TEST(Guards, NestingWithinTheLimitStillCalculates)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate(Nested("(", TCal::kMaxDepth, "1+1")), "2");
    EXPECT_EQ(cal.Calculate(Nested("abs(", 200, "-4")), "4");
    EXPECT_EQ(cal.Calculate(Nested("(", TCal::kMaxDepth + 1, "1")), "Error");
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
    };
    EXPECT_EQ(cal.Steps(), expected);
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
    EXPECT_EQ(cal.Steps().back(), "= ... (3 more steps left out of this log)");
}

}  // namespace
}  // namespace tarvex
