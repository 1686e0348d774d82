// Whole calculations: results of every operator and function, and the step
// log of the worked examples.
#include <gtest/gtest.h>

#include <cfenv>

#include "engine/calc.h"

namespace tarvex {
namespace {

struct ResultCase {
    const char* expression;
    const char* result;
};

class ResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultTest, Calculates)
{
    TCal cal;
    const std::string r = cal.Calculate(GetParam().expression);
    EXPECT_EQ(r, GetParam().result) << GetParam().expression;
    EXPECT_EQ(cal.Errors() != 0, r == "Error") << GetParam().expression;
}

std::string CaseName(const ::testing::TestParamInfo<ResultCase>& info) { return "case" + std::to_string(info.index); }

INSTANTIATE_TEST_SUITE_P(
    Leaves, ResultTest,
    ::testing::Values(ResultCase{"007", "007"},  // a leaf keeps its text
                      ResultCase{"1e+5", "1e5"}, ResultCase{"-2", "-2"}, ResultCase{"(5)", "5"},
                      ResultCase{"2*PI", "6.2831852"}, ResultCase{"abc", "Error"}, ResultCase{"   ", "Error"},
                      ResultCase{"(1+2", "Error"}, ResultCase{"Max()", "Error"}, ResultCase{"sqrt4", "Error"},
                      ResultCase{"TRUE", "TRUE"},  // a truth word typed alone is its value
                      ResultCase{"(false)", "FALSE"}, ResultCase{"1)", "Error"}, ResultCase{"()", "Error"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ResultTest,
    ::testing::Values(ResultCase{"1+2*3", "7"}, ResultCase{"2+3", "5"}, ResultCase{"2.0+3", "5"},
                      ResultCase{"0.5+0.25", "0.75"}, ResultCase{"0.1+0.2", "0.3"},
                      ResultCase{"1/3*3", "0.999999999999999"},  // works on the 15-digit text
                      ResultCase{"2147483647+1", "2147483648"}, ResultCase{"-2147483648-1", "-2147483649"},
                      ResultCase{"100000*100000", "10000000000"},
                      ResultCase{"2147483647*2147483647", "4611686014132420609"},
                      ResultCase{"2147483647*2147483647+1", "4.61168601413242E18"},
                      ResultCase{"2^62", "4.61168601842739E18"}, ResultCase{"10^15", "1E15"},
                      ResultCase{"10^14", "100000000000000"}, ResultCase{"1/0", "Error"}, ResultCase{"0/0", "Error"},
                      ResultCase{"7\\0", "Error"}, ResultCase{"7%0", "Error"},
                      ResultCase{"-2147483648\\-1", "Error"}, ResultCase{"-2147483648%-1", "Error"},
                      ResultCase{"0^0", "1"}, ResultCase{"0^2", "0"}, ResultCase{"0^-1", "Error"},
                      ResultCase{"0^-0.5", "Error"}, ResultCase{"10^-4000", "1E-4000"}, ResultCase{"10^-5000", "Error"},
                      ResultCase{"10^5000", "Error"}, ResultCase{"0.1^5000", "0"}, ResultCase{"2^-1", "0.5"},
                      ResultCase{"2^0.5", "1.4142135623731"}, ResultCase{"-2^3", "-8"}, ResultCase{"-8^0.5", "Error"},
                      ResultCase{"-1^3000000000", "Error"}, ResultCase{"$10\\3", "5"}, ResultCase{"x1f%7", "3"},
                      ResultCase{"$10+3", "Error"}, ResultCase{"7.5\\2", "Error"}, ResultCase{"1e3%7", "Error"},
                      ResultCase{"-7\\2", "-3"}, ResultCase{"-7%3", "-1"}, ResultCase{"7%-3", "1"},
                      ResultCase{"999999999999999.5+0", "1E15"}, ResultCase{"6/3", "2"}, ResultCase{"7/2", "3.5"},
                      ResultCase{"TRUE+1", "Error"}, ResultCase{"+", "Error"}, ResultCase{"8/2/2", "2"},
                      ResultCase{"2^3^2", "64"}, ResultCase{"3--1", "4"}, ResultCase{"2-(-3)", "5"},
                      ResultCase{"2*-3", "-6"}, ResultCase{"1e4000*1e4000", "Error"}, ResultCase{"1e400+0", "1E400"},
                      ResultCase{"1e4000/1e-4000", "Error"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    LogicAndComparisons, ResultTest,
    ::testing::Values(ResultCase{"1<2", "TRUE"}, ResultCase{"2<=2", "TRUE"}, ResultCase{"3>4", "FALSE"},
                      ResultCase{"4>=5", "FALSE"}, ResultCase{"2=2.0", "TRUE"}, ResultCase{"2<>2", "FALSE"},
                      ResultCase{"0.1+0.2=0.3", "TRUE"}, ResultCase{"1/3*3=1", "FALSE"}, ResultCase{"-0=0", "TRUE"},
                      ResultCase{"TRUE AND FALSE", "FALSE"}, ResultCase{"true OR false", "TRUE"},
                      ResultCase{"NOT TRUE", "FALSE"}, ResultCase{"1 AND 2", "TRUE"}, ResultCase{"0 OR 0", "FALSE"},
                      ResultCase{"NOT 0", "TRUE"}, ResultCase{"NOT 0.5", "FALSE"},
                      ResultCase{"(1<2) AND (2<3)", "TRUE"}, ResultCase{"(1<2)=(2<3)", "Error"},
                      ResultCase{"0 AND x", "Error"},  // the right operand is read all the same
                      ResultCase{"1<2<3", "Error"}, ResultCase{"NOT (1=2)", "TRUE"}, ResultCase{"NOT 1=2", "Error"},
                      ResultCase{"1<2 AND 3>4 OR 5=5", "TRUE"}, ResultCase{"2+3=5", "TRUE"},
                      ResultCase{"1<2 AND 3>4 OR NOT 0", "TRUE"}, ResultCase{"TRUE<1", "Error"},
                      ResultCase{"1 AND", "Error"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Functions, ResultTest,
    ::testing::Values(ResultCase{"sin(0)", "0"}, ResultCase{"cos(0)", "1"}, ResultCase{"sin(1)", "0.841470984807897"},
                      ResultCase{"cos(1)", "0.54030230586814"}, ResultCase{"sin(1e19)", "0"},
                      ResultCase{"cos(1e19)", "0"}, ResultCase{"sin(1,2)", "Error"}, ResultCase{"round(2.5)", "2"},
                      ResultCase{"round(3.5)", "4"}, ResultCase{"round(-2.5)", "-2"}, ResultCase{"round(2.6)", "3"},
                      ResultCase{"round(1e18)", "1000000000000000000"}, ResultCase{"round(1e19)", "Error"},
                      ResultCase{"sqr(3)", "9"}, ResultCase{"sqr(-1.5)", "2.25"}, ResultCase{"sqr(1e3000)", "Error"},
                      ResultCase{"sqrt(16)", "4"}, ResultCase{"sqrt(2)", "1.4142135623731"},
                      ResultCase{"sqrt(-1)", "Error"}, ResultCase{"sqrt(-0)", "0"}, ResultCase{"abs(-5)", "5"},
                      ResultCase{"abs(0)", "0"}, ResultCase{"abs(1e400)", "Error"}, ResultCase{"Abs(-2)", "2"},
                      ResultCase{"max(3,7,5)", "7"}, ResultCase{"min(3,7,5)", "3"}, ResultCase{"max(1e2,5)", "100"},
                      ResultCase{"max(007)", "7"}, ResultCase{"max(1,1<2)", "Error"}, ResultCase{"sum(1,2,3)", "6"},
                      ResultCase{"sum(0.1,0.2)", "0.3"}, ResultCase{"sum(1e400)", "Error"},
                      ResultCase{"sum(1e308,1e308)", "Error"}, ResultCase{"ave(1,2,3,4)", "2.5"},
                      ResultCase{"ave(5)", "5"}, ResultCase{"std(2,4,4,4,5,5,7,9)", "2"}, ResultCase{"std(1,2)", "0.5"},
                      ResultCase{"std(5)", "0"}, ResultCase{"max(1,,2)", "Error"}, ResultCase{"sum(TRUE)", "Error"},
                      ResultCase{"Max(3,Min(1,2))", "3"}, ResultCase{"round(sqrt(16)+0.5)", "4"},
                      ResultCase{"Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)", "15"}),
    CaseName);

// The one failure that leaves Calculate: an overflow after the sum in std and ave.
TEST(Calculate, OverflowAfterTheSumLeavesAsException)
{
    for (const char* e : {"std(1e155,0)", "ave(1.7976931348623157E308)", "std(1.7976931348623157E308)"}) {
        TCal cal;
        EXPECT_THROW(cal.Calculate(e), ArithmeticOverflow) << e;
    }
    TCal cal;
    EXPECT_EQ(cal.Calculate("std(1e150,0)"), "5E149");  // just inside the range
}

struct LogCase {
    const char* expression;
    std::vector<std::string> log;
};

class LogTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogTest, LogsEveryStepOfTheWholeExpression)
{
    TCal cal;
    cal.Calculate(GetParam().expression);
    EXPECT_EQ(cal.Steps(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, LogTest,
    ::testing::Values(
        LogCase{"1+2*3", {"  1+2*3", "= 1 + 6", "= 7"}},
        LogCase{"Max(1,2)*(3-1)", {"  Max(1,2)*(3-1)", "= 2 * (3 - 1)", "= 2 * (2)", "= 2 * 2", "= 4"}},
        LogCase{"(1+2)*Max(3,4)", {"  (1+2)*Max(3,4)", "= (1 + 2) * 4", "= (3) * 4", "= 3 * 4", "= 12"}},
        LogCase{"Max(3,Min(1,2))", {"  Max(3,Min(1,2))", "= max(3,1)", "= 3"}},
        LogCase{"Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)",
                {"  Min(1,2,3,4,5,6) + Min(7,8) + Max(2,3,5) + Ave(1,2,3)",
                 "= 1 + min(7,8) + max(2,3,5) + ave(1,2,3)", "= 1 + 7 + max(2,3,5) + ave(1,2,3)",
                 "= 1 + 7 + 5 + ave(1,2,3)", "= 1 + 7 + 5 + 2", "= 8 + 5 + 2", "= 13 + 2", "= 15"}},
        LogCase{"1<2 AND 3>4 OR NOT 0",
                {"  1<2 AND 3>4 OR NOT 0", "= TRUE and 3 > 4 or  not 0", "= TRUE and FALSE or  not 0",
                 "= TRUE and FALSE or TRUE", "= FALSE or TRUE", "= TRUE"}},
        LogCase{"5", {"  5", "= 5"}},
        LogCase{"007", {"  007", "= 007"}},
        LogCase{"(5)", {"  (5)", "= 5"}},
        LogCase{"2*3+abc", {"  2*3+abc", "= 6 + abc"}},
        LogCase{"abc", {"  abc", "= Error"}},
        LogCase{"(1+2", {"  (1+2", "= Error"}},
        LogCase{"   ", {"     ", "= Error"}},
        LogCase{"2-(-3)", {"  2-(-3)", "= 2 - -3", "= 5"}},
        LogCase{"8/2/2", {"  8/2/2", "= 4 / 2", "= 2"}},
        LogCase{"2+3=5", {"  2+3=5", "= 5 = 5", "= TRUE"}},
        LogCase{"2*-3", {"  2*-3", "= -6"}},
        LogCase{"TRUE", {"  TRUE", "= TRUE"}},
        // A failure inside brackets ends the calculation without further lines.
        LogCase{"1+(2*(1/0))+3", {"  1+(2*(1/0))+3", "= Error"}},
        LogCase{"(1+1)+(2/0)", {"  (1+1)+(2/0)", "= (2) + (2 / 0)", "= 2 + (2 / 0)"}},
        // A failed argument: later arguments are not evaluated, the function fails.
        LogCase{"max(1+1,abc,2*2)", {"  max(1+1,abc,2*2)", "= max(2,abc,2 * 2)"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Calculate, ExampleOneGivesTrueAfter26Steps)
{
    TCal cal;
    const std::string r = cal.Calculate(
        "(1+2)*2 AND (1-Round(1.2)+Sqrt(4)) OR Sqr(1+2*3) + 2^5 % 10 - Sin(1) + "
        "Max(3,Cos(2),Min(2*3,Ave(1,2,3)))+Abs(-2)");
    EXPECT_EQ(r, "TRUE");
    const auto& log = cal.Steps();
    ASSERT_EQ(log.size(), 27u);
    EXPECT_EQ(log[1],
              "= (1 + 2) * 2 and (1 - 1 + sqrt(4)) or sqr(1 + 2 * 3) + 2 ^ 5 % 10 - sin(1) + "
              "max(3,cos(2),min(2 * 3,ave(1,2,3))) + abs(-2)");
    EXPECT_EQ(log[24], "= 6 and 2 or 55.1585290151921");
    EXPECT_EQ(log[25], "= TRUE or 55.1585290151921");
    EXPECT_EQ(log[26], "= TRUE");
}

TEST(Calculate, DecimalSeparatorOfTheLocale)
{
    TCal cal(',');
    EXPECT_EQ(cal.Calculate("1,5+1"), "2,5");
    EXPECT_EQ(cal.Calculate("2*PI"), "6,2831852");
    EXPECT_EQ(cal.Calculate("1/4"), "0,25");
}

TEST(Calculate, RestoresTheCallersRoundingMode)
{
    std::fesetround(FE_UPWARD);
    TCal cal;
    EXPECT_EQ(cal.Calculate("1/3"), "0.333333333333333");
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace tarvex
