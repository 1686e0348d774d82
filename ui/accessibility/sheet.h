// SPDX-License-Identifier: MIT
// TAccessibleSheet: the Check My Working sheet as assistive technology sees
// it: editable text, read and written at the sheet's own offsets, whose
// lines are read with their marks: a line asked for as a line (or a
// sentence or paragraph) is its text followed by what the checker says of
// it ("= 12. Wrong: 8 + 5 is 13, not 12"), so moving from line to line
// hears each verdict.
#pragma once

#include <QAccessibleWidget>

namespace tarvex {

class TCheckSheet;

class TAccessibleSheet : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TAccessibleSheet(TCheckSheet* sheet);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TCheckSheet* sheet() const;
    void UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start, int* end) const;
    void Select(int anchor, int position);
};

}  // namespace tarvex
