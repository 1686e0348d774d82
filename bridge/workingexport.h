// SPDX-License-Identifier: MIT
// A working written out as text, Markdown, LaTeX or HTML, line by line as it
// is made, so that a long working never waits whole in memory. tarvex-cli's
// --format and the window's Copy and Save both write through these writers.
#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvex {

enum class ExportFormat : uint8_t { Text, Markdown, Latex, Html };

// Where a writer's output goes, UTF-8, in parts; false stops the writing
// (the output failed or the export was cancelled).
using ExportSink = std::function<bool(std::string_view)>;

struct ExportOptions {
    // The one the working's numbers are written with.
    char decimalSeparator = '.';
    // A whole document (a LaTeX file, an HTML page) with a heading and the
    // result at its end, rather than a block to paste or to put among others.
    bool document = false;
    // The language the document's words are in, as BCP 47 ("en", "de").
    QString language = QStringLiteral("en");
};

class WorkingWriter {
public:
    virtual ~WorkingWriter() = default;
    // One line of the working as the engine wrote it (Latin-1, the logical
    // words raised), with the value its step produced at valueFrom..valueTo
    // (nothing marked when empty or outside the line), and the words under
    // it (none when empty). The first line is the expression.
    virtual void Line(std::string_view line, std::size_t valueFrom, std::size_t valueTo, const QString& note) = 0;
    // Closes the working; a document ends with `result` (engine text).
    virtual void End(std::string_view result) = 0;
    // Whether everything so far reached the sink.
    bool Failed() const { return failed_; }

protected:
    bool Put(std::string_view bytes)
    {
        if (!failed_ && !sink_(bytes)) failed_ = true;
        return !failed_;
    }
    explicit WorkingWriter(ExportSink sink) : sink_(std::move(sink)) {}

private:
    ExportSink sink_;
    bool failed_ = false;
};

std::unique_ptr<WorkingWriter> MakeWorkingWriter(ExportFormat format, const ExportOptions& options, ExportSink sink);

// The format of a name as tarvex-cli's --format takes it: "text",
// "markdown", "latex", "html".
std::optional<ExportFormat> ExportFormatNamed(QStringView name);
// The file name suffix of a format, without the dot: "txt", "md", "tex", "html".
QString ExportSuffix(ExportFormat format);

}  // namespace tarvex
