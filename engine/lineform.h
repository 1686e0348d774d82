// SPDX-License-Identifier: MIT
// A line of a working as the engine reads it: the tree its reduction makes
// (values, operators, function calls and bracket pairs, each part with the
// value the engine gives it) and the line's value. Values are kept as
// Tarvex writes them (15 significant digits, truth values in capitals), so
// two lines compare part by part however they were spaced or spelled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc.h"

namespace tarvex {

struct FormNode {
    enum class Kind : uint8_t { Value, Operator, Function, Brackets };
    Kind Kind = Kind::Value;
    int Op = -1;  // index in the operator table; -1 for a value
    // A value: its text as Tarvex writes it; any other part: its value
    // (LineForm::Text), kept with the line's other texts.
    uint32_t TextAt = 0;
    uint32_t TextLength = 0;
    // Operands in order (LineForm::Children): both sides of an operator
    // (the right one alone for "not"), every argument of a function, the
    // inside of brackets.
    uint32_t FirstChild = 0;
    uint32_t ChildCount = 0;
    // Reductions the part takes down to its value, its own included.
    std::size_t Steps = 0;
};

class LineFormReader;

class LineForm {
public:
    // Reads `line` (engine text; blanks and a leading "=" ignored) as
    // Tarvex calculates it with `decimalSeparator`. A LineFormReader reads
    // line after line without making its buffers anew.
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
    // A part's text (a value as Tarvex writes it) and its operands.
    std::string_view Text(uint32_t k) const { return {FTexts.data() + FNodes[k].TextAt, FNodes[k].TextLength}; }
    std::span<const uint32_t> Children(uint32_t k) const
    {
        return {FChildren.data() + FNodes[k].FirstChild, FNodes[k].ChildCount};
    }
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
    friend class LineFormReader;
    void RenderInto(uint32_t node, std::string& out) const;

    std::string FExpression;
    std::string FValue;
    bool FError = false;
    Failure FFailure;
    char FSep = '.';
    std::size_t FConstants = 0;
    std::vector<FormNode> FNodes;
    // The normalized line, where the values as written stand, then the
    // texts that stand nowhere in it (the parts' values) one after the
    // other; and the operands of all parts, each part's in a row.
    std::string FTexts;
    std::vector<uint32_t> FChildren;
};

// Reads the lines of a working one after the other. Each line is
// calculated once, with a fresh calculator, and its tree is made from that
// calculation's part log; the buffers the tree is made in, and those of a
// LineForm read into again, keep their room from one line to the next.
class LineFormReader {
public:
    explicit LineFormReader(char decimalSeparator = '.') : FSep(decimalSeparator) {}
    // As LineForm::Read, into `form`, whatever it held before.
    void Read(std::string_view line, LineForm& form);
    LineForm Read(std::string_view line)
    {
        LineForm form;
        Read(line, form);
        return form;
    }
    char DecimalSeparator() const { return FSep; }

private:
    // The node for [from, to) of the normalized text: the part that fills
    // it, or a value (Leaf) made for it.
    uint32_t Region(LineForm& f, uint32_t from, uint32_t to);
    uint32_t Leaf(LineForm& f, uint32_t from, uint32_t to);
    void Tree(LineForm& f);
    void Flat(LineForm& f);

    char FSep;
    // The calculation's part log and the normalized text it cuts.
    PartLog FParts;
    std::string FText;
    // Per place in that text: the last part read so far that starts there
    // (the largest, since a part is logged after the parts inside it).
    std::vector<uint32_t> FStartAt;
};

// A value text as Tarvex writes it: numbers to 15 significant digits with
// `decimalSeparator`, truth words in capitals, anything else unchanged.
std::string CanonicalValue(std::string_view text, char decimalSeparator);

}  // namespace tarvex
