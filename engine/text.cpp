// SPDX-License-Identifier: MIT
// Rewriting the user's text for reduction, and spacing it for the step log.
#include <cstring>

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
    // Each step writes straight into a buffer sized for its longest result.
    const std::string t = ApplyVars(s);
    std::string lower(t.size(), '\0');
    char* w = lower.data();
    std::size_t minus = 0;
    for (char c : t) {
        if (c == ' ') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        minus += c == '-';
        *w++ = c;
    }
    const std::size_t n = static_cast<std::size_t>(w - lower.data());

    // A one-character text is a number exactly when it is a digit or a
    // decimal point alone: the separator, or a full stop, which reads as one
    // under every separator.
    const char sep = FSep;
    auto operandEnd = [sep](char c) { return c == ')' || (c >= '0' && c <= '9') || c == sep || c == '.'; };

    // A minus right after an operand becomes the token "Subtract"; the
    // character right after an inserted word is copied unexamined.
    std::string sub(n + 7 * minus, '\0');
    char* const subStart = sub.data();
    w = subStart;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = lower[i];
        if (i > 0 && c == '-' && operandEnd(w[-1])) {
            std::memcpy(w, "Subtract", 8);
            w += 8;
            if (i + 1 < n) *w++ = lower[++i];
        } else {
            *w++ = c;
        }
    }
    const std::size_t m = static_cast<std::size_t>(w - subStart);

    // A plus that does not follow an operand is a sign and is dropped; the
    // character that moves into its place is copied unexamined. A plus at
    // the very start is dropped once.
    const std::size_t start = (m > 0 && sub[0] == '+') ? 1 : 0;
    std::string out(m - start, '\0');
    char* const outStart = out.data();
    w = outStart;
    for (std::size_t j = start; j < m; ++j) {
        const char c = sub[j];
        if (j > start && c == '+' && !operandEnd(w[-1])) {
            if (j + 1 < m) *w++ = sub[++j];
        } else {
            *w++ = c;
        }
    }
    out.resize(static_cast<std::size_t>(w - outStart));
    return out;
}

std::string TCal::Normalize(const std::string& s, std::vector<std::pair<uint32_t, uint32_t>>* origins) const
{
    if (!origins) return Normalize(s);
    // Each step rebuilds the text, and each kept or inserted character
    // carries the stretch of the input it stands for.
    using Origin = std::pair<uint32_t, uint32_t>;
    std::vector<Origin> from, to;

    std::string t = s;
    for (uint32_t i = 0; i < s.size(); ++i) from.emplace_back(i, i + 1);
    // The same replacement as ApplyVars, one constant after another.
    for (const auto& var : FVars) {
        if (var->Name.empty()) continue;
        const std::string value = FormatNum(var->Value);
        std::string out;
        std::size_t rest = 0;
        for (std::size_t at; (at = t.find(var->Name, rest)) != std::string::npos; rest = at + var->Name.size()) {
            out.append(t, rest, at - rest);
            to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(rest),
                      from.begin() + static_cast<std::ptrdiff_t>(at));
            out += value;
            to.insert(to.end(), value.size(), Origin{from[at].first, from[at + var->Name.size() - 1].second});
        }
        out.append(t, rest, std::string::npos);
        to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(rest), from.end());
        t = std::move(out);
        from.swap(to);
        to.clear();
    }
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');

    std::string noBlanks;
    noBlanks.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ' ') continue;
        noBlanks.push_back(t[i]);
        to.push_back(from[i]);
    }
    from.swap(to);
    to.clear();

    // A one-character text is a number exactly when it is a digit or a
    // decimal point alone (the separator or a full stop).
    auto numberChar = [this](char c) { return (c >= '0' && c <= '9') || c == FSep || c == '.'; };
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
            to.insert(to.end(), 8, from[i]);
            if (i + 1 < noBlanks.size()) {
                sub.push_back(noBlanks[++i]);
                to.push_back(from[i]);
            }
        } else {
            sub.push_back(c);
            to.push_back(from[i]);
        }
    }
    from.swap(to);
    to.clear();

    std::size_t start = (!sub.empty() && sub[0] == '+') ? 1 : 0;

    // A plus that does not follow an operand is a sign and is dropped; the
    // character that moves into its place is copied unexamined.
    std::string out;
    out.reserve(sub.size());
    for (std::size_t j = start; j < sub.size(); ++j) {
        const char c = sub[j];
        if (j > start && c == '+' && !operandEnd(out.back())) {
            if (j + 1 < sub.size()) {
                out.push_back(sub[++j]);
                to.push_back(from[j]);
            }
        } else {
            out.push_back(c);
            to.push_back(from[j]);
        }
    }
    *origins = std::move(to);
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
