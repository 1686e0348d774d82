// SPDX-License-Identifier: MIT
// The operator table: each operator and function the engine knows, how
// strongly it binds and the routine that computes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/steprule.h"

namespace tarvex {

struct Failures;
class TextList;
using FunctionArgs = TextList;

// The routine of an operator: its left and right operand texts to a value,
// or "Error" with the failure counted; numbers are read and written with
// the decimal separator `sep`.
using OperatorRoutine = std::string (*)(Failures& f, char sep, const std::string& left, const std::string& right);
// The routine of a function: the evaluated argument list to a value. It may
// consume the list.
using FunctionRoutine = std::string (*)(Failures& f, char sep, FunctionArgs& args);

// How an entry of the operator table is applied.
enum class OpKind : uint8_t {
    Operator,   // called with the operand texts around it
    Bracketed,  // a function name or "(", its contents in brackets
};

// What an operator reads its operands as; a failure names the operand that
// is not one.
enum class OperandKind : uint8_t { None, Number, Truth, WholeNumber };

// How the text under reduction spells a binary minus: the one capital "M".
// No capital survives the lowering of the typed letters, and no value holds
// an "M" (values are numbers, TRUE and FALSE), so wherever it stands it is
// the minus. One character keeps a chain of subtractions as long as it was
// typed, and every index over its positions with it.
inline constexpr std::string_view kSubtractSpelled = "M";

// One entry of the operator table: the token, how strongly it binds, and
// the routine that computes it.
struct TOp {
    std::string Name;
    double Priority = 0.0;
    OpKind Kind = OpKind::Operator;
    OperatorRoutine Operator = nullptr;  // every OpKind::Operator entry
    FunctionRoutine Function = nullptr;  // every OpKind::Bracketed entry but "("
    OperandKind Reads = OperandKind::None;
    StepRule Rule = StepRule::Function;  // what a step with it does, set from the name
    // How the text under reduction spells the entry: a binary minus as
    // kSubtractSpelled, every other entry by its name.
    std::string Spelled;

    // How the step log shows the entry: "Subtract" as "-", the others by name.
    std::string_view Shown() const { return Rule == StepRule::Subtract ? std::string_view("-") : std::string_view(Name); }
};

// The operator table and the indexes derived from it: the same for every
// calculator, so built once for the whole program.
struct OpTable {
    std::vector<TOp> Ops;
    // Indices of the entries by the first character of their spelling, in
    // table order, so a scan tries only the entries that can match.
    std::array<std::vector<int>, 256> ByFirst;
    // Per character, the entry that matches wherever the character stands
    // in the text under reduction (the first entry starting with it is
    // spelled as that one character), or -1: a scan needs no look at the
    // names there.
    std::array<int16_t, 256> AlwaysAt{};
    // Characters that start the spelling of an operator (OpKind::Operator), for the log.
    std::array<bool, 256> StartsOperator{};
    // Per entry, the rank of its priority among the distinct priorities of
    // the table: 0 for the greatest (at most 31, one bit each in a word).
    std::vector<uint8_t> RankOf;

    static const OpTable& Get();
    // The operator (OpKind::Operator) spelled at text[i] of a text under
    // reduction, if any; at each position the first matching entry of the table.
    const TOp* OperatorAt(std::string_view text, std::size_t i) const
    {
        for (int k : ByFirst[static_cast<unsigned char>(text[i])]) {
            const TOp& op = Ops[static_cast<std::size_t>(k)];
            if (op.Kind == OpKind::Operator && text.compare(i, op.Spelled.size(), op.Spelled) == 0) return &op;
        }
        return nullptr;
    }
};

}  // namespace tarvex
