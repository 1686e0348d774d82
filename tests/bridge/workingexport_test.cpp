// SPDX-License-Identifier: MIT
// The export forms, line by line: each line of a working as LaTeX math, the
// escaping of whatever was typed in each form, the code block's fence, the
// words under the lines, and lines passed on as they come.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "bridge/latexmath.h"
#include "bridge/workingexport.h"

namespace tarvex {
namespace {

struct MathCase {
    const char* name;
    const char* line;
    // Counted from zero, with the end left out: in "= 1 + 6" the pair 6, 7 marks just the 6. Equal
    // numbers mark nothing.
    std::size_t from, to;  // the value's columns
    // With ',' a decimal comma is written as {,}, which stops TeX from putting a space after it,
    // and ';' parts the arguments.
    char separator;
    const char* latex;
};

// The marked columns decide how far the bold goes: 6 to 10 in "= 3 + -0.5" takes in the sign as
// well as the digits. The C++ literals double each backslash, so the line "\\\\" is two characters
// long. The byte 0x1b comes out in caret form, as ^[.
const MathCase kMath[] = {
    {"operators", "1+2-3*4/5", 0, 0, '.', "1+2-3\\cdot 4/5"},
    {"whole division and remainder", "7\\2 + 7%3", 0, 0, '.', "7\\mathbin{\\backslash} 2+7\\bmod 3"},
    {"comparisons", "1<=2 <> 3>=4", 0, 0, '.', "1\\le 2\\neq 3\\ge 4"},
    {"logical words and truth values", "TRUE AND NOT FALSE", 0, 0, '.',
     "\\text{TRUE}\\ \\text{AND}\\ \\ \\text{NOT}\\ \\text{FALSE}"},
    {"a function", "Max(3,7)", 0, 0, '.', "\\operatorname{Max}(3,\\,7)"},
    {"a logical word before a bracket", "1 AND (2)", 0, 0, '.', "1\\ \\text{AND}\\ (2)"},
    {"a negative value bold whole", "= 3 + -0.5", 6, 10, '.', "=3+\\mathbf{-0.5}"},
    {"a minus between numbers", "3 - -1", 0, 0, '.', "3--1"},
    {"a power of a bracket", "(1+1)^2", 0, 0, '.', "(1+1)^{2}"},
    // TeX refuses a double superscript, so the second power gets a base of
    // its own.
    {"a power of a power", "2^3^2", 0, 0, '.', "2^{3}{}^{2}"},
    {"a power of a function and a signed one", "2^Max(1,2)^-1", 0, 0, '.',
     "2^{\\operatorname{Max}(1,\\,2)}{}^{-1}"},
    {"the value bold", "= 1 + 6", 6, 7, '.', "=1+\\mathbf{6}"},
    {"a bold word", "= TRUE", 2, 6, '.', "=\\textbf{TRUE}"},
    {"an exponent as a power of ten", "1.5E+300", 0, 0, '.', "1.5\\times 10^{300}"},
    {"a decimal comma", "Max(1,5;2)", 0, 0, ',', "\\operatorname{Max}(1{,}5;\\,2)"},
    {"typed text escaped", "1+{x}$&#_~", 0, 0, '.', "1+\\text{\\{}\\text{x}\\text{\\}\\$\\&\\#\\_\\textasciitilde{}}"},
    {"a backslash that is no operator's", "\\\\", 0, 0, '.',
     "\\mathbin{\\backslash} \\mathbin{\\backslash} "},
    {"a control character made visible", "1+\x1b", 0, 0, '.', "1+\\text{\\textasciicircum{}[}"},
    {"Latin-1 in text", "\xe9+1", 0, 0, '.', "\\text{\xc3\xa9}+1"},
};

class LatexMath : public ::testing::TestWithParam<MathCase> {};

// AppendLatexMath adds to the string it is given, so the string starts empty and the comparison
// sees this one line alone.
TEST_P(LatexMath, WritesTheLineAsAMathematicianWould)
{
    const MathCase& c = GetParam();
    std::string out;
    AppendLatexMath(out, c.line, c.from, c.to, c.separator);
    EXPECT_EQ(out, c.latex);
}

// The names hold blanks and hyphens, which GoogleTest does not allow, so each such character
// becomes an underscore: "Latin-1 in text" turns into Latin_1_in_text. Two names that differ only
// in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Lines, LatexMath, ::testing::ValuesIn(kMath), [](const auto& info) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// Mirrors the arguments of the writer's Line call. Columns left at zero mark no value, and an
// empty note puts no words under the line.
struct Line {
    std::string text;
    std::size_t from = 0, to = 0;
    QString note;
};

// Runs a whole export into one string: the lines in order, then End with the result. The expected
// texts below show the result in words only when a document is asked for; a fragment ends with the
// working itself.
std::string Written(ExportFormat format, const std::vector<Line>& lines, bool document = false,
                    const char* result = "7")
{
    std::string out;
    ExportOptions options;
    options.document = document;
    // The sink writes into the local string by reference, so the string is declared first and
    // outlives the writer. Returning true tells the writer to go on.
    auto writer = MakeWorkingWriter(format, options, [&out](std::string_view part) {
        out.append(part);
        return true;
    });
    for (const Line& line : lines) writer->Line(line.text, line.from, line.to, line.note);
    writer->End(result);
    return out;
}

// The working of 1+2*3. The second line marks the 6 that came from 2*3, and its note explains that
// step; the last line has no note, so the forms add no row after it.
const std::vector<Line> kWorking = {
    {"  1+2*3", 0, 0, QStringLiteral("Read as: 1 + (2 * 3)")},
    {"= 1 + 6", 6, 7, QStringLiteral("Multiply 2 by 3 \u2192 6 (* before +)")},
    {"= 7", 2, 3, {}},
};

TEST(TextForm, IsTheWorkingWithItsWordsIndented)
{
    // The notes are indented by two blanks, and the arrow appears as its three UTF-8 bytes.
    EXPECT_EQ(Written(ExportFormat::Text, kWorking),
              "  1+2*3\n  Read as: 1 + (2 * 3)\n= 1 + 6\n  Multiply 2 by 3 \xe2\x86\x92 6 (* before +)\n= 7\n");
}

TEST(LatexForm, IsAnAlignedChainWithItsWordsOnRowsOfTheirOwn)
{
    EXPECT_EQ(Written(ExportFormat::Latex, kWorking),
              "\\begin{align*}\n"
              "& 1+2\\cdot 3 \\\\\n"
              "&\\qquad \\text{Read as: 1 + (2 * 3)} \\\\\n"
              "& =1+\\mathbf{6} \\\\\n"
              "&\\qquad \\text{Multiply 2 by 3 }\\rightarrow \\text{ 6 (* before +)} \\\\\n"
              "& =\\mathbf{7}\n"
              "\\end{align*}\n");
}

TEST(LatexForm, DocumentCompilesWithAmsmathAlone)
{
    const std::string tex = Written(ExportFormat::Latex, kWorking, true);
    EXPECT_EQ(tex.rfind("\\documentclass[fleqn]{article}\n", 0), 0u);
    EXPECT_NE(tex.find("\\usepackage{amsmath}\n"), std::string::npos);
    EXPECT_NE(tex.find("Result: $\\mathbf{7}$\n\\end{document}\n"), std::string::npos);
}

// TeX keeps a display whole in memory, so a long chain is set as displays
// of a bounded size, one after another, each a chain of its own; the block
// to paste stays one display.
TEST(LatexForm, LongDocumentIsSetAsDisplaysOfBoundedSize)
{
    std::vector<Line> lines(2000, Line{"= 1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", 2, 3, {}});
    const std::string tex = Written(ExportFormat::Latex, lines, true);
    std::size_t displays = 0;
    for (std::size_t at = tex.find("\\begin{align*}\n"); at != std::string::npos;
         at = tex.find("\\begin{align*}\n", at + 1)) {
        const std::size_t end = tex.find("\\end{align*}\n", at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(end - at, 20u * 1024) << "display " << displays;
        // Each display starts a chain of its own: no row break before its
        // first row.
        EXPECT_EQ(tex.compare(at + 15, 3, "& ="), 0) << tex.substr(at, 40);
        ++displays;
    }
    EXPECT_GT(displays, 3u);
    EXPECT_EQ(Written(ExportFormat::Latex, lines).find("\\begin{align*}", 1), std::string::npos);
}

// TeX breaks no row of a display, and stops at one wider than it can
// measure: a document sets a long line, a long run of typed text and long
// words on rows of bounded length, breaking before an operator where it
// can; the block to paste keeps one row a line.
TEST(LatexForm, LongLinesAreSetOnRowsOfBoundedLength)
{
    std::string sum = "= 2";
    for (int i = 0; i < 400; ++i) sum += "+1";
    const std::vector<Line> lines = {{"  " + std::string(300, '{') + "+" + std::string(300, 'x'), 0, 0,
                                      QString(400, u'w') + QStringLiteral(" and ") + QString(40, u'v')},
                                     {sum, 2, 3, {}}};
    const std::string tex = Written(ExportFormat::Latex, lines, true);
    const std::size_t begin = tex.find("\\begin{align*}\n") + 15;
    const std::string chain = tex.substr(begin, tex.find("\n\\end{align*}") - begin);
    std::size_t rows = 0;
    for (std::size_t at = 0; at <= chain.size(); ++rows) {
        const std::size_t end = std::min(chain.find(" \\\\\n", at), chain.size());
        const std::string row = chain.substr(at, end - at);
        // An escaped brace is two characters, a piece of text 7 more.
        EXPECT_LT(row.size(), 250u) << row;
        at = end + 4;
    }
    EXPECT_GT(rows, 12u);
    EXPECT_NE(chain.find(" \\\\\n&\\quad +1+1"), std::string::npos) << "no break before an operator";
    EXPECT_NE(chain.find("=\\mathbf{2}+1"), std::string::npos);
    EXPECT_NE(chain.find("w and vvvv"), std::string::npos);
    EXPECT_EQ(Written(ExportFormat::Latex, lines).find("\\quad "), std::string::npos);
}

TEST(MarkdownForm, FenceOutgrowsEveryRunOfBackticks)
{
    // A run of four backticks calls for a fence of five. The opening fence comes before the lines,
    // so its length is known only after all of them have been seen.
    const std::string md = Written(ExportFormat::Markdown, {{"  ```` + `", 0, 0, {}}});
    EXPECT_NE(md.find("\n`````text\n  ```` + `\n`````\n"), std::string::npos) << md;
}

TEST(MarkdownForm, DocumentEscapesTheResultsMarkup)
{
    // The result is replaced by text full of markup, since a plain 7 would pass without any
    // escaping.
    const std::string md = Written(ExportFormat::Markdown, kWorking, true, "*1* <b>");
    EXPECT_EQ(md.rfind("# Working\n\n$$\n\\begin{aligned}\n", 0), 0u) << md;
    EXPECT_NE(md.find("**Result:** \\*1\\* \\<b\\>\n"), std::string::npos) << md;
}

TEST(HtmlForm, MarksTheValueAndEscapesTheRest)
{
    // The columns count characters before escaping: 2 to 4 in "= <>&" covers <> and leaves the &
    // outside the bold part. The note is escaped as well, so its <b> shows as text.
    const std::string html = Written(ExportFormat::Html, {{"  \"<i>\"&'x'", 0, 0, {}}, {"= <>&", 2, 4, QStringLiteral("<b>")}});
    EXPECT_EQ(html,
              "<div style=\"font-family:monospace\">\n"
              "<p style=\"margin:0;white-space:pre-wrap;overflow-wrap:anywhere\">  &quot;&lt;i&gt;&quot;&amp;&#39;x&#39;</p>\n"
              "<p style=\"margin:0;white-space:pre-wrap;overflow-wrap:anywhere\">= "
              "<strong style=\"color:#0000ff\">&lt;&gt;</strong>&amp;</p>\n"
              "<p style=\"margin:0 0 0 2em;font-family:sans-serif;color:#595959\">&lt;b&gt;</p>\n"
              "</div>\n");
}

TEST(HtmlForm, DocumentIsAWholePageForAPhone)
{
    // Checks the beginning, the viewport and the ending separately, leaving the rest of the head
    // free to change.
    const std::string html = Written(ExportFormat::Html, kWorking, true);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n", 0), 0u);
    EXPECT_NE(html.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), std::string::npos);
    EXPECT_NE(html.find("<p>Result: <strong style=\"color:#0000ff\">7</strong></p>\n</body>\n</html>\n"),
              std::string::npos);
}

// Each line reaches the sink when it is written, not at the end: a long
// working never waits whole in memory. Markdown's code block is the one part
// kept aside, and it goes to a temporary file past a bound.
TEST(EveryForm, PassesEachLineOnAsItComes)
{
    // Writes through a sink that only counts bytes, so the check holds for each form whatever its
    // markup looks like.
    for (const ExportFormat format : {ExportFormat::Text, ExportFormat::Markdown, ExportFormat::Latex, ExportFormat::Html}) {
        std::size_t written = 0;
        auto writer = MakeWorkingWriter(format, {}, [&written](std::string_view part) {
            written += part.size();
            return true;
        });
        // A writer may put out its opening as soon as it is made, so counting starts from here and
        // that opening is not taken for the first line.
        const std::size_t head = written;
        writer->Line("  1+2", 0, 0, {});
        EXPECT_GT(written, head) << int(format);
        const std::size_t first = written;
        writer->Line("= 3", 2, 3, {});
        EXPECT_GT(written, first) << int(format);
    }
}

// A sink that fails stops the writer: the output failed, or the export was
// cancelled.
TEST(EveryForm, StopsWhenTheSinkFails)
{
    // Refuses the very first part, so the failure must show after one line, without waiting for
    // End.
    auto writer = MakeWorkingWriter(ExportFormat::Html, {}, [](std::string_view) { return false; });
    writer->Line("  1", 0, 0, {});
    EXPECT_TRUE(writer->Failed());
}

TEST(FormatNames, AreTheCommandLinesWords)
{
    EXPECT_EQ(ExportFormatNamed(u"markdown"), ExportFormat::Markdown);
    EXPECT_EQ(ExportFormatNamed(u"latex"), ExportFormat::Latex);
    EXPECT_EQ(ExportFormatNamed(u"html"), ExportFormat::Html);
    EXPECT_EQ(ExportFormatNamed(u"text"), ExportFormat::Text);
    // An unknown word gives no value instead of falling back to some form.
    EXPECT_EQ(ExportFormatNamed(u"pdf"), std::nullopt);
    // The file suffix is not the format's name: latex is saved as tex.
    EXPECT_EQ(ExportSuffix(ExportFormat::Latex), QStringLiteral("tex"));
}

}  // namespace
}  // namespace tarvex
