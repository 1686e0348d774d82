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
    QString error;  // why not, unless it was cancelled
};

// Writes the working to path as a document of kind, on any thread. The new
// file takes the place of one standing there only once all of it is
// written, so a failure or a cancel (through progress) leaves no
// half-written file.
TFileWritten WriteWorkingFile(const QString& path, TWorkingFile kind, const TExportedWorking& working,
                              TExportProgress& progress);

}  // namespace tarvex
