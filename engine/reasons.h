// SPDX-License-Identifier: MIT
// Why the operator and function routines failed, as data: a reason kind and
// its arguments. The words for each kind live in the bridge's table, so the
// engine never builds a sentence and every front end and language says the
// same thing.
#pragma once

#include <cfenv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvex {

// Every reason a calculation can fail for. The comment on each says what its
// arguments are; an operand argument is the text as the user typed it (the
// engine puts it back in place of its own rewriting once a calculation ends),
// never quoted, and whole up to reasons::kOperandChars.
enum class ReasonKind : uint8_t {
    None,  // the calculation did not fail
    // Arithmetic
    DivisionByZero,
    BeyondRange,
    InvalidOperation,
    LogOfNegative,
    LogOfZero,
    RootOfNegative,
    // Operands
    NumberMissing,
    TruthMissing,
    ValueMissing,
    NotANumber,         // the operand
    TruthNotNumber,     // the operand, a truth value
    NotANumberOrTruth,  // the operand
    // Whole-number division and remainder
    NeedsWholeNumbers,  // the operator
    NeedsWholeRange,    // the operator
    NeedsPlainDigits,   // the operator
    WholeQuotientBeyondRange,
    // Functions
    TakesOneArgument,  // the function, as the keypad writes it
    NeedsAnArgument,   // the function, as the keypad writes it
    FunctionCannot,    // the function, as the working writes it
    RoundBeyondRange,
    AbsBeyondRange,
    SumBeyondRange,
    // The expression as a whole
    StrayClosingBracket,
    ClosingBracketMissing,
    OperatorMissing,  // the value before, the value after
    NestingTooDeep,
    TooLong,
    CannotCalculate,
    Cancelled,
    // Given by a front end, never by the engine
    OutOfMemory,
    Interrupted,
    TemporaryFileUnwritable,
    LineTooLong,  // the longest line allowed, in bytes
    LineOutOfMemory,
};

// Whether the arguments of `kind` are operand texts, which the engine
// restores to the text as typed and a front end shows quoted.
constexpr bool QuotesOperands(ReasonKind kind)
{
    return kind == ReasonKind::NotANumber || kind == ReasonKind::TruthNotNumber ||
           kind == ReasonKind::NotANumberOrTruth || kind == ReasonKind::OperatorMissing;
}

// A reason as a routine gives it.
struct Reason {
    Reason() = default;
    Reason(ReasonKind kind, std::vector<std::string> args = {}) : Kind(kind), Args(std::move(args)) {}
    ReasonKind Kind = ReasonKind::None;
    std::vector<std::string> Args;
};

namespace reasons {

// An operand argument keeps at most this many characters of the operand:
// a failure over a pasted page of text holds no second copy of the page.
// Far more than a front end shows of it, so the words decide how it is cut.
inline constexpr std::size_t kOperandChars = 1024;

// `text` as an operand argument.
inline std::string Operand(std::string_view text) { return std::string(text.substr(0, kOperandChars)); }
// Whether the operand argument `arg` was made from `text`.
inline bool IsOperand(std::string_view arg, std::string_view text) { return arg == text.substr(0, kOperandChars); }

inline bool IsTruthWord(std::string_view text)
{
    auto same = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    return same("true") || same("false");
}

// An operand that a routine reading numbers rejects.
inline Reason NotANumber(std::string_view text)
{
    if (text.empty()) return {ReasonKind::NumberMissing, {}};
    if (IsTruthWord(text)) return {ReasonKind::TruthNotNumber, {Operand(text)}};
    return {ReasonKind::NotANumber, {Operand(text)}};
}

// An operand that "and", "or" or "not" rejects.
inline Reason NotANumberOrTruth(std::string_view text)
{
    if (text.empty()) return {ReasonKind::TruthMissing, {}};
    return {ReasonKind::NotANumberOrTruth, {Operand(text)}};
}

// The first failing floating-point condition among those a routine watches.
inline ReasonKind FromFlags(int flags)
{
    if (flags & FE_DIVBYZERO) return ReasonKind::DivisionByZero;
    if (flags & FE_INVALID) return ReasonKind::InvalidOperation;
    return ReasonKind::BeyondRange;
}

}  // namespace reasons
}  // namespace tarvex
