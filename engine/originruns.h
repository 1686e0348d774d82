// SPDX-License-Identifier: MIT
// Where each character of a rewritten text came from, kept as runs: a
// rewrite mostly copies characters one for one and now and then drops or
// inserts some, so a run per change costs far less than an entry per
// character of an enormous text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarvex {

class OriginRuns {
public:
    // The stretch [first, second) of the source that a character stands for.
    using Origin = std::pair<uint32_t, uint32_t>;

private:
    struct Run {
        uint32_t start;   // the first character of the run
        uint32_t length;
        Origin from;      // the origin of its first character
        bool advancing;   // each further character stands one further on
        Origin At(uint32_t at) const
        {
            const uint32_t step = advancing ? at - start : 0;
            return {from.first + step, from.second + step};
        }
    };

public:
    // The next character of the rewritten text stands for `origin`.
    void Append(Origin origin)
    {
        if (!FRuns.empty()) {
            Run& r = FRuns.back();
            const uint32_t d = r.length;
            // A second character either moves on by one (copied text) or
            // repeats the first (an inserted word, a replaced name); the
            // run keeps that way while the characters follow it.
            if (d == 1 && origin.first == r.from.first + 1 && origin.second == r.from.second + 1) r.advancing = true;
            const uint32_t step = r.advancing ? d : 0;
            if (origin.first == r.from.first + step && origin.second == r.from.second + step) {
                ++r.length;
                ++FSize;
                return;
            }
        }
        FRuns.push_back({FSize, 1, origin, false});
        ++FSize;
    }
    // Every character of a source of `size` characters, copied unchanged.
    static OriginRuns Identity(uint32_t size)
    {
        OriginRuns runs;
        if (size > 0) {
            runs.FRuns.push_back({0, size, {0, 1}, size > 1});
            runs.FSize = size;
        }
        return runs;
    }

    uint32_t Size() const { return FSize; }
    bool Empty() const { return FSize == 0; }
    void Clear()
    {
        FRuns.clear();
        FSize = 0;
    }

    // The origin of character `at` (below Size()).
    Origin operator[](uint32_t at) const
    {
        auto it = std::upper_bound(FRuns.begin(), FRuns.end(), at, [](uint32_t x, const Run& r) { return x < r.start; });
        return (it - 1)->At(at);
    }

    // Reads the origins in ascending order of position, each in constant time.
    class Cursor {
    public:
        explicit Cursor(const OriginRuns& runs) : FRuns(runs.FRuns) {}
        Origin operator[](uint32_t at)
        {
            while (FRuns[FIndex].start + FRuns[FIndex].length <= at) ++FIndex;
            return FRuns[FIndex].At(at);
        }

    private:
        const std::vector<Run>& FRuns;
        std::size_t FIndex = 0;
    };

private:
    std::vector<Run> FRuns;
    uint32_t FSize = 0;
};

}  // namespace tarvex
