// SPDX-License-Identifier: MIT
// The working written to a file through QSaveFile.
#include "ui/workingfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include "ui/exportedworking.h"
#include "ui/workingpages.h"

namespace tarvex {

namespace {

// Works out a document kind from a path's suffix and writes a working to that path as that kind.
// Both ways of writing share one QSaveFile: PDF pages are painted into it, the other kinds stream
// into it in parts. The target changes only at commit(), reached once the cancel flag and then the
// write's result have been checked.
struct SuffixRow {
    const char* suffix;
    TWorkingFile kind;
};

const SuffixRow kSuffixes[] = {
    {"txt", TWorkingFile::Text}, {"text", TWorkingFile::Text}, {"md", TWorkingFile::Markdown},
    {"markdown", TWorkingFile::Markdown}, {"tex", TWorkingFile::Latex}, {"html", TWorkingFile::Html},
    {"htm", TWorkingFile::Html}, {"pdf", TWorkingFile::Pdf},
};

ExportFormat FormatOf(TWorkingFile kind)
{
    // Pdf comes out as Text here, but WriteWorkingFile asks only for the other kinds.
    switch (kind) {
    case TWorkingFile::Markdown: return ExportFormat::Markdown;
    case TWorkingFile::Latex: return ExportFormat::Latex;
    case TWorkingFile::Html: return ExportFormat::Html;
    case TWorkingFile::Text:
    case TWorkingFile::Pdf: break;
    }
    return ExportFormat::Text;
}

}  // namespace

std::optional<TWorkingFile> WorkingFileKind(const QString& path)
{
    // Only what follows the last dot counts, in lower case: "sum.old.TXT" gives "txt".
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const SuffixRow& row : kSuffixes)
        if (suffix == QLatin1String(row.suffix)) return row.kind;
    return std::nullopt;
}

TFileWritten WriteWorkingFile(const QString& path, TWorkingFile kind, const TExportedWorking& working,
                              TExportProgress& progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    bool written = false;
    if (kind == TWorkingFile::Pdf) {
        written = WriteWorkingPdf(file, working, &progress);
    } else {
        written = WriteWorking(working, FormatOf(kind), WindowExportOptions(working, true),
                               [&file](std::string_view part) {
                                   return file.write(part.data(), qint64(part.size())) == qint64(part.size());
                               },
                               &progress);
    }
    // Tested before written, since a cancelled PDF also returns false and must give an empty
    // error.
    if (progress.cancel.load()) {
        file.cancelWriting();
        return {};
    }
    if (!written || file.error() != QFileDevice::NoError) {
        // Copied first, because cancelWriting() sets an error message of its own.
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

}  // namespace tarvex
