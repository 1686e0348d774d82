// The window's actions and its popup menu, both as tables.
#include "ui/actionlist.h"

#include <QAction>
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
    {"actExample1", "Show Example1", "", &TFmTarvex::actExample1Execute},
    {"actAbout", "About...", "", &TFmTarvex::actAboutExecute},
    {"actBack", "", "Backspace", &TFmTarvex::actBackExecute},
    {"actDel", "", "Delete", &TFmTarvex::actDelExecute},
    {"actClear", "", "Clear", &TFmTarvex::actClearExecute},
    {"actCalc", "", "Calculate", &TFmTarvex::actCalcExecute},
    {"actPaste", "", "Paste", &TFmTarvex::actPasteExecute},
    {"actExit", "&Exit", "", &TFmTarvex::actExitExecute},
    {"actGotoWeb", "HomePage", "", &TFmTarvex::actGotoWebExecute},
    {"actExample2", "Show Example2", "", &TFmTarvex::actExample2Execute},
    // Triggering a checkable action flips its check first, so the handler
    // reads the new state.
    {"actStayTop", "StayOnTop", "", &TFmTarvex::actStayTopExecute, true},
    {"actCopy", "", "Copy result to clipboard", &TFmTarvex::actCopyExecute},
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
    {"mniEdit1", nullptr, "Edit", true},
    {"mniN11", "actBack", "Backspace"},
    {"mniN21", "actDel", "Delete"},
    {"mniN31", "actClear", "Clear"},
    {"mniN4"},
    {"mniN5", "actCalc", "Calculate"},
    {"mniN6"},
    {"mniN7", "actPaste", "Paste"},
    {"", nullptr, nullptr, false, true},
    {"mniN13"},
    {"mniHelp1", nullptr, "Help", true},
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
    QAction* item = menu->addAction(caption ? QString::fromLatin1(caption) : action->text());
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
        auto* action = new QAction(QString::fromLatin1(def.caption), window);
        action->setObjectName(QLatin1String(def.name));
        if (*def.hint) action->setToolTip(QString::fromLatin1(def.hint));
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
            menu = top->addMenu(QString::fromLatin1(row.caption));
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
