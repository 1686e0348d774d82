// SPDX-License-Identifier: MIT
// A set of positions 0..n-1 held as bits in a tree of 64-bit words, so that
// the next or previous member of any position is found in a few word
// operations however many members lie between.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/zerowords.h"

namespace tarvex {

class PositionSet {
public:
    using Pos = uint32_t;
    static constexpr Pos npos = UINT32_MAX;

    PositionSet() = default;
    // A set over positions 0..size-1, empty or holding every position.
    explicit PositionSet(Pos size, bool full = false);
    // The same, in the storage the set already has.
    void Reset(Pos size, bool full = false);

    bool Contains(Pos p) const { return (FWords[p >> 6] >> (p & 63)) & 1u; }
    void Insert(Pos p)
    {
        uint64_t& word = FWords[p >> 6];
        const bool wasEmpty = word == 0;
        word |= uint64_t{1} << (p & 63);
        if (wasEmpty) MarkAbove(p);
    }
    void Erase(Pos p)
    {
        uint64_t& word = FWords[p >> 6];
        word &= ~(uint64_t{1} << (p & 63));
        if (word == 0) ClearAbove(p);
    }
    // The members 64w..64w+63 as the bits of a word, and their erasure.
    uint64_t Word(std::size_t w) const { return FWords[w]; }
    void EraseBits(std::size_t w, uint64_t bits)
    {
        uint64_t& word = FWords[w];
        if ((word & bits) == 0) return;
        word &= ~bits;
        if (word == 0) ClearAbove(static_cast<Pos>(w << 6));
    }
    // The smallest member >= p, or npos; npos also when it is not below
    // `limit` (a search bounded this way stops early).
    Pos Next(Pos p, Pos limit = npos) const
    {
        if (p >= FSize || p >= limit) return npos;
        // Most searches end in the word they start in.
        const uint64_t bits = FWords[p >> 6] & (~uint64_t{0} << (p & 63));
        if (bits == 0) return (p | Pos{63}) >= limit - 1 ? npos : NextBeyondWord(p, limit);
        const Pos at = (p & ~Pos{63}) | static_cast<Pos>(std::countr_zero(bits));
        return at < limit ? at : npos;
    }
    // The largest member <= p, or npos; npos also when it is below `floor`.
    Pos Prev(Pos p, Pos floor = 0) const
    {
        if (FSize == 0 || p < floor) return npos;
        if (p >= FSize) p = FSize - 1;
        const uint64_t bits = FWords[p >> 6] & (~uint64_t{0} >> (63 - (p & 63)));
        if (bits == 0) return (p & ~Pos{63}) <= floor ? npos : PrevBeforeWord(p, floor);
        const Pos at = (p & ~Pos{63}) | static_cast<Pos>(63 - std::countl_zero(bits));
        return at >= floor ? at : npos;
    }
    // The smallest position in [p, limit) that is not a member, or `limit`
    // (at most the size) when every one is.
    Pos NextAbsent(Pos p, Pos limit) const;
    bool Empty() const { return FWords.empty() || FWords.back() == 0; }

private:
    Pos NextBeyondWord(Pos p, Pos limit) const;
    Pos PrevBeforeWord(Pos p, Pos floor) const;
    // The levels above position p after its word became non-empty, or empty.
    void MarkAbove(Pos p);
    void ClearAbove(Pos p);

    static constexpr std::size_t kMaxLevels = 7;  // 64^6 words cover every 32-bit position

    Pos FSize = 0;
    // Level 0 holds one bit per position; each word of a higher level has
    // one bit per word of the level below, set when that word is not zero.
    // The levels lie one after another in FWords, the top one a single word
    // at the end.
    ZeroWords FWords;
    std::size_t FStart[kMaxLevels] = {};  // where each level starts in FWords
    std::size_t FCount[kMaxLevels] = {};  // how many words it has
    std::size_t FLevelCount = 0;
};

// Positions as plain bits: membership changes in one word operation, and
// the next member is found by reading the words in between, which suits
// searches that read the positions they cross anyway.
class PositionBits {
public:
    using Pos = PositionSet::Pos;

    PositionBits() = default;
    explicit PositionBits(Pos size) { Reset(size); }
    void Reset(Pos size) { FWords.Reset((static_cast<std::size_t>(size) + 63) / 64); }

    bool Contains(Pos p) const { return (FWords[p >> 6] >> (p & 63)) & 1u; }
    void Insert(Pos p) { FWords[p >> 6] |= uint64_t{1} << (p & 63); }
    void Erase(Pos p) { FWords[p >> 6] &= ~(uint64_t{1} << (p & 63)); }
    uint64_t Word(std::size_t w) const { return FWords[w]; }
    void EraseBits(std::size_t w, uint64_t bits) { FWords[w] &= ~bits; }
    // The smallest member in [p, limit), or `limit`.
    Pos Next(Pos p, Pos limit) const;

private:
    ZeroWords FWords;
};

}  // namespace tarvex
