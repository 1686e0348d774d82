// The calculator object: its table, constants and life cycle.
#include <gtest/gtest.h>

#include "engine/calc.h"

namespace tarvex {
namespace {

// The only place these tests read the calculator's table and constants.
const std::vector<TOp>& Ops(const TCal& cal) { return cal.Ops(); }
int32_t OpCount(const TCal& cal) { return cal.OpCount(); }
const std::vector<std::unique_ptr<TVar>>& Vars(const TCal& cal) { return cal.Vars(); }

TEST(TCal, FreshObject)
{
    TCal cal;
    EXPECT_EQ(OpCount(cal), 28);
    ASSERT_EQ(Ops(cal).size(), 28u);
    EXPECT_EQ(Ops(cal)[0].Name, "Subtract");
    EXPECT_EQ(Ops(cal)[27].Name, "%");
    EXPECT_EQ(Ops(cal)[24].Name, "(");
    EXPECT_EQ(Ops(cal)[24].Kind, 2);
    EXPECT_EQ(Ops(cal)[24].Priority, 10000);
    ASSERT_EQ(Vars(cal).size(), 1u);
    EXPECT_EQ(Vars(cal)[0]->Name, "PI");
    EXPECT_EQ(Vars(cal)[0]->Value, 3.1415926);
    EXPECT_TRUE(cal.Steps().empty());
    EXPECT_EQ(cal.Errors(), 0);
}

TEST(TCal, TableOrderMakesLongerNamesWin)
{
    TCal cal;
    auto index = [&](const char* name) {
        for (std::size_t i = 0; i < Ops(cal).size(); ++i)
            if (Ops(cal)[i].Name == name) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(index("sqrt"), index("sqr"));
    EXPECT_LT(index("<>"), index("<"));
    EXPECT_LT(index("<="), index("<"));
    EXPECT_LT(index(">="), index(">"));
}

TEST(TCal, Constants)
{
    TCal cal;
    EXPECT_TRUE(cal.AddVar("PI", 1.0));  // already present: unchanged
    EXPECT_EQ(Vars(cal)[0]->Value, 3.1415926);
    EXPECT_FALSE(cal.AddVar("pi", 1.0));  // names are case-sensitive
    EXPECT_EQ(Vars(cal).size(), 2u);
    EXPECT_EQ(cal.IndexOfVar("PI"), 0);
    EXPECT_EQ(cal.IndexOfVar("pi"), 1);
    EXPECT_EQ(cal.IndexOfVar("Pi"), -1);
    // A later constant is substituted too.
    EXPECT_EQ(cal.ApplyVars("PI+pi+Pi"), "3.1415926+1+Pi");
}

TEST(TCal, EmptyExpressionLeavesLogAndCount)
{
    TCal cal;
    EXPECT_TRUE(TCal::IsEmpty(""));
    EXPECT_FALSE(TCal::IsEmpty(" "));
    EXPECT_EQ(cal.Calculate("abc"), "Error");
    const auto before = cal.Steps();
    EXPECT_EQ(cal.Calculate(""), "");
    EXPECT_EQ(cal.Steps(), before);
    EXPECT_NE(cal.Errors(), 0);
    // The next calculation starts afresh.
    EXPECT_EQ(cal.Calculate("1+1"), "2");
    EXPECT_EQ(cal.Errors(), 0);
    EXPECT_EQ(cal.Steps().size(), 2u);
}

}  // namespace
}  // namespace tarvex
