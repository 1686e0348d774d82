// SPDX-License-Identifier: MIT
// TAccessibleContainer: how a widget that only holds others (the window, a
// keypad strip) appears to assistive technology: with a role of its own, and
// without the children that merely decorate it.
#pragma once

#include <QAccessibleWidget>

namespace tarvex {

class TAccessibleContainer : public QAccessibleWidget {
public:
    TAccessibleContainer(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> Children() const;
};

}  // namespace tarvex
