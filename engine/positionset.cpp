// SPDX-License-Identifier: MIT
// The bit tree behind PositionSet.
#include "engine/positionset.h"

#include <bit>

namespace tarvex {

// Keeps a set of positions as a tree of 64-bit words: level 0 has a bit per position, and a bit
// further up tells whether one word of the level below holds anything. Reset lays the levels one
// after another in a single array, and MarkAbove and ClearAbove carry a change in a level 0 word
// upwards. The searches for members climb until a word has a candidate and then descend to it,
// which skips long empty stretches. The upper levels know nothing of gaps, so NextAbsent goes
// through level 0 word by word, as PositionBits::Next does through its words.
PositionSet::PositionSet(Pos size, bool full) { Reset(size, full); }

void PositionSet::Reset(Pos size, bool full)
{
    FSize = size;
    FLevelCount = 0;
    std::size_t count = size;
    std::size_t total = 0;
    do {
        // An empty set still gets one word, so there is a top level to read. A size of 5000 gives
        // levels of 79, 2 and 1 words, starting at 0, 79 and 81.
        const std::size_t words = count == 0 ? 1 : (count + 63) / 64;
        FCount[FLevelCount] = words;
        FStart[FLevelCount++] = total;
        total += words;
        count = words;
    } while (count > 1);
    FWords.Reset(total);
    if (!full) return;
    count = size;
    for (std::size_t level = 0; level < FLevelCount; ++level) {
        uint64_t* words = FWords.data() + FStart[level];
        for (std::size_t w = 0; w < count / 64; ++w) words[w] = ~uint64_t{0};
        // Only bits that stand for something are set: 5000 positions leave 8 for the last word,
        // 0xFF. An extra bit on an upper level would lead a descent into a word outside the level
        // below.
        if (count % 64 != 0) words[count / 64] = (uint64_t{1} << (count % 64)) - 1;
        count = (count + 63) / 64;
    }
}

void PositionSet::MarkAbove(Pos p)
{
    std::size_t i = p >> 6;
    for (std::size_t level = 1; level < FLevelCount; ++level) {
        uint64_t& word = FWords[FStart[level] + (i >> 6)];
        const bool wasEmpty = word == 0;
        word |= uint64_t{1} << (i & 63);
        // A word that already held a bit has its own bit set in the level above, so the rest of
        // the path is in place.
        if (!wasEmpty) return;
        i >>= 6;
    }
}

// Call this only once the level 0 word of p has become empty, as its bit above is cleared without
// looking. The climb ends at the first word that still holds something.
void PositionSet::ClearAbove(Pos p)
{
    std::size_t i = p >> 6;
    for (std::size_t level = 1; level < FLevelCount; ++level) {
        uint64_t& word = FWords[FStart[level] + (i >> 6)];
        word &= ~(uint64_t{1} << (i & 63));
        if (word != 0) return;
        i >>= 6;
    }
}

PositionSet::Pos PositionSet::NextBeyondWord(Pos p, Pos limit) const
{
    const uint64_t* words = FWords.data();
    std::size_t i = p;
    std::size_t level = 0;
    // Climb until a word holds a member at or after the position.
    for (;;) {
        if ((i >> 6) >= FCount[level]) return npos;
        const uint64_t bits = words[FStart[level] + (i >> 6)] & (~uint64_t{0} << (i & 63));
        if (bits != 0) {
            i = (i & ~std::size_t{63}) | static_cast<std::size_t>(std::countr_zero(bits));
            break;
        }
        if (level + 1 == FLevelCount) return npos;
        // Nothing is left in this word, so the search goes on one level up with the bit of the
        // next word.
        i = (i >> 6) + 1;
        ++level;
        // The positions the bits from here on stand for all lie past the limit.
        if ((static_cast<uint64_t>(i) << (6 * level)) >= limit) return npos;
    }
    // Descend along the lowest set bits.
    while (level > 0) {
        --level;
        // On an upper level i is the number of a word below, and its set bit promises that the
        // word is not zero. Word 2 with lowest bit 5 gives 2 * 64 + 5 = 133.
        i = (i << 6) | static_cast<std::size_t>(std::countr_zero(words[FStart[level] + i]));
    }
    return i < limit ? static_cast<Pos>(i) : npos;
}

PositionSet::Pos PositionSet::PrevBeforeWord(Pos p, Pos floor) const
{
    const uint64_t* words = FWords.data();
    std::size_t i = p;
    std::size_t level = 0;
    for (;;) {
        // Keeps the bits up to and including i: for bit 5 the shift is 58, which leaves the lowest
        // six.
        const unsigned shift = 63 - static_cast<unsigned>(i & 63);
        const uint64_t bits = words[FStart[level] + (i >> 6)] & (~uint64_t{0} >> shift);
        if (bits != 0) {
            i = (i & ~std::size_t{63}) | static_cast<std::size_t>(63 - std::countl_zero(bits));
            break;
        }
        // In the first word of a level there is nothing further left, and the subtraction below
        // would wrap around.
        if (level + 1 == FLevelCount || (i >> 6) == 0) return npos;
        i = (i >> 6) - 1;
        ++level;
        // The positions the bits up to here stand for all lie below the floor.
        if (((static_cast<uint64_t>(i) + 1) << (6 * level)) <= floor) return npos;
    }
    while (level > 0) {
        --level;
        i = (i << 6) | static_cast<std::size_t>(63 - std::countl_zero(words[FStart[level] + i]));
    }
    return i >= floor ? static_cast<Pos>(i) : npos;
}

PositionSet::Pos PositionSet::NextAbsent(Pos p, Pos limit) const
{
    // Unused bits of the last word read as holes, so the limit must not pass the size.
    if (limit > FSize) limit = FSize;
    std::size_t i = p;
    while (i < limit) {
        const std::size_t w = i >> 6;
        const uint64_t holes = ~FWords[w] & (~uint64_t{0} << (i & 63));
        if (holes != 0) {
            const std::size_t at = (w << 6) | static_cast<std::size_t>(std::countr_zero(holes));
            return static_cast<Pos>(at < limit ? at : limit);
        }
        i = (w + 1) << 6;
    }
    return limit;
}

// Gives `limit`, not npos, when no bit is set before it. The limit is not cut to a size here, so
// it must lie within the stored words.
PositionBits::Pos PositionBits::Next(Pos p, Pos limit) const
{
    std::size_t i = p;
    while (i < limit) {
        const std::size_t w = i >> 6;
        const uint64_t bits = FWords[w] & (~uint64_t{0} << (i & 63));
        if (bits != 0) {
            const std::size_t at = (w << 6) | static_cast<std::size_t>(std::countr_zero(bits));
            return static_cast<Pos>(at < limit ? at : limit);
        }
        i = (w + 1) << 6;
    }
    return limit;
}

}  // namespace tarvex
