// SPDX-License-Identifier: MIT
// One step of a calculation as a part of the normalized text: the stretch it
// consumed, the token that did it and the value it left. The parts of a
// calculation nest like the parts of a formula, so they give its tree.
#pragma once

#include <cstdint>
#include <string>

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
    std::string Value;

    bool operator==(const ReducedPart&) const = default;
};

}  // namespace tarvex
