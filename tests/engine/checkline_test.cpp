// SPDX-License-Identifier: MIT
// Checking a learner's working: each line's verdict and mistake as data,
// judged against the line before it with the engine's own reduction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/checkline.h"
#include "engine/numbers.h"

namespace tarvex {
namespace {

// A verdict in the form the table below is written in: "step", "steps+2"
// (two reductions skipped), "equal", or "wrong:" the mistake and its data.
std::string Describe(const LineCheck& c)
{
    switch (c.Judged) {
    case Verdict::Step: return "step";
    case Verdict::Steps: return "steps+" + std::to_string(c.Skipped);
    case Verdict::Equal: return "equal";
    case Verdict::Wrong: break;
    }
    switch (c.Kind) {
    case Mistake::Unreadable: return "wrong:unreadable " + std::to_string(static_cast<int>(c.Reason.Kind));
    case Mistake::Order:
        return "wrong:order " + c.Part + " before " + c.First + (c.LeftToRight ? " (left first)" : "") +
               " | " + c.Expected;
    case Mistake::Sign: return "wrong:sign " + c.Part + " is " + c.Expected + " not " + c.Written;
    case Mistake::Value: return "wrong:value " + c.Part + " is " + c.Expected + " not " + c.Written;
    case Mistake::Copy: return "wrong:copy " + c.Part + " became " + c.Written + " | " + c.Expected;
    case Mistake::Other: return "wrong:other | " + c.Expected;
    case Mistake::None: break;
    }
    return "wrong:none";
}

struct WorkingCase {
    std::string name;
    std::vector<std::string> lines;    // the expression, then the learner's lines
    std::vector<std::string> verdicts;  // one per learner's line
    char sep = '.';
};

void PrintTo(const WorkingCase& c, std::ostream* os) { *os << c.name; }

class CheckWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(CheckWorking, JudgesEachLineAgainstTheOneBefore)
{
    const WorkingCase& c = GetParam();
    WorkingChecker checker(c.sep);
    checker.Start(c.lines.at(0));
    std::vector<std::string> got;
    for (std::size_t k = 1; k < c.lines.size(); ++k) {
        const LineCheck check = checker.Next(c.lines[k]);
        got.push_back(Describe(check));
        // The checker reads each line into the room of the line before it;
        // the verdict must be the one of the two lines read on their own.
        EXPECT_EQ(check, CheckLine(c.lines[k - 1], c.lines[k], c.sep)) << "line " << k;
    }
    EXPECT_EQ(got, c.verdicts);
}

const std::string kError = std::to_string(static_cast<int>(ReasonKind::DivisionByZero));

INSTANTIATE_TEST_SUITE_P(
    Workings, CheckWorking,
    ::testing::Values(
        WorkingCase{"PrecedenceDoneRight", {"1+2*3", "= 1 + 6", "= 7"}, {"step", "step"}},
        WorkingCase{"PrecedenceMistake", {"1+2*3", "= 3 * 3", "= 9"},
                    {"wrong:order 1 + 2 before 2 * 3 | 1 + 6", "step"}},
        // Either product may go first; both at once skip one.
        WorkingCase{"AnyReadyOperation", {"2*3+4*5", "2*3+20", "6 + 20", "26"}, {"step", "step", "step"}},
        WorkingCase{"SeveralAtOnce", {"2*3+4*5", "26"}, {"steps+2"}},
        WorkingCase{"LeftToRightMistake", {"8/2/2", "8/1", "8"},
                    {"wrong:order 2 / 2 before 8 / 2 (left first) | 4 / 2", "step"}},
        WorkingCase{"LeftToRightDoneRight", {"8/2/2", "= 4 / 2", "= 2"}, {"step", "step"}},
        // Powers also go left to right: (2^3)^2.
        WorkingCase{"PowerTower", {"2^3^2", "8^2", "64"}, {"step", "step"}},
        WorkingCase{"PowerTowerFromTheRight", {"2^3^2", "2^9"},
                    {"wrong:order 3 ^ 2 before 2 ^ 3 (left first) | 8 ^ 2"}},
        // The minus is part of the number: (-2)^2.
        WorkingCase{"NegativeBase", {"-2^2", "4"}, {"step"}},
        WorkingCase{"NegativeBaseAsASign", {"-2^2", "-4"}, {"wrong:sign -2 ^ 2 is 4 not -4"}},
        WorkingCase{"SignSlip", {"3-5+2*4", "2+2*4", "2+8", "10"}, {"wrong:sign 3 - 5 is -2 not 2", "step", "step"}},
        // A value that no step produced is copied, sign and all.
        WorkingCase{"SignLostInCopy", {"-2+2*4", "2+8"}, {"wrong:copy -2 became 2 | -2 + 8"}},
        WorkingCase{"ValueSlip", {"8+5*2", "8+10", "17"}, {"step", "wrong:value 8 + 10 is 18 not 17"}},
        WorkingCase{"FollowThrough", {"8+5", "12", "12"}, {"wrong:value 8 + 5 is 13 not 12", "equal"}},
        WorkingCase{"TermsSwapped", {"1+2*3", "6+1", "7"}, {"equal", "step"}},
        WorkingCase{"CopiedWrongly", {"1+2*3+4", "1+6+5"}, {"wrong:copy 4 became 5 | 1 + 6 + 4"}},
        WorkingCase{"TermGone", {"1+2+3*4", "1+12"}, {"wrong:copy 1 + 2 became 1 | 1 + 2 + 12"}},
        WorkingCase{"Unreadable", {"1+2*3", "1+6/0"}, {"wrong:unreadable " + kError}},
        WorkingCase{"OtherMistake", {"1+2*3+4*5", "2+3"}, {"wrong:other | 1 + 6 + 4 * 5"}},
        // Functions first, their arguments before them.
        WorkingCase{"FunctionArguments", {"max(1+2, 2*2)+1", "max(3, 4)+1", "4+1", "5"}, {"steps+1", "step", "step"}},
        WorkingCase{"FunctionValue", {"sqr(3)+1", "6+1"}, {"wrong:value sqr(3) is 9 not 6"}},
        // A bracket pair around a value goes in a step of its own.
        WorkingCase{"Brackets", {"(1+2)*3", "(3)*3", "3*3", "9"}, {"step", "step", "step"}},
        WorkingCase{"BracketsAtOnce", {"(1+2)*3", "3*3"}, {"steps+1"}},
        // A bracket pair leaves its value as typed; it compares as Tarvex
        // writes it, also where it joins the text beside it.
        WorkingCase{"BracketValueAsTyped", {"(2.50)*2", "2.5*2", "5"}, {"step", "step"}},
        WorkingCase{"BracketValueWithExponent", {"(1e3)+1", "1000+1", "1001"}, {"step", "step"}},
        WorkingCase{"BracketValueAfterSign", {"-(2)*3", "-2*3", "-6"}, {"step", "step"}},
        WorkingCase{"BracketsDroppedTooSoon", {"(1+2)*3", "1+6"}, {"wrong:copy (1 + 2) * 3 became 1 + 6 | (3) * 3"}},
        WorkingCase{"SpacingUnicodeAndEquals", {"1 + 2*3", "   =1+ 6", "=7"}, {"step", "step"}},
        // Products of whole numbers stay whole; values compare to 15 digits.
        WorkingCase{"WholeProduct", {"123456789*1000+1", "123456789000+1", "123456789001"}, {"step", "step"}},
        WorkingCase{"FifteenDigits", {"1/3+1", "0.333333333333333+1", "1.33333333333333"}, {"step", "step"}},
        WorkingCase{"SixteenthDigit", {"1/3", "0.3333333333333334"}, {"step"}},
        WorkingCase{"FifteenthDigitWrong", {"1/3", "0.333333333333334"},
                    {"wrong:value 1 / 3 is 0.333333333333333 not 0.333333333333334"}},
        // A slip that the next operation rounds away leaves the value as it was.
        WorkingCase{"SlipRoundedAway", {"1/3+1", "0.333333333333334+1"}, {"equal"}},
        WorkingCase{"TruthValues", {"1<2 and 3>4", "TRUE and 3>4", "true AND false", "FALSE"},
                    {"step", "step", "step"}},
        // "not" and "=" are of equal strength: "not" on the left goes first,
        // so "not 1 = 0" compares a truth value with a number, an Error; a
        // line after it cannot be a step of it.
        WorkingCase{"NotBesideEquals", {"not 1 = 0", "not FALSE", "TRUE"}, {"wrong:other | ", "step"}},
        WorkingCase{"NotOfAComparison", {"not (1 = 0)", "not false", "TRUE"}, {"steps+1", "step"}},
        WorkingCase{"CommaSeparator", {"1,5*2+1", "3+1", "4"}, {"step", "step"}, ','},
        WorkingCase{"CommaLocaleWithPoint", {"1,5*2+1", "3,0+1", "4.0"}, {"step", "step"}, ','},
        WorkingCase{"PointSeparator", {"1.5*2+1", "3+1", "4"}, {"step", "step"}},
        WorkingCase{"Constant", {"PI*2", "3.1415926*2", "6.2831852"}, {"step", "step"}},
        WorkingCase{"ErrorExpression", {"1/0", "Error"}, {"equal"}},
        WorkingCase{"Identical", {"1+2*3", "1 + 2 * 3"}, {"equal"}}),
    [](const ::testing::TestParamInfo<WorkingCase>& info) { return info.param.name; });

// Values compare as Tarvex writes them; a value already written so is taken
// as it stands, which must agree with writing it again.
TEST(CheckWorking, ValuesAsTarvexWritesThem)
{
    const std::vector<std::string> texts{"7", "-7", "10", "4.5", "-0.5", "0.5", "0", "-0", "007", "4.50", "1e3",
                                         "123456789012345", "1234567890123456", "100000000000000", "1000000000000000",
                                         "0.0001", "0.00001", "12345.6789012345", "12345.67890123456", "1.", ".5",
                                         "99999999999999.9", "TRUE", "false", "abc"};
    for (const std::string& t : texts) {
        long double v;
        const std::string formatted = ReadNumber(t, v) ? FormatNumber(v) : t;
        const std::string expected = t == "false" ? "FALSE" : formatted;
        EXPECT_EQ(CanonicalValue(t, '.'), expected) << t;
    }
    EXPECT_EQ(CanonicalValue("4,5", ','), "4,5");
    EXPECT_EQ(CanonicalValue("4.5", ','), "4,5");
}

TEST(CheckWorking, CompleteWhenTheLineIsASingleValue)
{
    EXPECT_TRUE(CheckLine("1+2", "3").Complete);
    EXPECT_TRUE(CheckLine("1<2", "TRUE").Complete);
    EXPECT_FALSE(CheckLine("1+2*3", "1+6").Complete);
    EXPECT_FALSE(CheckLine("1+2", "(3)").Complete);
}

TEST(CheckWorking, ReadyOperationsAreThoseThePrioritiesAllow)
{
    auto ops = [](const std::string& line) {
        std::vector<std::string> out;
        for (const ReadyOperation& r : ReadyOperations(LineForm::Read(line, '.')))
            out.push_back(r.Op + ":" + r.Part + "=" + r.Value);
        return out;
    };
    EXPECT_EQ(ops("2*3+4*5"), (std::vector<std::string>{"*:2 * 3=6", "*:4 * 5=20"}));
    EXPECT_EQ(ops("8/2/2"), (std::vector<std::string>{"/:8 / 2=4"}));
    EXPECT_EQ(ops("1+2*3"), (std::vector<std::string>{"*:2 * 3=6"}));
    EXPECT_EQ(ops("max(1,2)+(3)"), (std::vector<std::string>{"max:max(1, 2)=2", "(:(3)=3"}));
    EXPECT_TRUE(ops("7").empty());
    EXPECT_TRUE(ops("1/0").empty());
}

// One reader reads line after line into one form: whatever the form held
// before (a longer line, a function call, Error), the line reads as it reads
// on its own.
TEST(CheckWorking, ReadingAgainKeepsNothingOfTheLineBefore)
{
    std::string sum = "1";
    for (int k = 0; k < 300; ++k) sum += "+2*3";
    const std::vector<std::string> lines{
        sum, "7",           "max(1+2, 2*2, (3))+1", "1/0",     "2*3+4*5", "PI*2",  "(1+2)*3", "-(2)+1",
        "",  "not (1 = 0)", "1<2 and 3>4",          "007 + 1", sum,       "8/2/2", "2^3^2"};
    for (const char sep : {'.', ','}) {
        LineFormReader reader(sep);
        LineForm again;
        for (const std::string& line : lines) {
            reader.Read(line, again);
            const LineForm fresh = LineForm::Read(line, sep);
            EXPECT_EQ(again.Value(), fresh.Value()) << line;
            EXPECT_EQ(again.Error(), fresh.Error()) << line;
            EXPECT_EQ(again.WhyError(), fresh.WhyError()) << line;
            EXPECT_EQ(again.IsSingleValue(), fresh.IsSingleValue()) << line;
            EXPECT_EQ(again.Constants(), fresh.Constants()) << line;
            EXPECT_EQ(again.Nodes().size(), fresh.Nodes().size()) << line;
            EXPECT_EQ(ReadyOperations(again), ReadyOperations(fresh)) << line;
            if (!fresh.Error()) {
                EXPECT_EQ(again.Render(LineForm::kRoot), fresh.Render(LineForm::kRoot)) << line;
            }
            EXPECT_EQ(CheckLine(again, fresh).Judged, Verdict::Equal) << line;
        }
    }
}

// A sum of 20,000 terms reads as a tree 20,000 deep: nothing may recurse
// over it.
TEST(CheckWorking, LongLinesNeitherRecurseNorSearch)
{
    std::string line = "1", next = "2";
    for (int k = 0; k < 20000; ++k) {
        line += "+1";
        if (k > 0) next += "+1";
    }
    EXPECT_EQ(Describe(CheckLine(line, next)), "step");
    EXPECT_EQ(Describe(CheckLine(line, "20001")), "steps+19999");
    EXPECT_EQ(CheckLine(line, next + "+1").Kind, Mistake::Copy);
}

// Whatever the two lines, the check answers.
TEST(CheckWorking, AnyTwoLinesGiveAnAnswer)
{
    const std::vector<std::string> lines{"", "=", "(", ")", "1+", "max(", "((((1))))", "not", "1e999*1e999",
                                         "std(1e308,1e308)", "2PI", "$FF", "1,2", "max(1;2)", "\xff"};
    for (const std::string& a : lines)
        for (const std::string& b : lines) {
            const LineCheck c = CheckLine(a, b);
            EXPECT_FALSE(c.Value.empty()) << a << " | " << b;
        }
}

}  // namespace
}  // namespace tarvex
