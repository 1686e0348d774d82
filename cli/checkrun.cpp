// SPDX-License-Identifier: MIT
// The loop over the files and lines of tarvex-cli --check.
#include "cli/checkrun.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "cli/clirun.h"
#include "cli/fdstreams.h"
#include "cli/linereader.h"
#include "cli/showntext.h"

namespace tarvex::cli {
namespace {

// How a message names where a line came from.
QString Where(const QString& file, std::size_t line)
{
    if (file == u"-") return QCoreApplication::translate("tarvex-cli", "line %1 of standard input").arg(line);
    // Both at once, so that a "%1" in the file's name stays as it is.
    return QCoreApplication::translate("tarvex-cli", "line %1 of %2").arg(QString::number(line), file);
}

}  // namespace

int RunCheck(const QStringList& files, const CheckPresentation& presentation, Input& in, Output& out, Output& err,
             const Environment& environment)
{
    CheckWriter writer(presentation, out);
    Interruption* const interruption = environment.interruption;
    auto interrupted = [interruption] { return interruption && interruption->signal != 0; };
    bool ioError = false;
    auto say = [&](const QString& what) {
        Message(err, "tarvex-cli: " + ShownUnicode(what, err.IsTerminal()) + "\n");
    };

    // One input to its end; false when the output failed or a signal came.
    auto check = [&](Input& input, const QString& file) {
        LineReader reader(input, environment.lineLimit);
        for (;;) {
            if (interrupted()) return false;
            // Whoever feeds the lines one by one sees each mark before the
            // program waits for the next line.
            if (reader.MayWait() && !out.Flush()) return false;
            std::string line;
            switch (reader.Next(line)) {
            case LineReader::Status::Line:
                if (!writer.Line(line)) return false;
                break;
            case LineReader::Status::TooLong:
                say(QCoreApplication::translate("tarvex-cli", "%1: longer than %2 bytes, not checked")
                        .arg(Where(file, reader.LineNumber()))
                        .arg(environment.lineLimit));
                if (!writer.Refused({ReasonKind::LineTooLong, {std::to_string(environment.lineLimit)}})) return false;
                break;
            case LineReader::Status::NoMemory:
                say(QCoreApplication::translate("tarvex-cli", "%1: not enough memory to read it")
                        .arg(Where(file, reader.LineNumber())));
                if (!writer.Refused(ReasonKind::LineOutOfMemory)) return false;
                break;
            case LineReader::Status::End: return writer.End();
            case LineReader::Status::Error:
                if (interrupted()) return false;
                // The working read so far still goes out, closed.
                if (!writer.End()) return false;
                ioError = true;
                say(QCoreApplication::translate("tarvex-cli", "%1: read error: %2")
                        .arg(file == u"-" ? QCoreApplication::translate("tarvex-cli", "standard input") : file,
                             QString::fromStdString(input.Error())));
                return true;
            }
        }
    };

    const QStringList inputs = files.isEmpty() ? QStringList{QStringLiteral("-")} : files;
    for (const QString& file : inputs) {
        bool going;
        if (file == u"-") {
            going = check(in, file);
        } else {
            const QByteArray path = file.toLocal8Bit();
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
            if (fd < 0) {
                ioError = true;
                say(QStringLiteral("%1: %2").arg(file, QString::fromLocal8Bit(std::strerror(errno))));
                continue;
            }
            FdInput input(fd, true, interruption);
            going = check(input, file);
            ::close(fd);
        }
        if (!going) {
            if (interrupted()) return out.Flush() ? interruption->ExitStatus() : ReportWriteError(err, out);
            return ReportWriteError(err, out);
        }
        if (out.IsTerminal() && !out.Flush()) return ReportWriteError(err, out);
    }
    if (!out.Flush()) return ReportWriteError(err, out);
    if (ioError) return kExitIoError;
    return writer.AllCorrect() ? kExitOk : kExitError;
}

}  // namespace tarvex::cli
