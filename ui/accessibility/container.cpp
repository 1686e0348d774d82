// SPDX-License-Identifier: MIT
// TAccessibleContainer: the children a container shows to assistive
// technology.
#include "ui/accessibility/container.h"

#include <QMenu>
#include <QWidget>

#include "ui/accessibility/marks.h"

namespace tarvex {

TAccessibleContainer::TAccessibleContainer(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
{
}

QList<QWidget*> TAccessibleContainer::Children() const
{
    // Windows of their own and menus are reached through their own roots,
    // as everywhere in Qt; pictures and lines that only decorate are not
    // reached at all, so a screen reader never stops on them.
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow() || qobject_cast<QMenu*>(child) || IsDecorative(child)) continue;
        children << child;
    }
    return children;
}

int TAccessibleContainer::childCount() const
{
    return int(Children().size());
}

QAccessibleInterface* TAccessibleContainer::child(int index) const
{
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int TAccessibleContainer::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr) return -1;
    auto* widget = qobject_cast<QWidget*>(child->object());
    return widget ? int(Children().indexOf(widget)) : -1;
}

}  // namespace tarvex
