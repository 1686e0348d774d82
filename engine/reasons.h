// SPDX-License-Identifier: MIT
// The plain words in which the operator and function routines say why they
// failed. A front end shows them after "Error"; it may capitalise the first
// letter, so each reason starts in lower case unless it starts with a name.
#pragma once

#include <cfenv>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvex::reasons {

inline constexpr std::string_view kDivisionByZero = "division by zero";
inline constexpr std::string_view kBeyondRange = "a result beyond the number range";
inline constexpr std::string_view kInvalidOperation = "an operation without a defined result";
inline constexpr std::string_view kLogOfNegative = "the logarithm of a negative number";
inline constexpr std::string_view kLogOfZero = "the logarithm of zero";
inline constexpr std::string_view kRootOfNegative = "the square root of a negative number";
inline constexpr std::string_view kNumberMissing = "a number is missing";
inline constexpr std::string_view kTruthMissing = "a number or truth value is missing";
inline constexpr std::string_view kStrayClosingBracket = "a closing bracket has no opening one";

// Operand texts longer than this are cut short in a reason, so that a pasted
// page of text does not become a page of reason. Every reason of the engine
// quotes by this one rule.
inline constexpr std::size_t kQuotedChars = 20;
// Engine texts hold one byte per character (front ends read them as
// Latin-1), which has no ellipsis character; three full stops stand for it.
inline constexpr std::string_view kCutMark = "...";

// The operand text in double quotes, cut after 20 characters.
inline std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    out.append(text.substr(0, kQuotedChars));
    if (text.size() > kQuotedChars) out.append(kCutMark);
    out.push_back('"');
    return out;
}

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
inline std::string NotANumber(std::string_view text)
{
    if (text.empty()) return std::string(kNumberMissing);
    if (IsTruthWord(text)) return Quoted(text) + " is a truth value, not a number";
    return Quoted(text) + " is not a number";
}

// An operand that "and", "or" or "not" rejects.
inline std::string NotANumberOrTruth(std::string_view text)
{
    if (text.empty()) return std::string(kTruthMissing);
    return Quoted(text) + " is not a number or truth value";
}

// The first failing floating-point condition among those a routine watches.
inline std::string_view FromFlags(int flags)
{
    if (flags & FE_DIVBYZERO) return kDivisionByZero;
    if (flags & FE_INVALID) return kInvalidOperation;
    return kBeyondRange;
}

}  // namespace tarvex::reasons
