// SPDX-License-Identifier: MIT
// Number texts: the four conversions and the plain text routines.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>

#include "engine/calc.h"
#include "engine/numbers.h"

namespace tarvex {
namespace {

// Pins how numbers turn into text and back: reading a long double or a 32-bit integer, writing a
// long double or a 64-bit integer, and replacing text. The tables each feed a row struct to a
// parameterised fixture, and this function takes the test name from the row's name field. Extreme
// exponents and long digit runs stand as plain tests. The last test changes the locale of the
// whole process, so it must put the old one back before it ends or skips.
template <class Case>
std::string NumberRowName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct ReadCase {
    const char* name;
    const char* text;
    bool ok;
    long double value;
    char sep = '.';
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << "\" with '" << c.sep << "'"; }

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, AcceptsExactlyItsShape)
{
    const ReadCase& c = GetParam();
    // No row expects this value, so a reader that reports success without storing anything fails
    // the comparison below. After a refusal the value is not looked at.
    long double v = -12345.0L;
    EXPECT_EQ(ReadNumber(c.text, v, c.sep), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(v, c.value) << c.text;
    }
}

// The expected values need a long double with a 64-bit mantissa: in a wider one 2^64 + 1 would be
// exact and the twenty-digit row would fail. An exponent digit is taken only while the exponent so
// far is below 500. In "1e5000" the first three digits make 500, so the last zero is left over and
// the text is refused. In "1e4933" they make 493, so the final 3 is taken, and the value is
// refused for passing the largest long double, about 1.19e4932.
INSTANTIATE_TEST_SUITE_P(
    FullStop, ReadNumberTest,
    ::testing::Values(
        ReadCase{"Whole", "12", true, 12.0L}, ReadCase{"NegativeFraction", "-3.5", true, -3.5L},
        ReadCase{"PlusSign", "+2", true, 2.0L},
        ReadCase{"SeparatorAloneIsZero", ".", true, 0.0L},  // the separator alone counts as taken
        ReadCase{"SignAndSeparatorAreZero", "-.", true, 0.0L}, ReadCase{"ExponentWithoutDigits", "1e", true, 1.0L},
        ReadCase{"ExponentSignWithoutDigits", "1e+", true, 1.0L}, ReadCase{"BlanksOnBothSides", " 5 ", true, 5.0L},
        ReadCase{"CapitalExponent", "1E3", true, 1000.0L}, ReadCase{"FractionWithoutWholePart", ".5", true, 0.5L},
        ReadCase{"NegativeExponent", "1e-5", true, 1e-5L}, ReadCase{"LeadingZeros", "007", true, 7.0L},
        // Nineteen digits are exact in the extended format; one more (2^64 + 1)
        // rounds to even.
        ReadCase{"NineteenDigitsExactly", "-9999999999999999999", true, -9999999999999999999.0L},
        ReadCase{"TwentyDigitsRoundToEven", "18446744073709551617", true, 18446744073709551616.0L},
        ReadCase{"Empty", "", false, 0}, ReadCase{"BlankAlone", " ", false, 0}, ReadCase{"PlusAlone", "+", false, 0},
        ReadCase{"MinusAlone", "-", false, 0},
        ReadCase{"CommaIsNoDecimalPointWhereTheSeparatorIsAFullStop", "1,5", false, 0},
        ReadCase{"TrailingLetter", "3x", false, 0}, ReadCase{"TruthWord", "TRUE", false, 0},
        ReadCase{"TwoNumbers", "1 2", false, 0}, ReadCase{"TabIsNoBlank", "\t1", false, 0},
        ReadCase{"ExponentWithoutMantissa", "e5", false, 0}, ReadCase{"HexadecimalIsNoNumber", "$10", false, 0},
        ReadCase{"TwoSigns", "--1", false, 0}, ReadCase{"TwoDecimalPoints", "1.5.3", false, 0},
        ReadCase{"FourthExponentDigitStaysUnread", "1e5000", false, 0},
        ReadCase{"BeyondTheExtendedRange", "1e4933", false, 0}),
    NumberRowName<ReadCase>);

// Where the separator is a comma, a full stop is a decimal point as well, but
// a number holds only one decimal point.
INSTANTIATE_TEST_SUITE_P(Comma, ReadNumberTest,
                         ::testing::Values(ReadCase{"Separator", "1,5", true, 1.5L, ','},
                                           ReadCase{"FullStopIsADecimalPointToo", "1.5", true, 1.5L, ','},
                                           ReadCase{"SeparatorAloneIsZero", ",", true, 0.0L, ','},
                                           ReadCase{"FullStopAloneIsZero", ".", true, 0.0L, ','},
                                           ReadCase{"NegativeFractionWithAFullStop", "-.25", true, -0.25L, ','},
                                           ReadCase{"FullStopBeforeAnExponent", "2.5e2", true, 250.0L, ','},
                                           ReadCase{"SeparatorBeforeAnExponent", "2,5E-1", true, 0.25L, ','},
                                           ReadCase{"SeparatorAfterAFullStop", "1.5,3", false, 0, ','},
                                           ReadCase{"FullStopAfterASeparator", "1,5.3", false, 0, ','},
                                           ReadCase{"TwoSeparators", "1,5,3", false, 0, ','},
                                           ReadCase{"TwoFullStops", "1.5.3", false, 0, ','},
                                           ReadCase{"SeparatorInTheExponent", "1e1,5", false, 0, ','},
                                           ReadCase{"FullStopInTheExponent", "1e1.5", false, 0, ','}),
                         NumberRowName<ReadCase>);

TEST(ReadNumber, ExtremeExponents)
{
    // Left unset, so each ASSERT_TRUE below has to stop the test before a value that was never
    // stored is compared.
    long double v;
    ASSERT_TRUE(ReadNumber("1e999", v));
    EXPECT_GT(v, 9e998L);
    ASSERT_TRUE(ReadNumber("1e1000", v));  // taken whole: 1, 10, 100, 1000
    EXPECT_GT(v, 9e999L);
    // Too small a number is accepted and becomes zero, while too large a number is refused.
    ASSERT_TRUE(ReadNumber("1e-4999", v));
    EXPECT_EQ(v, 0.0L);
    ASSERT_TRUE(ReadNumber("1e-4940", v));  // a denormal, not zero
    EXPECT_GT(v, 0.0L);
    EXPECT_LT(v, LDBL_MIN);
    ASSERT_TRUE(ReadNumber("1e00000000000000000005", v));  // leading zeros keep the exponent below 500
    EXPECT_EQ(v, 1e5L);
}

TEST(ReadNumber, LongDigitRuns)
{
    long double v;
    const std::string many = "1" + std::string(5000, '0');  // 1E5000 written out: beyond the range
    EXPECT_FALSE(ReadNumber(many, v));
    // The final digit stands for 1e-6001, below the smallest denormal of about 3.6e-4951, so it
    // vanishes without a refusal.
    ASSERT_TRUE(ReadNumber("0." + std::string(6000, '0') + "1", v));
    EXPECT_EQ(v, 0.0L);
    // Thirty digits are more than the mantissa holds, so the value is rounded. Dividing by 1e29
    // brings it to about 1.23, where the tolerance of 1e-15 acts almost as a relative one.
    ASSERT_TRUE(ReadNumber("123456789012345678901234567890", v));
    EXPECT_NEAR(static_cast<double>(v / 1e29L), 1.2345678901234567, 1e-15);
}

struct IntegerCase {
    const char* name;
    const char* text;
    bool ok;
    int32_t value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, AcceptsExactlyItsShape)
{
    const IntegerCase& c = GetParam();
    int32_t v = 12345;
    EXPECT_EQ(ReadInteger(c.text, v), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(v, c.value) << c.text;
    }
}

// A blank is allowed in front but not behind, unlike in ReadNumber, which takes " 5 ". The decimal
// limit depends on the sign: 2147483648 is refused, yet -2147483648 is accepted. Hexadecimal
// digits fill a 32-bit pattern instead, so $FFFFFFFF is -1, and $100000000, which needs 33 bits,
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadIntegerTest,
    ::testing::Values(
        IntegerCase{"Smallest", "-2147483648", true, INT32_MIN}, IntegerCase{"Largest", "2147483647", true, INT32_MAX},
        IntegerCase{"LeadingBlank", " 7", true, 7}, IntegerCase{"PlusSign", "+7", true, 7},
        IntegerCase{"DollarHexadecimal", "$10", true, 16},
        IntegerCase{"SignAppliedAfterTheHexadecimalValue", "-$10", true, -16},
        IntegerCase{"HexadecimalIsATwosComplementPattern", "$FFFFFFFF", true, -1},
        IntegerCase{"LowerCaseXHexadecimal", "x1f", true, 31}, IntegerCase{"UpperCaseXHexadecimal", "X1F", true, 31},
        IntegerCase{"ZeroXHexadecimal", "0x10", true, 16}, IntegerCase{"ZeroUpperCaseXHexadecimal", "0X10", true, 16},
        // Leading zeros do not need more bits.
        IntegerCase{"HexadecimalLeadingZeros", "$000000001", true, 1}, IntegerCase{"TrailingBlank", "7 ", false, 0},
        IntegerCase{"OneBeyondTheLargest", "2147483648", false, 0},
        IntegerCase{"OneBelowTheSmallest", "-2147483649", false, 0}, IntegerCase{"DecimalPoint", "1.0", false, 0},
        IntegerCase{"Exponent", "1e3", false, 0}, IntegerCase{"Empty", "", false, 0},
        IntegerCase{"SignAlone", "-", false, 0}, IntegerCase{"DollarAlone", "$", false, 0},
        IntegerCase{"ZeroXAlone", "0x", false, 0}, IntegerCase{"HexadecimalBeyond32Bits", "$100000000", false, 0},
        IntegerCase{"NoHexadecimalDigit", "$1G", false, 0},
        IntegerCase{"TwentyDigits", "99999999999999999999", false, 0}),
    NumberRowName<IntegerCase>);

struct FormatCase {
    const char* name;
    long double value;
    const char* text;
    char sep = '.';
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << static_cast<double>(c.value); }

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesAtMostFifteenDigits)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.sep), c.text) << static_cast<double>(c.value);
}

// Fixed notation covers sizes from 0.0001 to below 1e15, and the choice follows the rounding to 15
// digits: 999999999999999.5 is below the limit but rounds up to it, so it is written "1E15".
// Trailing zeros are dropped after rounding as well: the root of two, 1.41421356237309505, rounds
// to 1.41421356237310 and loses its last zero. Zero is written without a sign, and a denormal is
// written as "0" although ReadNumber can read one.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    ::testing::Values(
        FormatCase{"OneThird", 1.0L / 3.0L, "0.333333333333333"},
        FormatCase{"TwoThirdsRoundUp", 2.0L / 3.0L, "0.666666666666667"},
        FormatCase{"SmallestFixed", 0.0001L, "0.0001"}, FormatCase{"BelowTheFixedRangeIsScientific", 0.00001L, "1E-5"},
        FormatCase{"ScientificFraction", 0.00000015L, "1.5E-7"},
        FormatCase{"FifteenWholeDigits", 123456789012345.0L, "123456789012345"},
        FormatCase{"SixteenWholeDigitsAreScientific", 1e15L, "1E15"},
        FormatCase{"EighteenDigitsCutToFifteen", 123456789012345678.0L, "1.23456789012346E17"},
        FormatCase{"Negative", -2.5L, "-2.5"},
        FormatCase{"SquareRootOfTwoDropsATrailingZero", std::sqrt(2.0L), "1.4142135623731"},
        // The cut to 15 digits carries into a new digit, and the exponent moves.
        FormatCase{"CarryIntoANewDigitMovesTheExponent", 999999999999999.5L, "1E15"},
        FormatCase{"CarryIntoANewWholeDigit", 9.999999999999999L, "10"},
        FormatCase{"PiConstant", static_cast<long double>(3.1415926), "3.1415926"}, FormatCase{"Zero", 0.0L, "0"},
        FormatCase{"NegativeZero", -0.0L, "0"}, FormatCase{"DenormalIsZero", LDBL_MIN / 4, "0"},
        FormatCase{"BelowTheDoubleRange", 1e-4000L, "1E-4000"},
        FormatCase{"TrailingZerosOfAWholeNumber", 100.0L, "100"}, FormatCase{"NegativeFraction", -1234.5L, "-1234.5"},
        FormatCase{"ScientificWithoutFraction", 1e16L, "1E16"},
        FormatCase{"ScientificWithFraction", 1.5e300L, "1.5E300"}, FormatCase{"CommaSeparator", -2.5L, "-2,5", ','},
        FormatCase{"CommaSeparatorInScientificNotation", 1.5e300L, "1,5E300", ','},
        FormatCase{"CommaSeparatorBelowOne", 0.0001L, "0,0001", ','}),
    NumberRowName<FormatCase>);

TEST(FormatInteger, WritesEvery64BitValue)
{
    // The magnitude of the smallest value is one more than INT64_MAX, so it cannot be formed by
    // negating the value in 64 signed bits.
    EXPECT_EQ(FormatInteger(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(FormatInteger(INT64_MAX), "9223372036854775807");
    EXPECT_EQ(FormatInteger(0), "0");
}

TEST(TextRoutines, ReplaceAll)
{
    // The search goes from the left and resumes after each match: the first two letters become "b"
    // and the single one left over stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("aXbXc", "X", "XX"), "aXXbXXc");  // the replacement is never searched again
}

// The engine reads and writes numbers by its own rules, whatever locale the
// C library runs in: a process whose locale writes "0,5" must still read and
// write "0.5" for a calculator whose separator is a full stop.
TEST(NumberTexts, IndependentOfTheProcessLocale)
{
    // A null name only asks for the current locale. The returned text may be overwritten by a
    // later setlocale call, hence the copy.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
        // A successful attempt stays in force even when its decimal point turns out not to be a
        // comma, so the search can end in a changed locale without a match.
        if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point == std::string(",")) {
            found = name;
            break;
        }
    }
    // GTEST_SKIP returns from the test, so the old locale has to be back before it.
    if (!found) std::setlocale(LC_ALL, saved.c_str());
    if (!found) GTEST_SKIP() << "no locale with a comma decimal separator is installed";

    TCal point;
    TCal comma(',');
    // Results are only stored here, and the checks wait until the old locale is back, so a failed
    // check is reported in the process's usual locale.
    const std::string halfPoint = point.Calculate("1/2+0.25");
    const std::string halfComma = comma.Calculate("1/2+0,25");
    long double v = 0;
    const bool read = ReadNumber("1.5", v);
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(halfPoint, "0.75") << found;
    EXPECT_EQ(halfComma, "0,75") << found;
    EXPECT_TRUE(read) << found;
    EXPECT_EQ(v, 1.5L) << found;
}

}  // namespace
}  // namespace tarvex
