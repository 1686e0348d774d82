// SPDX-License-Identifier: MIT
// Number texts: reading and writing numbers exactly by the engine's rules.
#include "engine/numbers.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace tarvex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// strtold in the "C" locale, whatever locale the program runs in.
long double StrToLongDouble(const char* text)
{
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(text, nullptr, c_locale);
}

// Significant digits kept before the rest is folded into one sticky digit;
// well past the 20 that decide the last bit of the extended format.
constexpr std::size_t kKeptDigits = 40;

}  // namespace

bool ReadNumber(std::string_view s, long double& value, char sep)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // Plain digits of at most 19 (any such integer is below 2^64) are the
    // integer itself: exact in the 64-bit significand, as strtold gives it.
    {
        std::size_t j = i;
        uint64_t whole = 0;
        while (j < n && j - i < 20 && IsDigit(s[j])) whole = whole * 10 + static_cast<uint64_t>(s[j++] - '0');
        const std::size_t count = j - i;
        if (count > 0 && count <= 19) {
            std::size_t k = j;
            while (k < n && s[k] == ' ') ++k;
            if (k == n) {
                const long double v = static_cast<long double>(whole);
                value = negative ? -v : v;
                return true;
            }
        }
    }

    // The value is digits x 10^scale; digits holds no leading zeros.
    std::string digits;
    int64_t scale = 0;
    bool sticky = false;
    bool taken = false;
    auto take = [&](char c, bool fraction) {
        if (digits.empty() && c == '0') {
            if (fraction) --scale;
            return;
        }
        if (digits.size() < kKeptDigits) {
            digits.push_back(c);
            if (fraction) --scale;
        } else {
            if (!fraction) ++scale;
            sticky = sticky || c != '0';
        }
    };
    while (i < n && IsDigit(s[i])) {
        take(s[i++], false);
        taken = true;
    }
    // Where the separator is not a full stop, a full stop is a decimal point
    // too, so "1.5" reads the same everywhere; a number holds at most one.
    if (i < n && (s[i] == sep || s[i] == '.')) {
        ++i;
        taken = true;
        while (i < n && IsDigit(s[i])) take(s[i++], true);
    }
    if (!taken) return false;

    int64_t exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        // Digits are taken only while the exponent so far is below 500; a
        // further digit stays unread and makes the text fail below.
        while (i < n && IsDigit(s[i]) && exponent < 500) exponent = exponent * 10 + (s[i++] - '0');
        if (expNegative) exponent = -exponent;
    }
    while (i < n && s[i] == ' ') ++i;
    if (i != n) return false;

    long double v = 0.0L;
    if (!digits.empty()) {
        if (sticky) {
            digits.push_back('1');
            --scale;
        }
        const int64_t e = scale + exponent;
        const int64_t magnitude = static_cast<int64_t>(digits.size()) + e;  // decimal digits before the point
        if (magnitude > 4934) return false;                                 // beyond the extended range
        if (magnitude >= -4955) {
            std::string text = digits;
            text += 'e';
            text += std::to_string(e);
            v = StrToLongDouble(text.c_str());
            if (std::isinf(v)) return false;
        }
    }
    value = negative ? -v : v;
    return true;
}

bool ReadInteger(std::string_view s, int32_t& value)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    bool hex = false;
    if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    } else if (i < n && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        i += 1;
    }

    if (hex) {
        uint32_t acc = 0;
        const std::size_t first = i;
        for (; i < n; ++i) {
            const char c = s[i];
            int d;
            if (IsDigit(c)) d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else break;
            if (acc > 0x0FFFFFFFu) return false;  // the next digit would need more than 32 bits
            acc = acc * 16u + static_cast<uint32_t>(d);
        }
        if (i == first || i != n) return false;
        // A 32-bit two's-complement pattern, the sign applied afterwards.
        const uint32_t bits = negative ? 0u - acc : acc;
        value = static_cast<int32_t>(bits);
        return true;
    }

    int64_t acc = 0;
    const std::size_t first = i;
    for (; i < n && IsDigit(s[i]); ++i) {
        acc = acc * 10 + (s[i] - '0');
        if (acc > 2147483648LL) return false;
    }
    if (i == first || i != n) return false;
    if (negative) acc = -acc;
    if (acc > 2147483647LL) return false;
    value = static_cast<int32_t>(acc);
    return true;
}

std::string FormatNumber(long double value, char sep)
{
    // Zero of either sign, and denormals, print as "0".
    if (value == 0.0L || std::fabs(value) < LDBL_MIN) return "0";

    // Stage one: 18 significant digits, ties to even (printf rounds exactly,
    // in the current rounding mode, which the engine keeps at nearest).
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    std::string d;
    const char* p = buf;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (IsDigit(*p)) d.push_back(*p);
    int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    int E = exp10 + 1;  // value = 0.d1d2... x 10^E

    // Stage two: cut to 15 digits, rounding up in magnitude at a 16th digit of 5 or more.
    const bool up = d.size() > 15 && d[15] >= '5';
    d.resize(15);
    if (up) {
        int k = 14;
        while (k >= 0 && d[static_cast<std::size_t>(k)] == '9') d[static_cast<std::size_t>(k--)] = '0';
        if (k < 0) {
            d.insert(d.begin(), '1');
            d.pop_back();
            ++E;
        } else {
            ++d[static_cast<std::size_t>(k)];
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    const int ndig = static_cast<int>(d.size());

    std::string out;
    if (value < 0) out.push_back('-');
    if (E >= -3 && E <= 15) {
        if (E > 0) {
            if (ndig <= E) {
                out += d;
                out.append(static_cast<std::size_t>(E - ndig), '0');
            } else {
                out.append(d, 0, static_cast<std::size_t>(E));
                out.push_back(sep);
                out.append(d, static_cast<std::size_t>(E), std::string::npos);
            }
        } else {
            out.push_back('0');
            out.push_back(sep);
            out.append(static_cast<std::size_t>(-E), '0');
            out += d;
        }
    } else {
        out.push_back(d[0]);
        if (ndig > 1) {
            out.push_back(sep);
            out.append(d, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(E - 1);
    }
    return out;
}

std::string FormatInteger(int64_t value) { return std::to_string(value); }

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(pattern, from)) != std::string_view::npos; from = at + pattern.size()) {
        out.append(text, from, at - from);
        out.append(replacement);
    }
    out.append(text, from, std::string_view::npos);
    return out;
}

}  // namespace tarvex
