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
    FText = text;
    FBuilt = true;
    FCount = 0;
    FAt.Reset(0);
    FGroups.clear();
    FGroupBlock.clear();
    FFirstInBlock.clear();
    FSum.clear();
    FLow.clear();
    FLeaves = 0;
    // Most texts hold no bracket at all, which two quick searches tell:
    // every search then ends before it starts.
    if (text.find('(') == std::string_view::npos && text.find(')') == std::string_view::npos) return;
    FAt.Reset(text.size() / 64 + 1);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '(' || text[i] == ')') FAt[i / 64] |= uint64_t{1} << (i % 64);
    FBuilt = false;
}

void BracketTree::Build()
{
    FBuilt = true;
    const std::size_t words = FAt.size();
    FFirstInBlock.assign(words + 1, 0);
    for (std::size_t w = 0; w < words; ++w)
        FFirstInBlock[w + 1] = FFirstInBlock[w] + static_cast<uint32_t>(std::popcount(FAt[w]));
    FCount = FFirstInBlock[words];
    // Made at their final size, so that a long text never holds two copies
    // of them while they grow.
    FGroups.assign((FCount + kGroup - 1) / kGroup, Group{});
    FGroupBlock.assign(FGroups.size(), 0);
    std::size_t j = 0;
    for (std::size_t w = 0; w < words; ++w) {
        for (uint64_t bits = FAt[w]; bits != 0; bits &= bits - 1, ++j) {
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
            Group& g = FGroups[j / kGroup];
            if (j % kGroup == 0) FGroupBlock[j / kGroup] = static_cast<uint32_t>(w);
            const uint64_t bit = uint64_t{1} << (j % kGroup);
            g.live |= bit;
            if (FText[i] == '(') g.open |= bit;
        }
    }
    FLeaves = FGroups.size();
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
    const std::size_t w = p / 64;
    if (w >= FAt.size()) return FCount;
    const unsigned bit = p % 64;
    return FFirstInBlock[w] + static_cast<std::size_t>(std::popcount(FAt[w] & ((uint64_t{1} << bit) - 1)));
}

BracketTree::Pos BracketTree::PositionOf(std::size_t j) const
{
    // The word that holds it lies between the words of its group's first
    // bracket and of the next group's: the last word whose brackets before
    // it are at most j.
    const std::size_t g = j / kGroup;
    const auto first = FFirstInBlock.begin() + FGroupBlock[g];
    const auto last = g + 1 < FGroupBlock.size() ? FFirstInBlock.begin() + FGroupBlock[g + 1] + 1 : FFirstInBlock.end() - 1;
    const std::size_t w =
        static_cast<std::size_t>(std::upper_bound(first, last, static_cast<uint32_t>(j)) - FFirstInBlock.begin()) - 1;
    uint64_t bits = FAt[w];
    for (std::size_t k = j - FFirstInBlock[w]; k > 0; --k) bits &= bits - 1;
    return static_cast<Pos>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

std::size_t BracketTree::FirstReach(std::size_t j) const
{
    const std::size_t none = FCount;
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

BracketTree::Pos BracketTree::Closing(Pos from, Pos to)
{
    if (!FBuilt) Build();
    const std::size_t k = FirstReach(IndexAtOrAfter(from));
    if (k >= FCount) return npos;
    const Pos at = PositionOf(k);
    return at < to ? at : npos;
}

void BracketTree::Remove(Pos p)
{
    if (p / 64 >= FAt.size() || ((FAt[p / 64] >> (p % 64)) & 1u) == 0) return;
    if (!FBuilt) Build();
    const std::size_t j = IndexAtOrAfter(p);
    const std::size_t g = j / kGroup;
    FGroups[g].live &= ~(uint64_t{1} << (j % kGroup));
    std::size_t v = FLeaves + g;
    Weigh(FGroups[g], 0, FSum[v], FLow[v]);
    for (v >>= 1; v >= 1; v >>= 1) {
        FSum[v] = FSum[2 * v] + FSum[2 * v + 1];
        FLow[v] = std::min(FLow[2 * v], FSum[2 * v] + FLow[2 * v + 1]);
    }
}

BracketTree::Pos BracketTree::NextBracket(Pos from, Pos to) const
{
    const std::size_t end = std::min<std::size_t>(to, FAt.size() * 64);
    for (std::size_t w = from / 64, p = from; p < end; p = ++w * 64) {
        const uint64_t bits = FAt[w] & From(static_cast<unsigned>(p % 64));
        if (bits == 0) continue;
        const std::size_t at = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        return at < end ? static_cast<Pos>(at) : npos;
    }
    return npos;
}

}  // namespace tarvex
