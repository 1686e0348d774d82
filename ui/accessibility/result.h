// SPDX-License-Identifier: MIT
// TAccessibleResult: the result label as assistive technology sees it: its
// name says what it is and what it holds ("Result: 5"), and its text is the
// result itself, so that a screen reader can read it, spell it or copy it.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace tarvex {

class TAccessibleResult : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAccessibleResult(QLabel* label);

    QString text(QAccessible::Text t) const override;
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
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLabel* label() const;
};

}  // namespace tarvex
