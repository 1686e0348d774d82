// SPDX-License-Identifier: MIT
// One pass over the text, opening and closing the recorded parts as it
// meets them: no recursion, so a chain of a million operators reads as
// safely as a short one.
#include "engine/reading.h"

#include <algorithm>

namespace tarvex {
namespace {

bool IsSign(char c) { return c == '-' || c == '+'; }

}  // namespace

void ReadingTree::Add(Kind kind, uint32_t from, uint32_t to, uint32_t at, uint32_t nameLength, std::string_view shown)
{
    if (from >= to) return;
    std::size_t k = 0;
    while (k < FShown.size() && FShown[k] != shown) ++k;
    if (k == FShown.size()) {
        if (k > UINT8_MAX) return;
        FShown.push_back(shown);
    }
    FParts.push_back({from, to, at, static_cast<uint16_t>(nameLength), kind, static_cast<uint8_t>(k)});
}

std::string ReadingTree::Render(std::string_view text, char argSeparator)
{
    // Outer parts before the parts they hold.
    FParts.resize(static_cast<std::size_t>(
        std::remove_if(FParts.begin(), FParts.end(), [&](const Part& p) { return p.to > text.size(); }) -
        FParts.begin()));
    std::sort(FParts.begin(), FParts.end(),
              [](const Part& a, const Part& b) { return a.from != b.from ? a.from < b.from : a.to > b.to; });
    struct Open {
        // Eight bytes, since a chain of n operators opens n parts at once.
        uint32_t part;      // index into FParts
        bool bare;          // fills its place: no brackets of its own
        bool wrapsLeft;     // its left operand is signed and bracketed
        bool wrapsRight;
        bool silent;        // inside the left side a prefix drops: not shown
    };
    static_assert(sizeof(Open) == 8);
    auto isOperator = [](Kind k) { return k == Kind::Operator || k == Kind::Prefix; };
    // Up to here the text is the left side a prefix drops.
    uint32_t silentTo = 0;
    GrowingArray<Open> open;
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    std::size_t next = 0;
    const uint32_t size = static_cast<uint32_t>(text.size());
    uint32_t skipTo = 0;
    // Whether a part other than `self` starts at x: it brackets its own operand.
    auto partStartsAt = [&](uint32_t x) { return next < FParts.size() && FParts[next].from == x; };
    auto fills = [&](const Part& p) {
        if (open.empty()) return p.from == 0 && p.to == size;
        const Open& up = open.back();
        const Part& q = FParts[up.part];
        switch (q.kind) {
        case Kind::Brackets: return up.bare && p.from == q.from + 1 && p.to + 1 == q.to;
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
        while (!open.empty() && FParts[open.back().part].to == x) {
            const Open& o = open.back();
            if (o.silent) {
                // nothing of it was shown
            } else if (isOperator(FParts[o.part].kind)) {
                if (o.wrapsRight) out += ')';
                if (!o.bare) out += ')';
            } else if (FParts[o.part].kind == Kind::Function) {
                out += ')';
            }
            open.pop_back();
        }
        if (x == size) break;
        while (next < FParts.size() && FParts[next].from == x) {
            const Part& p = FParts[next++];
            Open o{static_cast<uint32_t>(next - 1), fills(p), false, false, x < silentTo};
            if (o.silent) {
                // within a dropped left side
            } else if (p.kind == Kind::Prefix) {
                if (!o.bare) out += '(';
                silentTo = std::max(silentTo, p.at);
            } else if (p.kind == Kind::Operator) {
                if (!o.bare) out += '(';
                if (p.from < p.at && IsSign(text[p.from]) && !partStartsAt(x)) {
                    out += '(';
                    o.wrapsLeft = true;
                }
            } else if (p.kind == Kind::Function) {
                out.append(FShown[p.shown]);
                out += '(';
                skipTo = p.from + p.nameLength + 1;
            } else {
                skipTo = p.from + 1;
            }
            open.push_back(o);
        }
        if (x < skipTo || x < silentTo) continue;
        Open* top = open.empty() ? nullptr : &open.back();
        const Part* p = top ? &FParts[top->part] : nullptr;
        if (p && isOperator(p->kind) && x == p->at) {
            if (top->wrapsLeft) out += ')';
            if (p->kind == Kind::Operator && p->from < p->at) out += ' ';
            out.append(FShown[p->shown]);
            out += ' ';
            skipTo = x + p->nameLength;
            if (skipTo < p->to && IsSign(text[skipTo]) && !partStartsAt(skipTo)) {
                out += '(';
                top->wrapsRight = true;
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
