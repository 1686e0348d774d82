// SPDX-License-Identifier: MIT
// The history's file on disk, read and replaced only where that is safe: a
// regular file of the effective user, not a link, in a folder of that user,
// replaced by a new file renamed over it while the folder is locked.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tarvex {

struct THistoryFileContents {
    enum class State {
        Missing,  // nothing at the path (the folder may be missing too)
        Own,      // a regular file of the effective user, not a link
        Foreign,  // anything else: a link, a pipe, a folder, another user's file, unreadable
    };
    State state = State::Missing;
    QByteArray bytes;       // the file's bytes when it is Own
    bool complete = true;   // false: the file is larger than asked for, and bytes holds only its beginning
};

class THistoryFile {
public:
    // How long a save waits for another program to finish its own before it
    // gives up, so that the window never stops for more than a moment.
    static constexpr int kLockWaitMs = 250;

    // What stands at path, read without waiting (a pipe put there gives no
    // data and no wait). At most `limit` bytes are read.
    static THistoryFileContents Read(const QString& path, qint64 limit);

    enum class Saved {
        Yes,
        Busy,     // another program held the lock all the while; nothing was written
        Refused,  // the file is not one to replace, or `update` declined it
        Failed,   // the folder or the new file could not be made or written
    };
    // Under the folder's lock: reads the file as Read does and, when it is
    // missing or Own, replaces it with what `update` makes of it (nothing, if
    // update gives nothing). The folder is made when missing, 0700, inside a
    // folder of the effective user; the file is made 0600. `whileLocked` runs
    // between the reading and the writing, so that tests can interleave two
    // programs.
    using Update = std::function<std::optional<QByteArray>(const THistoryFileContents&)>;
    static Saved Save(const QString& path, qint64 limit, const Update& update,
                      const std::function<void()>& whileLocked = {});
};

}  // namespace tarvex
