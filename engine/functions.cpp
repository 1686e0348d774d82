// The eleven functions. Where a routine stores a value as a double, storing
// beyond the double range is an overflow.
#include <cmath>

#include "engine/calc.h"
#include "engine/fpenv.h"
#include "engine/numbers.h"

namespace tarvex {
namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Rounds an extended value to a double, as storing it in a double variable
// does; false beyond the double range.
bool StoreDouble(long double v, double& out)
{
    FpWatch watch;
    double d = static_cast<double>(v);
    FpWatch::Settle(d);
    if (std::isinf(d) || FpWatch::Failed()) return false;
    out = d;
    return true;
}

}  // namespace

std::string TCal::SingleArg(Args& a, SingleFunction fn)
{
    if (a.size() != 1) return Fail();
    long double v;
    if (!ReadNum(a[0], v)) return Fail();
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
        if (!(n >= -kTwoTo63 && n < kTwoTo63)) return Fail();
        return FormatInteger(static_cast<int64_t>(n));
    }
    case SingleFunction::Sqr:
        r = v * v;
        break;
    case SingleFunction::Sqrt:
        if (v < 0.0L) return Fail();
        r = std::sqrt(v);
        break;
    case SingleFunction::Abs: {
        double d;
        if (!StoreDouble(v, d)) return Fail();
        // Zero takes the second branch and becomes a negative zero, printed "0".
        r = d > 0.0 ? d : -d;
        break;
    }
    }
    FpWatch::Settle(r);
    if (FpWatch::Failed() || !std::isfinite(r)) return Fail();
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
    if (a.empty()) return Fail();
    long double v;
    if (!ReadNum(a[0], v)) return Fail();
    // The running result is kept as its text and read back for each
    // comparison, so it compares at the 15 digits it prints with.
    std::string current = FormatNum(v);
    for (std::size_t i = 1; i < a.size(); ++i) {
        long double next, cur;
        if (!ReadNum(a[i], next) || !ReadNum(current, cur)) return Fail();
        if (wantMax ? next > cur : next < cur) current = FormatNum(next);
    }
    a.clear();  // the list is consumed
    return current;
}

std::string TCal::FnMax(Args& a) { return MaxMin(a, true); }
std::string TCal::FnMin(Args& a) { return MaxMin(a, false); }

std::string TCal::FnSum(Args& a)
{
    if (a.empty()) return Fail();
    // The running sum is rounded to a double after each addition, so a whole
    // sum within 15 digits prints without a separator.
    double sum = 0.0;
    for (const std::string& text : a) {
        long double v;
        if (!ReadNum(text, v)) return Fail();
        if (!StoreDouble(v + static_cast<long double>(sum), sum)) return Fail();
    }
    a.clear();
    return FormatNum(sum);
}

namespace {

// The mean from the sum's text, divided in extended and stored as a double.
// Its overflow is the one failure that leaves the calculation as an exception.
double MeanOf(long double sum, std::size_t n)
{
    double mean;
    if (!StoreDouble(sum / static_cast<long double>(n), mean))
        throw ArithmeticOverflow("mean beyond the double range");
    return mean;
}

}  // namespace

bool TCal::SumAndMean(Args& a, double& mean)
{
    Args copy = a;
    const std::string sumText = FnSum(copy);
    long double sum;
    if (sumText == "Error" || !ReadNum(sumText, sum)) return false;
    mean = MeanOf(sum, a.size());
    return true;
}

std::string TCal::FnAve(Args& a)
{
    double mean;
    if (!SumAndMean(a, mean)) return Fail();
    return FormatNum(mean);
}

std::string TCal::FnStd(Args& a)
{
    double mean;
    if (!SumAndMean(a, mean)) return Fail();
    double squares = 0.0;
    for (const std::string& text : a) {
        long double v;
        if (!ReadNum(text, v)) return Fail();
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
