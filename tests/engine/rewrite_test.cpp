// SPDX-License-Identifier: MIT
// Rewriting the input for reduction, spacing it for the log, and the token
// scan that picks the next step.
#include <gtest/gtest.h>

#include <random>

#include "engine/calc.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "reference/textcal.h"

namespace tarvex {
namespace {

template <class Case>
std::string RewriteRowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Shared by the normalizing and the spacing suites. The spacing tests build a default calculator
// and do not read sep, so setting it matters only in rows for NormalizeTest.
struct RewriteCase {
    const char* name;
    const char* in;
    const char* out;
    char sep = '.';
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }

class NormalizeTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(NormalizeTest, Rewrites)
{
    EXPECT_EQ(Normalize(GetParam().in, GetParam().sep), GetParam().out) << GetParam().in;
}

const std::vector<RewriteCase>& NormalizeRows()
{
    static const std::vector<RewriteCase> rows = {
        RewriteCase{"MinusBetweenNumbersBecomesSubtract", "2 - 3", "2M3"},
        RewriteCase{"LeadingMinusIsASign", "-2+3", "-2+3"}, RewriteCase{"MinusAfterAnOperatorIsASign", "2*-3", "2*-3"},
        RewriteCase{"MinusAfterABracketBecomesSubtract", "(1)-2", "(1)M2"},
        // The character after the inserted token is not examined.
        RewriteCase{"MinusRightAfterSubtractStaysASign", "3--1", "3M-1"},
        RewriteCase{"MinusBeforeABracket", "2-(-3)", "2M(-3)"},
        RewriteCase{"EveryMinusOfAChain", "1-2-3", "1M2M3"},
        RewriteCase{"MinusAfterAnOpeningBracketIsASign", "Abs(-2)", "abs(-2)"},
        RewriteCase{"LeadingPlusIsDropped", "+5", "5"}, RewriteCase{"PlusAfterAnOperatorIsDropped", "2*+3", "2*3"},
        RewriteCase{"PlusAfterABracketIsDropped", "(+3)", "(3)"}, RewriteCase{"ExponentPlusIsDropped", "1e+5", "1e5"},
        RewriteCase{"ExponentMinusStays", "1e-5", "1e-5"}, RewriteCase{"CapitalPiIsSubstituted", "2*PI", "2*3.1415926"},
        RewriteCase{"LowerCasePiStays", "2*pi", "2*pi"},
        RewriteCase{"WordsAreLowerCased", "TRUE AND NOT FALSE", "trueandnotfalse"},
        RewriteCase{"FunctionsAndBrackets", "Max(1, 2)*(3-1)", "max(1,2)*(3M1)"},
        RewriteCase{"BlanksOnlyGiveTheEmptyText", "   ", ""},
        // Only the space is a blank, and a tab ends no operand.
        RewriteCase{"TabIsKeptAndEndsNoOperand", "1\t+ 2", "1\t2"},
        // The first character is never examined after the leading plus goes.
        RewriteCase{"OnlyOneLeadingPlusGoes", "++5", "+5"}, RewriteCase{"SecondOfTwoPlusesGoes", "2++3", "2+3"},
        RewriteCase{"SeparatorAloneEndsAnOperand", ".-1", ".M1"},
        RewriteCase{"TypedSubtractIsLowerCased", "5 Subtract 2", "5subtract2"},
        // The token of a minus is a capital, which no typed letter stays.
        RewriteCase{"TypedMinusTokenIsLowerCased", "5M2-1", "5m2M1"},
        RewriteCase{"PiWrittenWithTheCommaSeparator", "2*PI", "2*3,1415926", ','},
        RewriteCase{"MinusAfterTheCommaSeparator", "1,-2", "1,M2", ','}};
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Inputs, NormalizeTest, ::testing::ValuesIn(NormalizeRows()), RewriteRowName<RewriteCase>);

// Rewriting where the text stands gives what Normalize gives, or leaves the
// text alone; the typed text comes back from it. Over the rows above and
// random texts of the characters the rewrites look at.
TEST(NormalizeInPlace, AgreesWithNormalizeOrDeclines)
{
    std::vector<std::pair<std::string, char>> texts;
    for (const RewriteCase& c : NormalizeRows()) texts.emplace_back(c.in, c.sep);
    std::mt19937 random(7);
    const std::string alphabet = "0123456789+-*/().,;e xPIMmabs";
    for (int k = 0; k < 20000; ++k) {
        std::string t(random() % 12, ' ');
        for (char& c : t) c = alphabet[random() % alphabet.size()];
        texts.emplace_back(t, k % 2 == 0 ? '.' : ',');
    }
    std::size_t inPlace = 0;
    for (const auto& [typed, sep] : texts) {
        std::string t = typed;
        if (!NormalizeInPlace(t, sep)) {
            EXPECT_EQ(t, typed) << "declined, but changed";
            continue;
        }
        ++inPlace;
        EXPECT_EQ(t, Normalize(typed, sep)) << typed;
        RestoreTyped(t);
        EXPECT_EQ(t, typed);
    }
    // Both ways are taken often.
    EXPECT_GT(inPlace, texts.size() / 10);
    EXPECT_LT(inPlace, texts.size() - texts.size() / 10);
}

TEST(IsNumber, OneCharacterTexts)
{
    auto isNumber = [](std::string_view text, char sep) {
        long double v;
        return ReadNumber(text, v, sep);
    };
    EXPECT_TRUE(isNumber(".", '.'));
    EXPECT_FALSE(isNumber(",", '.'));
    EXPECT_TRUE(isNumber(",", ','));
    EXPECT_TRUE(isNumber(".", ','));  // a full stop is a decimal point in every locale
    EXPECT_TRUE(isNumber("7", '.'));
    EXPECT_FALSE(isNumber("-", '.'));
}

class SpaceOpsTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SpaceOpsTest, Spaces)
{
    EXPECT_EQ(reference::TextCal().SpaceOps(GetParam().in), GetParam().out) << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpaceOpsTest,
    ::testing::Values(RewriteCase{"Plus", "1+6", "1 + 6"},
                      RewriteCase{"SubtractInsideBrackets", "2*(3Subtract1)", "2 * (3 Subtract 1)"},
                      RewriteCase{"SignIsNoOperator", "2*-3", "2 * -3"},
                      RewriteCase{"TwoCharacterComparisonIsOne", "1<=2", "1 <= 2"},
                      RewriteCase{"FunctionCallIsNotSpaced", "max(3,1)", "max(3,1)"},
                      RewriteCase{"LogicWords", "trueandfalse", "true and false"},
                      RewriteCase{"TwoOperatorsInARowGiveTwoBlanks", "TRUEornot0", "TRUE or  not 0"},
                      // No operator is found inside a function name.
                      RewriteCase{"FunctionNameHidesNoOperator", "round(2)", "round(2)"},
                      RewriteCase{"NotEqual", "1<>2", "1 <> 2"},
                      RewriteCase{"OperatorNameInsideAWord", "1sandwich", "1s and wich"}),
    RewriteRowName<RewriteCase>);

// An empty op means that no token is expected, and then the position and operands of the row are
// not compared.
struct TopCase {
    const char* name;
    const char* text;
    const char* op;
    // Counted from one: in "1+2*3" the asterisk has index 3 and position 4.
    int pos;
    const char* left;
    const char* right;
};

void PrintTo(const TopCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FindTopOpTest : public ::testing::TestWithParam<TopCase> {};

TEST_P(FindTopOpTest, PicksTheStrongestLeftmostTokenAndItsOperands)
{
    const TopCase& c = GetParam();
    // Picking the token is the reference engine's step; the engine itself
    // keeps its tokens in sets and never looks for one this way.
    const reference::TextCal cal;
    const reference::TopOp t = cal.FindTopOp(c.text);
    EXPECT_EQ(t.Op.Name, c.op) << c.text;
    if (*c.op == '\0') return;  // nothing else is defined without a token
    EXPECT_EQ(t.Pos, c.pos) << c.text;
    // The operands are the neighbours of the token, not everything on that side: for "1+2*3" the
    // left one is "2", without the "1+" before it.
    EXPECT_EQ(t.Left, c.left) << c.text;
    EXPECT_EQ(t.Right, c.right) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, FindTopOpTest,
                         ::testing::Values(TopCase{"MultiplicationBeforeAddition", "1+2*3", "*", 4, "2", "3"},
                                           TopCase{"LeftmostOfEqualPriorities", "8/2/2", "/", 2, "8", "2"},
                                           TopCase{"FunctionBeforeAnyBracket", "(1+2)*max(3,4)", "max", 7, "", ""},
                                           TopCase{"LeftmostPower", "2^3^2", "^", 2, "2", "3"},
                                           TopCase{"ComparisonBeforeAnd", "1<2and3", "<", 2, "1", "2"},
                                           TopCase{"NotWithItsRightOperand", "notfalse", "not", 1, "", "false"},
                                           TopCase{"SquareRootBeforeSquare", "sqrt(4)", "sqrt", 1, "", ""},
                                           TopCase{"SingleOperator", "1+2", "+", 2, "1", "2"},
                                           TopCase{"NumberHoldsNoToken", "123", "", 0, "", ""},
                                           TopCase{"EmptyTextHoldsNoToken", "", "", 0, "", ""}),
                         RewriteRowName<TopCase>);

}  // namespace
}  // namespace tarvex
