// SPDX-License-Identifier: MIT
// A line of the working as a mathematician writes it in LaTeX, and the one
// place where text bound for LaTeX is escaped: whatever the user typed comes
// out as characters to show, never as commands.
#pragma once

#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvex {

// Appends `line` (engine text) in math mode: "*" as \cdot, "<=" as \le, "<>"
// as \neq, "%" as \bmod, a function's name as \operatorname, the logical
// words and truth values as \text, a power as a superscript, a number's
// exponent as a power of ten. The characters from..to (the value the step
// produced) are bold. Anything else stands in \text, escaped.
// With wrap, the line is set on rows of about wrap columns each (a row of
// an aligned chain, the rows after the first indented): a row TeX cannot
// break may be no wider than its largest dimension, and should fit a page.
void AppendLatexMath(std::string& out, std::string_view line, std::size_t from, std::size_t to, char decimalSeparator,
                     std::size_t wrap = 0);

// Appends `text` for LaTeX's text mode (inside \text{} or a paragraph):
// every character that TeX would read as a command, a group, a comment, a
// parameter, math or an alignment comes out as itself, and each control
// character visible.
void AppendLatexText(std::string& out, QStringView text);

// Appends a sentence for math mode: \text{} runs, with the arrow and the
// comparison signs of the sentence as math symbols.
void AppendLatexSentence(std::string& out, QStringView sentence);

// The rows of an aligned chain: the expression, then each line with the
// "=" the working puts before it, each followed by its words on a row of
// their own.
class LatexRows {
public:
    // With wrap, each line and each sentence is set on rows of about wrap
    // columns (see AppendLatexMath).
    explicit LatexRows(char decimalSeparator, std::size_t wrap = 0) : sep_(decimalSeparator), wrap_(wrap) {}
    // The row of one line, with the break after the row before it.
    std::string Row(std::string_view line, std::size_t from, std::size_t to, QStringView note);

private:
    char sep_;
    std::size_t wrap_;
    bool first_ = true;
};

}  // namespace tarvex
