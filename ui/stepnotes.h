// SPDX-License-Identifier: MIT
// TStepNotes: the words under a working's lines: how the expression was read,
// under its first line, and what each step did, under the step's line. Each
// note is kept once, as UTF-8 in one shared buffer, with its length as the
// pane counts characters, so that a working of millions of lines can find
// where any line's text starts without making a sentence.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace tarvex {

class TStepNotes {
public:
    // Puts note under line. Notes come in the order of their lines, except
    // the one under line 0 (the reading, known only at the end), which may
    // come last. An empty note is no note.
    void Add(qsizetype line, const QString& note);
    void Clear();

    bool Empty() const { return FNotes.empty() && FFirst.isEmpty(); }
    bool Has(qsizetype line) const;
    QString Note(qsizetype line) const;
    // How many lines before line have a note.
    qsizetype CountBefore(qsizetype line) const;
    // The characters of the notes under the lines before line, each with
    // the line break after it.
    qsizetype CharsBefore(qsizetype line) const;
    qsizetype Chars() const;
    // The note of most characters.
    QString Longest() const;

private:
    // One entry per line with a note, after line 0's: the note's end in
    // FText, and the characters of this note and every note before it
    // (without line 0's), line breaks included.
    struct Entry {
        qsizetype line;
        qsizetype end;
        qsizetype chars;
    };
    const Entry* Find(qsizetype line) const;
    qsizetype Begin(const Entry& entry) const;

    QByteArray FText;
    std::vector<Entry> FNotes;
    QByteArray FFirst;  // the note under line 0
    qsizetype FFirstChars = 0;
    qsizetype FLongest = -1;  // the line of the longest note; -1 for none
    qsizetype FLongestChars = 0;
};

}  // namespace tarvex
