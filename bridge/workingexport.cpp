// SPDX-License-Identifier: MIT
// The export formats by name, and the control characters no format writes.
#include "bridge/workingexport.h"

#include "bridge/enginetext.h"
#include "bridge/exportwriters.h"

namespace tarvex {

namespace {

// Turns an export format into its writer, its name and its file suffix, and rewrites control
// characters so that they can be seen. One table serves the lookups by name and by format, while
// the choice of a writer is a switch of its own, so a new format has to be entered in both. The
// functions keep no state.
struct FormatRow {
    ExportFormat format;
    const char* name;
    const char* suffix;
};

const FormatRow kFormats[] = {
    {ExportFormat::Text, "text", "txt"},
    {ExportFormat::Markdown, "markdown", "md"},
    {ExportFormat::Latex, "latex", "tex"},
    {ExportFormat::Html, "html", "html"},
};

}  // namespace

std::unique_ptr<WorkingWriter> MakeWorkingWriter(ExportFormat format, const ExportOptions& options, ExportSink sink)
{
    switch (format) {
    case ExportFormat::Text: return MakeTextWriter(options, std::move(sink));
    case ExportFormat::Markdown: return MakeMarkdownWriter(options, std::move(sink));
    case ExportFormat::Latex: return MakeLatexWriter(options, std::move(sink));
    case ExportFormat::Html: return MakeHtmlWriter(options, std::move(sink));
    }
    // Reached only by a value outside the enum; it is written as text, in step with the "txt" that
    // ExportSuffix falls back to.
    return MakeTextWriter(options, std::move(sink));
}

std::optional<ExportFormat> ExportFormatNamed(QStringView name)
{
    // The match is exact, so "HTML" or "md" gives nullopt.
    for (const FormatRow& row : kFormats)
        if (name == QLatin1String(row.name)) return row.format;
    return std::nullopt;
}

QString ExportSuffix(ExportFormat format)
{
    for (const FormatRow& row : kFormats)
        if (row.format == format) return QLatin1String(row.suffix);
    return QStringLiteral("txt");
}

QString VisibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            shown += u'^';
            // Adding 0x40 gives the caret letter: a tab, 0x09, becomes 0x49 and shows as "^I".
            shown += QChar(u + 0x40);
        } else if (u == 0x7F) {
            shown += QStringLiteral("^?");
        } else if (u >= 0x80 && u < 0xA0) {
            // These show as hex instead: 0x85 becomes \x85.
            shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

QString VisibleText(std::string_view latin1) { return VisibleText(FromEngineText(latin1)); }

}  // namespace tarvex
