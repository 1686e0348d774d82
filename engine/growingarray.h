// SPDX-License-Identifier: MIT
// An array of plain records that grows in place: the C library's realloc
// (glibc's, for a block of the size where it counts) moves a large block by
// remapping its pages rather than copying it into a new one, so growing never
// holds the old and the new block at once, and the room reserved ahead is not
// touched until it is used.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace tarvex {

template <typename T>
class GrowingArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    GrowingArray() = default;
    ~GrowingArray() { std::free(FData); }
    GrowingArray(const GrowingArray&) = delete;
    GrowingArray& operator=(const GrowingArray&) = delete;

    std::size_t size() const { return FSize; }
    std::size_t capacity() const { return FCapacity; }
    bool empty() const { return FSize == 0; }
    T* data() { return FData; }
    const T* data() const { return FData; }
    T& operator[](std::size_t i) { return FData[i]; }
    const T& operator[](std::size_t i) const { return FData[i]; }
    T* begin() { return FData; }
    T* end() { return FData + FSize; }
    const T* begin() const { return FData; }
    const T* end() const { return FData + FSize; }
    T& back() { return FData[FSize - 1]; }
    const T& back() const { return FData[FSize - 1]; }

    void push_back(const T& value)
    {
        if (FSize == FCapacity) Reserve(FCapacity < 16 ? 16 : 2 * FCapacity);
        FData[FSize++] = value;
    }
    void pop_back() { --FSize; }

    // Grows (new records value-initialized) or shrinks to `n` records.
    void resize(std::size_t n)
    {
        if (n > FCapacity) Reserve(n > 2 * FCapacity ? n : 2 * FCapacity);
        for (std::size_t i = FSize; i < n; ++i) new (FData + i) T();
        FSize = n;
    }
    void clear() { FSize = 0; }
    // Gives back the room beyond the records held.
    void shrink_to_fit()
    {
        if (FSize == 0) Release();
        else if (FSize < FCapacity) Reserve(FSize);
    }
    // Empties the array and gives its storage back.
    void Release()
    {
        std::free(FData);
        FData = nullptr;
        FSize = FCapacity = 0;
    }

private:
    void Reserve(std::size_t n)
    {
        void* grown = std::realloc(FData, n * sizeof(T));
        if (grown == nullptr) throw std::bad_alloc();
        FData = static_cast<T*>(grown);
        FCapacity = n;
    }

    T* FData = nullptr;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
};

}  // namespace tarvex
