// SPDX-License-Identifier: MIT
// The calculator object: what its operator table and constants make of an
// expression, and its life cycle.
#include <gtest/gtest.h>

#include <string>

#include "engine/calc.h"
#include "engine/text.h"

namespace tarvex {
namespace {

struct TableRow {
    const char* name;
    const char* expression;
    const char* result;
};

void PrintTo(const TableRow& row, std::ostream* os) { *os << '"' << row.expression << '"'; }

class OperatorTableTest : public ::testing::TestWithParam<TableRow> {};

TEST_P(OperatorTableTest, DecidesTheResult)
{
    const TableRow& row = GetParam();
    TCal cal;
    EXPECT_EQ(cal.Calculate(row.expression), row.result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperatorTableTest,
    ::testing::Values(
        // At each position the first matching name of the table wins: a
        // name that starts like a shorter one comes before it.
        TableRow{"SqrtIsNotSqrOfT", "sqrt(16)", "4"}, TableRow{"SqrStillMatches", "sqr(3)", "9"},
        TableRow{"NotEqualIsNotLess", "1<>2", "TRUE"}, TableRow{"LessEqualIsNotLess", "2<=2", "TRUE"},
        TableRow{"GreaterEqualIsNotGreater", "2>=3", "FALSE"},
        // Priorities, strongest first: functions, brackets, power, products,
        // sums, comparisons, "and", "or".
        TableRow{"FunctionBeforePower", "sqr(2)^2", "16"}, TableRow{"BracketsBeforePower", "(1+2)^2", "9"},
        TableRow{"PowerBeforeProduct", "2*3^2", "18"}, TableRow{"ProductBeforeSum", "1+2*3", "7"},
        TableRow{"SubtractionAsSum", "10-2-3", "5"}, TableRow{"SumBeforeComparison", "1+1=2", "TRUE"},
        TableRow{"ComparisonBeforeAnd", "1<2 and 2<3", "TRUE"},
        TableRow{"AndBeforeOr", "1=1 or 1=2 and 1=2", "TRUE"},
        // Whole-number division and remainder bind as products, left to right.
        TableRow{"IntegerDivisionAsProduct", "7\\2*2", "6"}, TableRow{"ModuloAsProduct", "7%4*2", "6"},
        TableRow{"ConstantPi", "PI", "3.1415926"}),
    [](const ::testing::TestParamInfo<TableRow>& info) { return std::string(info.param.name); });

TEST(TCal, FreshObject)
{
    TCal cal;
    EXPECT_TRUE(cal.Steps().empty());
    EXPECT_EQ(cal.Errors(), 0);
    EXPECT_EQ(cal.LastFailure().Kind, ReasonKind::None);
}

TEST(Constants, OnlyTheNameAsWrittenIsReplaced)
{
    ASSERT_EQ(Constants().size(), 1u);
    EXPECT_EQ(Constants()[0].Name, "PI");
    // Names are case-sensitive.
    EXPECT_EQ(ApplyConstants("PI+pi+Pi", '.'), "3.1415926+pi+Pi");
    EXPECT_EQ(ApplyConstants("PI", ','), "3,1415926");
    TCal cal;
    EXPECT_EQ(cal.Calculate("PI"), "3.1415926");
    EXPECT_EQ(cal.Calculate("2*pi"), "Error");
    EXPECT_EQ(cal.LastFailure().Kind, ReasonKind::NotANumber);
    EXPECT_EQ(cal.LastFailure().Args, std::vector<std::string>{"pi"});
}

TEST(TCal, EmptyExpressionLeavesLogAndCount)
{
    TCal cal;
    EXPECT_EQ(cal.Calculate("abc"), "Error");
    const auto before = cal.Steps();
    EXPECT_EQ(cal.Calculate(""), "");
    EXPECT_EQ(cal.Steps(), before);
    EXPECT_NE(cal.Errors(), 0);
    // A blank is no empty expression.
    EXPECT_EQ(cal.Calculate(" "), "Error");
    // The next calculation starts afresh.
    EXPECT_EQ(cal.Calculate("1+1"), "2");
    EXPECT_EQ(cal.Errors(), 0);
    EXPECT_EQ(cal.Steps().size(), 2u);
}

}  // namespace
}  // namespace tarvex
