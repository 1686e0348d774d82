// SPDX-License-Identifier: MIT
// TWorkingLines: a calculation's working as the steps pane shows it, kept as
// single-byte text (the engine's own form, half the size of a QString) with
// the start of every line, so that any line can be reached at once. Each
// line also keeps two marks: the value its step produced and the part the
// next step reduces, so the pane can show the calculation's path. Beside
// the lines stand their notes: the words on each step, which the pane shows
// when asked.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/stepnotes.h"

namespace tarvex {

// Columns from..to of one line; empty when to <= from.
struct TColumns {
    qsizetype from = 0;
    qsizetype to = 0;
    bool Empty() const { return to <= from; }
    friend bool operator==(const TColumns&, const TColumns&) = default;
};

class TWorkingLines {
public:
    // Adds one line and the line break after it. value is where the value
    // its step produced stands in it; replaced is where the text this step
    // replaced stood in the line before, which becomes that line's Next().
    void Append(std::string_view line, TColumns value = {}, TColumns replaced = {});
    // Replaces everything, notes included, with text as it stands; a last
    // line without a line break still counts as a line.
    void SetText(std::string_view text);
    void Clear();

    qsizetype LineCount() const { return static_cast<qsizetype>(FStarts.size()); }
    // Line i without its line break.
    std::string_view Line(qsizetype i) const;
    // Columns from..to of line i (clipped to the line) as Unicode text.
    QString LineText(qsizetype i, qsizetype from = 0, qsizetype to = -1) const;
    qsizetype LineLength(qsizetype i) const { return static_cast<qsizetype>(Line(i).size()); }
    qsizetype LongestLine() const { return FLongest; }

    // The value line i's step produced, and the part of line i that the step
    // after it reduces; both clipped to the line, empty where nothing is marked.
    TColumns Value(qsizetype i) const;
    TColumns Next(qsizetype i) const;
    // Marks where, in the last line, the part stands that made the
    // calculation fail; Failed() gives it for that line, nothing elsewhere.
    void MarkFailure(TColumns failed);
    TColumns Failed(qsizetype i) const;

    // The whole working, each line followed by its line break as stored.
    QString Text() const { return QString::fromLatin1(FText); }
    qsizetype Bytes() const { return FText.size(); }

    // Places in Text(), one per character: where line i starts, the line
    // that holds offset (the last line for an offset past the end), and the
    // characters from..to (clipped to the text).
    qsizetype LineStart(qsizetype i) const;
    qsizetype LineAt(qsizetype offset) const;
    QString Slice(qsizetype from, qsizetype to) const;

    // The words on the lines: the reading under the first, what each step
    // did under its line. They never change the lines themselves.
    TStepNotes& Notes() { return FNotes; }
    const TStepNotes& Notes() const { return FNotes; }

private:
    // A working can run to millions of lines, so the marks are kept as four
    // 32-bit columns a line: the log's budget keeps every line far shorter.
    struct Marks {
        std::uint32_t valueFrom = 0, valueTo = 0;
        std::uint32_t nextFrom = 0, nextTo = 0;
    };

    void NoteLine(qsizetype start, qsizetype length);
    TColumns Clipped(qsizetype i, std::uint32_t from, std::uint32_t to) const;

    QByteArray FText;
    std::vector<qsizetype> FStarts;
    std::vector<Marks> FMarks;  // one per line
    TColumns FFailed;           // in the last line
    TStepNotes FNotes;
    qsizetype FLongest = 0;
};

}  // namespace tarvex
