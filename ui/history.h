// THistory: the expressions calculated before, newest last, kept across runs
// in a small text file in the user's configuration folder.
#pragma once

#include <QString>
#include <QStringList>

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

    // The file in the user's configuration folder: tarvex/history there.
    static QString DefaultPath();

    const QString& path() const { return FPath; }
    const QStringList& entries() const { return FEntries; }

    // Keeps expression as the newest entry and writes the file. Nothing
    // happens for an expression of blanks only, one too long to keep, or a
    // repeat of the newest entry. Returns whether the expression was kept.
    bool Add(const QString& expression);

    // The entries in the file at path, oldest first and at most kLimit;
    // empty when the file is missing, unreadable or not a history file.
    static QStringList Read(const QString& path);
    // Replaces the file at path with entries, all at once, so that a reader
    // finds the old file or the new one, never a part. Returns false when
    // the file could not be written; the old one then stays as it was.
    static bool Write(const QString& path, const QStringList& entries);

private:
    QString FPath;
    QStringList FEntries;
};

}  // namespace tarvex
