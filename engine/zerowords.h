// SPDX-License-Identifier: MIT
// An array of 64-bit words that starts as zeros. New storage comes from
// calloc: a large block is pages that the system hands out zeroed and maps
// only when they are first written, so a sparse bit set over a long text
// costs the pages its members touch, not one bit for every position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tarvex {

class ZeroWords {
public:
    ZeroWords() = default;
    ~ZeroWords() { std::free(FData); }
    ZeroWords(const ZeroWords&) = delete;
    ZeroWords& operator=(const ZeroWords&) = delete;

    // `n` words, all zero, in the storage already held when it is large
    // enough (cleared, which touches it) or else in new storage.
    void Reset(std::size_t n)
    {
        if (n > FCapacity) {
            std::free(FData);
            FData = nullptr;
            FSize = FCapacity = 0;
            FData = static_cast<uint64_t*>(std::calloc(n, sizeof(uint64_t)));
            if (FData == nullptr) throw std::bad_alloc();
            FCapacity = n;
        } else if (n != 0) {
            std::memset(FData, 0, n * sizeof(uint64_t));
        }
        FSize = n;
    }

    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    uint64_t* data() { return FData; }
    const uint64_t* data() const { return FData; }
    uint64_t& operator[](std::size_t i) { return FData[i]; }
    uint64_t operator[](std::size_t i) const { return FData[i]; }
    uint64_t back() const { return FData[FSize - 1]; }

private:
    uint64_t* FData = nullptr;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
};

}  // namespace tarvex
