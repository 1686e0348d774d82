// SPDX-License-Identifier: MIT
// The steps pane's rows.
#include "ui/workingrows.h"

#include <algorithm>

namespace tarvex {

// Translates between working lines, pane rows and character places when notes stand between the
// lines. RowOf and LineStart go forward by adding the notes before a line; LineOf and At go back
// by binary search over those growing values. With no notes shown, rows and lines are the same and
// the answers come from FLines directly. Nothing is cached, so each answer follows the lines and
// notes as they are now.
qsizetype TWorkingRows::Count() const
{
    return FLines.LineCount() + (Notes() ? FLines.Notes().CountBefore(FLines.LineCount()) : 0);
}

qsizetype TWorkingRows::RowOf(qsizetype line) const
{
    return Notes() ? line + FLines.Notes().CountBefore(line) : line;
}

qsizetype TWorkingRows::LastRowOf(qsizetype line) const
{
    return RowOf(line) + (Notes() && FLines.Notes().Has(line) ? 1 : 0);
}

qsizetype TWorkingRows::LineOf(qsizetype row) const
{
    if (!Notes()) return row;
    // The last line whose row is at or before row: rows grow with lines.
    qsizetype low = 0;
    qsizetype high = FLines.LineCount() - 1;
    while (low < high) {
        const qsizetype mid = low + (high - low + 1) / 2;
        if (RowOf(mid) <= row) low = mid;
        else high = mid - 1;
    }
    return std::max<qsizetype>(0, low);
}

bool TWorkingRows::IsNote(qsizetype row) const
{
    // A line has at most one note, so a row after the line's own is that note.
    return Notes() && row > RowOf(LineOf(row));
}

qsizetype TWorkingRows::Length(qsizetype row) const
{
    const qsizetype line = LineOf(row);
    return IsNote(row) ? FLines.Notes().Note(line).size() : FLines.LineLength(line);
}

QString TWorkingRows::Text(qsizetype row, qsizetype from, qsizetype to) const
{
    const qsizetype line = LineOf(row);
    if (!IsNote(row)) return FLines.LineText(line, from, to);
    const QString note = FLines.Notes().Note(line);
    if (to < 0 || to > note.size()) to = note.size();
    from = std::clamp<qsizetype>(from, 0, to);
    return note.mid(from, to - from);
}

qsizetype TWorkingRows::Start(qsizetype row) const
{
    if (!Notes()) return FLines.LineStart(row);
    if (row >= Count()) return Chars();
    const qsizetype line = LineOf(row);
    const qsizetype start = LineStart(line);
    // The 1 is the line's break: a 4-character line starting at 0 has its note at 5.
    return row > RowOf(line) ? start + FLines.LineLength(line) + 1 : start;
}

qsizetype TWorkingRows::LineStart(qsizetype line) const
{
    // Adds the notes without asking Notes(), so callers must have checked that they are shown.
    return FLines.LineStart(line) + FLines.Notes().CharsBefore(line);
}

qsizetype TWorkingRows::Chars() const
{
    return FLines.Bytes() + (Notes() ? FLines.Notes().Chars() : 0);
}

qsizetype TWorkingRows::At(qsizetype offset) const
{
    if (!Notes()) return FLines.LineAt(offset);
    // The last line that starts at or before offset, then its note if the
    // offset lies past the line's own break.
    qsizetype low = 0;
    qsizetype high = FLines.LineCount() - 1;
    while (low < high) {
        const qsizetype mid = low + (high - low + 1) / 2;
        if (LineStart(mid) <= offset) low = mid;
        else high = mid - 1;
    }
    const qsizetype row = RowOf(std::max<qsizetype>(0, low));
    const qsizetype last = LastRowOf(std::max<qsizetype>(0, low));
    // The line's own break still belongs to the line, not to its note.
    return last > row && offset >= Start(last) ? last : row;
}

QString TWorkingRows::Slice(qsizetype from, qsizetype to) const
{
    if (!Notes()) return FLines.Slice(from, to);
    to = std::clamp<qsizetype>(to, 0, Chars());
    from = std::clamp<qsizetype>(from, 0, to);
    QString text;
    for (qsizetype row = At(from); from < to && row < Count(); ++row) {
        const qsizetype start = Start(row);
        const QString whole = Text(row) + QLatin1Char('\n');
        // For rows "1+2" and "add", places 2 to 6 take "2" and its break, moving from to 4, then
        // "ad". Every row after the first is thus cut from its beginning.
        const QString part = whole.mid(from - start, to - from);
        if (part.isEmpty()) break;
        text += part;
        from += part.size();
    }
    return text;
}

}  // namespace tarvex
