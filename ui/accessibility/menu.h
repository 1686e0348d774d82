// SPDX-License-Identifier: MIT
// TAccessibleMenu: one of the window's popup menus as assistive technology
// sees it: its items in order, each item knowing its place, whatever role
// the item has (a tickable item is presented as a check box).
#pragma once

#include <QAccessibleWidget>

class QMenu;

namespace tarvex {

class TAccessibleMenu : public QAccessibleWidget {
public:
    explicit TAccessibleMenu(QMenu* menu);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;

private:
    QMenu* menu() const;
};

}  // namespace tarvex
