// SPDX-License-Identifier: MIT
// The writers behind MakeWorkingWriter, one for each format, and what they
// share: how a character that would act rather than show (a control
// character) is made visible.
#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "bridge/workingexport.h"

namespace tarvex {

std::unique_ptr<WorkingWriter> MakeTextWriter(const ExportOptions& options, ExportSink sink);
std::unique_ptr<WorkingWriter> MakeMarkdownWriter(const ExportOptions& options, ExportSink sink);
std::unique_ptr<WorkingWriter> MakeLatexWriter(const ExportOptions& options, ExportSink sink);
std::unique_ptr<WorkingWriter> MakeHtmlWriter(const ExportOptions& options, ExportSink sink);

// Text with each control character (C0, DEL, C1; a tab too) in caret
// notation, as a terminal shows it ("^[" for ESC, "^?" for DEL, "^@" for
// NUL), and a C1 control as "\x9b": what a document can show and no reader
// obeys.
QString VisibleText(QStringView text);
// The same for engine text (Latin-1).
QString VisibleText(std::string_view latin1);

}  // namespace tarvex
