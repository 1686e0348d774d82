// SPDX-License-Identifier: MIT
// TAccessibleWorking: the steps pane's text for assistive technology.
#include "ui/accessibility/working.h"

#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "ui/workingview.h"

namespace tarvex {

// Lets assistive technology read the steps pane as text, with offsets counted in characters from
// its start. The view keeps the caret, the anchor and the rows, and this class asks it afresh at
// each call. The calls for text before, at and after an offset rest on UnitAt(), which finds the
// bounds of a unit as [start, end); text() then slices out that piece alone.
TAccessibleWorking::TAccessibleWorking(TWorkingView* view) : QAccessibleWidget(view, QAccessible::EditableText)
{
}

TWorkingView* TAccessibleWorking::view() const
{
    return static_cast<TWorkingView*>(widget());
}

QAccessible::State TAccessibleWorking::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The role is EditableText, so the state has to say that the text cannot be changed.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* TAccessibleWorking::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TAccessibleWorking::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The anchor lies after the caret when the user selects backwards, so the two are put in
    // order: anchor 9 and caret 4 give 4 and 9.
    if (selectionIndex != 0 || !view()->HasSelection()) return;
    *startOffset = int(std::min(view()->AnchorOffset(), view()->CaretOffset()));
    *endOffset = int(std::max(view()->AnchorOffset(), view()->CaretOffset()));
}

int TAccessibleWorking::selectionCount() const
{
    return view()->HasSelection() ? 1 : 0;
}

void TAccessibleWorking::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TAccessibleWorking::removeSelection(int selectionIndex)
{
    // Collapsing the selection onto the caret clears it without moving the caret.
    if (selectionIndex == 0) view()->SetSelection(view()->CaretOffset(), view()->CaretOffset());
}

void TAccessibleWorking::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) view()->SetSelection(startOffset, endOffset);
}

int TAccessibleWorking::cursorPosition() const
{
    return int(view()->CaretOffset());
}

void TAccessibleWorking::setCursorPosition(int position)
{
    view()->SetSelection(position, position);
}

QString TAccessibleWorking::text(int startOffset, int endOffset) const
{
    // A negative end stands for the end of the text.
    if (endOffset < 0) endOffset = characterCount();
    return view()->Rows().Slice(startOffset, endOffset);
}

int TAccessibleWorking::characterCount() const
{
    return int(view()->Rows().Chars());
}

void TAccessibleWorking::UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start, int* end) const
{
    const TWorkingRows rows = view()->Rows();
    const int count = characterCount();
    *start = *end = 0;
    // An offset with no character, the end of the text included, leaves the empty range [0, 0),
    // which the callers take to mean no unit.
    if (count == 0 || offset < 0 || offset >= count) return;
    if (boundaryType == QAccessible::NoBoundary) {
        *end = count;
        return;
    }
    if (boundaryType == QAccessible::CharBoundary) {
        *start = offset;
        *end = offset + 1;
        return;
    }
    // Every other unit lies within one line of the working, the line break
    // included, with the words on it when they are on show: a step of the
    // working is its sentence and its paragraph.
    const qsizetype line = rows.LineOf(rows.At(offset));
    const int lineStart = int(rows.Start(rows.RowOf(line)));
    // The line ends where the row after its last one starts, which takes in the line break; min()
    // keeps that end within the text.
    const int lineEnd = int(std::min<qsizetype>(rows.Start(rows.LastRowOf(line) + 1), count));
    *start = lineStart;
    *end = lineEnd;
    if (boundaryType != QAccessible::WordBoundary) return;
    const QString text = rows.Slice(lineStart, lineEnd);
    // The finder sees this line alone, so its positions count from lineStart. If "12 + 30 = 42"
    // starts at 20, offset 26 is position 6, inside "30"; the boundaries 5 and 7 give [25, 27).
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(offset - lineStart);
    // An offset on the first character of a word is already at a boundary; stepping back from
    // there would give the unit before it.
    if (!words.isAtBoundary()) words.toPreviousBoundary();
    const int from = int(words.position());
    const int to = int(words.toNextBoundary());
    // The finder returns -1 when it has no boundary to give; the whole line then stands as the
    // unit.
    if (from < 0 || to < 0) return;
    *start = lineStart + from;
    *end = lineStart + to;
}

QString TAccessibleWorking::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    UnitAt(offset, boundaryType, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

// Finds the unit around offset, then the one holding the character just before its start: by
// characters, offset 5 gives [5, 6) and then [4, 5). On empty text the offset passed on is -1,
// which UnitAt() answers with an empty range.
QString TAccessibleWorking::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // At the end of the text the unit before is the last one.
    if (offset >= characterCount()) return textAtOffset(characterCount() - 1, boundaryType, startOffset, endOffset);
    int start = 0;
    int end = 0;
    UnitAt(offset, boundaryType, &start, &end);
    // Start is 0 for the first unit and also when offset is negative; neither has a unit before
    // it.
    if (start <= 0) return QString();
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TAccessibleWorking::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    int start = 0;
    int end = 0;
    UnitAt(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = characterCount();
    // Either offset has no unit or its unit is the last one; both offsets then stay at the end of
    // the text. Otherwise end, being exclusive, is the first character of the next unit.
    if (end <= start || end >= characterCount()) return QString();
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect TAccessibleWorking::characterRect(int offset) const
{
    // The caret can stand at characterCount(), where there is no character to measure.
    if (offset < 0 || offset >= characterCount()) return QRect();
    const QRect local = view()->CharacterRect(offset);
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleWorking::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // A point on the scroll bars or outside the pane is over no text.
    if (!view()->viewport()->rect().contains(local)) return -1;
    return int(view()->OffsetAt(local));
}

void TAccessibleWorking::scrollToSubstring(int startIndex, int)
{
    // The start alone decides the scrolling; the end of the range is ignored.
    view()->ShowOffset(startIndex);
}

QString TAccessibleWorking::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of plain text in the pane's one font.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are listed, and the run covers the whole text whatever the offset.
    return QString();
}

}  // namespace tarvex
