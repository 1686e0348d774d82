// SPDX-License-Identifier: MIT
// TAccessibleWorking: the steps pane as assistive technology sees it:
// read-only text with a caret and a selection, read line by line. The
// working can run to millions of characters, so every question is answered
// from the line it concerns, never from the whole text.
#pragma once

#include <QAccessibleWidget>

namespace tarvex {

class TWorkingView;

class TAccessibleWorking : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAccessibleWorking(TWorkingView* view);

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

private:
    TWorkingView* view() const;
    // The unit of text of the given kind around offset, as [start, end).
    void UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start, int* end) const;
};

}  // namespace tarvex
