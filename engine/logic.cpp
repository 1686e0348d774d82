// Logical operators, which read truth words or numbers, and comparisons,
// which read numbers only.
#include "engine/calc.h"

namespace tarvex {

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
    if (!ReadTruth(l, a) || !ReadTruth(r, b)) return Fail();
    return a && b ? "TRUE" : "FALSE";
}

std::string TCal::OpOr(const std::string& l, const std::string& r)
{
    bool a, b;
    if (!ReadTruth(l, a) || !ReadTruth(r, b)) return Fail();
    return a || b ? "TRUE" : "FALSE";
}

std::string TCal::OpNot(const std::string& r)
{
    bool a;
    if (!ReadTruth(r, a)) return Fail();
    return a ? "FALSE" : "TRUE";
}

std::string TCal::Compare(const std::string& l, const std::string& r, int how)
{
    long double a, b;
    if (!ReadNum(l, a) || !ReadNum(r, b)) return Fail();
    bool t = false;
    switch (how) {
    case 0: t = a < b; break;
    case 1: t = a <= b; break;
    case 2: t = a > b; break;
    case 3: t = a >= b; break;
    case 4: t = a == b; break;
    default: t = a != b; break;
    }
    return t ? "TRUE" : "FALSE";
}

std::string TCal::OpLess(const std::string& l, const std::string& r) { return Compare(l, r, 0); }
std::string TCal::OpLessEqual(const std::string& l, const std::string& r) { return Compare(l, r, 1); }
std::string TCal::OpGreater(const std::string& l, const std::string& r) { return Compare(l, r, 2); }
std::string TCal::OpGreaterEqual(const std::string& l, const std::string& r) { return Compare(l, r, 3); }
std::string TCal::OpEqual(const std::string& l, const std::string& r) { return Compare(l, r, 4); }
std::string TCal::OpNotEqual(const std::string& l, const std::string& r) { return Compare(l, r, 5); }

}  // namespace tarvex
