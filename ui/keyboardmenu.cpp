// SPDX-License-Identifier: MIT
// Opening the window's popup menu from the keyboard.
#include "ui/keyboardmenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace tarvex {

TKeyboardMenu::TKeyboardMenu(QWidget* window, QMenu* popup, QAction* copyResult, std::function<bool()> canCopyResult)
    : QObject(window), FWindow(window), FPopup(popup), FCopyResult(copyResult),
      FCanCopyResult(std::move(canCopyResult))
{
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TKeyboardMenu::Open);
    }
    // On X11 the Menu key also arrives as a context-menu request to the
    // focused control, which would open that control's own menu.
    window->installEventFilter(this);
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus) child->installEventFilter(this);
    // The edit commands leave the popup after the chosen one has run.
    connect(popup, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, &TKeyboardMenu::RemoveEditSection); });
}

bool TKeyboardMenu::eventFilter(QObject*, QEvent* event)
{
    // A press of the mouse's other button keeps the control's own menu.
    if (event->type() != QEvent::ContextMenu) return false;
    if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard) return false;
    Open();
    event->accept();
    return true;
}

void TKeyboardMenu::Open()
{
    if (FWindow == nullptr || FPopup == nullptr || FPopup->isVisible()) return;
    QWidget* focus = FWindow->focusWidget();
    if (focus == nullptr || focus->window() != FWindow) focus = FWindow;

    // The caret's rectangle, in the coordinates of the widget that paints it.
    QWidget* surface = focus;
    QRect caret;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(focus)) {
        surface = edit->viewport();
        caret = edit->cursorRect();
    } else {
        caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    }
    QPoint at = caret.isNull() ? surface->rect().center() : caret.bottomLeft() + QPoint(0, 1);
    // A caret scrolled out of sight opens the menu at the nearest edge.
    at.setX(std::clamp(at.x(), 0, std::max(0, surface->width() - 1)));
    at.setY(std::clamp(at.y(), 0, std::max(0, surface->height() - 1)));

    RemoveEditSection();
    AddEditSection(focus);
    FPopup->popup(surface->mapToGlobal(at));
}

void TKeyboardMenu::AddEditSection(QWidget* focus)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(focus);
    if (edit == nullptr) return;
    FEdits = edit->createStandardContextMenu();
    if (FEdits == nullptr) return;
    // With nothing selected, Ctrl+C copies the result; the item that shows
    // the key does the same, and is there whenever the key would copy.
    QAction* copy = FEdits->findChild<QAction*>(QStringLiteral("edit-copy"));
    if (copy != nullptr && !edit->textCursor().hasSelection() && FCopyResult != nullptr) {
        copy->disconnect();
        copy->setEnabled(FCanCopyResult && FCanCopyResult());
        connect(copy, &QAction::triggered, FCopyResult, &QAction::trigger);
    }
    QAction* first = FPopup->actions().value(0);
    FAdded = FEdits->actions();
    FPopup->insertActions(first, FAdded);
    FSeparator = FPopup->insertSeparator(first);
}

void TKeyboardMenu::RemoveEditSection()
{
    if (FPopup == nullptr || FPopup->isVisible()) return;
    // The items go with their menu, should that go first.
    if (FEdits != nullptr)
        for (QAction* action : std::as_const(FAdded)) FPopup->removeAction(action);
    FAdded.clear();
    delete FSeparator;
    delete FEdits;
}

}  // namespace tarvex
