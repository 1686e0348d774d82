// SPDX-License-Identifier: MIT
// TWorkingRows: the rows of the steps pane over a working: its lines and,
// with the steps explained, the note under each line that has one. Rows and
// places in the text the pane shows are found from the line starts and the
// notes' counts, never by walking the rows, so a working of millions of
// lines answers at once.
#pragma once

#include <QString>

#include "ui/workinglines.h"

namespace tarvex {

class TWorkingRows {
public:
    // Rows over lines, which must outlive them.
    TWorkingRows(const TWorkingLines& lines, bool explained) : FLines(lines), FExplained(explained) {}

    qsizetype Count() const;
    // The working line a row shows or stands under.
    qsizetype LineOf(qsizetype row) const;
    bool IsNote(qsizetype row) const;
    // The row of the working's line.
    qsizetype RowOf(qsizetype line) const;
    // The row of line's note, or its own row when it shows no note.
    qsizetype LastRowOf(qsizetype line) const;

    qsizetype Length(qsizetype row) const;
    // Characters from..to of row (clipped to it).
    QString Text(qsizetype row, qsizetype from = 0, qsizetype to = -1) const;

    // Places in the text the pane shows, one per character, each row
    // followed by its line break: where row starts, the row that holds
    // offset (the last row for an offset past the end), and the characters
    // from..to.
    qsizetype Start(qsizetype row) const;
    qsizetype At(qsizetype offset) const;
    qsizetype Chars() const;
    QString Slice(qsizetype from, qsizetype to) const;

private:
    bool Notes() const { return FExplained && !FLines.Notes().Empty(); }
    // Where line's own row starts, with the notes shown.
    qsizetype LineStart(qsizetype line) const;

    const TWorkingLines& FLines;
    bool FExplained;
};

}  // namespace tarvex
