// SPDX-License-Identifier: MIT
// The brackets of an expression as weights (+1 for "(", -1 for ")", 0 once
// removed) in a tree of sums and lowest running sums, which finds the bracket
// closing any point without reading the text in between.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/zerowords.h"

namespace tarvex {

class BracketTree {
public:
    using Pos = uint32_t;
    static constexpr Pos npos = UINT32_MAX;

    BracketTree() = default;
    // `text` must stay as it is while the tree is used: the tree itself is
    // built from it when a search or a removal first needs it, so that a
    // calculation that only asks where the brackets stand never pays for it.
    explicit BracketTree(std::string_view text);
    // The same, in the storage the tree already has.
    void Reset(std::string_view text);

    // The first position in [from, to) at which the running sum of weights
    // from `from` reaches -1: the bracket that closes one opened just before
    // `from`. npos when there is none before `to`.
    Pos Closing(Pos from, Pos to);
    // Takes the bracket at `p` out of every later search (no effect when
    // the text holds no bracket there).
    void Remove(Pos p);
    // The first position in [from, to) at which the text held a bracket
    // when the tree was built, removed since or not; npos when there is none.
    Pos NextBracket(Pos from, Pos to) const;

private:
    // The brackets are taken in groups of 64, in the order of the text: a
    // group's brackets are two words of bits, and the tree's leaves are the
    // groups, so the tree costs a few bits a bracket, and where they stand
    // a bit and a half a position of the text (none without brackets).
    static constexpr std::size_t kGroup = 64;
    struct Group {
        uint64_t open = 0;  // bit k: the group's k-th bracket is "("
        uint64_t live = 0;  // bit k: it has not been removed
    };
    // Builds the groups and the tree over them from the text, once.
    void Build();
    // The sum and the lowest running sum (0 if never below) of the live
    // brackets of a group from its k-th on.
    static void Weigh(const Group& g, unsigned k, int32_t& sum, int32_t& low);
    // Index of the first bracket at or after `p`.
    std::size_t IndexAtOrAfter(Pos p) const;
    // Where bracket `j` stands.
    Pos PositionOf(std::size_t j) const;
    // Index of the first bracket at or after bracket `j` where the running
    // sum from `j` reaches -1; the number of brackets when there is none.
    std::size_t FirstReach(std::size_t j) const;
    // Within group `g`, from its k-th bracket on, with the running sum at
    // `sum`: the index of the bracket where it reaches -1, or npos with
    // `sum` moved past the group.
    std::size_t ReachInGroup(std::size_t g, unsigned k, int32_t& sum) const;

    // Where the brackets stand: a bit for each position, and for each word
    // of 64 positions the number of brackets before it (one entry more for
    // the end), so that both ways between a bracket's index and its
    // position take a count of bits.
    std::string_view FText;
    bool FBuilt = true;                   // the groups and the tree are made
    std::size_t FCount = 0;               // brackets
    ZeroWords FAt;                        // bit p % 64 of word p / 64: a bracket stands at p
    std::vector<uint32_t> FFirstInBlock;  // per word of FAt: index of the first bracket at or after it
    std::vector<uint32_t> FGroupBlock;    // per group: the word of FAt its first bracket stands in
    std::vector<Group> FGroups;
    std::size_t FLeaves = 0;            // leaves of the tree: one per group
    std::vector<int32_t> FSum;          // sum of the weights under each node
    std::vector<int32_t> FLow;          // lowest running sum within each node (0 if never below)
};

}  // namespace tarvex
