// SPDX-License-Identifier: MIT
// Presentation of a step log for people: the logical words in capitals, the
// lines joined.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// A letter of a word as CapitaliseLogicWords reads words: a text cut
// between two of them may split a logical word, so text handed on in parts
// is never cut there.
inline bool IsWordLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Raises "false", "true", "or", "not" and "and" to upper case wherever they
// stand as whole words (no ASCII letter on either side), so that words such
// as "Error" keep their letters. Only letters change, so offsets into the
// text stay valid.
std::string CapitaliseLogicWords(std::string_view text);
// Whether CapitaliseLogicWords can change `text`: only a text with a
// lower-case letter holds such a word, which a number never does.
inline bool MayHoldLogicWords(std::string_view text)
{
    for (const char c : text)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

// Each line followed by `eol`, as the steps pane shows the log.
std::string JoinSteps(const std::vector<std::string>& steps, std::string_view eol = "\r\n");

}  // namespace tarvex
