// The tree behind BracketTree: node 1 is the root, the children of node v
// are 2v and 2v+1, and leaf j is node FLeaves + j.
#include "engine/brackettree.h"

#include <algorithm>

namespace tarvex {

BracketTree::BracketTree(std::string_view text)
{
    std::vector<int32_t> weights;
    FDepthBefore.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '(' && c != ')') continue;
        FPositions.push_back(static_cast<Pos>(i));
        weights.push_back(c == '(' ? 1 : -1);
        FDepthBefore.push_back(FDepthBefore.back() + weights.back());
    }
    FLeaves = 1;
    while (FLeaves < weights.size()) FLeaves *= 2;
    FSum.assign(2 * FLeaves, 0);
    FLow.assign(2 * FLeaves, 0);
    for (std::size_t j = 0; j < weights.size(); ++j) {
        FSum[FLeaves + j] = weights[j];
        FLow[FLeaves + j] = std::min(0, weights[j]);
    }
    for (std::size_t v = FLeaves - 1; v >= 1; --v) {
        FSum[v] = FSum[2 * v] + FSum[2 * v + 1];
        FLow[v] = std::min(FLow[2 * v], FSum[2 * v] + FLow[2 * v + 1]);
    }
}

std::size_t BracketTree::IndexAtOrAfter(Pos p) const
{
    return static_cast<std::size_t>(std::lower_bound(FPositions.begin(), FPositions.end(), p) - FPositions.begin());
}

std::size_t BracketTree::FirstReach(std::size_t leaf) const
{
    if (leaf >= FPositions.size()) return FLeaves;
    // The nodes that together cover the leaves from `leaf` to the end, taken
    // left to right; the first whose lowest running sum reaches -1 holds
    // the answer.
    int32_t sum = 0;
    std::size_t l = leaf + FLeaves, r = 2 * FLeaves;
    std::size_t found = 0;
    while (l < r && found == 0) {
        if (l & 1u) {
            if (sum + FLow[l] <= -1) found = l;
            else sum += FSum[l++];
        }
        if (found == 0) {
            l >>= 1;
            r >>= 1;
        }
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
