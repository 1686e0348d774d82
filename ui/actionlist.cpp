// The window's actions and its popup menu, both as tables.
#include "ui/actionlist.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ui/mainwindow.h"

namespace tarvex {

namespace {

struct ActionDef {
    const char* name;
    const char* caption;
    const char* hint;
    void (TFmTarvex::*handler)();
    bool checkable = false;
};

const ActionDef kActions[] = {
    {"actExample1", QT_TRANSLATE_NOOP("Actions", "Show Example1"), "", &TFmTarvex::actExample1Execute},
    {"actAbout", QT_TRANSLATE_NOOP("Actions", "About..."), "", &TFmTarvex::actAboutExecute},
    {"actBack", "", QT_TRANSLATE_NOOP("Actions", "Backspace"), &TFmTarvex::actBackExecute},
    {"actDel", "", QT_TRANSLATE_NOOP("Actions", "Delete"), &TFmTarvex::actDelExecute},
    {"actClear", "", QT_TRANSLATE_NOOP("Actions", "Clear"), &TFmTarvex::actClearExecute},
    {"actCalc", "", QT_TRANSLATE_NOOP("Actions", "Calculate"), &TFmTarvex::actCalcExecute},
    {"actPaste", "", QT_TRANSLATE_NOOP("Actions", "Paste"), &TFmTarvex::actPasteExecute},
    {"actExit", QT_TRANSLATE_NOOP("Actions", "&Exit"), "", &TFmTarvex::actExitExecute},
    {"actGotoWeb", QT_TRANSLATE_NOOP("Actions", "HomePage"), "", &TFmTarvex::actGotoWebExecute},
    {"actExample2", QT_TRANSLATE_NOOP("Actions", "Show Example2"), "", &TFmTarvex::actExample2Execute},
    // Triggering a checkable action flips its check first, so the handler
    // reads the new state.
    {"actStayTop", QT_TRANSLATE_NOOP("Actions", "StayOnTop"), "", &TFmTarvex::actStayTopExecute, true},
    {"actCopy", "", QT_TRANSLATE_NOOP("Actions", "Copy result to clipboard"), &TFmTarvex::actCopyExecute},
};

// One row of the popup: an item linked to an action (with its own caption
// or the action's), a separator (no action), or a sub-menu (submenu set;
// the rows up to the matching end row belong to it).
struct MenuRow {
    const char* name;
    const char* action = nullptr;
    const char* caption = nullptr;
    bool submenu = false;
    bool end = false;
};

const MenuRow kMenu[] = {
    {"mniStayontop1", "actStayTop"},
    {"mniN12"},
    {"mniEdit1", nullptr, QT_TRANSLATE_NOOP("Menu", "Edit"), true},
    {"mniN11", "actBack", QT_TRANSLATE_NOOP("Menu", "Backspace")},
    {"mniN21", "actDel", QT_TRANSLATE_NOOP("Menu", "Delete")},
    {"mniN31", "actClear", QT_TRANSLATE_NOOP("Menu", "Clear")},
    {"mniN4"},
    {"mniN5", "actCalc", QT_TRANSLATE_NOOP("Menu", "Calculate")},
    {"mniN6"},
    {"mniN7", "actPaste", QT_TRANSLATE_NOOP("Menu", "Paste")},
    {"", nullptr, nullptr, false, true},
    {"mniN13"},
    {"mniHelp1", nullptr, QT_TRANSLATE_NOOP("Menu", "Help"), true},
    {"mniShowExample11", "actExample1"},
    {"mniShowExample21", "actExample2"},
    {"mniHomepage1", "actGotoWeb"},
    {"mniN8"},
    {"mniN9", "actAbout"},
    {"", nullptr, nullptr, false, true},
    {"mniN10"},
    {"mniExit1", "actExit"},
};

// A menu item linked to an action: choosing it runs the action, and a
// checkable item shows the action's check state.
QAction* LinkItem(QMenu* menu, const char* caption, QAction* action)
{
    QAction* item = menu->addAction(caption ? QCoreApplication::translate("Menu", caption) : action->text());
    if (action->isCheckable()) {
        item->setCheckable(true);
        item->setChecked(action->isChecked());
        QObject::connect(action, &QAction::toggled, item, &QAction::setChecked);
    }
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    return item;
}

}  // namespace

void CreateActions(TFmTarvex* window)
{
    for (const ActionDef& def : kActions) {
        auto* action = new QAction(QCoreApplication::translate("Actions", def.caption), window);
        action->setObjectName(QLatin1String(def.name));
        if (*def.hint) action->setToolTip(QCoreApplication::translate("Actions", def.hint));
        action->setCheckable(def.checkable);
        QObject::connect(action, &QAction::triggered, window, def.handler);
        window->addAction(action);
    }
}

QMenu* CreateMenu(TFmTarvex* window)
{
    auto* top = new QMenu(window);
    top->setObjectName(QStringLiteral("pmMenu"));
    QMenu* menu = top;
    for (const MenuRow& row : kMenu) {
        if (row.end) {
            menu = top;
            continue;
        }
        QAction* item = nullptr;
        if (row.submenu) {
            menu = top->addMenu(QCoreApplication::translate("Menu", row.caption));
            menu->setObjectName(QLatin1String(row.name));
            continue;
        }
        if (row.action == nullptr) {
            item = menu->addSeparator();
        } else {
            auto* action = window->findChild<QAction*>(QLatin1String(row.action), Qt::FindDirectChildrenOnly);
            Q_ASSERT(action);
            item = LinkItem(menu, row.caption, action);
        }
        item->setObjectName(QLatin1String(row.name));
    }
    return top;
}

}  // namespace tarvex
