// SPDX-License-Identifier: MIT
// The arithmetic operators: integer-first for + - *, extended floating point
// otherwise, every result written back as text.
#include "engine/arithmetic.h"

#include <cmath>

#include "engine/fpenv.h"
#include "engine/numbers.h"
#include "engine/reasons.h"

namespace tarvex {
namespace {

// Why "\" or "%" (`op`) cannot read `text` as a 32-bit whole number.
Reason NotWhole(std::string_view text, char op, char sep)
{
    long double v;
    if (!ReadNumber(text, v, sep)) return reasons::NotANumber(text);
    std::string name(1, op);
    if (v != std::trunc(v)) return {ReasonKind::NeedsWholeNumbers, {std::move(name)}};
    if (v < -2147483648.0L || v > 2147483647.0L) return {ReasonKind::NeedsWholeRange, {std::move(name)}};
    // A whole value written with a separator or an exponent, such as 1.0 or 1e3.
    return {ReasonKind::NeedsPlainDigits, {std::move(name)}};
}

std::string ArithFirst(Failures& f, char sep, const std::string& l, const std::string& r, char op)
{
    // The common case first: two plain 32-bit integers, read once each.
    int64_t i, j;
    if (ReadPlainInteger(l, i) && ReadPlainInteger(r, j))
        return FormatInteger(op == '+' ? i + j : op == '-' ? i - j : i * j);
    long double a, b;
    if (!ReadNumber(l, a, sep)) return f.Fail(reasons::NotANumber(l));
    if (!ReadNumber(r, b, sep)) return f.Fail(reasons::NotANumber(r));
    int32_t x, y;
    if (ReadInteger(l, x) && ReadInteger(r, y)) {
        // 32-bit operands give an exact 64-bit result, never wrapping.
        const int64_t i = x, j = y;
        return FormatInteger(op == '+' ? i + j : op == '-' ? i - j : i * j);
    }
    FpWatch watch;
    long double v = op == '+' ? a + b : op == '-' ? a - b : a * b;
    FpWatch::Settle(v);
    if (watch.Failed() || !std::isfinite(v)) return f.Fail(reasons::FromFlags(watch.Raised()));
    return FormatNumber(v, sep);
}

// "\" or "%" (op) on two 32-bit whole numbers.
std::string IntDivision(Failures& f, char sep, const std::string& l, const std::string& r, char op)
{
    int32_t a, b;
    if (!ReadInteger(l, a)) return f.Fail(NotWhole(l, op, sep));
    if (!ReadInteger(r, b)) return f.Fail(NotWhole(r, op, sep));
    if (b == 0) return f.Fail(ReasonKind::DivisionByZero);
    // The one quotient of 32-bit numbers that does not fit in 32 bits.
    if (a == INT32_MIN && b == -1) return f.Fail(ReasonKind::WholeQuotientBeyondRange);
    return FormatInteger(op == '\\' ? a / b : a % b);
}

}  // namespace

// The texts it accepts are those that both the number reader and the 32-bit
// integer reader accept, with the integer reader's value.
bool ReadPlainInteger(std::string_view s, int64_t& value)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t first = i;
    int64_t acc = 0;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
        acc = acc * 10 + (s[i] - '0');
        if (acc > 2147483648LL) return false;
    }
    // Blanks after the digits make a number, but no 32-bit integer.
    if (i == first || i != n) return false;
    if (negative) acc = -acc;
    if (acc > 2147483647LL) return false;
    value = acc;
    return true;
}

bool TakesPlainIntegers(OperatorRoutine routine)
{
    return routine == &OpAdd || routine == &OpSubtract || routine == &OpMultiply;
}

bool PlainIntegerResult(OperatorRoutine routine, int64_t a, int64_t b, int64_t& value)
{
    if (routine == &OpAdd) value = a + b;
    else if (routine == &OpSubtract) value = a - b;
    else if (routine == &OpMultiply) value = a * b;
    else return false;
    return true;
}

std::string OpAdd(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return ArithFirst(f, sep, l, r, '+');
}
std::string OpSubtract(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return ArithFirst(f, sep, l, r, '-');
}
std::string OpMultiply(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return ArithFirst(f, sep, l, r, '*');
}

std::string OpDivide(Failures& f, char sep, const std::string& l, const std::string& r)
{
    long double a, b;
    if (!ReadNumber(l, a, sep)) return f.Fail(reasons::NotANumber(l));
    if (!ReadNumber(r, b, sep)) return f.Fail(reasons::NotANumber(r));
    if (b == 0.0L) return f.Fail(ReasonKind::DivisionByZero);
    FpWatch watch;
    long double v = a / b;
    FpWatch::Settle(v);
    if (watch.Failed() || !std::isfinite(v)) return f.Fail(reasons::FromFlags(watch.Raised()));
    return FormatNumber(v, sep);
}

std::string OpIntDivide(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return IntDivision(f, sep, l, r, '\\');
}
std::string OpModulo(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return IntDivision(f, sep, l, r, '%');
}

std::string OpPower(Failures& f, char sep, const std::string& l, const std::string& r)
{
    long double b, x;
    if (!ReadNumber(l, b, sep)) return f.Fail(reasons::NotANumber(l));
    if (!ReadNumber(r, x, sep)) return f.Fail(reasons::NotANumber(r));
    if (x == 0.0L) return "1";
    if (b == 0.0L && x > 0.0L) return "0";

    FpWatch watch;
    long double v;
    if (x == std::trunc(x) && std::fabs(x) <= 2147483647.0L) {
        // Repeated squaring of the positive power; a negative exponent takes
        // the reciprocal afterwards, so its positive power must not overflow.
        auto e = static_cast<uint32_t>(std::fabs(x));
        long double result = 1.0L, power = b;
        while (e != 0) {
            if (e & 1u) result *= power;
            e >>= 1;
            if (e != 0) power *= power;
            FpWatch::Settle(result);
            if (std::isinf(result) || std::isinf(power)) return f.Fail(ReasonKind::BeyondRange);
        }
        if (x < 0.0L) {
            // A zero base, or a positive power too small to tell from zero.
            if (result == 0.0L) return f.Fail(b == 0.0L ? ReasonKind::DivisionByZero : ReasonKind::BeyondRange);
            result = 1.0L / result;
        }
        v = result;
    } else {
        // Any other exponent goes through the logarithm of the base.
        if (b < 0.0L) return f.Fail(ReasonKind::LogOfNegative);
        if (b == 0.0L) return f.Fail(ReasonKind::LogOfZero);
        v = std::exp(x * std::log(b));
    }
    FpWatch::Settle(v);
    if (watch.Failed() || !std::isfinite(v)) return f.Fail(reasons::FromFlags(watch.Raised()));
    return FormatNumber(v, sep);
}

}  // namespace tarvex
