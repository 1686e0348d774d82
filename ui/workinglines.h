// TWorkingLines: a calculation's working as the steps pane shows it, kept as
// single-byte text (the engine's own form, half the size of a QString) with
// the start of every line, so that any line can be reached at once.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

namespace tarvex {

class TWorkingLines {
public:
    // Adds one line and the line break after it.
    void Append(std::string_view line);
    // Replaces everything with text as it stands; a last line without a line
    // break still counts as a line.
    void SetText(std::string_view text);
    void Clear();

    qsizetype LineCount() const { return static_cast<qsizetype>(FStarts.size()); }
    // Line i without its line break.
    std::string_view Line(qsizetype i) const;
    // Columns from..to of line i (clipped to the line) as Unicode text.
    QString LineText(qsizetype i, qsizetype from = 0, qsizetype to = -1) const;
    qsizetype LineLength(qsizetype i) const { return static_cast<qsizetype>(Line(i).size()); }
    qsizetype LongestLine() const { return FLongest; }

    // The whole working, each line followed by its line break as stored.
    QString Text() const { return QString::fromLatin1(FText); }
    qsizetype Bytes() const { return FText.size(); }

    // Places in Text(), one per character: where line i starts, the line
    // that holds offset (the last line for an offset past the end), and the
    // characters from..to (clipped to the text).
    qsizetype LineStart(qsizetype i) const;
    qsizetype LineAt(qsizetype offset) const;
    QString Slice(qsizetype from, qsizetype to) const;

private:
    void NoteLine(qsizetype start, qsizetype length);

    QByteArray FText;
    std::vector<qsizetype> FStarts;
    qsizetype FLongest = 0;
};

}  // namespace tarvex
