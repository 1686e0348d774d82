// Rewriting the user's text for reduction, and spacing it for the step log.
#include "engine/calc.h"
#include "engine/numbers.h"

namespace tarvex {

bool TCal::IsNumber(const std::string& s) const
{
    long double v;
    return ReadNum(s, v);
}

std::string TCal::ApplyVars(const std::string& s) const
{
    std::string out = s;
    for (const auto& var : FVars) out = ReplaceAll(out, var->Name, FormatNum(var->Value));
    return out;
}

std::string TCal::Normalize(const std::string& s) const
{
    std::string t = ApplyVars(s);
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');

    std::string noBlanks;
    noBlanks.reserve(t.size());
    for (char c : t)
        if (c != ' ') noBlanks.push_back(c);

    // A one-character text is a number exactly when it is a digit or the
    // decimal separator alone.
    auto numberChar = [this](char c) { return (c >= '0' && c <= '9') || c == FSep; };
    auto operandEnd = [&](char c) { return c == ')' || numberChar(c); };

    // A minus right after an operand becomes the token "Subtract". The text
    // is rebuilt in one pass; the character right after an inserted word is
    // copied unexamined.
    std::string sub;
    sub.reserve(noBlanks.size() + noBlanks.size() / 4);
    for (std::size_t i = 0; i < noBlanks.size(); ++i) {
        const char c = noBlanks[i];
        if (i > 0 && c == '-' && operandEnd(sub.back())) {
            sub += "Subtract";
            if (i + 1 < noBlanks.size()) sub.push_back(noBlanks[++i]);
        } else {
            sub.push_back(c);
        }
    }

    std::size_t start = (!sub.empty() && sub[0] == '+') ? 1 : 0;

    // A plus that does not follow an operand is a sign and is dropped; the
    // character that moves into its place is copied unexamined.
    std::string out;
    out.reserve(sub.size());
    for (std::size_t j = start; j < sub.size(); ++j) {
        const char c = sub[j];
        if (j > start && c == '+' && !operandEnd(out.back())) {
            if (j + 1 < sub.size()) out.push_back(sub[++j]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string TCal::SpaceOps(std::string_view s) const
{
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    std::size_t i = 0;
    while (i < s.size()) {
        const TOp* hit = nullptr;
        for (int k : FByFirst[static_cast<unsigned char>(s[i])]) {
            const TOp& op = FOps[static_cast<std::size_t>(k)];
            if (op.Kind == 1 && s.compare(i, op.Name.size(), op.Name) == 0) {
                hit = &op;
                break;
            }
        }
        if (hit) {
            out.push_back(' ');
            out += hit->Name;
            out.push_back(' ');
            i += hit->Name.size();
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

}  // namespace tarvex
