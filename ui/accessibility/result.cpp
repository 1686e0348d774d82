// SPDX-License-Identifier: MIT
// TAccessibleResult: the result label's name and text for assistive
// technology.
#include "ui/accessibility/result.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "ui/accessibility/marks.h"

namespace tarvex {

TAccessibleResult::TAccessibleResult(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QLabel* TAccessibleResult::label() const
{
    return static_cast<QLabel*>(widget());
}

QString TAccessibleResult::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) return SpokenResult(label());
    if (t == QAccessible::Value) return ResultValue(label());
    return QAccessibleWidget::text(t);
}

void* TAccessibleResult::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// The selection and the caret are the label's own, where it lets the user
// select its text.
void TAccessibleResult::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !label()->hasSelectedText()) return;
    *startOffset = label()->selectionStart();
    *endOffset = *startOffset + int(label()->selectedText().size());
}

int TAccessibleResult::selectionCount() const
{
    return label()->hasSelectedText() ? 1 : 0;
}

void TAccessibleResult::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TAccessibleResult::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) label()->setSelection(0, 0);
}

void TAccessibleResult::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) return;
    const int count = characterCount();
    startOffset = qBound(0, startOffset, count);
    endOffset = qBound(startOffset, endOffset, count);
    label()->setSelection(startOffset, endOffset - startOffset);
}

int TAccessibleResult::cursorPosition() const
{
    if (!label()->hasSelectedText()) return 0;
    return label()->selectionStart() + int(label()->selectedText().size());
}

void TAccessibleResult::setCursorPosition(int position)
{
    setSelection(0, position, position);
}

QString TAccessibleResult::text(int startOffset, int endOffset) const
{
    const QString value = ResultValue(label());
    if (endOffset < 0 || endOffset > value.size()) endOffset = int(value.size());
    startOffset = qBound(0, startOffset, endOffset);
    return value.mid(startOffset, endOffset - startOffset);
}

int TAccessibleResult::characterCount() const
{
    return int(ResultValue(label()).size());
}

namespace {

// How many of value's characters have a place on screen. A result too long
// for the label shows its beginning and "…" in the last place; the rest,
// which may be millions of digits, is nowhere and is never measured.
int OnScreen(const QLabel* label, const QString& value)
{
    return int(std::min(value.size(), label->text().size()));
}

}  // namespace

QRect TAccessibleResult::characterRect(int offset) const
{
    // The label draws its text on one line from the left of its contents.
    const QString value = ResultValue(label());
    if (offset < 0 || offset >= OnScreen(label(), value)) return QRect();
    const QFontMetrics metrics(label()->font());
    const QRect contents = label()->contentsRect();
    const int left = contents.left() + metrics.horizontalAdvance(value.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(value.at(offset)), contents.height());
    return QRect(label()->mapToGlobal(local.topLeft()), local.size());
}

int TAccessibleResult::offsetAtPoint(const QPoint& point) const
{
    const int shown = OnScreen(label(), ResultValue(label()));
    for (int i = 0; i < shown; ++i)
        if (characterRect(i).contains(point)) return i;
    return -1;
}

void TAccessibleResult::scrollToSubstring(int, int)
{
    // The label never scrolls.
}

QString TAccessibleResult::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run of text, all in the label's font.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace tarvex
