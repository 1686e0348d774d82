// SPDX-License-Identifier: MIT
// TAccessibleMenu: a popup menu's items and its place among the menus.
#include "ui/accessibility/menu.h"

#include <QAction>
#include <QMenu>

namespace tarvex {

// Answers questions about a popup menu from the live QMenu at each call, with nothing cached, so
// an item added or moved shows up at once. A child's index is its position in actions(),
// separators and hidden items included, and childCount(), child() and indexOfChild() have to agree
// on that numbering.
TAccessibleMenu::TAccessibleMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu)
{
}

QMenu* TAccessibleMenu::menu() const
{
    // The cast holds because the constructor takes nothing but a QMenu.
    return static_cast<QMenu*>(widget());
}

int TAccessibleMenu::childCount() const
{
    return int(menu()->actions().size());
}

QAccessibleInterface* TAccessibleMenu::child(int index) const
{
    const QList<QAction*> actions = menu()->actions();
    if (index < 0 || index >= actions.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(actions.at(index));
}

int TAccessibleMenu::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) return -1;
    // A child that is no QAction casts to nullptr, which the list does not hold, so the answer is
    // -1.
    return int(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* TAccessibleMenu::childAt(int x, int y) const
{
    // The point comes in screen coordinates, while actionAt() expects the menu's own.
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

QAccessibleInterface* TAccessibleMenu::focusChild() const
{
    QAction* action = menu()->activeAction();
    return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

// A sub-menu belongs to the item that opens it; the top menu is a window of
// its own.
QAccessibleInterface* TAccessibleMenu::parent() const
{
    QAction* opener = menu()->menuAction();
    for (QObject* owner : opener->associatedObjects()) {
        auto* parentMenu = qobject_cast<QMenu*>(owner);
        // The result is the opening item, not the menu around it, to match
        // TAccessibleMenuItem::child().
        if (parentMenu != nullptr && parentMenu != menu() && parentMenu->actions().contains(opener))
            return QAccessible::queryAccessibleInterface(opener);
    }
    return QAccessibleWidget::parent();
}

QString TAccessibleMenu::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && !menu()->title().isEmpty()) {
        QString title = menu()->title();
        return title.remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
}

}  // namespace tarvex
