// SPDX-License-Identifier: MIT
// The tree behind BracketTree: leaf j is node FLeaves + j, and the children
// of node v are 2v and 2v+1. With a number of leaves that is no power of
// two, a node may join leaves that are not neighbours, but the nodes that
// cover the leaves from any one to the last, taken from the bottom up, are
// each a run of neighbours, in order: all that a search needs.
#include "engine/brackettree.h"

#include <algorithm>

namespace tarvex {

BracketTree::BracketTree(std::string_view text) { Reset(text); }

void BracketTree::Reset(std::string_view text)
{
    FPositions.clear();
    FDepthBefore.assign(1, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '(' && c != ')') continue;
        FPositions.push_back(static_cast<Pos>(i));
        FDepthBefore.push_back(FDepthBefore.back() + (c == '(' ? 1 : -1));
    }
    // Room left over from growing is given back when it counts.
    if (FPositions.capacity() > FPositions.size() + 4096) {
        FPositions.shrink_to_fit();
        FDepthBefore.shrink_to_fit();
    }
    // For each block of kBlock positions of the text, the first bracket at
    // or after its start, and one entry more for the end.
    const std::size_t blocks = text.size() / kBlock + 2;
    FFirstInBlock.resize(blocks);
    std::size_t j = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        while (j < FPositions.size() && FPositions[j] < b * kBlock) ++j;
        FFirstInBlock[b] = static_cast<uint32_t>(j);
    }
    // One leaf per bracket, its weight the step of the running sum there.
    FLeaves = FPositions.size();
    FSum.assign(2 * FLeaves, 0);
    FLow.assign(2 * FLeaves, 0);
    for (std::size_t j = 0; j < FLeaves; ++j) {
        const int32_t weight = FDepthBefore[j + 1] - FDepthBefore[j];
        FSum[FLeaves + j] = weight;
        FLow[FLeaves + j] = std::min(0, weight);
    }
    for (std::size_t v = FLeaves - 1; v >= 1 && v < FLeaves; --v) {
        FSum[v] = FSum[2 * v] + FSum[2 * v + 1];
        FLow[v] = std::min(FLow[2 * v], FSum[2 * v] + FLow[2 * v + 1]);
    }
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

std::size_t BracketTree::FirstReach(std::size_t leaf) const
{
    if (leaf >= FPositions.size()) return FLeaves;
    // The nodes that together cover the leaves from `leaf` to the end, taken
    // left to right; the first whose lowest running sum reaches -1 holds
    // the answer.
    // Those taken at the left end come in order; those taken at the right
    // end come last and in reverse, so they wait on a stack.
    int32_t sum = 0;
    std::size_t found = 0;
    std::size_t right[64];
    std::size_t rightCount = 0;
    for (std::size_t l = leaf + FLeaves, r = 2 * FLeaves; l < r && found == 0; l >>= 1, r >>= 1) {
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
    if (found == 0) return FLeaves;
    std::size_t v = found;
    while (v < FLeaves) {
        if (sum + FLow[2 * v] <= -1) {
            v = 2 * v;
        } else {
            sum += FSum[2 * v];
            v = 2 * v + 1;
        }
    }
    return v - FLeaves;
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
    std::size_t v = FLeaves + j;
    FSum[v] = 0;
    FLow[v] = 0;
    for (v >>= 1; v >= 1; v >>= 1) {
        FSum[v] = FSum[2 * v] + FSum[2 * v + 1];
        FLow[v] = std::min(FLow[2 * v], FSum[2 * v] + FLow[2 * v + 1]);
    }
}

int32_t BracketTree::OriginalDepth(Pos p) const
{
    const auto after = std::upper_bound(FPositions.begin(), FPositions.end(), p);
    return FDepthBefore[static_cast<std::size_t>(after - FPositions.begin())];
}

}  // namespace tarvex
