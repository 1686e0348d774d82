// SPDX-License-Identifier: MIT
// TAccessibleMenuItem: an item of the window's popup menu as assistive
// technology sees it, for the items whose caption does not read well aloud
// or that can be ticked. A tickable item is presented as a check box, the
// one role through which every screen reader says "checked" or "not
// checked", also while it is off.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace tarvex {

class TAccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TAccessibleMenuItem(QAction* action, QMenu* menu);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QAction> FAction;
    QPointer<QMenu> FMenu;
};

}  // namespace tarvex
