// Rewriting the input for reduction, spacing it for the log, and the token
// scan that picks the next step.
#include <gtest/gtest.h>

#include "engine/calc.h"
#include "reference/textcal.h"

namespace tarvex {
namespace {

TEST(Normalize, Table)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2 - 3", "2Subtract3"},
        {"-2+3", "-2+3"},  // a leading minus is a sign
        {"2*-3", "2*-3"},
        {"(1)-2", "(1)Subtract2"},
        {"3--1", "3Subtract-1"},  // the character after the inserted word is not examined
        {"2-(-3)", "2Subtract(-3)"},
        {"1-2-3", "1Subtract2Subtract3"},
        {"Abs(-2)", "abs(-2)"},
        {"+5", "5"},
        {"2*+3", "2*3"},
        {"(+3)", "(3)"},
        {"1e+5", "1e5"},
        {"1e-5", "1e-5"},
        {"2*PI", "2*3.1415926"},
        {"2*pi", "2*pi"},
        {"TRUE AND NOT FALSE", "trueandnotfalse"},
        {"Max(1, 2)*(3-1)", "max(1,2)*(3Subtract1)"},
        {"   ", ""},
        {"1\t+ 2", "1\t2"},  // only the space is a blank, and a tab is no operand
        {"++5", "+5"},  // only one leading plus goes; the first character is never examined after
        {"2++3", "2+3"},
        {".-1", ".Subtract1"},  // the separator alone is a number
    };
    TCal cal;
    for (const auto& [in, out] : cases) EXPECT_EQ(cal.Normalize(in), out) << in;
}

TEST(Normalize, UsesTheCalculatorsSeparator)
{
    TCal cal(',');
    EXPECT_EQ(cal.Normalize("2*PI"), "2*3,1415926");
    EXPECT_EQ(cal.Normalize("1,-2"), "1,Subtract2");
    EXPECT_TRUE(cal.IsNumber(","));
    EXPECT_FALSE(cal.IsNumber("."));
}

TEST(SpaceOps, Table)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1+6", "1 + 6"},
        {"2*(3Subtract1)", "2 * (3 Subtract 1)"},
        {"2*-3", "2 * -3"},
        {"1<=2", "1 <= 2"},
        {"max(3,1)", "max(3,1)"},
        {"trueandfalse", "true and false"},
        {"TRUEornot0", "TRUE or  not 0"},
        {"round(2)", "round(2)"},  // no operator is found inside a function name
        {"1<>2", "1 <> 2"},
    };
    TCal cal;
    for (const auto& [in, out] : cases) EXPECT_EQ(cal.SpaceOps(in), out) << in;
}

TEST(FindTopOp, PicksTheStrongestLeftmostTokenAndItsOperands)
{
    struct Case {
        const char* text;
        const char* name;
        int pos;
        const char* left;
        const char* right;
    } cases[] = {
        {"1+2*3", "*", 4, "2", "3"},
        {"8/2/2", "/", 2, "8", "2"},
        {"(1+2)*max(3,4)", "max", 7, "", ""},  // functions before any bracket
        {"2^3^2", "^", 2, "2", "3"},
        {"1<2and3", "<", 2, "1", "2"},
        {"notfalse", "not", 1, "", "false"},
        {"sqrt(4)", "sqrt", 1, "", ""},
        {"1+2", "+", 2, "1", "2"},
    };
    reference::TextCal cal;
    for (const Case& c : cases) {
        const reference::TopOp t = cal.FindTopOp(c.text);
        EXPECT_EQ(t.Op.Name, c.name) << c.text;
        EXPECT_EQ(t.Pos, c.pos) << c.text;
        EXPECT_EQ(t.Left, c.left) << c.text;
        EXPECT_EQ(t.Right, c.right) << c.text;
    }
    EXPECT_TRUE(cal.FindTopOp("123").Op.Name.empty());
    EXPECT_TRUE(cal.FindTopOp("").Op.Name.empty());
}

}  // namespace
}  // namespace tarvex
