// SPDX-License-Identifier: MIT
// The expression under reduction, by character positions.
#include "engine/livetext.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/calc.h"

namespace tarvex {
LiveText::LiveText(std::string text, const OpTable& table, char argSeparator)
    : FOps(table.Ops), FByFirst(table.ByFirst), FAlwaysAt(table.AlwaysAt), FRankOf(table.RankOf)
{
    Reset(std::move(text), argSeparator);
}

void LiveText::Reset(std::string text, char argSeparator)
{
    FText = std::move(text);
    FArgSeparator = argSeparator;
    const Pos n = Size();

    // Each priority's set is made when the first token of that priority
    // turns up: a text that is one long number needs none of them.
    FRanksHeld = FRanksMade = 0;
    FHoldsFunction = false;
    FSlots.Reset(n);

    FTokens.Reset(n);
    FStanding.Reset(n, true);
    for (Pos i = 0; i < n;) {
        const int op = MatchAt(i);
        if (op == kNoToken) {
            ++i;
            continue;
        }
        AddToken(i, op);
        i += static_cast<Pos>(Op(op).Spelled.size());
    }

    FBrackets.Reset(FText);
}

int LiveText::MatchAt(Pos i) const
{
    const unsigned char c = static_cast<unsigned char>(FText[i]);
    if (FAlwaysAt[c] >= 0) return FAlwaysAt[c];
    // The entries tried all start with the character at i.
    const std::size_t room = FText.size() - i;
    for (int k : FByFirst[c]) {
        const std::string& name = Op(k).Spelled;
        if (name.size() == 1) return k;
        if (name.size() > room) continue;
        // Names are a few letters: compared here rather than by a call.
        std::size_t j = 1;
        while (j < name.size() && FText[i + j] == name[j]) ++j;
        if (j == name.size()) return k;
    }
    return kNoToken;
}

void LiveText::AddToken(Pos p, int op)
{
    const uint8_t rank = FRankOf[static_cast<std::size_t>(op)];
    if ((FRanksMade & (1u << rank)) == 0) {
        if (FByRank[rank]) FByRank[rank]->Reset(Size());
        else FByRank[rank] = std::make_unique<PositionSet>(Size());
        FRanksMade |= 1u << rank;
    }
    FByRank[rank]->Insert(p);
    FRanksHeld |= 1u << rank;
    FTokens.Insert(p);
    if (Op(op).Function) FHoldsFunction = true;
}

bool LiveText::OperatorEndsAt(Pos x) const
{
    if (x == 0) return true;
    const Pos t = FTokens.Prev(x - 1);
    if (t == PositionSet::npos) return false;
    const TOp& op = Op(MatchAt(t));
    return op.Kind == OpKind::Operator && t + op.Spelled.size() == x;
}

bool LiveText::OperatorStartsAt(Pos x) const { return FTokens.Contains(x) && Op(MatchAt(x)).Kind == OpKind::Operator; }

void LiveText::DropToken(Pos p)
{
    if (!FTokens.Contains(p)) return;
    const uint8_t rank = FRankOf[static_cast<std::size_t>(MatchAt(p))];
    FByRank[rank]->Erase(p);
    if (FByRank[rank]->Empty()) FRanksHeld &= ~(1u << rank);
    FTokens.Erase(p);
}

int LiveText::TopToken(Pos lo, Pos hi, Pos& at) const
{
    // Ranks in order of priority, skipping those that hold no token at all.
    for (uint32_t held = FRanksHeld; held != 0; held &= held - 1) {
        const Pos p = FByRank[static_cast<std::size_t>(std::countr_zero(held))]->Next(lo, hi);
        if (p != PositionSet::npos) {
            at = p;
            return MatchAt(p);
        }
    }
    return kNoToken;
}

LiveText::Pos LiveText::OperandStart(Pos p, Pos lo) const
{
    if (p == 0) return lo;
    const Pos t = FTokens.Prev(p - 1, lo);
    if (t == PositionSet::npos) return lo;
    return t + static_cast<Pos>(Op(MatchAt(t)).Spelled.size());
}

int LiveText::TokenBefore(Pos p, Pos lo) const
{
    if (p <= lo) return kNoToken;
    const Pos t = FTokens.Prev(p - 1, lo);
    return t == PositionSet::npos ? kNoToken : MatchAt(t);
}

LiveText::Pos LiveText::OperandEnd(Pos from, Pos hi) const
{
    const Pos t = FTokens.Next(from, hi);
    return t != PositionSet::npos ? t : hi;
}

LiveText::Pos LiveText::NextSeparator(SeparatorScan& scan)
{
    // Before the scan's end the brackets never close more than they open:
    // the first bracket at the top level opens a group, passed over whole,
    // up to its closing bracket.
    const char* const text = FText.data();
    while (scan.At < scan.To) {
        const Pos end = scan.Open == BracketTree::npos ? scan.To : scan.Open;
        if (const auto* c = static_cast<const char*>(std::memchr(text + scan.At, FArgSeparator, end - scan.At))) {
            const Pos at = static_cast<Pos>(c - text);
            scan.At = at + 1;
            return at;
        }
        const Pos close = scan.Open == BracketTree::npos ? BracketTree::npos : FBrackets.Closing(scan.Open + 1, scan.To);
        if (close == BracketTree::npos) break;
        scan.At = close + 1;
        scan.Open = FBrackets.NextBracket(scan.At, scan.To);
    }
    scan.At = scan.To;
    return scan.To;
}

std::pair<LiveText::Pos, LiveText::Pos> LiveText::TypedArgument(Pos from, Pos to, std::size_t k) const
{
    int64_t depth = 0;
    Pos start = from;
    for (Pos i = from; i < to; ++i) {
        const char c = FText[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == FArgSeparator && depth == 0) {
            if (k-- == 0) return {start, i};
            start = i + 1;
        }
    }
    return {start, to};
}

bool LiveText::ScanStopsAt(Pos x) const
{
    const Pos t = FTokens.Prev(x);
    if (t == PositionSet::npos || t == x) return true;
    return x >= t + Op(MatchAt(t)).Spelled.size();
}

void LiveText::Realign(Pos from, Pos to)
{
    std::vector<std::pair<Pos, int>> fresh;
    Pos x = from;
    while (x < to && !ScanStopsAt(x)) {
        const int op = MatchAt(x);
        if (op == kNoToken) {
            ++x;
        } else {
            fresh.emplace_back(x, op);
            x += static_cast<Pos>(Op(op).Spelled.size());
        }
    }
    for (Pos t = FTokens.Next(from, x); t != PositionSet::npos; t = FTokens.Next(t + 1, x)) DropToken(t);
    for (const auto& [p, op] : fresh) AddToken(p, op);
}

void LiveText::AppendText(Pos a, Pos b, std::string& out) const
{
    Pos x = FStanding.Next(a, b);
    while (x != PositionSet::npos) {
        if (FSlots.Holds(x)) {
            out += FSlots.At(x).Text;
            x = FStanding.Next(x + 1, b);
            continue;
        }
        // A run of characters as typed, up to a gap or a slot.
        const Pos end = FSlots.Positions().Next(x, FStanding.NextAbsent(x, b));
        out.append(FText, x, end - x);
        x = FStanding.Next(end, b);
    }
}

bool LiveText::IsCheckedValue(Pos lo, Pos hi) const
{
    const Pos x = FStanding.Next(lo, hi);
    if (x == PositionSet::npos || !FSlots.Holds(x) || !FSlots.Checked(x)) return false;
    return FStanding.Next(x + 1, hi) == PositionSet::npos;
}

LiveText::Pos LiveText::Replace(Pos a, Pos b, std::string value, bool checked)
{
    // The value stands at the last position of the stretch, so that a
    // search starting at the stretch's end does not cross what it replaced.
    const Pos slot = b - 1;
    // What the new value stands for: the stretch, and all that the values
    // it consumes stood for, read before any of them goes.
    auto [from, to] = Extent(a, b);
    // A slot the stretch consumes lends its storage to the new value.
    Pos spare = npos;
    // What stands in the stretch goes a word of 64 positions at a time: its
    // tokens, its brackets as typed and its values found from the bits.
    for (Pos x = FStanding.Next(a, slot); x != PositionSet::npos;) {
        const std::size_t w = x >> 6;
        const Pos end = std::min<Pos>(slot, static_cast<Pos>((w + 1) << 6));
        const unsigned first = x & 63, count = end - x;
        const uint64_t range = (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << first;
        const uint64_t standing = FStanding.Word(w) & range;
        const uint64_t values = standing & FSlots.Positions().Word(w);
        const Pos base = static_cast<Pos>(w << 6);
        for (uint64_t t = standing & FTokens.Word(w); t != 0; t &= t - 1) DropToken(base + std::countr_zero(t));
        for (uint64_t c = standing & ~values; c != 0; c &= c - 1) {
            const Pos p = base + static_cast<Pos>(std::countr_zero(c));
            if (FText[p] == '(' || FText[p] == ')') FBrackets.Remove(p);
        }
        // The first value keeps its slot until the new value takes it over.
        for (uint64_t v = values; v != 0; v &= v - 1) {
            const Pos p = base + static_cast<Pos>(std::countr_zero(v));
            const auto [consumedFrom, consumedTo] = FSlots.Stretch(p);
            from = std::min(from, consumedFrom);
            to = std::max(to, consumedTo);
            if (spare == npos) spare = p;
            else FSlots.Erase(p);
        }
        FStanding.EraseBits(w, standing);
        x = FStanding.Next(end, slot);
    }
    if (FSlots.Holds(slot)) {
        if (spare != npos) FSlots.Erase(spare);
        const auto [existingFrom, existingTo] = FSlots.Stretch(slot);
        FSlots.Set(slot, value, checked, std::min(from, existingFrom), std::max(to, existingTo));
        return slot;
    }
    if (FStanding.Contains(slot)) {
        DropToken(slot);
        if (FText[slot] == '(' || FText[slot] == ')') FBrackets.Remove(slot);
    } else {
        FStanding.Insert(slot);
    }
    if (spare == npos) FSlots.Add(slot, value, checked, from, to);
    else FSlots.Move(spare, slot, value, checked, from, to);
    return slot;
}

void LiveText::Widen(Pos slot, Pos from, Pos to)
{
    FSlots.Widen(slot, from, to);
}

std::pair<LiveText::Pos, LiveText::Pos> LiveText::Extent(Pos a, Pos b) const
{
    if (a >= b) return {a, b};
    const Pos first = FStanding.Next(a, b);
    if (first == PositionSet::npos) return {a, b};
    const Pos last = FStanding.Prev(b - 1, a);
    Pos from = a, to = b;
    // Characters as typed whose brackets are gone stand for them too: a
    // removed bracket beside a character as typed was one of a pair around
    // that character's run, since anything else that removes one replaces
    // what lies between it and a value.
    auto removed = [&](Pos x, char bracket) { return !FStanding.Contains(x) && FText[x] == bracket; };
    if (FSlots.Holds(first)) from = std::min(from, FSlots.Stretch(first).first);
    else if (first > 0 && removed(first - 1, '(')) from = std::min(from, first - 1);
    if (FSlots.Holds(last)) to = std::max(to, FSlots.Stretch(last).second);
    else if (last + 1 < Size() && removed(last + 1, ')')) to = std::max(to, last + 2);
    return {from, to};
}

std::size_t LiveText::TextLength(Pos a, Pos b) const
{
    std::size_t length = 0;
    Pos x = FStanding.Next(a, b);
    while (x != PositionSet::npos) {
        if (FSlots.Holds(x)) {
            length += FSlots.Length(x);
            x = FStanding.Next(x + 1, b);
            continue;
        }
        const Pos end = FSlots.Positions().Next(x, FStanding.NextAbsent(x, b));
        length += end - x;
        x = FStanding.Next(end, b);
    }
    return length;
}

void LiveText::RemovePair(Pos open, Pos close)
{
    for (const Pos p : {open, close}) {
        DropToken(p);
        FStanding.Erase(p);
    }
}

std::string LiveText::Whole(Pos mark, std::size_t& markOffset) const
{
    std::string out;
    out.reserve(FText.size());
    markOffset = std::string::npos;
    if (mark == npos) {
        AppendText(0, Size(), out);
        return out;
    }
    // Writing the text in two parts makes the length of the first the offset of the mark: with
    // "2*3" replaced in "2*3+4", the "+" at position 3 gets offset 1 in "6+4".
    AppendText(0, mark, out);
    markOffset = out.size();
    AppendText(mark, Size(), out);
    return out;
}

}  // namespace tarvex
