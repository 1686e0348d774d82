// SPDX-License-Identifier: MIT
// Texts in order, read from the first: each kept behind its length, seven
// bits a byte, in one buffer, so a list of a million short numbers costs
// their digits and a byte each, not a string object or an index entry each.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace tarvex {

class TextList {
public:
    TextList() = default;
    TextList(std::initializer_list<std::string_view> texts)
    {
        for (std::string_view t : texts) push_back(t);
    }

    void push_back(std::string_view text);
    void clear()
    {
        FData.clear();
        FCount = 0;
    }
    std::size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    // The first text and the last; the list must not be empty. The last is
    // found by reading the whole list.
    std::string_view front() const { return *begin(); }
    std::string_view back() const;

    bool operator==(const TextList&) const = default;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        Iterator() = default;
        explicit Iterator(const char* at) : FAt(at) {}
        std::string_view operator*() const
        {
            const char* text = FAt;
            const std::size_t length = ReadLength(text);
            return {text, length};
        }
        Iterator& operator++()
        {
            const std::size_t length = ReadLength(FAt);
            FAt += length;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return FAt == other.FAt; }

    private:
        // Reads the length at `at` and moves `at` past it.
        static std::size_t ReadLength(const char*& at)
        {
            std::size_t length = 0;
            for (unsigned shift = 0;; shift += 7) {
                const auto byte = static_cast<unsigned char>(*at++);
                length |= static_cast<std::size_t>(byte & 0x7f) << shift;
                if (byte < 0x80) return length;
            }
        }
        const char* FAt = nullptr;
    };
    Iterator begin() const { return Iterator(FData.data()); }
    Iterator end() const { return Iterator(FData.data() + FData.size()); }

private:
    std::string FData;
    std::size_t FCount = 0;
};

}  // namespace tarvex
