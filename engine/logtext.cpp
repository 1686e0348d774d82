// SPDX-License-Identifier: MIT
// The step log as people read it.
#include "engine/logtext.h"

namespace tarvex {

// Prepares log text for display without changing its input: one pass raises whole logical words in
// a copy, and a separate function joins lines into one string.
std::string CapitaliseLogicWords(std::string_view text)
{
    static constexpr std::string_view kWords[] = {"false", "true", "or", "not", "and"};
    std::string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsWordLetter(out[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < out.size() && IsWordLetter(out[j])) ++j;
        const std::string_view word(out.data() + i, j - i);
        // The match is case-sensitive and covers the full run of letters: "1or2" becomes "1OR2",
        // while "nor" and "True" stay.
        for (std::string_view w : kWords) {
            if (word == w) {
                for (std::size_t k = i; k < j; ++k) out[k] = static_cast<char>(out[k] - 'a' + 'A');
                break;
            }
        }
        i = j;
    }
    return out;
}

std::string JoinSteps(const std::vector<std::string>& steps, std::string_view eol)
{
    // Summed first so the appends need no reallocation: lines of 3 and 5 characters with a
    // two-character `eol` reserve 12.
    std::size_t total = 0;
    for (const std::string& s : steps) total += s.size() + eol.size();
    std::string out;
    out.reserve(total);
    for (const std::string& s : steps) {
        out += s;
        out += eol;
    }
    return out;
}

}  // namespace tarvex
