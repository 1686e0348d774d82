// SPDX-License-Identifier: MIT
// The eleven functions. Where a routine stores a value as a double, storing
// beyond the double range is an overflow.
#include <cmath>

#include "engine/calc.h"
#include "engine/fpenv.h"
#include "engine/numbers.h"
#include "engine/reasons.h"

namespace tarvex {
namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Rounds an extended value to a double, as storing it in a double variable
// does; false beyond the double range. Rounding to nearest, a value beyond
// the range always becomes an infinity, so no flag needs watching (and the
// values stored here are never infinite or NaN to begin with).
bool StoreDouble(long double v, double& out)
{
    const double d = static_cast<double>(v);
    if (std::isinf(d)) return false;
    out = d;
    return true;
}

}  // namespace

std::string TCal::SingleArg(Args& a, SingleFunction fn)
{
    // Names as the keypad writes them, in the order of SingleFunction.
    static constexpr std::string_view kNames[] = {"Sin", "Cos", "Round", "Sqr", "Sqrt", "Abs"};
    if (a.size() != 1) return Fail({ReasonKind::TakesOneArgument, {std::string(kNames[static_cast<int>(fn)])}});
    long double v;
    if (!ReadNum(a[0], v)) return Fail(reasons::NotANumber(a[0]));
    FpWatch watch;
    long double r = 0.0L;
    switch (fn) {
    case SingleFunction::Sin:
    case SingleFunction::Cos:
        // Beyond 2^63 the argument cannot be reduced to one period.
        if (std::fabs(v) >= kTwoTo63) return "0";
        r = fn == SingleFunction::Sin ? std::sin(v) : std::cos(v);
        break;
    case SingleFunction::Round: {
        const long double n = std::nearbyint(v);  // ties to even in round-to-nearest
        if (!(n >= -kTwoTo63 && n < kTwoTo63)) return Fail(ReasonKind::RoundBeyondRange);
        return FormatInteger(static_cast<int64_t>(n));
    }
    case SingleFunction::Sqr: r = v * v; break;
    case SingleFunction::Sqrt:
        if (v < 0.0L) return Fail(ReasonKind::RootOfNegative);
        r = std::sqrt(v);
        break;
    case SingleFunction::Abs: {
        double d;
        if (!StoreDouble(v, d)) return Fail(ReasonKind::AbsBeyondRange);
        // Zero takes the second branch and becomes a negative zero, printed "0".
        r = d > 0.0 ? d : -d;
        break;
    }
    }
    FpWatch::Settle(r);
    if (watch.Failed() || !std::isfinite(r)) return Fail(reasons::FromFlags(watch.Raised()));
    return FormatNum(r);
}

std::string TCal::FnSin(Args& a) { return SingleArg(a, SingleFunction::Sin); }
std::string TCal::FnCos(Args& a) { return SingleArg(a, SingleFunction::Cos); }
std::string TCal::FnRound(Args& a) { return SingleArg(a, SingleFunction::Round); }
std::string TCal::FnSqr(Args& a) { return SingleArg(a, SingleFunction::Sqr); }
std::string TCal::FnSqrt(Args& a) { return SingleArg(a, SingleFunction::Sqrt); }
std::string TCal::FnAbs(Args& a) { return SingleArg(a, SingleFunction::Abs); }

std::string TCal::MaxMin(Args& a, bool wantMax)
{
    if (a.empty()) return Fail({ReasonKind::NeedsAnArgument, {wantMax ? "Max" : "Min"}});
    long double v;
    if (!ReadNum(a[0], v)) return Fail(reasons::NotANumber(a[0]));
    // The running result is kept as its text and read back for each
    // comparison, so it compares at the 15 digits it prints with.
    std::string current = FormatNum(v);
    for (std::size_t i = 1; i < a.size(); ++i) {
        long double next, cur;
        if (!ReadNum(a[i], next)) return Fail(reasons::NotANumber(a[i]));
        if (!ReadNum(current, cur)) return Fail(reasons::NotANumber(current));
        if (wantMax ? next > cur : next < cur) current = FormatNum(next);
    }
    a.clear();  // the list is consumed
    return current;
}

std::string TCal::FnMax(Args& a) { return MaxMin(a, true); }
std::string TCal::FnMin(Args& a) { return MaxMin(a, false); }

bool TCal::SumOf(const Args& a, std::string_view fn, double& sum)
{
    if (a.empty()) {
        Fail({ReasonKind::NeedsAnArgument, {std::string(fn)}});
        return false;
    }
    // The running sum is rounded to a double after each addition, so a whole
    // sum within 15 digits prints without a separator.
    sum = 0.0;
    for (const std::string& text : a) {
        long double v;
        if (!ReadNum(text, v)) {
            Fail(reasons::NotANumber(text));
            return false;
        }
        if (!StoreDouble(v + static_cast<long double>(sum), sum)) {
            Fail(ReasonKind::SumBeyondRange);
            return false;
        }
    }
    return true;
}

std::string TCal::FnSum(Args& a)
{
    double sum;
    if (!SumOf(a, "Sum", sum)) return "Error";
    a.clear();  // the list is consumed
    return FormatNum(sum);
}

namespace {

// The mean from the sum's text, divided in extended and stored as a double.
// Its overflow is the one failure that leaves the calculation as an exception.
double MeanOf(long double sum, std::size_t n)
{
    double mean;
    if (!StoreDouble(sum / static_cast<long double>(n), mean)) throw ArithmeticOverflow("mean beyond the double range");
    return mean;
}

}  // namespace

bool TCal::SumAndMean(const Args& a, std::string_view fn, double& mean)
{
    double sum;
    if (!SumOf(a, fn, sum)) return false;
    // The mean comes from the sum as written, at its 15 digits.
    long double written;
    if (!ReadNum(FormatNum(sum), written)) return false;
    mean = MeanOf(written, a.size());
    return true;
}

std::string TCal::FnAve(Args& a)
{
    double mean;
    // The sum has given the reason; this counts the failure once more.
    if (!SumAndMean(a, "Ave", mean)) return Fail();
    return FormatNum(mean);
}

std::string TCal::FnStd(Args& a)
{
    double mean;
    if (!SumAndMean(a, "Std", mean)) return Fail();
    double squares = 0.0;
    for (const std::string& text : a) {
        long double v;
        if (!ReadNum(text, v)) return Fail(reasons::NotANumber(text));
        const long double d = v - static_cast<long double>(mean);
        if (!StoreDouble(d * d + static_cast<long double>(squares), squares))
            throw ArithmeticOverflow("sum of squares beyond the double range");
    }
    FpWatch watch;
    long double r = std::sqrt(static_cast<long double>(squares) / static_cast<long double>(a.size()));
    FpWatch::Settle(r);
    return FormatNum(r);
}

}  // namespace tarvex
