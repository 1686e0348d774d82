// The bit tree behind PositionSet.
#include "engine/positionset.h"

#include <bit>

namespace tarvex {

PositionSet::PositionSet(Pos size, bool full) : FSize(size)
{
    std::size_t count = size;
    do {
        const std::size_t words = (count + 63) / 64;
        std::vector<uint64_t> level(words == 0 ? 1 : words, 0);
        if (full) {
            for (std::size_t w = 0; w < count / 64; ++w) level[w] = ~uint64_t{0};
            if (count % 64 != 0) level[count / 64] = (uint64_t{1} << (count % 64)) - 1;
        }
        FLevels.push_back(std::move(level));
        count = words;
    } while (count > 1);
}

void PositionSet::Insert(Pos p)
{
    std::size_t i = p;
    for (auto& level : FLevels) {
        uint64_t& word = level[i >> 6];
        const bool wasEmpty = word == 0;
        word |= uint64_t{1} << (i & 63);
        if (!wasEmpty) return;
        i >>= 6;
    }
}

void PositionSet::Erase(Pos p)
{
    std::size_t i = p;
    for (auto& level : FLevels) {
        uint64_t& word = level[i >> 6];
        word &= ~(uint64_t{1} << (i & 63));
        if (word != 0) return;
        i >>= 6;
    }
}

PositionSet::Pos PositionSet::Next(Pos p) const
{
    if (p >= FSize) return npos;
    std::size_t i = p;
    std::size_t depth = 0;
    // Climb until a word holds a member at or after the position.
    for (;;) {
        const std::vector<uint64_t>& level = FLevels[depth];
        const std::size_t w = i >> 6;
        if (w >= level.size()) return npos;
        const uint64_t bits = level[w] & (~uint64_t{0} << (i & 63));
        if (bits != 0) {
            i = (w << 6) | static_cast<std::size_t>(std::countr_zero(bits));
            break;
        }
        if (depth + 1 == FLevels.size()) return npos;
        i = w + 1;
        ++depth;
    }
    // Descend along the lowest set bits.
    while (depth > 0) {
        --depth;
        i = (i << 6) | static_cast<std::size_t>(std::countr_zero(FLevels[depth][i]));
    }
    return static_cast<Pos>(i);
}

PositionSet::Pos PositionSet::Prev(Pos p) const
{
    if (FSize == 0) return npos;
    std::size_t i = p < FSize ? p : FSize - 1;
    std::size_t depth = 0;
    for (;;) {
        const std::vector<uint64_t>& level = FLevels[depth];
        const std::size_t w = i >> 6;
        const unsigned shift = 63 - static_cast<unsigned>(i & 63);
        const uint64_t bits = level[w] & (~uint64_t{0} >> shift);
        if (bits != 0) {
            i = (w << 6) | static_cast<std::size_t>(63 - std::countl_zero(bits));
            break;
        }
        if (depth + 1 == FLevels.size() || w == 0) return npos;
        i = w - 1;
        ++depth;
    }
    while (depth > 0) {
        --depth;
        i = (i << 6) | static_cast<std::size_t>(63 - std::countl_zero(FLevels[depth][i]));
    }
    return static_cast<Pos>(i);
}

PositionSet::Pos PositionSet::NextAbsent(Pos p) const
{
    const std::vector<uint64_t>& bits = FLevels[0];
    std::size_t i = p;
    while (i < FSize) {
        const std::size_t w = i >> 6;
        const uint64_t holes = ~bits[w] & (~uint64_t{0} << (i & 63));
        if (holes != 0) {
            const std::size_t at = (w << 6) | static_cast<std::size_t>(std::countr_zero(holes));
            return static_cast<Pos>(at < FSize ? at : FSize);
        }
        i = (w + 1) << 6;
    }
    return FSize;
}

}  // namespace tarvex
