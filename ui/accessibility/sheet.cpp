// SPDX-License-Identifier: MIT
// TAccessibleSheet: the check sheet's text for assistive technology.
#include "ui/accessibility/sheet.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/checksheet.h"

namespace tarvex {

namespace {

// The kinds that textAtOffset reads with a verdict. UnitAt answers all three with one text block,
// so a line here is a whole paragraph, even where it wraps on screen.
bool IsLineUnit(QAccessible::TextBoundaryType type)
{
    return type == QAccessible::LineBoundary || type == QAccessible::SentenceBoundary ||
           type == QAccessible::ParagraphBoundary;
}

}  // namespace

TAccessibleSheet::TAccessibleSheet(TCheckSheet* sheet) : QAccessibleWidget(sheet, QAccessible::EditableText) {}

TCheckSheet* TAccessibleSheet::sheet() const
{
    // The cast holds because the constructor takes nothing but a TCheckSheet.
    return static_cast<TCheckSheet*>(widget());
}

QAccessible::State TAccessibleSheet::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* TAccessibleSheet::interface_cast(QAccessible::InterfaceType t)
{
    // Each text interface is a separate base with its own address inside the object, so the
    // pointer must be cast to that base before it becomes a void*.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// Reports the lower offset first, whichever way the selection was dragged. Without a selection, or
// for an index other than 0, both offsets are 0.
void TAccessibleSheet::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = sheet()->textCursor();
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !cursor.hasSelection()) return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int TAccessibleSheet::selectionCount() const
{
    return sheet()->textCursor().hasSelection() ? 1 : 0;
}

// Moves the caret to position and selects back to anchor; equal values leave a bare caret.
// textCursor() returns a copy, so nothing changes in the widget until setTextCursor.
void TAccessibleSheet::Select(int anchor, int position)
{
    const int count = characterCount();
    QTextCursor cursor = sheet()->textCursor();
    cursor.setPosition(std::clamp(anchor, 0, count));
    cursor.setPosition(std::clamp(position, 0, count), QTextCursor::KeepAnchor);
    sheet()->setTextCursor(cursor);
}

// The sheet holds one selection at most, so adding one replaces whatever was selected.
void TAccessibleSheet::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TAccessibleSheet::removeSelection(int selectionIndex)
{
    // Selecting from the caret to itself drops the selection and leaves the caret in place.
    if (selectionIndex == 0) Select(cursorPosition(), cursorPosition());
}

void TAccessibleSheet::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) Select(startOffset, endOffset);
}

int TAccessibleSheet::cursorPosition() const
{
    return sheet()->textCursor().position();
}

void TAccessibleSheet::setCursorPosition(int position)
{
    Select(position, position);
}

QString TAccessibleSheet::text(int startOffset, int endOffset) const
{
    const int count = characterCount();
    // A negative or too large end means the end of the text. This must come before the start is
    // clamped, since the end is the upper bound there: with 10 characters, (4, -1) reads 4 to 10
    // and (8, 5) reads nothing.
    if (endOffset < 0 || endOffset > count) endOffset = count;
    startOffset = std::clamp(startOffset, 0, endOffset);
    QTextCursor cursor(sheet()->document());
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    // The document's own paragraph separators as the line breaks they are.
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

int TAccessibleSheet::characterCount() const
{
    // Qt counts a closing paragraph separator that nobody typed, so an empty document reports 1
    // and has 0 characters here.
    return std::max(0, sheet()->document()->characterCount() - 1);
}

// Finds the unit around offset as [start, end). An offset equal to the count is valid, being the
// caret after the last character; anything outside gives 0, 0. In "ab\ncd" a line at offset 1 is
// [0, 3), break included, and at offset 4 it is [3, 5), cut to the count.
void TAccessibleSheet::UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start, int* end) const
{
    const int count = characterCount();
    *start = *end = 0;
    if (offset < 0 || offset > count) return;
    if (boundaryType == QAccessible::NoBoundary) {
        *end = count;
        return;
    }
    if (boundaryType == QAccessible::CharBoundary) {
        *start = offset;
        *end = std::min(offset + 1, count);
        return;
    }
    // Every other unit lies within one line, the line break included.
    const QTextBlock block = sheet()->document()->findBlock(offset);
    *start = block.position();
    *end = std::min(block.position() + block.length(), count);
    if (boundaryType != QAccessible::WordBoundary) return;
    const QString line = block.text();
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
    // The finder sees only this line, so offsets are made relative to the block and shifted back
    // afterwards. In "12 + 3", offset 1 steps back to 0 and the next boundary is 2, giving "12".
    words.setPosition(offset - block.position());
    if (!words.isAtBoundary()) words.toPreviousBoundary();
    const int from = int(words.position());
    const int to = int(words.toNextBoundary());
    if (from < 0 || to < 0) return;
    *start = block.position() + from;
    *end = block.position() + to;
}

QString TAccessibleSheet::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const
{
    UnitAt(offset, boundaryType, startOffset, endOffset);
    QString unit = text(*startOffset, *endOffset);
    // The verdict lengthens only the returned string; the offsets still span the document's own
    // text, so callers can't derive one from the other's length.
    if (!IsLineUnit(boundaryType) || *endOffset <= *startOffset) return unit;
    // The line's verdict is said with it, before its line break.
    const QTextBlock block = sheet()->document()->findBlock(*startOffset);
    const QString verdict = sheet()->SpokenVerdict(block.blockNumber());
    if (verdict.isEmpty()) return unit;
    const bool broken = unit.endsWith(QLatin1Char('\n'));
    if (broken) unit.chop(1);
    unit += QStringLiteral(". ") + verdict;
    if (broken) unit += QLatin1Char('\n');
    return unit;
}

QString TAccessibleSheet::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const
{
    *startOffset = *endOffset = 0;
    int start = 0;
    int end = 0;
    UnitAt(std::min(offset, characterCount()), boundaryType, &start, &end);
    if (start <= 0) return QString();
    // The character just before this unit belongs to the previous one. Going through textAtOffset
    // gives a previous line its verdict too.
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString TAccessibleSheet::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    int start = 0;
    int end = 0;
    UnitAt(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = characterCount();
    if (end <= start || end >= characterCount()) return QString();
    // Ranges are half-open, so this unit's end is the next unit's first offset.
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QRect TAccessibleSheet::characterRect(int offset) const
{
    if (offset < 0 || offset > characterCount()) return QRect();
    QTextCursor cursor(sheet()->document());
    cursor.setPosition(offset);
    QRect local = sheet()->cursorRect(cursor);
    // A caret rectangle is very thin, so it is widened to a digit's width, an estimate rather than
    // the character's real width.
    local.setWidth(std::max(1, sheet()->fontMetrics().horizontalAdvance(QLatin1Char('0'))));
    return QRect(sheet()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleSheet::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = sheet()->viewport()->mapFromGlobal(point);
    // cursorForPosition would give the nearest position even for a point outside, hence the check.
    if (!sheet()->viewport()->rect().contains(local)) return -1;
    return sheet()->cursorForPosition(local).position();
}

void TAccessibleSheet::scrollToSubstring(int startIndex, int)
{
    // Scrolling works by moving the caret, which also clears any selection.
    setCursorPosition(startIndex);
    sheet()->ensureCursorVisible();
}

QString TAccessibleSheet::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    // No formatting is reported: the whole text is one run without attributes.
    return QString();
}

void TAccessibleSheet::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TAccessibleSheet::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

// Deleting and inserting both end here: empty text only removes the range, and equal offsets only
// insert. The cursor is a separate one on the document, so the user's selection isn't used to make
// the edit.
void TAccessibleSheet::replaceText(int startOffset, int endOffset, const QString& text)
{
    const int count = characterCount();
    QTextCursor cursor(sheet()->document());
    cursor.setPosition(std::clamp(startOffset, 0, count));
    cursor.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

}  // namespace tarvex
