// SPDX-License-Identifier: MIT
// Watching the floating-point status of one routine's arithmetic.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#if defined(__x86_64__)
#include <fpu_control.h>
#endif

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

// Whatever the caller's environment, the calculation runs in its own (round
// to nearest, extended precision) and the caller's comes back whole: its
// control words and its flags, x87 and SSE apart.
struct CallerEnvironment {
    const char* name;
    int rounding;
    bool doublePrecision;  // x87 precision control at 53 bits
    bool x87Overflow;      // an x87 overflow flag left raised
    bool sseDivByZero;     // an SSE division-by-zero flag left raised
};

class CallerEnvironments : public testing::TestWithParam<CallerEnvironment> {};

#if defined(__x86_64__)
struct Snapshot {
    fpu_control_t cw;
    unsigned csr;
    unsigned short status;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take()
{
    Snapshot s{};
    _FPU_GETCW(s.cw);
    asm volatile("stmxcsr %0" : "=m"(s.csr));
    asm volatile("fnstsw %0" : "=am"(s.status));
    s.status &= 0x3F;
    return s;
}

volatile double gDoubleZero = 0.0;

TEST_P(CallerEnvironments, ComeBackWhole)
{
    const CallerEnvironment& e = GetParam();
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(e.rounding);
    fpu_control_t cw;
    _FPU_GETCW(cw);
    const fpu_control_t callerCw = e.doublePrecision ? static_cast<fpu_control_t>((cw & ~_FPU_EXTENDED) | _FPU_DOUBLE) : cw;
    _FPU_SETCW(callerCw);
    if (e.x87Overflow) Overflow();
    if (e.sseDivByZero) {
        volatile double d = 1.0 / gDoubleZero;
        (void)d;
    }
    const Snapshot before = Take();
    TCal cal;
    // 1/3 shows the rounding and the precision; 2^16384 fails by overflow.
    const std::string third = cal.Calculate("1/3+sqrt(2)");
    const std::string overflow = cal.Calculate("2^16384");
    const Snapshot after = Take();
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    _FPU_SETCW(cw);
    EXPECT_EQ(third, "1.74754689570643");
    EXPECT_EQ(overflow, "Error");
    EXPECT_EQ(after, before);
}
#else
TEST_P(CallerEnvironments, ComeBackWhole) { GTEST_SKIP() << "x86-64 control words only"; }
#endif

INSTANTIATE_TEST_SUITE_P(FpEnvironment, CallerEnvironments,
                         testing::Values(CallerEnvironment{"Plain", FE_TONEAREST, false, false, false},
                                         CallerEnvironment{"Upward", FE_UPWARD, false, false, false},
                                         CallerEnvironment{"TowardZeroDoublePrecision", FE_TOWARDZERO, true, false, false},
                                         CallerEnvironment{"SseFlagRaised", FE_DOWNWARD, false, false, true},
                                         CallerEnvironment{"X87FlagRaised", FE_TONEAREST, false, true, false},
                                         CallerEnvironment{"BothFlagsDoublePrecision", FE_UPWARD, true, true, true}),
                         [](const testing::TestParamInfo<CallerEnvironment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex
