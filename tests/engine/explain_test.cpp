// SPDX-License-Identifier: MIT
// What each step of a working did and why it came first, as data; and the
// expression read fully bracketed, as the reduction reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/outcome.h"

namespace tarvex {
namespace {

// One step as "rule operand|operand -> value (why)", the form the table
// below is written in.
std::string Describe(const StepExplanation& s)
{
    // The identifier already carries the function's name where there is one, as in "function:max",
    // so functions and operators need no separate handling here. A complete line reads "subtract
    // 4|1 -> 3 (inside)".
    std::string out = RuleId(s) + ' ';
    bool first = true;
    // Operands are written in the order the step holds them, with a bar between them and none at
    // the ends. A step with one operand, such as "not" or a pair of brackets, therefore shows no
    // bar.
    for (const std::string_view operand : s.Operands) {
        out += first ? "" : "|";
        out += operand;
        first = false;
    }
    out += " -> " + s.Value + " (" + std::string(WhyId(s.Why));
    // Over is the neighbouring operator that had to wait, and goes with reasons that compare two
    // operators, as in "(stronger +)". Where it is empty the reason stands alone, without a
    // trailing blank.
    if (!s.Over.empty()) out += ' ' + std::string(s.Over);
    return out + ')';
}

// Calculates with explanations and reading both switched on, which is what most tests here need.
// The separator comes before the budget, so a test that wants another budget has to write the
// separator out as well.
Outcome Explained(const std::string& expression, char sep = '.', std::size_t budget = TCal::kLogBudget)
{
    CalcOptions options;
    options.DecimalSeparator = sep;
    options.Explain = true;
    options.Reading = true;
    options.LogBudget = budget;
    return CalculateOutcome(expression, options);
}

// The expected steps leave out the first line of the working, the expression as typed, so a
// working of n lines has n - 1 entries here. The separator comes last with a default, and a row
// names it just when it is not a point.
struct StepsCase {
    std::string expression;
    std::vector<std::string> steps;  // one per explained line, in order
    char sep = '.';
};

// googletest finds this by the type of its argument and names a failing row by its expression,
// where it would otherwise print the bytes of the struct.
void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.expression; }

class ExplainSteps : public ::testing::TestWithParam<StepsCase> {};

// Turns each explained line into text and compares the whole list, so a step too many, too few or
// out of order fails as surely as a wrong reason.
TEST_P(ExplainSteps, NamesRuleOperandsValueAndWhy)
{
    const StepsCase& c = GetParam();
    const Outcome o = Explained(c.expression, c.sep);
    // Changes and lines run in parallel, one entry for each line. An ASSERT, because the loop uses
    // one index for both and must not go on when the lengths differ.
    ASSERT_EQ(o.changes.size(), o.steps.size());
    std::vector<std::string> got;
    for (std::size_t i = 0; i < o.changes.size(); ++i) {
        const auto& change = o.changes[i];
        if (i == 0) {
            EXPECT_FALSE(change) << "the expression as typed is no step";
            continue;
        }
        // Also an ASSERT, since the next statement reads through both the change and its
        // explanation.
        ASSERT_TRUE(change && change->Explanation) << "line " << i << ": " << o.steps[i];
        got.push_back(Describe(*change->Explanation));
    }
    EXPECT_EQ(got, c.steps) << c.expression;
}

// The first row traced: 4-1 is taken as it stands inside brackets, then the brackets go, leaving
// 12+3*3^2/6. The power beats the * on its left, 3*9 comes before the / of equal strength on its
// right, and 27/6 beats the +. The addition has no rival left, hence "only". Each reason thus
// depends on the text at that moment: one operator can get a different one at each step. Operands
// are quoted as they stand in the text, such as "1,5" with a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExplainSteps,
    ::testing::Values(
        StepsCase{"12+3*(4-1)^2/6",
                  {"subtract 4|1 -> 3 (inside)", "brackets 3 -> 3 (brackets)", "power 3|2 -> 9 (stronger *)",
                   "multiply 3|9 -> 27 (left-to-right)", "divide 27|6 -> 4.5 (stronger +)", "add 12|4.5 -> 16.5 (only)"}},
        StepsCase{"Max(3,7,5)+Min(2,1)", {"function:max 3|7|5 -> 7 (functions)", "function:min 2|1 -> 1 (functions)",
                                          "add 7|1 -> 8 (only)"}},
        StepsCase{"Sqrt(16)*Sqr(3)-Abs(-2)+Round(2.5)",
                  {"function:sqrt 16 -> 4 (functions)", "function:sqr 3 -> 9 (functions)",
                   "function:abs -2 -> 2 (functions)", "function:round 2.5 -> 2 (functions)",
                   "multiply 4|9 -> 36 (stronger -)", "subtract 36|2 -> 34 (left-to-right)", "add 34|2 -> 36 (only)"}},
        StepsCase{"Sum(1,2)+Ave(2,4)+Std(1,1)+Sin(0)+Cos(0)",
                  {"function:sum 1|2 -> 3 (functions)", "function:ave 2|4 -> 3 (functions)",
                   "function:std 1|1 -> 0 (functions)", "function:sin 0 -> 0 (functions)",
                   "function:cos 0 -> 1 (functions)", "add 3|3 -> 6 (left-to-right)", "add 6|0 -> 6 (left-to-right)",
                   "add 6|0 -> 6 (left-to-right)", "add 6|1 -> 7 (only)"}},
        // Traps: powers are taken left to right, a sign belongs to its number.
        StepsCase{"2^3^2", {"power 2|3 -> 8 (left-to-right)", "power 8|2 -> 64 (only)"}},
        StepsCase{"8/2/2", {"divide 8|2 -> 4 (left-to-right)", "divide 4|2 -> 2 (only)"}},
        StepsCase{"-2^2", {"power -2|2 -> 4 (only)"}},
        StepsCase{"10\\3+10%3", {"integer-divide 10|3 -> 3 (stronger +)", "modulo 10|3 -> 1 (stronger +)",
                                 "add 3|1 -> 4 (only)"}},
        StepsCase{"1-2-3", {"subtract 1|2 -> -1 (left-to-right)", "subtract -1|3 -> -4 (only)"}},
        // NOT binds as strongly as "=" and "<>": left to right.
        // The step that fails is not logged; the ones before it are explained.
        StepsCase{"not 1=0", {"not 1 -> FALSE (left-to-right)"}},
        StepsCase{"1=1 and not 2<>2", {"equal 1|1 -> TRUE (stronger and)", "not 2 -> FALSE (left-to-right)"}},
        StepsCase{"not (1=0)", {"equal 1|0 -> FALSE (inside)", "brackets FALSE -> FALSE (brackets)",
                                "not FALSE -> TRUE (only)"}},
        StepsCase{"1<2 and 3>=4 or 5<=6",
                  {"less 1|2 -> TRUE (stronger and)", "greater-or-equal 3|4 -> FALSE (stronger and)",
                   "less-or-equal 5|6 -> TRUE (stronger or)", "and TRUE|FALSE -> FALSE (stronger or)",
                   "or FALSE|TRUE -> TRUE (only)"}},
        StepsCase{"2>1 or 1<>1", {"greater 2|1 -> TRUE (stronger or)", "not-equal 1|1 -> FALSE (stronger or)",
                                  "or TRUE|FALSE -> TRUE (only)"}},
        StepsCase{"(7)", {"brackets 7 -> 7 (brackets)"}},
        StepsCase{"((1+2))*3", {"add 1|2 -> 3 (inside)", "brackets 3 -> 3 (brackets)", "brackets 3 -> 3 (brackets)",
                                "multiply 3|3 -> 9 (only)"}},
        StepsCase{"Max(1+2,3)", {"add 1|2 -> 3 (inside)", "function:max 3|3 -> 3 (functions)"}},
        // Integer-first products and 15-digit values, as the engine writes them.
        StepsCase{"123456789*987654321", {"multiply 123456789|987654321 -> 121932631112635269 (only)"}},
        StepsCase{"1/3*3", {"divide 1|3 -> 0.333333333333333 (left-to-right)",
                            "multiply 0.333333333333333|3 -> 0.999999999999999 (only)"}},
        StepsCase{"PI*2", {"multiply 3.1415926|2 -> 6.2831852 (only)"}},
        StepsCase{"1,5*2+Max(1;2)", {"function:max 1|2 -> 2 (functions)", "multiply 1,5|2 -> 3 (stronger +)",
                                     "add 3|2 -> 5 (only)"},
                  ','}));

// Multiplication and division come before the additions and the leftmost goes first, so 2*3 is
// done and 1/0 fails next. The failure must not take the explanation already made with it, while
// the reading, which needs the whole expression, stays empty.
TEST(ExplainSteps, FailedStepIsNotExplainedButTheOnesBeforeItAre)
{
    const Outcome o = Explained("1+2*3+1/0");
    ASSERT_TRUE(o.error);
    // Entry 0 belongs to the typed expression, so at least two are needed before entry 1 can be
    // read.
    ASSERT_GE(o.changes.size(), 2u);
    ASSERT_TRUE(o.changes[1] && o.changes[1]->Explanation);
    EXPECT_EQ(Describe(*o.changes[1]->Explanation), "multiply 2|3 -> 6 (stronger +)");
    EXPECT_EQ(o.reading, "");
}

TEST(ExplainSteps, StopsAtTheLogBudget)
{
    // 201 ones make a line of 401 characters and 200 steps, far more than a budget of 2000 lets
    // through.
    std::string sum = "1";
    for (int i = 0; i < 200; ++i) sum += "+1";
    const Outcome o = Explained(sum, '.', 2000);
    // Must hold before the rest means anything: if no line had been left out, the last two entries
    // would not be the ones described below.
    ASSERT_GT(o.leftOut, 0u);
    ASSERT_EQ(o.changes.size(), o.steps.size());
    // The left-out line and the result line are no steps.
    EXPECT_FALSE(o.changes[o.changes.size() - 1]);
    EXPECT_FALSE(o.changes[o.changes.size() - 2]);
    // Written as i + 2 < size and not as i < size - 2, which would wrap round to a huge number for
    // fewer than two entries. It covers the steps that were logged before the budget ran out.
    for (std::size_t i = 1; i + 2 < o.changes.size(); ++i)
        EXPECT_TRUE(o.changes[i] && o.changes[i]->Explanation) << "line " << i;
    // The budget limits what is written and not what is calculated, so the sum is still complete.
    EXPECT_EQ(o.result, "201");
}

// Recording changes and explaining them are separate options: with the first alone there may be
// changes, but none carries an explanation, and no reading is made either.
TEST(ExplainSteps, CostNothingWhenNotAsked)
{
    CalcOptions options;
    options.RecordChanges = true;
    const Outcome o = CalculateOutcome("1+2*3", options);
    for (const auto& change : o.changes) {
        // A line that is no step has no change, so there is nothing to look into.
        if (change) {
            EXPECT_FALSE(change->Explanation);
        }
    }
    EXPECT_EQ(o.reading, "");
}

// An expression and how it must be read back, with the brackets and spacing the engine writes.
struct ReadingCase {
    std::string expression;
    std::string reading;
    char sep = '.';
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.expression; }

class Reading : public ::testing::TestWithParam<ReadingCase> {};

// Compares the text exactly, so a bracket too many is as wrong as a missing one, even where both
// would mean the same.
TEST_P(Reading, BracketsEveryOperationAsTheReductionTakesIt)
{
    const ReadingCase& c = GetParam();
    EXPECT_EQ(Explained(c.expression, c.sep).reading, c.reading);
}

// Each operation inside another gets brackets and the outermost gets none, so "1+2*3" reads "1 +
// (2 * 3)". Typed brackets are not copied: "((1+2))" reads "1 + 2". Each argument starts afresh
// without brackets around it. A signed number is bracketed as an operand, "(-3) ^ 2", but not as a
// whole argument. Names come out in lower case, and PI as its value.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Reading,
    ::testing::Values(ReadingCase{"1+2*3", "1 + (2 * 3)"}, ReadingCase{"8/2/2", "(8 / 2) / 2"},
                      ReadingCase{"2^3^2", "(2 ^ 3) ^ 2"}, ReadingCase{"-3^2", "(-3) ^ 2"},
                      ReadingCase{"12+3*(4-1)^2/6", "12 + ((3 * ((4 - 1) ^ 2)) / 6)"},
                      ReadingCase{"(1+2)*3", "(1 + 2) * 3"}, ReadingCase{"((1+2))", "1 + 2"},
                      ReadingCase{"-(1+2)*2", "(-(1 + 2)) * 2"}, ReadingCase{"1 - -2", "1 - (-2)"},
                      ReadingCase{"Max(1+2,3*4,5)", "max(1 + 2, 3 * 4, 5)"},
                      ReadingCase{"Max((1+2),-(3))", "max(1 + 2, -3)"},
                      ReadingCase{"Sqrt(16)+1", "sqrt(16) + 1"}, ReadingCase{"7", "7"}, ReadingCase{"(7)", "7"},
                      ReadingCase{"PI*2", "3.1415926 * 2"},
                      ReadingCase{"not 1<2 or TRUE", "(not (1 < 2)) or true"},
                      ReadingCase{"1<2 and 2<3", "(1 < 2) and (2 < 3)"},
                      // "not" reads its right operand only: what stands on its
                      // left is dropped, brackets and all.
                      ReadingCase{"5 not 0", "not 0"}, ReadingCase{"(1+2)) not 3", "not 3"},
                      ReadingCase{"1 and 5 not 0", "1 and (not 0)"}, ReadingCase{"1+2 not 3", "not 3"},
                      ReadingCase{"(1+2)*3 not 4", "not 4"},
                      ReadingCase{"Max(1,5;2)*2", "max(1,5; 2) * 2", ','},
                      // Pairs around pairs: what fills the innermost needs
                      // brackets only where the outermost stands.
                      ReadingCase{"Max(((1+2)))", "max(1 + 2)"}, ReadingCase{"(((1+2)))*2", "(1 + 2) * 2"},
                      ReadingCase{"Sqrt(((1+2)*3))", "sqrt((1 + 2) * 3)"},
                      ReadingCase{"Max(-(3),((4)))", "max(-3, 4)"}, ReadingCase{"2*-(1+2)", "2 * (-(1 + 2))"},
                      ReadingCase{"Absx-1)", "abs(-1)"},
                      // More than one bracket opening, or two closing, at one
                      // place, some of them dropped again.
                      ReadingCase{"Max(((1+2)*3)*4)", "max(((1 + 2) * 3) * 4)"},
                      ReadingCase{"1+(2*(3*(4+5)))", "1 + (2 * (3 * (4 + 5)))"},
                      ReadingCase{"((1+2)*(3+4))*5", "((1 + 2) * (3 + 4)) * 5"},
                      ReadingCase{"-(1+2)^-(3+4)", "(-(1 + 2)) ^ (-(3 + 4))"},
                      ReadingCase{"2*(3-(4*(5-6)))+1", "(2 * (3 - (4 * (5 - 6)))) + 1"},
                      // Fifteen and more brackets opening or closing at one
                      // place, some of them dropped again.
                      ReadingCase{"Max(1+1+1+1+1+1+1+1+1+1+1+1+1+1+1)",
                                  "max((((((((((((((1 + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1)"},
                      ReadingCase{"Max(1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1)",
                                  "max(((((((((((((((1 + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1) + 1)"},
                      ReadingCase{"1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-2)))))))))))))))",
                                  "1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - (1 - 2)))))))))))))))"}));

// The reading must not be built from the log lines, as there are none here.
TEST(Reading, IsMadeWithoutALog)
{
    CalcOptions options;
    options.Log = false;
    options.Reading = true;
    const Outcome o = CalculateOutcome("1+2*3", options);
    EXPECT_TRUE(o.steps.empty());
    EXPECT_EQ(o.reading, "1 + (2 * 3)");
}

TEST(Reading, ALongChainReadsWithoutRecursion)
{
    std::string sum = "1";
    for (int i = 0; i < 200000; ++i) sum += "+1";
    // The first line alone has 400,001 characters, so the small budget keeps the log of 200,000
    // steps from growing; the reading has to be complete all the same.
    const Outcome o = Explained(sum, '.', 4096);
    ASSERT_EQ(o.result, "200001");
    // Left to right: every sum but the last is the left operand of the next.
    EXPECT_EQ(o.reading.find_first_not_of('('), 199999u);
    // For 200,000 additions: 199,999 opening brackets, 200,001 ones, three characters for each " +
    // " and 199,999 closing brackets, 1,199,999 in all. The short case "(1 + 1) + 1" adds up the
    // same way: 1 + 3 + 6 + 1 = 11.
    EXPECT_EQ(o.reading.size(), 199999u + 200001u + 200000u * 3u + 199999u);
}

// Collects what a reading sink is handed.
class PartsSink : public ReadingSink {
public:
    // The text is a view, so each part is copied before the call returns, and the borders between
    // parts are kept for the checks below.
    void Part(std::string_view text) override { parts.emplace_back(text); }
    std::vector<std::string> parts;
};

// Plain ASCII letters, independent of the locale, which covers the words a reading in this test
// holds.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

TEST(Reading, ASinkIsHandedItInPartsThatSplitNoWord)
{
    // Long enough for several parts, with words on every side of each cut;
    // one whose reading the marks cannot follow, made again from each step;
    // and a chain whose reading opens 300,000 brackets at its first
    // character, which come in parts too.
    std::string words = "true";
    for (int i = 0; i < 30000; ++i) words += i % 2 ? " and not false" : " or true";
    std::string chain = "1";
    for (int i = 0; i < 300000; ++i) chain += "+1";
    for (const std::string& expression : {words, std::string("(1+2)) not 3"), chain}) {
        SCOPED_TRACE(expression.substr(0, 20));
        const std::string whole = Explained(expression).reading;
        // Guards the comparison at the end: two empty readings would be equal and prove nothing.
        ASSERT_FALSE(whole.empty());
        PartsSink sink;
        CalcOptions options;
        options.Log = false;
        options.Reading = true;
        // With a sink set the reading goes there and the field of the outcome stays empty, which
        // is checked below. The sink has to outlive the calculation.
        options.ReadingTo = &sink;
        const Outcome o = CalculateOutcome(expression, options);
        EXPECT_TRUE(o.reading.empty());
        std::string joined;
        for (std::size_t k = 0; k < sink.parts.size(); ++k) {
            EXPECT_FALSE(sink.parts[k].empty());
            // The limit is 262,144 characters. The opening brackets of the long chain alone are
            // more than that, so they cannot be handed over in one piece.
            EXPECT_LE(sink.parts[k].size(), 256u * 1024u) << "part " << k;
            // Before the first part there is no text, and back() on an empty string is undefined.
            if (k > 0) {
                // A cut falls inside a word when there is a letter on both sides of it, as between
                // "fal" and "se". A blank or bracket on either side makes the cut acceptable.
                EXPECT_FALSE(IsLetter(joined.back()) && IsLetter(sink.parts[k].front())) << "part " << k;
            }
            joined += sink.parts[k];
        }
        // Joined in the order they came, the parts must give the reading character for character.
        EXPECT_EQ(joined, whole);
        // The short expression reads "not 3", too little to ask for several parts. The long ones
        // must come in more than three, or the checks on the cuts would have had hardly anything
        // to look at.
        if (expression != "(1+2)) not 3") {
            EXPECT_GT(sink.parts.size(), 3u);
        }
    }
}

// The identifiers are compared as literal text, so changing one breaks this test on purpose
// visible to whoever relies on the words.
TEST(StepRules, IdentifiersAreStable)
{
    StepExplanation s;
    s.Rule = StepRule::Function;
    s.Function = "max";
    EXPECT_EQ(RuleId(s), "function:max");
    // Function still holds "max" here, and the identifier must take no notice of it: the name
    // counts just for the function rule.
    s.Rule = StepRule::IntDivide;
    EXPECT_EQ(RuleId(s), "integer-divide");
    EXPECT_EQ(WhyId(StepWhy::LeftToRight), "left-to-right");
}

}  // namespace
}  // namespace tarvex
