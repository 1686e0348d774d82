// SPDX-License-Identifier: MIT
// One step of a calculation as a part of the normalized text: the stretch it
// consumed, the token that did it and the value it left. The parts of a
// calculation nest like the parts of a formula, so they give its tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

struct ReducedPart {
    // The stretch [From, To) of the normalized text the step's value stands
    // for: the operator with its operands, the function call or the bracket
    // pair, with every value reduced inside it.
    uint32_t From = 0;
    uint32_t To = 0;
    // Where the operator's or function's name (or the "(") stands.
    uint32_t At = 0;
    int Op = -1;  // index in the operator table
    // The value's text: [ValueAt, ValueAt + ValueLength) of its log's
    // values (PartLog::Value).
    uint32_t ValueAt = 0;
    uint32_t ValueLength = 0;

    bool operator==(const ReducedPart&) const = default;
};

// The parts of a calculation in the order its steps were done, with their
// values' texts one after the other in one buffer, so that logging a step
// makes no string of its own. Cleared and filled again, it keeps its room.
struct PartLog {
    std::vector<ReducedPart> Parts;
    std::string Values;

    void Clear()
    {
        Parts.clear();
        Values.clear();
    }
    void Add(uint32_t from, uint32_t to, uint32_t at, int op, std::string_view value)
    {
        Parts.push_back({from, to, at, op, static_cast<uint32_t>(Values.size()), static_cast<uint32_t>(value.size())});
        Values += value;
    }
    std::string_view Value(const ReducedPart& part) const { return {Values.data() + part.ValueAt, part.ValueLength}; }
};

}  // namespace tarvex
