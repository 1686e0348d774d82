// SPDX-License-Identifier: MIT
// The install record, refreshed in place at every start when it is present.
#include "ui/installrecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "tarvex_config.h"

namespace tarvex {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// An INI line, "key=value", for each key: the lines QSettings itself writes
// for these values, made in a private folder, so that the record stays
// exactly as readable by QSettings as if it had written it.
using Lines = QList<std::pair<QByteArray, QByteArray>>;  // key, whole line without its end
std::optional<Lines> IniLines(const QList<std::pair<QString, QString>>& values)
{
    QTemporaryDir dir;
    if (!dir.isValid()) return std::nullopt;
    const QString file = dir.filePath(QStringLiteral("record.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        for (const auto& [key, value] : values) settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError) return std::nullopt;
    }
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) return std::nullopt;
    Lines lines;
    for (const QByteArray& line : written.readAll().split('\n')) {
        for (const auto& [key, value] : values) {
            const QByteArray k = key.toUtf8();
            if (line.startsWith(k + '=')) lines.append({k, line});
        }
    }
    if (lines.size() != values.size()) return std::nullopt;
    return lines;
}

bool IsGeneralHeader(const QByteArray& trimmed) { return trimmed == "[General]"; }
bool IsHeader(const QByteArray& trimmed) { return trimmed.startsWith('[') && trimmed.endsWith(']'); }

// The INI text with the given lines in its top-level section (the keys
// before any section header and those under "[General]", which QSettings
// reads as one): a line with the same key is replaced, a missing key is
// added at the end of the section's keys, and every other byte stays.
QByteArray Merge(const QByteArray& text, const Lines& lines)
{
    const QByteArray eol = text.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray out;
    out.reserve(text.size() + 256);
    QList<bool> done(lines.size(), false);
    bool topLevel = true;        // keys before any header are top-level too
    bool settled = false;        // the first top-level section is behind
    qsizetype insertAt = -1;     // after its last key (or its header)
    bool insertNeedsEol = false; // that line has no end of its own
    auto markInsert = [&](const QByteArray& line) {
        if (settled) return;
        insertAt = out.size();
        insertNeedsEol = !line.endsWith('\n');
    };
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype end = text.indexOf('\n', pos);
        end = end < 0 ? text.size() : end + 1;
        const QByteArray line = text.mid(pos, end - pos);
        pos = end;
        const QByteArray trimmed = line.trimmed();
        if (IsHeader(trimmed)) {
            if (insertAt >= 0) settled = true;
            topLevel = IsGeneralHeader(trimmed);
            out += line;
            if (topLevel) markInsert(line);
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        if (!topLevel || equals <= 0 || trimmed.startsWith(';') || trimmed.startsWith('#')) {
            out += line;
            continue;
        }
        const QByteArray key = trimmed.left(equals).trimmed();
        qsizetype which = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].first == key) which = i;
        if (which < 0) {
            out += line;
        } else {
            // The new line keeps the old one's ending ("\r\n", "\n" or none).
            const qsizetype body = line.endsWith("\r\n") ? line.size() - 2 : line.endsWith('\n') ? line.size() - 1 : line.size();
            out += lines[which].second;
            out += line.mid(body);
            done[which] = true;
        }
        markInsert(line);
    }

    QByteArray missing;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!done[i]) missing += lines[i].second + eol;
    if (missing.isEmpty()) return out;
    if (insertAt < 0) {
        // No top-level section yet: QSettings puts it first, a blank line
        // before the next section.
        QByteArray head = "[General]" + eol + missing;
        if (!out.isEmpty()) head += eol;
        return head + out;
    }
    if (insertNeedsEol) missing.prepend(eol);
    out.insert(insertAt, missing);
    return out;
}

// A key as QSettings writes one: letters, digits and a few marks, with "/"
// between groups and "%" for its escapes; no blank inside.
bool IsKey(const QByteArray& key)
{
    if (key.isEmpty()) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == '/' || c == '%';
    });
}

// Whether text is an install record: INI text with a "[General]" section,
// every line blank, a comment, a section header or "key=value". Any other
// file (a list of accounts, a script, a document) is left alone, whatever
// the path names.
bool IsRecord(const QByteArray& text)
{
    if (text.contains('\0')) return false;
    bool general = false;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#')) continue;
        if (IsHeader(trimmed)) {
            general = general || IsGeneralHeader(trimmed);
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        if (equals <= 0 || !IsKey(trimmed.left(equals).trimmed())) return false;
    }
    return general;
}

// Takes the record's lock without blocking, trying again for a short while:
// anyone who can read the record can hold its lock, and the window's start
// must not wait for them.
bool LockRecord(int fd)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(kInstallRecordLockWaitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The checks the record must pass before it is read or written.
bool Acceptable(const struct stat& st)
{
    return S_ISREG(st.st_mode) && (st.st_mode & kAnyWrite) != 0 && st.st_size <= kInstallRecordLimit;
}

bool WriteRecord(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.constData() + done, static_cast<size_t>(data.size() - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

class RecordDescriptor {
public:
    explicit RecordDescriptor(int fd) : fd_(fd) {}
    ~RecordDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    RecordDescriptor(const RecordDescriptor&) = delete;
    RecordDescriptor& operator=(const RecordDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

QString InstallRecordPath()
{
    // secure_getenv: a program started with more rights than its caller
    // (set-user-ID, capabilities) takes no path from the caller.
    const char* fromEnvironment = ::secure_getenv("TARVEX_INSTALL_RECORD");
    const QString path = fromEnvironment ? QFile::decodeName(fromEnvironment) : QString();
    if (path.isEmpty() || !path.endsWith(QLatin1String("/Tarvex.conf"))) return QStringLiteral(TARVEX_INSTALL_RECORD);
    return path;
}

bool WriteInstallRecord(const QString& path, const QString& programPath, const QString& version,
                        const std::function<void()>& beforeWrite)
{
    if (path.isEmpty()) return false;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened for writing: a read-only record is not
    // even opened for writing, which root could do.
    struct stat before {};
    if (::lstat(name.constData(), &before) != 0 || !Acceptable(before)) return false;

    // No O_CREAT: a record deleted in the meantime is not made again. No
    // link is followed, and a FIFO put in its place does not block.
    const RecordDescriptor fd(::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !SameFile(st, before) || !Acceptable(st)) return false;
    // Two programs starting at once take turns; the lock is on the record
    // itself, so no lock file is made. Held by another for too long, the
    // record is not refreshed this time.
    if (!LockRecord(fd.get())) return false;

    QByteArray text(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < text.size()) {
        const ssize_t n = ::pread(fd.get(), text.data() + got, static_cast<size_t>(text.size() - got), got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += n;
    }
    text.truncate(got);
    if (!IsRecord(text)) return false;

    const std::optional<Lines> lines = IniLines({{QStringLiteral("Default"), programPath}, {QStringLiteral("Ver"), version}});
    if (!lines) return false;
    const QByteArray merged = Merge(text, *lines);
    if (beforeWrite) beforeWrite();
    if (merged != text) {
        if (!WriteRecord(fd.get(), merged)) return false;
        if (merged.size() < text.size() && ::ftruncate(fd.get(), merged.size()) != 0) return false;
    }
    // Written where the record stood only if the path still leads there.
    struct stat after {};
    return ::lstat(name.constData(), &after) == 0 && SameFile(after, st);
}

}  // namespace tarvex
