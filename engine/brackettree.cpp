// SPDX-License-Identifier: MIT
// The tree behind BracketTree: leaf g is node FLeaves + g, and the children
// of node v are 2v and 2v+1. With a number of leaves that is no power of
// two, a node may join leaves that are not neighbours, but the nodes that
// cover the leaves from any one to the last, taken from the bottom up, are
// each a run of neighbours, in order: all that a search needs.
#include "engine/brackettree.h"

#include <algorithm>
#include <bit>

namespace tarvex {
namespace {

uint64_t From(unsigned k) { return k >= 64 ? 0 : ~uint64_t{0} << k; }

}  // namespace

BracketTree::BracketTree(std::string_view text) { Reset(text); }

void BracketTree::Reset(std::string_view text)
{
    FPositions.clear();
    FGroups.clear();
    FDepthBefore.clear();
    int32_t depth = 0;
    // Most texts hold no bracket at all, which two quick searches tell.
    const bool any = text.find('(') != std::string_view::npos || text.find(')') != std::string_view::npos;
    for (std::size_t i = 0; any && i < text.size(); ++i) {
        const char c = text[i];
        if (c != '(' && c != ')') continue;
        const std::size_t j = FPositions.size();
        if (j % kGroup == 0) {
            FGroups.emplace_back();
            FDepthBefore.push_back(depth);
        }
        Group& g = FGroups.back();
        const uint64_t bit = uint64_t{1} << (j % kGroup);
        g.live |= bit;
        if (c == '(') g.open |= bit;
        depth += c == '(' ? 1 : -1;
        FPositions.push_back(static_cast<Pos>(i));
    }
    FLeaves = FGroups.size();
    if (FLeaves == 0) {
        // No bracket: every search ends before it starts.
        FFirstInBlock.clear();
        FSum.clear();
        FLow.clear();
        return;
    }
    // Room left over from growing is given back when it counts.
    if (FPositions.capacity() > FPositions.size() + 4096) FPositions.shrink_to_fit();
    // For each block of kBlock positions of the text, the first bracket at
    // or after its start, and one entry more for the end.
    const std::size_t blocks = text.size() / kBlock + 2;
    FFirstInBlock.resize(blocks);
    std::size_t j = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        while (j < FPositions.size() && FPositions[j] < b * kBlock) ++j;
        FFirstInBlock[b] = static_cast<uint32_t>(j);
    }
    FSum.assign(2 * FLeaves, 0);
    FLow.assign(2 * FLeaves, 0);
    for (std::size_t g = 0; g < FLeaves; ++g) Weigh(FGroups[g], 0, FSum[FLeaves + g], FLow[FLeaves + g]);
    for (std::size_t v = FLeaves - 1; v >= 1 && v < FLeaves; --v) {
        FSum[v] = FSum[2 * v] + FSum[2 * v + 1];
        FLow[v] = std::min(FLow[2 * v], FSum[2 * v] + FLow[2 * v + 1]);
    }
}

void BracketTree::Weigh(const Group& g, unsigned k, int32_t& sum, int32_t& low)
{
    sum = 0;
    low = 0;
    for (uint64_t live = g.live & From(k); live != 0; live &= live - 1) {
        sum += (g.open >> std::countr_zero(live)) & 1u ? 1 : -1;
        low = std::min(low, sum);
    }
}

std::size_t BracketTree::ReachInGroup(std::size_t g, unsigned k, int32_t& sum) const
{
    const Group& group = FGroups[g];
    for (uint64_t live = group.live & From(k); live != 0; live &= live - 1) {
        const unsigned at = static_cast<unsigned>(std::countr_zero(live));
        sum += (group.open >> at) & 1u ? 1 : -1;
        if (sum <= -1) return g * kGroup + at;
    }
    return npos;
}

std::size_t BracketTree::IndexAtOrAfter(Pos p) const
{
    // Only the brackets of p's block can be the first at or after p.
    const std::size_t block = p / kBlock;
    if (block + 1 >= FFirstInBlock.size()) return FPositions.size();
    const auto first = FPositions.begin() + FFirstInBlock[block];
    const auto last = FPositions.begin() + FFirstInBlock[block + 1];
    return static_cast<std::size_t>(std::lower_bound(first, last, p) - FPositions.begin());
}

std::size_t BracketTree::FirstReach(std::size_t j) const
{
    const std::size_t none = FPositions.size();
    if (j >= none) return none;
    // The rest of j's own group first.
    int32_t sum = 0;
    const std::size_t own = j / kGroup;
    const std::size_t inOwn = ReachInGroup(own, static_cast<unsigned>(j % kGroup), sum);
    if (inOwn != npos) return inOwn;
    if (own + 1 >= FLeaves) return none;
    // Then the nodes that together cover the groups after it to the end,
    // taken left to right; the first whose lowest running sum reaches -1
    // holds the answer. Those taken at the left end come in order; those
    // taken at the right end come last and in reverse, so they wait on a
    // stack.
    std::size_t found = 0;
    std::size_t right[64];
    std::size_t rightCount = 0;
    for (std::size_t l = own + 1 + FLeaves, r = 2 * FLeaves; l < r && found == 0; l >>= 1, r >>= 1) {
        if (l & 1u) {
            if (sum + FLow[l] <= -1) found = l;
            else sum += FSum[l++];
        }
        if (r & 1u) right[rightCount++] = --r;
    }
    while (found == 0 && rightCount > 0) {
        const std::size_t v = right[--rightCount];
        if (sum + FLow[v] <= -1) found = v;
        else sum += FSum[v];
    }
    if (found == 0) return none;
    std::size_t v = found;
    while (v < FLeaves) {
        if (sum + FLow[2 * v] <= -1) {
            v = 2 * v;
        } else {
            sum += FSum[2 * v];
            v = 2 * v + 1;
        }
    }
    return ReachInGroup(v - FLeaves, 0, sum);
}

BracketTree::Pos BracketTree::Closing(Pos from, Pos to) const
{
    const std::size_t k = FirstReach(IndexAtOrAfter(from));
    if (k >= FPositions.size() || FPositions[k] >= to) return npos;
    return FPositions[k];
}

void BracketTree::Remove(Pos p)
{
    const std::size_t j = IndexAtOrAfter(p);
    if (j >= FPositions.size() || FPositions[j] != p) return;
    const std::size_t g = j / kGroup;
    FGroups[g].live &= ~(uint64_t{1} << (j % kGroup));
    std::size_t v = FLeaves + g;
    Weigh(FGroups[g], 0, FSum[v], FLow[v]);
    for (v >>= 1; v >= 1; v >>= 1) {
        FSum[v] = FSum[2 * v] + FSum[2 * v + 1];
        FLow[v] = std::min(FLow[2 * v], FSum[2 * v] + FLow[2 * v + 1]);
    }
}

int32_t BracketTree::OriginalDepth(Pos p) const
{
    // The brackets at positions <= p: whole groups, and the first `k` of the
    // group after them.
    const std::size_t count = static_cast<std::size_t>(
        std::upper_bound(FPositions.begin(), FPositions.end(), p) - FPositions.begin());
    if (count == 0) return 0;
    // A count that fills its last group whole is read from that group.
    const std::size_t g = (count - 1) / kGroup;
    const unsigned k = static_cast<unsigned>(count - g * kGroup);
    const uint64_t below = FGroups[g].open & (~uint64_t{0} >> (64 - k));
    return FDepthBefore[g] + 2 * std::popcount(below) - static_cast<int32_t>(k);
}

}  // namespace tarvex
