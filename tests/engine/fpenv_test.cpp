// Watching the floating-point status of one routine's arithmetic.
#include <gtest/gtest.h>

#include <cfloat>

#include "engine/calc.h"
#include "engine/fpenv.h"

namespace tarvex {
namespace {

// Runtime operands, so that nothing is folded at compile time.
volatile long double gLargest = LDBL_MAX;
volatile long double gZero = 0.0L;

void Overflow()
{
    long double v = gLargest * 2;
    FpWatch::Settle(v);
}

TEST(FpWatch, NestedWatchKeepsTheEnclosingFailure)
{
    FpEnvironment env;
    FpWatch outer;
    Overflow();
    ASSERT_TRUE(outer.Failed());
    {
        FpWatch inner;
        EXPECT_FALSE(inner.Failed());  // it sees only its own arithmetic
    }
    EXPECT_TRUE(outer.Failed());
    EXPECT_EQ(outer.Raised() & FE_OVERFLOW, FE_OVERFLOW);
}

TEST(FpWatch, InnerFailureReachesTheEnclosingWatch)
{
    FpEnvironment env;
    FpWatch outer;
    {
        FpWatch inner;
        Overflow();
        EXPECT_TRUE(inner.Failed());
    }
    EXPECT_TRUE(outer.Failed());
}

TEST(FpWatch, FailureBeforeTheWatchIsNotItsOwn)
{
    FpEnvironment env;
    Overflow();
    FpWatch watch;
    EXPECT_FALSE(watch.Failed());
}

TEST(FpWatch, RaisedTellsTheConditionsApart)
{
    FpEnvironment env;
    {
        FpWatch watch;
        long double v = 1.0L / gZero;
        FpWatch::Settle(v);
        EXPECT_EQ(watch.Raised(), FE_DIVBYZERO);
    }
    {
        FpWatch watch;
        long double v = gZero / gZero;
        FpWatch::Settle(v);
        EXPECT_EQ(watch.Raised(), FE_INVALID);
    }
    {
        FpWatch watch;
        long double v = gLargest / 3.0L;  // inexact only
        FpWatch::Settle(v);
        EXPECT_EQ(watch.Raised(), 0);
    }
}

// Flags the caller left raised neither fail a calculation nor get lost.
TEST(FpEnvironment, CallersFlagsStayTheCallers)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    Overflow();
    ASSERT_TRUE(std::fetestexcept(FE_OVERFLOW));
    TCal cal;
    EXPECT_EQ(cal.Calculate("1.5+1"), "2.5");
    EXPECT_EQ(cal.Calculate("sum(1.5,1)"), "2.5");
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace tarvex
