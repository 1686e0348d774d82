// SPDX-License-Identifier: MIT
// The expression while it is being reduced. Every character of the
// normalized text keeps its position for the whole calculation; a step
// replaces a stretch by its value, which then stands at the stretch's first
// position (a "slot"), and the rest of the stretch is gone. Indexes over the
// positions find the strongest token of a stretch, the bracket that closes
// another and the top-level argument separators without reading the text,
// so each step costs the logarithm of the length, not the length.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/brackettree.h"
#include "engine/op.h"
#include "engine/positionset.h"
#include "engine/slotstore.h"

namespace tarvex {

class LiveText {
public:
    using Pos = uint32_t;
    static constexpr Pos npos = UINT32_MAX;
    static constexpr int kNoToken = -1;
    using FirstCharIndex = std::array<std::vector<int>, 256>;
    // Distinct priorities a table may have.
    static constexpr std::size_t kMaxRanks = 32;

    // `text` is the normalized expression, shorter than npos, scanned once
    // for tokens with the table in table order; `argSeparator` separates
    // function arguments.
    LiveText(std::string text, const OpTable& table, char argSeparator);
    // Starts over with another text, in the storage this one has: a
    // calculator keeps one for the short expressions it is given one after
    // another.
    void Reset(std::string text, char argSeparator);

    Pos Size() const { return static_cast<Pos>(FText.size()); }
    // The text as it was given, which the values put in never change.
    std::string_view Given() const { return FText; }
    // Gives the text up, as it was given: nothing but Reset or the
    // destructor may follow.
    std::string TakeText() { return std::move(FText); }
    const TOp& Op(int index) const { return FOps[static_cast<std::size_t>(index)]; }

    // The token of greatest priority in [lo, hi), the leftmost among equals:
    // its table index, and its position in `at`; kNoToken when there is none.
    int TopToken(Pos lo, Pos hi, Pos& at) const;
    // Where the text between the token at `p` and the token before it
    // starts: right after that token, or `lo` when it stands before `lo`.
    Pos OperandStart(Pos p, Pos lo) const;
    // Where the text after a token ending at `from` ends: at the next token,
    // or at `hi` when there is none before it.
    Pos OperandEnd(Pos from, Pos hi) const;

    // The ")" closing a bracket opened just before `from`, searched only up
    // to `hi`; npos when there is none.
    Pos Closing(Pos from, Pos hi) { return FBrackets.Closing(from, hi); }
    // The argument separators in [from, to) that stand outside every bracket
    // opened after `from`, found from left to right while the arguments
    // behind them are reduced: what is not yet passed must still be as typed.
    struct SeparatorScan {
        Pos At, To;
        Pos Open;  // the first bracket at or after At, or npos
    };
    SeparatorScan ScanSeparators(Pos from, Pos to) const { return {from, to, FBrackets.NextBracket(from, to)}; }
    // The next separator, or the scan's end when none is left.
    Pos NextSeparator(SeparatorScan& scan);
    // The stretch of the k-th of the arguments in [from, to), as the text
    // stood when it was given (brackets and separators are never changed).
    std::pair<Pos, Pos> TypedArgument(Pos from, Pos to, std::size_t k) const;
    // Scans [from, to), which is still as typed, for tokens again as a scan
    // starting at `from` finds them, where the scan of the whole text found
    // others because it ran into `from` from inside a token.
    void Realign(Pos from, Pos to);
    // Forgets the token at `p`, if any.
    void DropToken(Pos p);

    // The table index of the token at `x`, or kNoToken.
    int TokenIndexAt(Pos x) const { return TokenAt(x) ? MatchAt(x) : kNoToken; }
    // The table index of the last token in [lo, p), or kNoToken.
    int TokenBefore(Pos p, Pos lo) const;
    // Whether a token starts at `x`, a standing position.
    bool TokenAt(Pos x) const { return FTokens.Contains(x); }
    // The last position in [from, to) still in the text, or npos.
    Pos LastStanding(Pos from, Pos to) const
    {
        if (from >= to) return npos;
        const Pos x = FStanding.Prev(to - 1, from);
        return x == PositionSet::npos ? npos : x;
    }
    // The first and the last character of what stands at `x` (a slot's
    // value, or a character as typed).
    char FirstCharAt(Pos x) const
    {
        if (!FSlots.Holds(x)) return FText[x];
        const std::string_view t = FSlots.At(x).Text;
        return t.empty() ? '\0' : t.front();
    }
    char LastCharAt(Pos x) const
    {
        if (!FSlots.Holds(x)) return FText[x];
        const std::string_view t = FSlots.At(x).Text;
        return t.empty() ? '\0' : t.back();
    }

    // The first position in [p, limit) still in the text, or `limit`.
    Pos FirstStanding(Pos p, Pos limit) const
    {
        const Pos x = FStanding.Next(p, limit);
        return x == PositionSet::npos ? limit : x;
    }
    // The current text of [a, b).
    void AppendText(Pos a, Pos b, std::string& out) const;
    std::string Text(Pos a, Pos b) const
    {
        std::string s;
        AppendText(a, b, s);
        return s;
    }
    // The current text of [a, b) where it stands, when that is one run of
    // the characters first given (no value put in, nothing removed).
    std::optional<std::string_view> Plain(Pos a, Pos b) const
    {
        if (FStanding.NextAbsent(a, b) != b || FSlots.Positions().Next(a, b) != b) return std::nullopt;
        return std::string_view(FText).substr(a, b - a);
    }
    // The current text of [a, b) where it lies, when that is one value or
    // one run of characters as typed, with only gaps around it.
    std::optional<std::string_view> OneRun(Pos a, Pos b) const
    {
        const Pos x = FStanding.Next(a, b);
        if (x == PositionSet::npos) return std::string_view();
        Pos end = x + 1;
        std::string_view run;
        if (FSlots.Holds(x)) {
            run = FSlots.At(x).Text;
        } else {
            end = FSlots.Positions().Next(x, FStanding.NextAbsent(x, b));
            run = std::string_view(FText).substr(x, end - x);
        }
        if (FStanding.Next(end, b) != PositionSet::npos) return std::nullopt;
        return run;
    }
    // The length of the current text of [a, b).
    std::size_t TextLength(Pos a, Pos b) const;
    // True when [lo, hi) holds exactly one slot, whose text has already
    // passed as a value of its own.
    bool IsCheckedValue(Pos lo, Pos hi) const;
    // The text of the slot at `p`.
    std::string_view SlotText(Pos p) const { return FSlots.At(p).Text; }
    // The value in the slot at `p` and the stretch it stands for, as
    // Extent(p, p + 1) gives it, from one look-up of the slot.
    struct SlotValue {
        Pos From, To;
        std::string_view Text;
    };
    SlotValue ValueAt(Pos p) const
    {
        const SlotStore::Value v = FSlots.At(p);
        return {std::min(p, v.From), std::max(p + 1, v.To), v.Text};
    }

    // Replaces [a, b), a non-empty stretch, by `value`; gives the position
    // where the value now stands.
    Pos Replace(Pos a, Pos b, std::string value, bool checked);
    // Removes the brackets at `open` and `close`, a pair around what now
    // stands between them. The bracket tree keeps their weights: together
    // with what lies between them they add up to nothing and never run
    // below where they start, so a search from outside the pair finds what
    // it found without them, and none starts inside it once it is gone.
    void RemovePair(Pos open, Pos close);
    // Takes out, in one pass before any step, every bracket pair that a
    // reduction without a record of its steps would take out first, leaving
    // the characters between standing as typed: in a text with no function
    // name, a pair outside every other bracket, with an operator or an end
    // of the text on each side and no token inside, around characters that
    // `isValue` accepts. Brackets go before every operator, and only a
    // function goes before them; with operators on both sides nothing is
    // glued to them.
    template <typename IsValue>
    void DropPairsAroundValues(IsValue isValue);
    // The value in the slot at `slot` also stands for [from, to) (the
    // brackets removed around it).
    void Widen(Pos slot, Pos from, Pos to);
    // [a, b) widened to everything that the values at its ends stand for.
    std::pair<Pos, Pos> Extent(Pos a, Pos b) const;

    // The whole current text; `mark`, a standing position, gets its offset
    // in that text (npos for no mark).
    std::string Whole(Pos mark, std::size_t& markOffset) const;

private:
    int MatchAt(Pos i) const;
    // Whether an operator's name, as the scan found it, ends right before
    // `x`, or starts at `x`.
    bool OperatorEndsAt(Pos x) const;
    bool OperatorStartsAt(Pos x) const;
    bool ScanStopsAt(Pos x) const;
    void AddToken(Pos p, int op);

    std::string FText;
    const std::vector<TOp>& FOps;
    const FirstCharIndex& FByFirst;
    const std::array<int16_t, 256>& FAlwaysAt;
    const std::vector<uint8_t>& FRankOf;  // per table entry: 0 for the greatest priority
    char FArgSeparator;

    // Token positions, one set per priority, each made when needed. The
    // text never changes (values go to the slots), so which token starts at
    // a position is read from the text again when it is needed: the first
    // entry of the table whose name stands there, as the scan found it.
    std::array<std::unique_ptr<PositionSet>, kMaxRanks> FByRank;
    uint32_t FRanksHeld = 0;          // bit r set while FByRank[r] holds a token
    uint32_t FRanksMade = 0;          // bit r set once FByRank[r] has been sized
    bool FHoldsFunction = false;      // a function's name was found
    PositionSet FTokens;              // every token position
    PositionSet FStanding;            // positions still in the text: characters and slots
    // The values put in, each with the stretch of positions it stands for
    // (everything it replaced, the brackets around it included).
    SlotStore FSlots;
    BracketTree FBrackets;
};

template <typename IsValue>
void LiveText::DropPairsAroundValues(IsValue isValue)
{
    if (FHoldsFunction) return;
    const Pos n = Size();
    // The bracket depth as typed; a closing bracket that opens none ends
    // the pass, since the pairs after it are no longer outside every other.
    // The pass goes from bracket to bracket.
    std::size_t depth = 0;
    for (Pos i = FBrackets.NextBracket(0, n); i != BracketTree::npos; i = FBrackets.NextBracket(i + 1, n)) {
        if (FText[i] == ')') {
            if (depth == 0) return;
            --depth;
            continue;
        }
        if (depth++ != 0) continue;
        // The pair's inside: up to the next bracket, with no token.
        const Pos q = FBrackets.NextBracket(i + 1, n);
        if (q == BracketTree::npos || FText[q] != ')' || q == i + 1) continue;
        if (FTokens.Next(i + 1, q) != PositionSet::npos) continue;
        if (!OperatorEndsAt(i) || (q + 1 < n && !OperatorStartsAt(q + 1))) continue;
        if (!isValue(std::string_view(FText).substr(i + 1, q - i - 1))) continue;
        RemovePair(i, q);
        --depth;
        i = q;
    }
}

}  // namespace tarvex
