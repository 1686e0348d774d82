// SPDX-License-Identifier: MIT
// The accessibility factory: the interface for each control or menu item as
// it was marked.
#include "ui/accessibility/factory.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "ui/accessibility/button.h"
#include "ui/accessibility/container.h"
#include "ui/accessibility/marks.h"
#include "ui/accessibility/menu.h"
#include "ui/accessibility/menuitem.h"
#include "ui/accessibility/result.h"
#include "ui/accessibility/sheet.h"
#include "ui/accessibility/working.h"
#include "ui/checksheet.h"
#include "ui/workingview.h"

namespace tarvex {

namespace {

QAccessibleInterface* Make(QObject* object)
{
    // Every item of a menu set up here is presented here, also one added
    // to the menu later; an item set up on its own takes its first menu.
    if (auto* action = qobject_cast<QAction*>(object)) {
        for (QObject* owner : action->associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(owner);
            if (menu != nullptr && (KindOf(menu) == AccessibleKind::Menu || KindOf(action) == AccessibleKind::MenuItem))
                return new TAccessibleMenuItem(action, menu);
        }
        return nullptr;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    switch (KindOf(widget)) {
    case AccessibleKind::Container:
        return new TAccessibleContainer(widget, ContainerRole(widget));
    case AccessibleKind::Button:
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) return new TAccessibleButton(button);
        break;
    case AccessibleKind::Result:
        if (auto* label = qobject_cast<QLabel*>(widget)) return new TAccessibleResult(label);
        break;
    case AccessibleKind::Menu:
        if (auto* menu = qobject_cast<QMenu*>(widget)) return new TAccessibleMenu(menu);
        break;
    case AccessibleKind::Working:
        if (auto* working = qobject_cast<TWorkingView*>(widget)) return new TAccessibleWorking(working);
        break;
    case AccessibleKind::Sheet:
        if (auto* sheet = qobject_cast<TCheckSheet*>(widget)) return new TAccessibleSheet(sheet);
        break;
    case AccessibleKind::MenuItem:
    case AccessibleKind::None:
        break;
    }
    return nullptr;
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    QAccessibleInterface* iface = Make(object);
    if (iface != nullptr) NoteInterfaceMade(object);
    return iface;
}

}  // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace tarvex
