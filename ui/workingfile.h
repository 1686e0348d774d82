// SPDX-License-Identifier: MIT
// The working written to a file in one piece: whole, or not at all.
#pragma once

#include <QString>
#include <optional>

namespace tarvex {

struct TExportedWorking;
struct TExportProgress;

// What a saved working is written as.
enum class TWorkingFile { Text, Markdown, Latex, Html, Pdf };

// The kind of file a name's suffix asks for (".md" for Markdown); none for
// an unknown suffix.
std::optional<TWorkingFile> WorkingFileKind(const QString& path);

struct TFileWritten {
    bool written = false;
    QString error;         // why not, unless it was cancelled
    bool refused = false;  // error says why the place is not written
};

// Writes the working to path as a document of kind, on any thread. It is
// written into a new file beside path, which takes path's place (by
// rename(), which replaces a name and never follows it) only once all of
// it is written, so a failure or a cancel (through progress) leaves no
// half-written file. A link or anything else but a file at path is
// refused, whether it stood there before or came while the working was
// written: nothing is written where a link points.
TFileWritten WriteWorkingFile(const QString& path, TWorkingFile kind, const TExportedWorking& working,
                              TExportProgress& progress);

}  // namespace tarvex
