// SPDX-License-Identifier: MIT
// The eleven functions. Where a routine stores a value as a double, storing
// beyond the double range is an overflow.
#include "engine/functions.h"

#include <cmath>
#include <new>
#include <string_view>

#include "engine/fpenv.h"
#include "engine/numbers.h"
#include "engine/reasons.h"

namespace tarvex {

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

enum class SingleFunction { Sin, Cos, Round, Sqr, Sqrt, Abs };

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

std::string SingleArg(Failures& f, char sep, FunctionArgs& a, SingleFunction fn)
{
    // Names as the keypad writes them, in the order of SingleFunction.
    static constexpr std::string_view kNames[] = {"Sin", "Cos", "Round", "Sqr", "Sqrt", "Abs"};
    if (a.size() != 1) return f.Fail({ReasonKind::TakesOneArgument, {std::string(kNames[static_cast<int>(fn)])}});
    long double v;
    if (!ReadNumber(a.front(), v, sep)) return f.Fail(reasons::NotANumber(a.front()));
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
        if (!(n >= -kTwoTo63 && n < kTwoTo63)) return f.Fail(ReasonKind::RoundBeyondRange);
        return FormatInteger(static_cast<int64_t>(n));
    }
    case SingleFunction::Sqr: r = v * v; break;
    case SingleFunction::Sqrt:
        if (v < 0.0L) return f.Fail(ReasonKind::RootOfNegative);
        r = std::sqrt(v);
        break;
    case SingleFunction::Abs: {
        double d;
        if (!StoreDouble(v, d)) return f.Fail(ReasonKind::AbsBeyondRange);
        // Zero takes the second branch and becomes a negative zero, printed "0".
        r = d > 0.0 ? d : -d;
        break;
    }
    }
    FpWatch::Settle(r);
    if (watch.Failed() || !std::isfinite(r)) return f.Fail(reasons::FromFlags(watch.Raised()));
    return FormatNumber(r, sep);
}

std::string MaxMin(Failures& f, char sep, FunctionArgs& a, bool wantMax)
{
    if (a.empty()) return f.Fail({ReasonKind::NeedsAnArgument, {wantMax ? "Max" : "Min"}});
    long double v;
    auto it = a.begin();
    if (!ReadNumber(*it, v, sep)) return f.Fail(reasons::NotANumber(*it));
    // The running result is kept as its text and read back for each
    // comparison, so it compares at the 15 digits it prints with.
    std::string current = FormatNumber(v, sep);
    for (++it; it != a.end(); ++it) {
        const std::string_view text = *it;
        long double next, cur;
        if (!ReadNumber(text, next, sep)) return f.Fail(reasons::NotANumber(text));
        if (!ReadNumber(current, cur, sep)) return f.Fail(reasons::NotANumber(current));
        if (wantMax ? next > cur : next < cur) current = FormatNumber(next, sep);
    }
    a.clear();  // the list is consumed
    return current;
}

// The double running sum of the list, read in place; false (the failure
// counted, with its reason) when a text is no number or the sum overflows.
// `fn` names the function in the reason for an empty list.
bool SumOf(Failures& f, char sep, const FunctionArgs& a, std::string_view fn, double& sum)
{
    if (a.empty()) {
        f.Fail({ReasonKind::NeedsAnArgument, {std::string(fn)}});
        return false;
    }
    // The running sum is rounded to a double after each addition, so a whole
    // sum within 15 digits prints without a separator.
    sum = 0.0;
    for (const std::string_view text : a) {
        long double v;
        if (!ReadNumber(text, v, sep)) {
            f.Fail(reasons::NotANumber(text));
            return false;
        }
        if (!StoreDouble(v + static_cast<long double>(sum), sum)) {
            f.Fail(ReasonKind::SumBeyondRange);
            return false;
        }
    }
    return true;
}

// The mean from the sum's text, divided in extended and stored as a double.
// Its overflow is the one failure that leaves the calculation as an exception.
double MeanOf(long double sum, std::size_t n)
{
    double mean;
    if (!StoreDouble(sum / static_cast<long double>(n), mean)) throw ArithmeticOverflow("mean beyond the double range");
    return mean;
}

// The sum, then the mean from the sum's text; false when the sum fails.
bool SumAndMean(Failures& f, char sep, const FunctionArgs& a, std::string_view fn, double& mean)
{
    double sum;
    if (!SumOf(f, sep, a, fn, sum)) return false;
    // The mean comes from the sum as written, at its 15 digits.
    long double written;
    if (!ReadNumber(FormatNumber(sum, sep), written, sep)) return false;
    mean = MeanOf(written, a.size());
    return true;
}

}  // namespace

std::string FnSin(Failures& f, char sep, FunctionArgs& a) { return SingleArg(f, sep, a, SingleFunction::Sin); }
std::string FnCos(Failures& f, char sep, FunctionArgs& a) { return SingleArg(f, sep, a, SingleFunction::Cos); }
std::string FnRound(Failures& f, char sep, FunctionArgs& a) { return SingleArg(f, sep, a, SingleFunction::Round); }
std::string FnSqr(Failures& f, char sep, FunctionArgs& a) { return SingleArg(f, sep, a, SingleFunction::Sqr); }
std::string FnSqrt(Failures& f, char sep, FunctionArgs& a) { return SingleArg(f, sep, a, SingleFunction::Sqrt); }
std::string FnAbs(Failures& f, char sep, FunctionArgs& a) { return SingleArg(f, sep, a, SingleFunction::Abs); }

std::string FnMax(Failures& f, char sep, FunctionArgs& a) { return MaxMin(f, sep, a, true); }
std::string FnMin(Failures& f, char sep, FunctionArgs& a) { return MaxMin(f, sep, a, false); }

std::string FnSum(Failures& f, char sep, FunctionArgs& a)
{
    double sum;
    if (!SumOf(f, sep, a, "Sum", sum)) return "Error";
    a.clear();  // the list is consumed
    return FormatNumber(sum, sep);
}

std::string FnAve(Failures& f, char sep, FunctionArgs& a)
{
    double mean;
    // The sum has given the reason; this counts the failure once more.
    if (!SumAndMean(f, sep, a, "Ave", mean)) return f.Fail();
    return FormatNumber(mean, sep);
}

std::string FnStd(Failures& f, char sep, FunctionArgs& a)
{
    double mean;
    if (!SumAndMean(f, sep, a, "Std", mean)) return f.Fail();
    double squares = 0.0;
    for (const std::string_view text : a) {
        long double v;
        if (!ReadNumber(text, v, sep)) return f.Fail(reasons::NotANumber(text));
        const long double d = v - static_cast<long double>(mean);
        if (!StoreDouble(d * d + static_cast<long double>(squares), squares))
            throw ArithmeticOverflow("sum of squares beyond the double range");
    }
    // The mean of finite squares is finite and not negative: its root
    // raises nothing that could fail.
    return FormatNumber(std::sqrt(static_cast<long double>(squares) / static_cast<long double>(a.size())), sep);
}

}  // namespace tarvex
