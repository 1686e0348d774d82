// SPDX-License-Identifier: MIT
// A working as plain text, as tarvex-cli prints it: each line, and under it
// its words indented by two spaces.
#include <string>

#include "bridge/enginetext.h"
#include "bridge/exportwriters.h"

namespace tarvex {

namespace {

class TextWriter : public WorkingWriter {
public:
    explicit TextWriter(ExportSink sink) : WorkingWriter(std::move(sink)) {}

    void Line(std::string_view line, std::size_t, std::size_t, const QString& note) override
    {
        // Plain text has nothing to escape: the line goes out as it is, in
        // UTF-8.
        text_ = FromEngineText(line).toStdString();
        text_ += '\n';
        if (!note.isEmpty()) text_ += "  " + note.toStdString() + '\n';
        Put(text_);
    }
    void End(std::string_view) override {}

private:
    std::string text_;
};

}  // namespace

std::unique_ptr<WorkingWriter> MakeTextWriter(const ExportOptions&, ExportSink sink)
{
    return std::make_unique<TextWriter>(std::move(sink));
}

}  // namespace tarvex
