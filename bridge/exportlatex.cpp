// SPDX-License-Identifier: MIT
// A working as LaTeX: an align* chain, each step's value bold, each step's
// words on a row under it; as a document, one that compiles with a standard
// LaTeX installation (amsmath only).
#include <string>

#include "bridge/exportwriters.h"
#include "bridge/latexmath.h"
#include "bridge/words.h"

namespace tarvex {

namespace {

class LatexWriter : public WorkingWriter {
public:
    LatexWriter(const ExportOptions& options, ExportSink sink)
        : WorkingWriter(std::move(sink)), options_(options), rows_(options.decimalSeparator)
    {
        std::string head;
        if (options_.document) {
            head = "\\documentclass{article}\n"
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
        Put(rows_.Row(line, from, to, note));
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
    ExportOptions options_;
    LatexRows rows_;
};

}  // namespace

std::unique_ptr<WorkingWriter> MakeLatexWriter(const ExportOptions& options, ExportSink sink)
{
    return std::make_unique<LatexWriter>(options, std::move(sink));
}

}  // namespace tarvex
