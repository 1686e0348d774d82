// A set of positions 0..n-1 held as bits in a tree of 64-bit words, so that
// the next or previous member of any position is found in a few word
// operations however many members lie between.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvex {

class PositionSet {
public:
    using Pos = uint32_t;
    static constexpr Pos npos = UINT32_MAX;

    PositionSet() = default;
    // A set over positions 0..size-1, empty or holding every position.
    explicit PositionSet(Pos size, bool full = false);

    bool Contains(Pos p) const { return (FLevels[0][p >> 6] >> (p & 63)) & 1u; }
    void Insert(Pos p);
    void Erase(Pos p);
    // The smallest member >= p, or npos.
    Pos Next(Pos p) const;
    // The largest member <= p, or npos.
    Pos Prev(Pos p) const;
    // The smallest position >= p that is not a member (the size when every
    // position from p on is one).
    Pos NextAbsent(Pos p) const;
    bool Empty() const { return FLevels.empty() || FLevels.back()[0] == 0; }

private:
    Pos FSize = 0;
    // FLevels[0] holds one bit per position; each word of a higher level has
    // one bit per word of the level below, set when that word is not zero.
    std::vector<std::vector<uint64_t>> FLevels;
};

}  // namespace tarvex
