// SPDX-License-Identifier: MIT
// THistory: the expressions calculated before, newest last, kept across runs
// in a small text file in the user's configuration folder.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tarvex {

class THistory {
public:
    // How many expressions are kept.
    static constexpr int kLimit = 100;
    // Longer expressions (a pasted table, say) are calculated but not kept,
    // which bounds the file and the time to write it.
    static constexpr int kLongestKept = 16 * 1024;

    // The history kept in the file at path; a missing, unreadable or garbled
    // file gives an empty history.
    explicit THistory(QString path);
    // Writes what could not be written before, if it can be now.
    ~THistory();
    THistory(const THistory&) = delete;
    THistory& operator=(const THistory&) = delete;

    // The file in the user's configuration folder: tarvex/history there.
    // Empty (no history is stored) when the user has no home.
    static QString DefaultPath();

    const QString& path() const { return FPath; }
    const QStringList& entries() const { return FEntries; }

    // Keeps expression as the newest entry and adds it to the file, after
    // whatever other windows have added there. Nothing happens for an
    // expression of blanks only, one too long to keep, or a repeat of the
    // newest entry. Returns whether the expression was kept.
    //
    // The file is written only when it is a history file (or missing) and a
    // regular file of the effective user, not a link; anything else at the
    // path stays untouched and the history is kept in memory for as long as
    // this object lives. While another window holds the file a moment too
    // long, the expression waits for the next write. `whileLocked` runs
    // while the file is locked, between its reading and its writing.
    bool Add(const QString& expression, const std::function<void()>& whileLocked = {});
    // Whether the history is kept in its file; false once the file turned
    // out to be something not to replace.
    bool Stored() const { return !FInMemoryOnly; }

    // The entries in the file at path, oldest first and at most kLimit;
    // empty when the file is missing, unreadable or not a history file.
    static QStringList Read(const QString& path);
    // Replaces the file at path with entries, all at once, so that a reader
    // finds the old file or the new one, never a part. Returns false when
    // the file could not be written, or is no history file to replace; the
    // old one then stays as it was.
    static bool Write(const QString& path, const QStringList& entries);

private:
    void Save(const std::function<void()>& whileLocked);

    QString FPath;
    QStringList FEntries;
    // Kept, not yet in the file.
    QStringList FPending;
    bool FInMemoryOnly = false;
};

}  // namespace tarvex
