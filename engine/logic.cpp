// Logical operators, which read truth words or numbers, and comparisons,
// which read numbers only.
#include "engine/calc.h"
#include "engine/reasons.h"

namespace tarvex {

// Turns operand texts into truth values or numbers and answers with "TRUE", "FALSE" or the result
// of Fail. The logical operators go through ReadTruth, which tries the truth words in either case
// before ReadNum, so any nonzero number, such as 0.5, counts as true. The comparisons share
// Compare, which calls ReadNum directly. When ReadTruth returns false, its output is left unset
// and must not be used.
bool TCal::ReadTruth(const std::string& s, bool& value) const
{
    std::string lower = s;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower == "true") {
        value = true;
        return true;
    }
    if (lower == "false") {
        value = false;
        return true;
    }
    long double v;
    if (!ReadNum(s, v)) return false;
    value = v != 0.0L;
    return true;
}

std::string TCal::OpAnd(const std::string& l, const std::string& r)
{
    bool a, b;
    if (!ReadTruth(l, a)) return Fail(reasons::NotANumberOrTruth(l));
    // The right side is read even when the left is false, so a false left side does not hide an
    // unreadable right one. If both are unreadable, the reason names the left.
    if (!ReadTruth(r, b)) return Fail(reasons::NotANumberOrTruth(r));
    return a && b ? "TRUE" : "FALSE";
}

std::string TCal::OpOr(const std::string& l, const std::string& r)
{
    bool a, b;
    if (!ReadTruth(l, a)) return Fail(reasons::NotANumberOrTruth(l));
    if (!ReadTruth(r, b)) return Fail(reasons::NotANumberOrTruth(r));
    return a || b ? "TRUE" : "FALSE";
}

std::string TCal::OpNot(const std::string& r)
{
    bool a;
    if (!ReadTruth(r, a)) return Fail(reasons::NotANumberOrTruth(r));
    return a ? "FALSE" : "TRUE";
}

// There is no integer path: both sides are compared as extended values.
std::string TCal::Compare(const std::string& l, const std::string& r, Comparison how)
{
    // Both operands must be read before the switch, since a failed read leaves nothing valid to
    // compare.
    long double a, b;
    if (!ReadNum(l, a)) return Fail(reasons::NotANumber(l));
    if (!ReadNum(r, b)) return Fail(reasons::NotANumber(r));
    bool t = false;
    switch (how) {
    case Comparison::Less: t = a < b; break;
    case Comparison::LessEqual: t = a <= b; break;
    case Comparison::Greater: t = a > b; break;
    case Comparison::GreaterEqual: t = a >= b; break;
    // Equality is exact, with no tolerance: two texts are equal only if they read to the same
    // extended value, so 1.0 equals 1.
    case Comparison::Equal: t = a == b; break;
    case Comparison::NotEqual: t = a != b; break;
    }
    return t ? "TRUE" : "FALSE";
}

std::string TCal::OpLess(const std::string& l, const std::string& r) { return Compare(l, r, Comparison::Less); }
std::string TCal::OpLessEqual(const std::string& l, const std::string& r)
{
    return Compare(l, r, Comparison::LessEqual);
}
std::string TCal::OpGreater(const std::string& l, const std::string& r) { return Compare(l, r, Comparison::Greater); }
std::string TCal::OpGreaterEqual(const std::string& l, const std::string& r)
{
    return Compare(l, r, Comparison::GreaterEqual);
}
std::string TCal::OpEqual(const std::string& l, const std::string& r) { return Compare(l, r, Comparison::Equal); }
std::string TCal::OpNotEqual(const std::string& l, const std::string& r) { return Compare(l, r, Comparison::NotEqual); }

}  // namespace tarvex
