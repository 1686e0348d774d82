// SPDX-License-Identifier: MIT
// TKeyboardMenu: the Menu key and Shift+F10 open the window's popup menu at
// the caret, where the mouse's other buttons open it at the pointer.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace tarvex {

class TKeyboardMenu : public QObject {
    Q_OBJECT

public:
    // Watches window and each of its controls that can hold the keyboard
    // focus now; controls that cannot pass these keys on to the window.
    // copyResult is what Ctrl+C does in an edit control with nothing
    // selected, and canCopyResult says whether it would copy anything.
    TKeyboardMenu(QWidget* window, QMenu* popup, QAction* copyResult, std::function<bool()> canCopyResult);

    // Opens the popup at the caret of the control with the keyboard focus
    // (below it, at the caret's left edge), or at the centre of a control
    // without a caret. For an edit control its own editing commands (Undo,
    // Cut, Copy, Paste, Select All and the rest) come first, so that they
    // stay reachable from the keyboard.
    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddEditSection(QWidget* focus);
    void RemoveEditSection();

    QPointer<QWidget> FWindow;
    QPointer<QMenu> FPopup;
    // The edit control's own menu, whose items stand first in the popup
    // while it is open from the keyboard.
    QPointer<QMenu> FEdits;
    QList<QAction*> FAdded;
    QPointer<QAction> FSeparator;
    QPointer<QAction> FCopyResult;
    std::function<bool()> FCanCopyResult;
};

}  // namespace tarvex
