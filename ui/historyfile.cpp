// SPDX-License-Identifier: MIT
// The history's file: every access goes through a descriptor of its folder,
// so that no part of the way is looked up twice and no link at the file is
// ever followed.
#include "ui/historyfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tarvex {
namespace {

using State = THistoryFileContents::State;

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr qint64 kReadPiece = 64 * 1024;
// Enough of a file too large to read to tell whether it is a history.
constexpr qint64 kBeginning = 64;

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// A path cut at its last slash: the folder and the name in it.
struct Place {
    QByteArray folder;
    QByteArray name;
};

std::optional<Place> Split(const QByteArray& path)
{
    QByteArray trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/')) trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf('/');
    Place place{slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : trimmed.left(slash),
                trimmed.mid(slash + 1)};
    if (place.name.isEmpty() || place.name == "." || place.name == "..") return std::nullopt;
    return place;
}

bool OwnedByMe(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid();
}

// Makes the folder name inside folder, 0700, but only inside a folder of
// the effective user: run by root with another user's home, the program
// makes nothing there.
bool MakeFolderIn(int folder, const QByteArray& name)
{
    if (!OwnedByMe(folder)) return false;
    return ::mkdirat(folder, name.constData(), 0700) == 0 || errno == EEXIST;
}

// The folder at path, made with the folders above it when missing. The
// folders above the history's own may be links (configuration folders often
// are); the history's own folder is opened by OpenHistoryFolder.
Descriptor OpenOrMakeFolder(const QByteArray& path, int depth = 0)
{
    Descriptor fd(::open(path.constData(), kOpenFolder));
    if (fd.valid() || errno != ENOENT || depth > 64) return fd;
    const std::optional<Place> place = Split(path);
    if (!place) return fd;
    const Descriptor parent = OpenOrMakeFolder(place->folder, depth + 1);
    if (!parent.valid() || !MakeFolderIn(parent.get(), place->name)) return Descriptor();
    return Descriptor(::openat(parent.get(), place->name.constData(), kOpenFolder | O_NOFOLLOW));
}

// The folder that holds the history, not followed if it is a link itself.
Descriptor OpenHistoryFolder(const QByteArray& path, bool make)
{
    const std::optional<Place> place = Split(path);
    if (!place) return Descriptor(::open(path.constData(), kOpenFolder | O_NOFOLLOW));
    const Descriptor parent = make ? OpenOrMakeFolder(place->folder) : Descriptor(::open(place->folder.constData(), kOpenFolder));
    if (!parent.valid()) return Descriptor();
    Descriptor fd(::openat(parent.get(), place->name.constData(), kOpenFolder | O_NOFOLLOW));
    if (!fd.valid() && errno == ENOENT && make && MakeFolderIn(parent.get(), place->name))
        fd = Descriptor(::openat(parent.get(), place->name.constData(), kOpenFolder | O_NOFOLLOW));
    return fd;
}

bool ReadAll(int fd, QByteArray& bytes, qint64 limit)
{
    while (bytes.size() <= limit) {
        const qint64 want = std::min<qint64>(kReadPiece, limit + 1 - bytes.size());
        const qsizetype had = bytes.size();
        bytes.resize(had + want);
        const ssize_t n = ::read(fd, bytes.data() + had, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (n < 0) return false;
        bytes.resize(had + n);
        if (n == 0) break;
    }
    return true;
}

THistoryFileContents ReadIn(int folder, const QByteArray& name, qint64 limit)
{
    THistoryFileContents contents;
    // Without blocking: a pipe put in the file's place opens at once and
    // reads as nothing, where an ordinary open would wait for a writer.
    const Descriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        contents.state = errno == ENOENT ? State::Missing : State::Foreign;
        return contents;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        contents.state = State::Foreign;
        return contents;
    }
    const bool tooLarge = st.st_size > limit;
    if (!ReadAll(fd.get(), contents.bytes, tooLarge ? kBeginning : limit)) {
        contents.state = State::Foreign;
        contents.bytes.clear();
        return contents;
    }
    contents.state = State::Own;
    // A file that grew past the limit since it was looked at counts as large.
    contents.complete = !tooLarge && contents.bytes.size() <= limit;
    return contents;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Writes bytes to a new file beside name and renames it over name, so that
// a reader finds the old file or the new one, never a part of either.
bool Replace(int folder, const QByteArray& name, const QByteArray& bytes)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray temporary =
            "." + name + "-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        Descriptor fd(::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            if (errno == EEXIST) continue;
            return false;
        }
        const bool written = ::fchmod(fd.get(), 0600) == 0 && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
        fd = Descriptor();
        if (written && ::renameat(folder, temporary.constData(), folder, name.constData()) == 0) return true;
        ::unlinkat(folder, temporary.constData(), 0);
        return false;
    }
    return false;
}

// Takes the folder's lock without blocking, trying again for a short while.
// A file system that has no locks is used without one.
bool Lock(int folder)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(THistoryFile::kLockWaitMs);
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

THistoryFileContents THistoryFile::Read(const QString& path, qint64 limit)
{
    const std::optional<Place> place = Split(QFile::encodeName(path));
    if (path.isEmpty() || !place) return {};
    const Descriptor folder = OpenHistoryFolder(place->folder, false);
    if (!folder.valid()) {
        THistoryFileContents contents;
        contents.state = errno == ENOENT ? State::Missing : State::Foreign;
        return contents;
    }
    return ReadIn(folder.get(), place->name, limit);
}

THistoryFile::Saved THistoryFile::Save(const QString& path, qint64 limit, const Update& update,
                                       const std::function<void()>& whileLocked)
{
    const std::optional<Place> place = Split(QFile::encodeName(path));
    if (path.isEmpty() || !place) return Saved::Refused;
    const Descriptor folder = OpenHistoryFolder(place->folder, true);
    if (!folder.valid()) return Saved::Failed;
    // Another user's folder (as for root run with a user's home) is left to
    // that user.
    if (!OwnedByMe(folder.get())) return Saved::Refused;
    if (!Lock(folder.get())) return Saved::Busy;
    const THistoryFileContents contents = ReadIn(folder.get(), place->name, limit);
    if (contents.state == State::Foreign) return Saved::Refused;
    const std::optional<QByteArray> bytes = update(contents);
    if (!bytes) return Saved::Refused;
    if (whileLocked) whileLocked();
    return Replace(folder.get(), place->name, *bytes) ? Saved::Yes : Saved::Failed;
}

}  // namespace tarvex
