// SPDX-License-Identifier: MIT
// The window's actions and its popup menu, both as tables.
#include "ui/actionlist.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace tarvex {

namespace {

struct ActionDef {
    TAct act;
    const char* name;
    const char* caption;
    const char* hint;
    bool checkable = false;
};

const ActionDef kActions[] = {
    {TAct::Example1, "actExample1", QT_TRANSLATE_NOOP("Actions", "Show Example1"), ""},
    {TAct::About, "actAbout", QT_TRANSLATE_NOOP("Actions", "About..."), ""},
    {TAct::Back, "actBack", "", QT_TRANSLATE_NOOP("Actions", "Backspace")},
    {TAct::Del, "actDel", "", QT_TRANSLATE_NOOP("Actions", "Delete")},
    {TAct::Clear, "actClear", "", QT_TRANSLATE_NOOP("Actions", "Clear")},
    {TAct::Calc, "actCalc", "", QT_TRANSLATE_NOOP("Actions", "Calculate")},
    {TAct::Paste, "actPaste", "", QT_TRANSLATE_NOOP("Actions", "Paste")},
    {TAct::Exit, "actExit", QT_TRANSLATE_NOOP("Actions", "&Exit"), ""},
    {TAct::GotoWeb, "actGotoWeb", QT_TRANSLATE_NOOP("Actions", "HomePage"), ""},
    {TAct::Example2, "actExample2", QT_TRANSLATE_NOOP("Actions", "Show Example2"), ""},
    // Triggering a checkable action flips its check first, so whatever runs
    // on it reads the new state.
    {TAct::StayTop, "actStayTop", QT_TRANSLATE_NOOP("Actions", "StayOnTop"), "", true},
    {TAct::Copy, "actCopy", "", QT_TRANSLATE_NOOP("Actions", "Copy result to clipboard")},
    // The words on each step, under its line in the steps pane.
    {TAct::Explain, "actExplain", QT_TRANSLATE_NOOP("Actions", "Explain Steps"), "", true},
    // The expression's and the working's text larger or smaller.
    {TAct::ZoomIn, "actZoomIn", QT_TRANSLATE_NOOP("Actions", "Zoom In"), ""},
    {TAct::ZoomOut, "actZoomOut", QT_TRANSLATE_NOOP("Actions", "Zoom Out"), ""},
    {TAct::ZoomReset, "actZoomReset", QT_TRANSLATE_NOOP("Actions", "Actual Size"), ""},
    // The last working, a line at a time, full screen.
    {TAct::Present, "actPresent", QT_TRANSLATE_NOOP("Actions", "Present"), ""},
    // The learner's own working, written line by line under the expression
    // and marked as it is written; and the calculator's working again.
    {TAct::Check, "actCheck", QT_TRANSLATE_NOOP("Actions", "Check My Working"), "", true},
    {TAct::ShowWorking, "actShowWorking", QT_TRANSLATE_NOOP("Actions", "Show Tarvex's Working"), ""},
    // The working taken out of the window, with its words when they show.
    {TAct::CopyWorking, "actCopyWorking", QT_TRANSLATE_NOOP("Actions", "Copy Working"), ""},
    {TAct::CopyMarkdown, "actCopyMarkdown", QT_TRANSLATE_NOOP("Actions", "Copy Working as Markdown"), ""},
    {TAct::CopyLatex, "actCopyLatex", QT_TRANSLATE_NOOP("Actions", "Copy Working as LaTeX"), ""},
    {TAct::CopyHtml, "actCopyHtml", QT_TRANSLATE_NOOP("Actions", "Copy Working as HTML"), ""},
    {TAct::SaveWorking, "actSaveWorking", QT_TRANSLATE_NOOP("Actions", "Save Working..."), ""},
    {TAct::PrintWorking, "actPrintWorking", QT_TRANSLATE_NOOP("Actions", "Print Working..."), ""},
};
static_assert(std::size(kActions) == static_cast<std::size_t>(TAct::Count), "one row per command");

// One row of the popup: an item linked to an action (with its own caption
// or the action's), a separator, or a sub-menu (the rows up to the next End
// row belong to it).
enum class Row { Item, Separator, Submenu, End };

struct MenuRow {
    Row row;
    const char* name;
    TAct act = TAct::Count;
    const char* caption = nullptr;
};

const MenuRow kMenu[] = {
    {Row::Item, "mniStayontop1", TAct::StayTop},
    {Row::Separator, "mniN12"},
    {Row::Submenu, "mniEdit1", TAct::Count, QT_TRANSLATE_NOOP("Menu", "Edit")},
    {Row::Item, "mniN11", TAct::Back, QT_TRANSLATE_NOOP("Menu", "Backspace")},
    {Row::Item, "mniN21", TAct::Del, QT_TRANSLATE_NOOP("Menu", "Delete")},
    {Row::Item, "mniN31", TAct::Clear, QT_TRANSLATE_NOOP("Menu", "Clear")},
    {Row::Separator, "mniN4"},
    {Row::Item, "mniN5", TAct::Calc, QT_TRANSLATE_NOOP("Menu", "Calculate")},
    {Row::Item, "mniExplainSteps1", TAct::Explain},
    {Row::Item, "mniPresent1", TAct::Present},
    {Row::Item, "mniCheck1", TAct::Check},
    {Row::Item, "mniShowWorking1", TAct::ShowWorking},
    {Row::Separator, "mniZoomN1"},
    {Row::Item, "mniZoomIn1", TAct::ZoomIn},
    {Row::Item, "mniZoomOut1", TAct::ZoomOut},
    {Row::Item, "mniZoomReset1", TAct::ZoomReset},
    {Row::Separator, "mniN6"},
    {Row::Item, "mniN7", TAct::Paste, QT_TRANSLATE_NOOP("Menu", "Paste")},
    {Row::End, ""},
    {Row::Submenu, "mniWorking1", TAct::Count, QT_TRANSLATE_NOOP("Menu", "Working")},
    {Row::Item, "mniCopyWorking1", TAct::CopyWorking},
    {Row::Item, "mniCopyMarkdown1", TAct::CopyMarkdown},
    {Row::Item, "mniCopyLatex1", TAct::CopyLatex},
    {Row::Item, "mniCopyHtml1", TAct::CopyHtml},
    {Row::Separator, "mniN15"},
    {Row::Item, "mniSaveWorking1", TAct::SaveWorking},
    {Row::Item, "mniPrintWorking1", TAct::PrintWorking},
    {Row::End, ""},
    {Row::Separator, "mniN13"},
    {Row::Submenu, "mniHelp1", TAct::Count, QT_TRANSLATE_NOOP("Menu", "Help")},
    {Row::Item, "mniShowExample11", TAct::Example1},
    {Row::Item, "mniShowExample21", TAct::Example2},
    {Row::Item, "mniHomepage1", TAct::GotoWeb},
    {Row::Separator, "mniN8"},
    {Row::Item, "mniN9", TAct::About},
    {Row::End, ""},
    {Row::Separator, "mniN10"},
    {Row::Item, "mniExit1", TAct::Exit},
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

TActionList::TActionList(QWidget* window)
{
    for (const ActionDef& def : kActions) {
        auto* action = new QAction(QCoreApplication::translate("Actions", def.caption), window);
        action->setObjectName(QLatin1String(def.name));
        if (*def.hint) action->setToolTip(QCoreApplication::translate("Actions", def.hint));
        action->setCheckable(def.checkable);
        window->addAction(action);
        FActions[Index(def.act)] = action;
    }
    CreateMenu(window);
}

void TActionList::CreateMenu(QWidget* window)
{
    FPopup = new QMenu(window);
    FPopup->setObjectName(QStringLiteral("pmMenu"));
    QMenu* menu = FPopup;
    for (const MenuRow& row : kMenu) {
        QAction* item = nullptr;
        switch (row.row) {
        case Row::End: menu = FPopup; continue;
        case Row::Submenu:
            menu = FPopup->addMenu(QCoreApplication::translate("Menu", row.caption));
            menu->setObjectName(QLatin1String(row.name));
            continue;
        case Row::Separator: item = menu->addSeparator(); break;
        case Row::Item:
            item = LinkItem(menu, row.caption, action(row.act));
            FItems[Index(row.act)] = item;
            break;
        }
        item->setObjectName(QLatin1String(row.name));
    }
}

}  // namespace tarvex
