// SPDX-License-Identifier: MIT
// A working as Markdown: a $$ math block (an aligned chain, as renderers with
// math support read it) and under it the plain working in a fenced code
// block, for renderers without.
#include <algorithm>
#include <string>

#include "bridge/enginetext.h"
#include "bridge/exportspool.h"
#include "bridge/exportwriters.h"
#include "bridge/latexmath.h"
#include "bridge/words.h"

namespace tarvex {

namespace {

// The characters that can start or end Markdown's markup: emphasis, code,
// links, images, HTML, entities, headings, lists, quotes, tables, math.
constexpr std::string_view kMarkdownMarkup = "\\`*_{}[]()<>#+-.!|~&$=";

// Text in a Markdown paragraph or heading: each character of the markup is
// backslash-escaped (CommonMark takes the escape before any ASCII
// punctuation), so none of the user's text starts markup of its own.
void AppendMarkdownText(std::string& out, QStringView text)
{
    for (const char c : VisibleText(text).toStdString()) {
        if (kMarkdownMarkup.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
}

// The longest run of backticks in text, so that the code block's fence can
// be longer than any of them.
std::size_t LongestBacktickRun(std::string_view text)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : text) {
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

class MarkdownWriter : public WorkingWriter {
public:
    MarkdownWriter(const ExportOptions& options, ExportSink sink)
        : WorkingWriter(std::move(sink)), options_(options), rows_(options.decimalSeparator)
    {
        std::string head;
        if (options_.document) {
            head = "# ";
            AppendMarkdownText(head, WorkingTitle());
            head += "\n\n";
        }
        // Every row of the block starts with "&", so that no line of it can
        // be read as a heading, a list, a quote or the block's end.
        head += "$$\n\\begin{aligned}\n";
        Put(head);
    }

    void Line(std::string_view line, std::size_t from, std::size_t to, const QString& note) override
    {
        Put(rows_.Row(line, from, to, note));
        // The code block shows the text as it is; only control characters
        // are made visible.
        std::string plain = VisibleText(line).toStdString() + '\n';
        if (!note.isEmpty()) plain += "  " + VisibleText(note).toStdString() + '\n';
        fence_ = std::max(fence_, LongestBacktickRun(plain) + 1);
        if (!code_.Write(plain)) spoolFailed_ = true;
    }

    void End(std::string_view result) override
    {
        const std::string fence(fence_, '`');
        Put("\n\\end{aligned}\n$$\n\n" + fence + "text\n");
        if (spoolFailed_ || !code_.CopyTo([this](std::string_view part) { return Put(part); })) Put("Error\n");
        std::string tail = fence + "\n";
        if (options_.document) {
            tail += "\n**";
            AppendMarkdownText(tail, ResultCaption());
            tail += "** ";
            AppendMarkdownText(tail, FromEngineText(result));
            tail += "\n";
        }
        Put(tail);
    }

private:
    ExportOptions options_;
    LatexRows rows_;
    ExportSpool code_;
    std::size_t fence_ = 3;
    bool spoolFailed_ = false;
};

}  // namespace

std::unique_ptr<WorkingWriter> MakeMarkdownWriter(const ExportOptions& options, ExportSink sink)
{
    return std::make_unique<MarkdownWriter>(options, std::move(sink));
}

}  // namespace tarvex
