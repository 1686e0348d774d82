// SPDX-License-Identifier: MIT
// Logical operators, which read truth words or numbers, and comparisons,
// which read numbers only.
#include "engine/logic.h"

#include "engine/numbers.h"
#include "engine/reasons.h"

namespace tarvex {
namespace {

// Evaluates operators whose result is a truth word, starting from operand texts. The comparison
// operators only choose a Comparison value and share Compare, while the logical ones read their
// operands through ReadTruth. Operands are read left before right, and the first unreadable one
// ends the operation through Fail with a reason built from its text. Results are words that
// ReadTruth accepts again, so one logical operator can take another's result.
enum class Comparison { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

// There is no integer path: both sides are compared as extended values.
std::string Compare(Failures& f, char sep, const std::string& l, const std::string& r, Comparison how)
{
    // Both stay unset until ReadNumber succeeds, so each failure must return before the switch. A
    // truth word is no number here: "TRUE" compared with "1" fails on the left operand.
    long double a, b;
    if (!ReadNumber(l, a, sep)) return f.Fail(reasons::NotANumber(l));
    if (!ReadNumber(r, b, sep)) return f.Fail(reasons::NotANumber(r));
    bool t = false;
    switch (how) {
    case Comparison::Less: t = a < b; break;
    case Comparison::LessEqual: t = a <= b; break;
    case Comparison::Greater: t = a > b; break;
    case Comparison::GreaterEqual: t = a >= b; break;
    // Exact, with no tolerance: "0.10" equals "0.1" because both read to the same value.
    case Comparison::Equal: t = a == b; break;
    case Comparison::NotEqual: t = a != b; break;
    }
    return t ? "TRUE" : "FALSE";
}

}  // namespace

bool ReadTruth(const std::string& s, bool& value, char sep)
{
    std::string lower = s;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // The whole text must match, so " true" with its leading space goes on to ReadNumber and
    // fails, though " 1" passes.
    if (lower == "true") {
        value = true;
        return true;
    }
    if (lower == "false") {
        value = false;
        return true;
    }
    long double v;
    if (!ReadNumber(s, v, sep)) return false;
    // Negative zero equals zero, so "-0" is false and "-2" is true. On failure above, `value` is
    // left untouched.
    value = v != 0.0L;
    return true;
}

std::string OpAnd(Failures& f, char sep, const std::string& l, const std::string& r)
{
    bool a, b;
    // Both operands are read before they are combined: "FALSE" with an unreadable right side fails
    // instead of giving "FALSE".
    if (!ReadTruth(l, a, sep)) return f.Fail(reasons::NotANumberOrTruth(l));
    if (!ReadTruth(r, b, sep)) return f.Fail(reasons::NotANumberOrTruth(r));
    return a && b ? "TRUE" : "FALSE";
}

std::string OpOr(Failures& f, char sep, const std::string& l, const std::string& r)
{
    bool a, b;
    if (!ReadTruth(l, a, sep)) return f.Fail(reasons::NotANumberOrTruth(l));
    if (!ReadTruth(r, b, sep)) return f.Fail(reasons::NotANumberOrTruth(r));
    return a || b ? "TRUE" : "FALSE";
}

std::string OpNot(Failures& f, char sep, const std::string& r)
{
    bool a;
    if (!ReadTruth(r, a, sep)) return f.Fail(reasons::NotANumberOrTruth(r));
    return a ? "FALSE" : "TRUE";
}

std::string OpNotRight(Failures& f, char sep, const std::string&, const std::string& r) { return OpNot(f, sep, r); }

std::string OpLess(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return Compare(f, sep, l, r, Comparison::Less);
}
std::string OpLessEqual(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return Compare(f, sep, l, r, Comparison::LessEqual);
}
std::string OpGreater(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return Compare(f, sep, l, r, Comparison::Greater);
}
std::string OpGreaterEqual(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return Compare(f, sep, l, r, Comparison::GreaterEqual);
}
std::string OpEqual(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return Compare(f, sep, l, r, Comparison::Equal);
}
std::string OpNotEqual(Failures& f, char sep, const std::string& l, const std::string& r)
{
    return Compare(f, sep, l, r, Comparison::NotEqual);
}

}  // namespace tarvex
