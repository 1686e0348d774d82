// SPDX-License-Identifier: MIT
// The working written to a file in one piece, never through a link.
#include "ui/workingfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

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

// Why path is not written: a link, or something other than a file; empty
// when it may be.
QString Refusal(const QString& path)
{
    const QFileInfo info(path);
    const char* why = nullptr;
    if (info.isSymLink()) why = QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "%1 is a link. Choose another name to save the working under.");
    else if (info.exists() && !info.isFile()) why = QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "%1 is not a file. Choose another name to save the working under.");
    return why ? QCoreApplication::translate("tarvex::TSaveWorking", why).arg(QDir::toNativeSeparators(path)) : QString();
}

// The permissions the working's file gets: those of the file it replaces,
// or what a new file gets under the process's umask (which Linux tells in
// /proc; 022 where it does not), as QFile would create it.
QFileDevice::Permissions PermissionsFor(const QString& path)
{
    const QFileInfo existing(path);
    if (existing.isFile()) return existing.permissions();
    unsigned umask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:")) continue;
            bool ok = false;
            const unsigned value = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) umask = value;
            break;
        }
    }
    const unsigned mode = 0666 & ~umask;
    QFileDevice::Permissions permissions;
    // Qt's owner and user bits alike.
    if (mode & 0400) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0040) permissions |= QFileDevice::ReadGroup;
    if (mode & 0020) permissions |= QFileDevice::WriteGroup;
    if (mode & 0004) permissions |= QFileDevice::ReadOther;
    if (mode & 0002) permissions |= QFileDevice::WriteOther;
    return permissions;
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
    if (const QString refusal = Refusal(path); !refusal.isEmpty()) return {false, refusal, true};
    const QFileInfo info(path);
    // Made anew beside the file (never opened through a link), and removed
    // again unless it takes the file's place.
    QTemporaryFile file(info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX")));
    if (!file.open()) return {false, file.errorString()};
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
    if (progress.cancel.load()) return {};
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) return {false, file.errorString()};
    // A link put in the file's place while the working was written is
    // refused too; rename() replaces a name, and never writes through one.
    if (const QString refusal = Refusal(path); !refusal.isEmpty()) return {false, refusal, true};
    file.setPermissions(PermissionsFor(path));
    file.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(path).toStdString(),
                            error);
    if (error) return {false, QString::fromLocal8Bit(error.message())};
    file.setAutoRemove(false);
    return {true, {}};
}

}  // namespace tarvex
