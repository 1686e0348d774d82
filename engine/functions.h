// SPDX-License-Identifier: MIT
// The eleven functions as the table calls them: the evaluated argument list
// to the value's text, or "Error" with the failure counted in `f`. A routine
// may consume the list when it succeeds. Ave and Std throw ArithmeticOverflow
// when the mean or the sum of squares overflows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/failures.h"

namespace tarvex {

// The evaluated arguments of a call, their texts one after another in one
// buffer: a list of a million numbers costs their digits and four bytes
// each, not a string object each.
class FunctionArgs {
public:
    FunctionArgs() = default;
    FunctionArgs(std::initializer_list<std::string_view> texts)
    {
        for (std::string_view t : texts) push_back(t);
    }

    void reserve(std::size_t n) { FEnds.reserve(n); }
    // Adds an argument; the texts together stay below 4 GiB (beyond, the
    // list is more than any calculation can hold: std::bad_alloc).
    void push_back(std::string_view text);
    void clear()
    {
        FText.clear();
        FEnds.clear();
    }
    std::size_t size() const { return FEnds.size(); }
    bool empty() const { return FEnds.empty(); }
    std::string_view operator[](std::size_t i) const
    {
        const uint32_t from = i == 0 ? 0 : FEnds[i - 1];
        return std::string_view(FText).substr(from, FEnds[i] - from);
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const FunctionArgs* args, std::size_t at) : FArgs(args), FAt(at) {}
        std::string_view operator*() const { return (*FArgs)[FAt]; }
        Iterator& operator++()
        {
            ++FAt;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++FAt;
            return before;
        }
        bool operator==(const Iterator& other) const { return FAt == other.FAt; }

    private:
        const FunctionArgs* FArgs = nullptr;
        std::size_t FAt = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    std::string FText;
    std::vector<uint32_t> FEnds;  // where each argument's text ends in FText
};

std::string FnSin(Failures& f, char sep, FunctionArgs& a);
std::string FnCos(Failures& f, char sep, FunctionArgs& a);
std::string FnRound(Failures& f, char sep, FunctionArgs& a);
std::string FnSqr(Failures& f, char sep, FunctionArgs& a);
std::string FnSqrt(Failures& f, char sep, FunctionArgs& a);
std::string FnAbs(Failures& f, char sep, FunctionArgs& a);
std::string FnMax(Failures& f, char sep, FunctionArgs& a);
std::string FnMin(Failures& f, char sep, FunctionArgs& a);
std::string FnSum(Failures& f, char sep, FunctionArgs& a);
std::string FnAve(Failures& f, char sep, FunctionArgs& a);
std::string FnStd(Failures& f, char sep, FunctionArgs& a);

}  // namespace tarvex
