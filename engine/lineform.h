// SPDX-License-Identifier: MIT
// A line of a working as the engine reads it: the tree its reduction makes
// (values, operators, function calls and bracket pairs, each part with the
// value the engine gives it) and the line's value. Values are kept as
// Tarvex writes them (15 significant digits, truth values in capitals), so
// two lines compare part by part however they were spaced or spelled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc.h"

namespace tarvex {

struct FormNode {
    enum class Kind : uint8_t { Value, Operator, Function, Brackets };
    Kind Kind = Kind::Value;
    int Op = -1;  // index in the operator table; -1 for a value
    // A value: its text as Tarvex writes it; any other part: its value.
    std::string Text;
    // Operands in order: both sides of an operator (the right one alone for
    // "not"), every argument of a function, the inside of brackets.
    std::vector<uint32_t> Children;
    // Reductions the part takes down to its value, its own included.
    std::size_t Steps = 0;
};

class LineForm {
public:
    // Reads `line` (engine text; blanks and a leading "=" ignored) as
    // Tarvex calculates it with `decimalSeparator`.
    static LineForm Read(std::string_view line, char decimalSeparator);

    // The line as handed to the engine.
    const std::string& Expression() const { return FExpression; }
    // The line's value as Tarvex writes it; "Error" when it has none.
    const std::string& Value() const { return FValue; }
    bool Error() const { return FError; }
    const Failure& WhyError() const { return FFailure; }
    char DecimalSeparator() const { return FSep; }

    // With no error: the parts, the root first.
    const std::vector<FormNode>& Nodes() const { return FNodes; }
    const FormNode& Node(uint32_t k) const { return FNodes[k]; }
    static constexpr uint32_t kRoot = 0;
    // Whether the line is a value alone (a number or a truth value).
    bool IsSingleValue() const;
    // Named constants written in the line ("PI"): each stands for a
    // reduction that the normalized text has already made.
    std::size_t Constants() const { return FConstants; }
    // The part as Tarvex writes it in a line of its working ("2 * 3",
    // "max(1, 2)", "(7)").
    std::string Render(uint32_t node) const;
    // How the table shows the operator of a part ("-" for Subtract).
    std::string_view Shown(uint32_t node) const;
    // Whether every operand of the part is already a value.
    bool Ready(uint32_t node) const;

private:
    // The node for [from, to) of the normalized text; `inside` is the next
    // part of the list that the region takes its parts from, and moves on.
    uint32_t Region(const std::string& text, uint32_t from, uint32_t to, uint32_t& inside);
    void RenderInto(uint32_t node, std::string& out) const;

    std::string FExpression;
    std::string FValue;
    bool FError = false;
    Failure FFailure;
    char FSep = '.';
    std::size_t FConstants = 0;
    std::vector<FormNode> FNodes;
    // Per part of the reduction (while reading): its node.
    std::vector<ReducedPart> FParts;
    std::vector<uint32_t> FNodeOfPart;
    std::vector<uint32_t> FFirstInside;
    std::vector<uint32_t> FNextBeside;
};

// A value text as Tarvex writes it: numbers to 15 significant digits with
// `decimalSeparator`, truth words in capitals, anything else unchanged.
std::string CanonicalValue(std::string_view text, char decimalSeparator);

}  // namespace tarvex
