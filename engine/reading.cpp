// SPDX-License-Identifier: MIT
// One pass over the text, opening and closing the recorded parts as it
// meets them: no recursion, so a chain of a million operators reads as
// safely as a short one.
#include "engine/reading.h"

#include <algorithm>

namespace tarvex {
namespace {

bool IsSign(char c) { return c == '-' || c == '+'; }

// How a part was opened.
constexpr uint8_t kBare = 1;        // fills its place: no brackets of its own
constexpr uint8_t kWrapsLeft = 2;   // its left operand is signed and bracketed
constexpr uint8_t kWrapsRight = 4;  // its right operand is
constexpr uint8_t kSilent = 8;      // inside the left side a prefix drops: not shown

}  // namespace

void ReadingTree::Add(Kind kind, uint32_t from, uint32_t to, uint32_t at, uint32_t nameLength, std::string_view shown)
{
    if (from >= to) return;
    if (nameLength > UINT8_MAX) return;
    std::size_t k = 0;
    while (k < FShown.size() && FShown[k] != shown) ++k;
    if (k == FShown.size()) {
        if (k > UINT8_MAX) return;
        FShown.push_back(shown);
    }
    FParts.push_back({from, to, at, static_cast<uint8_t>(nameLength), kind, static_cast<uint8_t>(k), 0});
}

std::string ReadingTree::Render(std::string_view text, char argSeparator)
{
    // Outer parts before the parts they hold.
    FParts.resize(static_cast<std::size_t>(
        std::remove_if(FParts.begin(), FParts.end(), [&](const Part& p) { return p.to > text.size(); }) -
        FParts.begin()));
    std::sort(FParts.begin(), FParts.end(),
              [](const Part& a, const Part& b) { return a.from != b.from ? a.from < b.from : a.to > b.to; });
    auto isOperator = [](Kind k) { return k == Kind::Operator || k == Kind::Prefix; };
    // Up to here the text is the left side a prefix drops.
    uint32_t silentTo = 0;
    // The parts open at the current position, innermost last, by their index
    // into FParts: four bytes each, since a chain of n operators opens n
    // parts at once. How each was opened is kept in the part itself.
    GrowingArray<uint32_t> open;
    auto has = [&](uint32_t part, uint8_t flag) { return (FParts[part].opened & flag) != 0; };
    // Room for the longest reading at once: each character at most twice
    // (a separator and its blank), and each part at most eight more (two
    // pairs of brackets and the blanks around its name). Room reserved and
    // never filled is never touched, and growing would hold two copies of a
    // long reading at once.
    std::string out;
    out.reserve(2 * text.size() + 8 * FParts.size());
    std::size_t next = 0;
    const uint32_t size = static_cast<uint32_t>(text.size());
    uint32_t skipTo = 0;
    // Whether a part other than `self` starts at x: it brackets its own operand.
    auto partStartsAt = [&](uint32_t x) { return next < FParts.size() && FParts[next].from == x; };
    auto fills = [&](const Part& p) {
        if (open.empty()) return p.from == 0 && p.to == size;
        const uint32_t up = open.back();
        const Part& q = FParts[up];
        switch (q.kind) {
        case Kind::Brackets: return has(up, kBare) && p.from == q.from + 1 && p.to + 1 == q.to;
        case Kind::Function: {
            const bool startsArgument = p.from == q.from + q.nameLength + 1 || text[p.from - 1] == argSeparator;
            const bool endsArgument = p.to + 1 == q.to || text[p.to] == argSeparator;
            return startsArgument && endsArgument;
        }
        case Kind::Operator:
        case Kind::Prefix: return false;
        }
        return false;
    };

    for (uint32_t x = 0; x <= size; ++x) {
        while (!open.empty() && FParts[open.back()].to == x) {
            const uint32_t o = open.back();
            if (has(o, kSilent)) {
                // nothing of it was shown
            } else if (isOperator(FParts[o].kind)) {
                if (has(o, kWrapsRight)) out += ')';
                if (!has(o, kBare)) out += ')';
            } else if (FParts[o].kind == Kind::Function) {
                out += ')';
            }
            open.pop_back();
        }
        if (x == size) break;
        while (next < FParts.size() && FParts[next].from == x) {
            const uint32_t index = static_cast<uint32_t>(next++);
            Part& p = FParts[index];
            auto flags = static_cast<uint8_t>((fills(p) ? kBare : 0) | (x < silentTo ? kSilent : 0));
            if (flags & kSilent) {
                // within a dropped left side
            } else if (p.kind == Kind::Prefix) {
                if (!(flags & kBare)) out += '(';
                silentTo = std::max(silentTo, p.at);
            } else if (p.kind == Kind::Operator) {
                if (!(flags & kBare)) out += '(';
                if (p.from < p.at && IsSign(text[p.from]) && !partStartsAt(x)) {
                    out += '(';
                    flags |= kWrapsLeft;
                }
            } else if (p.kind == Kind::Function) {
                out.append(FShown[p.shown]);
                out += '(';
                skipTo = p.from + p.nameLength + 1;
            } else {
                skipTo = p.from + 1;
            }
            p.opened = flags;
            open.push_back(index);
        }
        if (x < skipTo || x < silentTo) continue;
        Part* p = open.empty() ? nullptr : &FParts[open.back()];
        if (p && isOperator(p->kind) && x == p->at) {
            if (p->opened & kWrapsLeft) out += ')';
            if (p->kind == Kind::Operator && p->from < p->at) out += ' ';
            out.append(FShown[p->shown]);
            out += ' ';
            skipTo = x + p->nameLength;
            if (skipTo < p->to && IsSign(text[skipTo]) && !partStartsAt(skipTo)) {
                out += '(';
                p->opened |= kWrapsRight;
            }
            continue;
        }
        if (p && !isOperator(p->kind) && x + 1 == p->to) continue;  // its closing bracket
        out += text[x];
        if (p && p->kind == Kind::Function && text[x] == argSeparator) out += ' ';
    }
    return out;
}

}  // namespace tarvex
