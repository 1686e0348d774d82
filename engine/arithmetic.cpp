// The arithmetic operators: integer-first for + - *, extended floating point
// otherwise, every result written back as text.
#include <cmath>

#include "engine/calc.h"
#include "engine/fpenv.h"
#include "engine/numbers.h"

namespace tarvex {

std::string TCal::ArithFirst(const std::string& l, const std::string& r, char op)
{
    long double a, b;
    if (!ReadNum(l, a) || !ReadNum(r, b)) return Fail();
    int32_t x, y;
    if (ReadInteger(l, x) && ReadInteger(r, y)) {
        // 32-bit operands give an exact 64-bit result, never wrapping.
        const int64_t i = x, j = y;
        return FormatInteger(op == '+' ? i + j : op == '-' ? i - j : i * j);
    }
    FpWatch watch;
    long double v = op == '+' ? a + b : op == '-' ? a - b : a * b;
    FpWatch::Settle(v);
    if (FpWatch::Failed() || !std::isfinite(v)) return Fail();
    return FormatNum(v);
}

std::string TCal::OpAdd(const std::string& l, const std::string& r) { return ArithFirst(l, r, '+'); }
std::string TCal::OpSubtract(const std::string& l, const std::string& r) { return ArithFirst(l, r, '-'); }
std::string TCal::OpMultiply(const std::string& l, const std::string& r) { return ArithFirst(l, r, '*'); }

std::string TCal::OpDivide(const std::string& l, const std::string& r)
{
    long double a, b;
    if (!ReadNum(l, a) || !ReadNum(r, b)) return Fail();
    if (b == 0.0L) return Fail();
    FpWatch watch;
    long double v = a / b;
    FpWatch::Settle(v);
    if (FpWatch::Failed() || !std::isfinite(v)) return Fail();
    return FormatNum(v);
}

std::string TCal::OpIntDivide(const std::string& l, const std::string& r)
{
    int32_t a, b;
    if (!ReadInteger(l, a) || !ReadInteger(r, b)) return Fail();
    if (b == 0 || (a == INT32_MIN && b == -1)) return Fail();
    return FormatInteger(a / b);
}

std::string TCal::OpModulo(const std::string& l, const std::string& r)
{
    int32_t a, b;
    if (!ReadInteger(l, a) || !ReadInteger(r, b)) return Fail();
    if (b == 0 || (a == INT32_MIN && b == -1)) return Fail();
    return FormatInteger(a % b);
}

std::string TCal::OpPower(const std::string& l, const std::string& r)
{
    long double b, x;
    if (!ReadNum(l, b) || !ReadNum(r, x)) return Fail();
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
            if (std::isinf(result) || std::isinf(power)) return Fail();
        }
        if (x < 0.0L) {
            if (result == 0.0L) return Fail();
            result = 1.0L / result;
        }
        v = result;
    } else {
        if (b <= 0.0L) return Fail();  // logarithm of a negative number or of zero
        v = std::exp(x * std::log(b));
    }
    FpWatch::Settle(v);
    if (FpWatch::Failed() || !std::isfinite(v)) return Fail();
    return FormatNum(v);
}

}  // namespace tarvex
