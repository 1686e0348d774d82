// SPDX-License-Identifier: MIT
// Rewriting the user's text for reduction.
#include "engine/text.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/numbers.h"
#include "engine/op.h"

namespace tarvex {

const std::vector<TVar>& Constants()
{
    static const std::vector<TVar> constants = {{"PI", 3.1415926}};
    return constants;
}

std::string ApplyConstants(const std::string& s, char sep)
{
    std::string out = s;
    for (const auto& var : Constants()) out = ReplaceAll(out, var.Name, FormatNumber(var.Value, sep));
    return out;
}

namespace {

// Whether `c` can end an operand: a minus after it subtracts, a plus after
// it adds.
bool EndsOperand(char c, char sep) { return c == ')' || (c >= '0' && c <= '9') || c == sep || c == '.'; }

// The token a subtraction becomes takes the minus's place, and no
// normalized text holds it otherwise: every letter there is lowered.
static_assert(kSubtractSpelled.size() == 1 && kSubtractSpelled[0] >= 'A' && kSubtractSpelled[0] <= 'Z');

}  // namespace

bool NormalizeInPlace(std::string& s, char sep)
{
    for (const auto& var : Constants())
        if (!var.Name.empty() && s.find(var.Name) != std::string::npos) return false;
    char before = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (c == ' ' || (c >= 'A' && c <= 'Z')) return false;
        if (c == '+' && (k == 0 || !EndsOperand(before, sep))) return false;
        before = c;
    }
    before = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (c == '-' && k != 0 && EndsOperand(before, sep)) s[k] = kSubtractSpelled[0];
        before = c;
    }
    return true;
}

void RestoreTyped(std::string& s) { std::replace(s.begin(), s.end(), kSubtractSpelled[0], '-'); }

std::string Normalize(const std::string& s, char sep, OriginRuns* origins)
{
    using Origin = OriginRuns::Origin;
    // The constants first, each replaced everywhere in turn. A text without
    // them is read where it is, and its characters stand for themselves.
    std::string_view t = s;
    std::string replaced;
    OriginRuns replacedFrom;
    bool anyReplaced = false;
    for (const auto& var : Constants()) {
        const std::string& name = var.Name;
        if (name.empty() || t.find(name) == std::string_view::npos) continue;
        const std::string value = FormatNumber(var.Value, sep);
        std::string out;
        OriginRuns to;
        if (origins && !anyReplaced) replacedFrom = OriginRuns::Identity(static_cast<uint32_t>(t.size()));
        OriginRuns::Cursor from(replacedFrom);
        auto copy = [&](std::size_t a, std::size_t b) {
            out.append(t, a, b - a);
            if (origins)
                for (std::size_t k = a; k < b; ++k) to.Append(from[static_cast<uint32_t>(k)]);
        };
        std::size_t rest = 0;
        for (std::size_t at; (at = t.find(name, rest)) != std::string_view::npos; rest = at + name.size()) {
            copy(rest, at);
            out += value;
            if (origins) {
                const Origin stretch{from[static_cast<uint32_t>(at)].first,
                                     from[static_cast<uint32_t>(at + name.size() - 1)].second};
                for (std::size_t k = 0; k < value.size(); ++k) to.Append(stretch);
            }
        }
        copy(rest, t.size());
        replaced = std::move(out);
        replacedFrom = std::move(to);
        t = replaced;
        anyReplaced = true;
    }
    std::optional<OriginRuns::Cursor> replacedOrigin;
    if (anyReplaced && origins) replacedOrigin.emplace(replacedFrom);
    auto originOf = [&](std::size_t k) {
        return replacedOrigin ? (*replacedOrigin)[static_cast<uint32_t>(k)]
                              : Origin{static_cast<uint32_t>(k), static_cast<uint32_t>(k + 1)};
    };

    // Blanks go and letters are lowered; a minus right after an operand
    // becomes the token of a subtraction; a plus that does not follow an operand
    // is a sign and is dropped. The three rewrites run in one pass into a
    // buffer sized for the result, each handing its characters to the next.
    // A one-character text is a number exactly when it is a digit or a
    // decimal point alone: the separator, or a full stop, which reads as one
    // under every separator.
    auto operandEnd = [sep](char c) { return EndsOperand(c, sep); };
    auto lowered = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    auto subtracts = [&](char c, char before, bool first) { return !first && c == '-' && operandEnd(before); };

    std::size_t kept = 0, minuses = 0;
    char before = 0;
    for (char c : t) {
        if (c == ' ') continue;
        c = lowered(c);
        minuses += subtracts(c, before, kept == 0);
        before = c;
        ++kept;
    }
    std::string out(kept + (kSubtractSpelled.size() - 1) * minuses, '\0');
    char* const outStart = out.data();
    char* w = outStart;

    // The plus rewrite: a plus at the very start is dropped once; after a
    // dropped plus, the character that moves into its place is copied
    // unexamined.
    std::size_t fed = 0;
    std::size_t start = 0;
    bool unexamined = false;
    auto keep = [&](char c, Origin origin) {
        const std::size_t j = fed++;
        if (j == 0 && c == '+') {
            start = 1;
            return;
        }
        if (j > start && !unexamined && c == '+' && !operandEnd(w[-1])) {
            unexamined = true;
            return;
        }
        unexamined = false;
        *w++ = c;
        if (origins) origins->Append(origin);
    };

    // The minus rewrite; the character right after an inserted token is
    // copied unexamined, which leaves it as it is: it follows a minus, which
    // ends no operand.
    std::size_t lowerIndex = 0;
    before = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] == ' ') continue;
        const char c = lowered(t[k]);
        const Origin origin = origins ? originOf(k) : Origin{};
        if (subtracts(c, before, lowerIndex == 0)) {
            for (char letter : kSubtractSpelled) keep(letter, origin);
        } else {
            keep(c, origin);
        }
        before = c;
        ++lowerIndex;
    }
    out.resize(static_cast<std::size_t>(w - outStart));
    return out;
}

}  // namespace tarvex
