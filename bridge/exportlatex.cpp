// SPDX-License-Identifier: MIT
// A working as LaTeX: an align* chain, each step's value bold, each step's
// words on a row under it; as a document, one that compiles with a standard
// LaTeX installation (amsmath only), however long the working.
#include <string>

#include "bridge/exportwriters.h"
#include "bridge/latexmath.h"
#include "bridge/words.h"

namespace tarvex {

namespace {

// TeX holds a display whole in its memory until it ends (its main memory
// of 5,000,000 words fills with a chain of about a thousand steps), so a
// document's chain is set as one align* after another, each ending once
// this much has gone into it. Their rows all stand flush left (fleqn) at
// the same indent, so the chain reads as one.
constexpr std::size_t kDisplayBytes = 16 * 1024;
// A row of a document's chain: about as many characters as fit the page's
// text at 10 pt. TeX breaks no row of a display, and one wider than its
// largest dimension (about 5.8 m) stops it.
constexpr std::size_t kRowColumns = 44;

class LatexWriter : public WorkingWriter {
public:
    LatexWriter(const ExportOptions& options, ExportSink sink)
        : WorkingWriter(std::move(sink)), options_(options), rows_(Rows(options))
    {
        std::string head;
        if (options_.document) {
            head = "\\documentclass[fleqn]{article}\n"
                   "\\usepackage[T1]{fontenc}\n"
                   "\\usepackage[utf8]{inputenc}\n"
                   "\\usepackage{amsmath}\n"
                   // A working longer than a page goes on over the next.
                   "\\allowdisplaybreaks\n"
                   "\\begin{document}\n"
                   "\\section*{";
            AppendLatexText(head, WorkingTitle());
            head += "}\n";
        }
        head += "\\begin{align*}\n";
        Put(head);
    }

    void Line(std::string_view line, std::size_t from, std::size_t to, const QString& note) override
    {
        if (options_.document && inDisplay_ >= kDisplayBytes) {
            Put("\n\\end{align*}\n\\begin{align*}\n");
            rows_ = Rows(options_);
            inDisplay_ = 0;
        }
        const std::string row = rows_.Row(line, from, to, note);
        inDisplay_ += row.size();
        Put(row);
    }

    void End(std::string_view result) override
    {
        std::string tail = "\n\\end{align*}\n";
        if (options_.document) {
            tail += "\\noindent ";
            AppendLatexText(tail, ResultCaption());
            tail += " $";
            AppendLatexMath(tail, result, 0, result.size(), options_.decimalSeparator);
            tail += "$\n\\end{document}\n";
        }
        Put(tail);
    }

private:
    static LatexRows Rows(const ExportOptions& options)
    {
        return LatexRows(options.decimalSeparator, options.document ? kRowColumns : 0);
    }

    ExportOptions options_;
    LatexRows rows_;
    std::size_t inDisplay_ = 0;  // bytes of rows in the display being written
};

}  // namespace

std::unique_ptr<WorkingWriter> MakeLatexWriter(const ExportOptions& options, ExportSink sink)
{
    return std::make_unique<LatexWriter>(options, std::move(sink));
}

}  // namespace tarvex
