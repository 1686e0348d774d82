// SPDX-License-Identifier: MIT
// The brackets of an expression as weights (+1 for "(", -1 for ")", 0 once
// removed) in a tree of sums and lowest running sums, which finds the bracket
// closing any point without reading the text in between.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvex {

class BracketTree {
public:
    using Pos = uint32_t;
    static constexpr Pos npos = UINT32_MAX;

    BracketTree() = default;
    explicit BracketTree(std::string_view text);
    // The same, in the storage the tree already has.
    void Reset(std::string_view text);

    // The first position in [from, to) at which the running sum of weights
    // from `from` reaches -1: the bracket that closes one opened just before
    // `from`. npos when there is none before `to`.
    Pos Closing(Pos from, Pos to) const;
    // Takes the bracket at `p` out of every later search (no effect when
    // the text holds no bracket there).
    void Remove(Pos p);
    // The sum of the weights the text had at positions <= p when the tree
    // was built, before any removal.
    int32_t OriginalDepth(Pos p) const;

private:
    std::size_t IndexAtOrAfter(Pos p) const;
    // Leaf index of the first bracket at or after `leaf` where the running
    // sum from `leaf` reaches -1; FLeaves when there is none.
    std::size_t FirstReach(std::size_t leaf) const;

    static constexpr std::size_t kBlock = 64;

    std::vector<Pos> FPositions;       // where each bracket stands, ascending
    std::vector<uint32_t> FFirstInBlock; // index of the first bracket at or after each block of kBlock positions
    std::vector<int32_t> FDepthBefore; // original running sum before each bracket, plus the total
    std::size_t FLeaves = 0;           // leaves of the tree: one per bracket
    std::vector<int32_t> FSum;         // sum of the weights under each node
    std::vector<int32_t> FLow;         // lowest running sum within each node (0 if never below)
};

}  // namespace tarvex
