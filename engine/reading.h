// SPDX-License-Identifier: MIT
// The expression read as the engine reduces it, fully bracketed:
// "1 + (2 * 3)", "(8 / 2) / 2", "(-3) ^ 2". Every position of the text keeps
// its place for the whole calculation, so the stretches the steps consume
// nest like the parts of a formula: recording them is all it takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/growingarray.h"

namespace tarvex {

// Receives a reading a part at a time as it is made, in parts that never
// split a word (a run of ASCII letters).
class ReadingSink {
public:
    virtual ~ReadingSink() = default;
    virtual void Part(std::string_view text) = 0;
};

class ReadingTree {
public:
    // A prefix is an operator that reads its right operand only ("not"):
    // whatever stands on its left is dropped, and so it is in the reading.
    enum class Kind : uint8_t { Operator, Prefix, Function, Brackets };

    void Clear()
    {
        FParts.Release();
        FShown.clear();
    }
    // A step consumed [from, to) of the text. An operator's name stands at
    // `at`, `nameLength` characters long, and reads as `shown`; a function's
    // name stands at `from`, and its bracket right after it.
    void Add(Kind kind, uint32_t from, uint32_t to, uint32_t at, uint32_t nameLength, std::string_view shown);
    // `text` with every recorded part bracketed where it is an operand of
    // another: an operator with its operands unless it is the whole of the
    // text, of a bracket pair that is or of a function's argument; a signed
    // operand ("(-3)"). A bracket pair itself is read through, functions
    // keep theirs, arguments are separated by `argSeparator` and a blank.
    // The parts are put in order on the way, so the tree is rendered once.
    std::string Render(std::string_view text, char argSeparator);

private:
    // Sixteen bytes a step: a reading of millions of steps stays small.
    struct Part {
        uint32_t from, to, at;
        uint8_t nameLength;
        Kind kind;
        uint8_t shown;  // index into FShown
        uint8_t opened;  // while it is rendered: how it was opened (the flags in reading.cpp)
    };
    GrowingArray<Part> FParts;
    // The few distinct names the parts show.
    std::vector<std::string_view> FShown;
};

}  // namespace tarvex
