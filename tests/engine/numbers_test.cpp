// Number texts: the four conversions and the plain text routines.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/numbers.h"

namespace tarvex {
namespace {

struct ReadCase {
    const char* text;
    bool ok;
    long double value;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, AcceptsExactlyItsShape)
{
    const ReadCase& c = GetParam();
    long double v = -12345.0L;
    EXPECT_EQ(ReadNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(v, c.value) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadNumberTest,
    ::testing::Values(ReadCase{"12", true, 12.0L}, ReadCase{"-3.5", true, -3.5L}, ReadCase{"+2", true, 2.0L},
                      ReadCase{".", true, 0.0L},      // the separator alone counts as taken
                      ReadCase{"-.", true, 0.0L}, ReadCase{"1e", true, 1.0L}, ReadCase{"1e+", true, 1.0L},
                      ReadCase{" 5 ", true, 5.0L}, ReadCase{"1E3", true, 1000.0L}, ReadCase{".5", true, 0.5L},
                      ReadCase{"1e-5", true, 1e-5L}, ReadCase{"007", true, 7.0L},
                      ReadCase{"", false, 0}, ReadCase{" ", false, 0}, ReadCase{"+", false, 0},
                      ReadCase{"-", false, 0}, ReadCase{"1,5", false, 0}, ReadCase{"3x", false, 0},
                      ReadCase{"TRUE", false, 0}, ReadCase{"1 2", false, 0}, ReadCase{"\t1", false, 0},
                      ReadCase{"e5", false, 0}, ReadCase{"$10", false, 0}, ReadCase{"--1", false, 0},
                      ReadCase{"1e5000", false, 0},   // the fourth exponent digit stays unread
                      ReadCase{"1e4933", false, 0}),  // beyond the extended range
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ReadNumber, ExtremeExponents)
{
    long double v;
    ASSERT_TRUE(ReadNumber("1e999", v));
    EXPECT_GT(v, 9e998L);
    ASSERT_TRUE(ReadNumber("1e1000", v));  // taken whole: 1, 10, 100, 1000
    EXPECT_GT(v, 9e999L);
    ASSERT_TRUE(ReadNumber("1e-4999", v));
    EXPECT_EQ(v, 0.0L);
    ASSERT_TRUE(ReadNumber("1e-4940", v));  // a denormal, not zero
    EXPECT_GT(v, 0.0L);
    EXPECT_LT(v, LDBL_MIN);
    ASSERT_TRUE(ReadNumber("1e00000000000000000005", v));  // leading zeros keep the exponent below 500
    EXPECT_EQ(v, 1e5L);
}

TEST(ReadNumber, LongDigitRunsAndTheLocaleSeparator)
{
    long double v;
    const std::string many = "1" + std::string(5000, '0');  // 1E5000 written out: beyond the range
    EXPECT_FALSE(ReadNumber(many, v));
    ASSERT_TRUE(ReadNumber("0." + std::string(6000, '0') + "1", v));
    EXPECT_EQ(v, 0.0L);
    ASSERT_TRUE(ReadNumber("123456789012345678901234567890", v));
    EXPECT_NEAR(static_cast<double>(v / 1e29L), 1.2345678901234567, 1e-15);
    ASSERT_TRUE(ReadNumber("1,5", v, ','));
    EXPECT_EQ(v, 1.5L);
}

TEST(ReadInteger, Table)
{
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX}, {" 7", true, 7},
        {"+7", true, 7}, {"$10", true, 16}, {"-$10", true, -16}, {"$FFFFFFFF", true, -1},
        {"x1f", true, 31}, {"X1F", true, 31}, {"0x10", true, 16}, {"0X10", true, 16},
        {"$000000001", true, 1},  // leading zeros do not need more bits
        {"7 ", false, 0}, {"2147483648", false, 0}, {"-2147483649", false, 0}, {"1.0", false, 0},
        {"1e3", false, 0}, {"", false, 0}, {"-", false, 0}, {"$", false, 0}, {"0x", false, 0},
        {"$100000000", false, 0}, {"$1G", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int32_t v = 12345;
        EXPECT_EQ(ReadInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(FormatNumber, Table)
{
    struct Case {
        long double value;
        const char* text;
    } cases[] = {
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {0.00000015L, "1.5E-7"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {-2.5L, "-2.5"},
        {std::sqrt(2.0L), "1.4142135623731"},
        {999999999999999.5L, "1E15"},  // the cut to 15 digits carries into a new digit
        {9.999999999999999L, "10"},
        {static_cast<long double>(3.1415926), "3.1415926"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {LDBL_MIN / 4, "0"},  // a denormal
        {1e-4000L, "1E-4000"},
        {100.0L, "100"},
        {-1234.5L, "-1234.5"},
        {1e16L, "1E16"},
        {1.5e300L, "1.5E300"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << static_cast<double>(c.value);
    EXPECT_EQ(FormatNumber(-2.5L, ','), "-2,5");
    EXPECT_EQ(FormatInteger(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatInteger(0), "0");
}

TEST(TextRoutines, CopyTextAndReplaceAll)
{
    EXPECT_EQ(CopyText("abc", 2, 5), "bc");
    EXPECT_EQ(CopyText("abc", 2, -1), "");
    EXPECT_EQ(CopyText("abc", 4, 1), "");
    EXPECT_EQ(CopyText("abc", 1, 2), "ab");
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("aXbXc", "X", "XX"), "aXXbXXc");  // the replacement is never searched again
}

}  // namespace
}  // namespace tarvex
