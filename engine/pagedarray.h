// SPDX-License-Identifier: MIT
// An array of plain values over the positions of a long text, all zero at
// first, that takes storage a block of positions at a time as they are
// first written: a text whose few positions are written costs those
// positions' blocks, not the whole length, in memory and in address space.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace tarvex {

template <typename T>
class PagedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    // `n` positions, all zero. A short text's positions are one small
    // block, cleared for the next short text; a long one's storage held
    // before is given back.
    void Reset(std::size_t n)
    {
        unsigned shift = kMinShift;
        while (shift < kMaxShift && (std::size_t{1} << shift) < n) ++shift;
        const std::size_t blocks = (n + (std::size_t{1} << shift) - 1) >> shift;
        if (blocks == 1 && FBlocks.size() == 1 && shift == FShift) {
            if (FBlocks[0]) std::memset(FBlocks[0].get(), 0, sizeof(T) << shift);
            return;
        }
        Release();
        FShift = shift;
        FBlocks.resize(blocks);
    }
    // Gives all the storage back.
    void Release()
    {
        FBlocks.clear();
        FBlocks.shrink_to_fit();
    }

    T Get(std::size_t x) const
    {
        const T* block = FBlocks[x >> FShift].get();
        return block ? block[x & Mask()] : T{};
    }
    T& At(std::size_t x)
    {
        auto& block = FBlocks[x >> FShift];
        if (!block) {
            block.reset(static_cast<T*>(std::calloc(Mask() + 1, sizeof(T))));
            if (!block) throw std::bad_alloc();
        }
        return block.get()[x & Mask()];
    }

    // The positions come in blocks of BlockSize(), the first at 0; the
    // block holding x, null while none of its positions was written.
    std::size_t BlockSize() const { return Mask() + 1; }
    const T* BlockAt(std::size_t x) const { return FBlocks[x >> FShift].get(); }

private:
    static constexpr unsigned kMinShift = 6;
    static constexpr unsigned kMaxShift = 16;
    std::size_t Mask() const { return (std::size_t{1} << FShift) - 1; }
    unsigned FShift = kMinShift;
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::vector<std::unique_ptr<T[], Free>> FBlocks;
};

}  // namespace tarvex
