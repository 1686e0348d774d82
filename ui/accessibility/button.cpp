// SPDX-License-Identifier: MIT
// TAccessibleButton: pressing a button through assistive technology, and
// the keys that do what it does.
#include "ui/accessibility/button.h"

#include <QAbstractButton>

#include "ui/accessibility/marks.h"

namespace tarvex {

TAccessibleButton::TAccessibleButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button)
{
}

QAbstractButton* TAccessibleButton::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QAccessible::State TAccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    return state;
}

QStringList TAccessibleButton::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void TAccessibleButton::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Pressed on screen for a moment, as a click with the mouse looks; the
    // keyboard focus stays where it is.
    if (button()->isEnabled()) button()->animateClick();
}

QStringList TAccessibleButton::keyBindingsForAction(const QString& actionName) const
{
    // The main key alone: Linux's accessibility bus joins a list with ";",
    // which screen readers read as the fields "mnemonic;sequence;accelerator".
    if (actionName == pressAction()) {
        const QStringList keys = KeyBindings(button());
        return keys.isEmpty() ? QStringList() : QStringList{keys.first()};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace tarvex
