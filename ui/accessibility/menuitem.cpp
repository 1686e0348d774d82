// SPDX-License-Identifier: MIT
// TAccessibleMenuItem: a popup menu item's name, role, state and actions.
#include "ui/accessibility/menuitem.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWindow>

#include "ui/accessibility/marks.h"

namespace tarvex {

// Presents one QAction inside one QMenu, reading name, role, state and place from the two at each
// call. Both are held by QPointer, so isValid() turns false once either is destroyed, and methods
// that need both test it before using them. actionNames() decides what can be done with the item
// at the moment; doAction() and keyBindingsForAction() accept nothing outside that list.
TAccessibleMenuItem::TAccessibleMenuItem(QAction* action, QMenu* menu) : FAction(action), FMenu(menu)
{
}

bool TAccessibleMenuItem::isValid() const
{
    return FAction != nullptr && FMenu != nullptr;
}

QObject* TAccessibleMenuItem::object() const
{
    return FAction;
}

QWindow* TAccessibleMenuItem::window() const
{
    return FMenu ? FMenu->windowHandle() : nullptr;
}

QAccessibleInterface* TAccessibleMenuItem::childAt(int, int) const
{
    // A sub-menu opens in a window of its own, so no child lies inside the item's rectangle.
    return nullptr;
}

QAccessibleInterface* TAccessibleMenuItem::parent() const
{
    return QAccessible::queryAccessibleInterface(FMenu);
}

// An item that opens a sub-menu holds it, as in Qt's own menus.
QAccessibleInterface* TAccessibleMenuItem::child(int index) const
{
    if (index != 0 || !isValid() || FAction->menu() == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(FAction->menu());
}

int TAccessibleMenuItem::childCount() const
{
    return isValid() && FAction->menu() != nullptr ? 1 : 0;
}

int TAccessibleMenuItem::indexOfChild(const QAccessibleInterface* child) const
{
    // Without the last test, a child that has no object would match an item that has no sub-menu,
    // as both pointers are null.
    return child != nullptr && isValid() && child->object() == FAction->menu() && child->object() != nullptr ? 0 : -1;
}

QString TAccessibleMenuItem::text(QAccessible::Text t) const
{
    if (!isValid()) return QString();
    switch (t) {
    case QAccessible::Name:
        return SpokenMenuItem(FAction);
    case QAccessible::Accelerator:
        // A separator, a disabled item or one that opens a sub-menu has no press action; the list
        // is then empty and value(0) gives an empty string.
        return keyBindingsForAction(pressAction()).value(0);
    default:
        return QString();
    }
}

void TAccessibleMenuItem::setText(QAccessible::Text, const QString&)
{
}

QRect TAccessibleMenuItem::rect() const
{
    if (!isValid()) return QRect();
    // actionGeometry() is relative to the menu, so the corner is mapped to the screen and the size
    // kept.
    const QRect local = FMenu->actionGeometry(FAction);
    return QRect(FMenu->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role TAccessibleMenuItem::role() const
{
    if (!isValid()) return QAccessible::NoRole;
    if (FAction->isSeparator()) return QAccessible::Separator;
    return FAction->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State TAccessibleMenuItem::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.disabled = !FAction->isEnabled();
    state.invisible = !FAction->isVisible() || !FMenu->isVisible();
    state.focusable = !FAction->isSeparator();
    const bool active = FMenu->activeAction() == FAction;
    // An item still active in a hidden menu is not reported as focused.
    state.focused = state.hotTracked = active && !state.invisible;
    state.checkable = FAction->isCheckable();
    state.checked = FAction->isChecked();
    state.hasPopup = FAction->menu() != nullptr;
    return state;
}

void* TAccessibleMenuItem::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TAccessibleMenuItem::actionNames() const
{
    if (!isValid() || FAction->isSeparator() || !FAction->isEnabled()) return {};
    // An item with a sub-menu offers this one action and no press, even if it is checkable.
    if (FAction->menu() != nullptr) return {showMenuAction()};
    return FAction->isCheckable() ? QStringList{toggleAction(), pressAction()} : QStringList{pressAction()};
}

void TAccessibleMenuItem::doAction(const QString& actionName)
{
    // The list is empty for an invalid, disabled or separator item, so this test also guards the
    // pointers used below.
    if (!actionNames().contains(actionName)) return;
    if (actionName == showMenuAction()) {
        FMenu->setActiveAction(FAction);
        return;
    }
    // Press and toggle both end here: trigger() flips the tick of a checkable item and runs its
    // command, as a click does.
    FAction->trigger();
}

QStringList TAccessibleMenuItem::keyBindingsForAction(const QString& actionName) const
{
    if (!isValid() || !actionNames().contains(actionName)) return {};
    // One key, as for the window's buttons: the shortcut shown beside the
    // item or, failing one, the underlined letter that chooses it while its
    // menu is open.
    QKeySequence key = FAction->shortcut();
    // Where the platform uses mnemonics, the caption "&Paste" gives Alt+P.
    if (key.isEmpty()) key = QKeySequence::mnemonic(FAction->text());
    if (key.isEmpty()) return {};
    return {key.toString(QKeySequence::NativeText)};
}

}  // namespace tarvex
