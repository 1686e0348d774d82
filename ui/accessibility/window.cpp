// SPDX-License-Identifier: MIT
// The calculator window's accessibility, as tables: strip names,
// decorations, command keys and their bindings, and the Tab order. The keys'
// spoken names and descriptions stand in the keypad's own rows.
#include "ui/accessibility/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <initializer_list>
#include <optional>

#include "ui/accessibility/factory.h"
#include "ui/accessibility/marks.h"
#include "ui/actionlist.h"

namespace tarvex {

namespace {

struct SpokenKey {
    const char* key;
    const char* name;
};

// The keypad strips, named for what they hold.
const SpokenKey kSpokenStrips[] = {
    {"pnl1", QT_TRANSLATE_NOOP("Accessibility", "Numbers")},
    {"pnl2", QT_TRANSLATE_NOOP("Accessibility", "Operators")},
    {"pnl9", QT_TRANSLATE_NOOP("Accessibility", "Functions")},
    {"pnl3", QT_TRANSLATE_NOOP("Accessibility", "Commands")},
};

// The strips' pictures and the lines between groups of keys.
const char* const kDecorations[] = {"img1", "img2", "img3", "img4", "pnl4", "pnl5", "pnl6", "pnl7", "pnl8"};

// The buttons that run a command of the window, which Tab reaches; a click
// leaves the keyboard focus where it was. Their key bindings are the
// shortcuts of their command's action and of the popup item that runs it
// (where the window's shortcuts show), and the keys the expression itself
// takes for the same job.
struct CommandButton {
    const char* button;
    std::optional<TAct> command;
    std::initializer_list<QKeySequence> keys;
};

const CommandButton kCommandButtons[] = {
    {"btnMin", {}, {}},
    {"btnClose", TAct::Exit, {}},
    {"btnBack", TAct::Back, {QKeySequence(Qt::Key_Backspace)}},
    {"btnDel", TAct::Del, {QKeySequence(Qt::Key_Delete)}},
    {"btnCE", TAct::Clear, {}},
    {"btnCalc", TAct::Calc, {QKeySequence(Qt::Key_Return)}},
    {"btnPaste", TAct::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)}},
    // Ctrl+C copies the result where nothing is selected.
    {"btnCopy", TAct::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)}},
    {"btnToggle", {}, {}},
    {"btnToggle2", {}, {}},
};

// The Tab order: the screen's order, left to right and top to bottom, read
// from the expression, which has the focus at start: the result row (the
// result, then whichever collapse button shows), the steps pane, and round
// to the title buttons and the command strip above the expression.
const char* const kTabOrder[] = {"mmo",     "lblRet", "btnToggle", "btnToggle2", "mmoRet",   "mmoCheck", "btnMin", "btnClose",
                                 "btnBack", "btnDel", "btnCE",     "btnCalc",    "btnPaste", "btnCopy"};

// Popup items whose captions run words together; the others are read as
// they are shown.
struct SpokenItem {
    TAct command;
    const char* name;
};

const SpokenItem kMenuItems[] = {
    {TAct::StayTop, QT_TRANSLATE_NOOP("Accessibility", "Stay on top")},
    {TAct::GotoWeb, QT_TRANSLATE_NOOP("Accessibility", "Home page")},
};

template <class T>
T* Part(QWidget* window, const char* name)
{
    T* part = window->findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(part, "MakeWindowAccessible", name);
    return part;
}

}  // namespace

void MakeWindowAccessible(QWidget* window, const TActionList& actions)
{
    InstallAccessibility();
    SetAccessibleContainer(window, QAccessible::Window);

    for (const SpokenKey& strip : kSpokenStrips) {
        if (QWidget* panel = Part<QWidget>(window, strip.key)) {
            panel->setAccessibleName(QCoreApplication::translate("Accessibility", strip.name));
            SetAccessibleContainer(panel, QAccessible::Grouping);
        }
    }
    for (const char* name : kDecorations)
        if (QWidget* decoration = Part<QWidget>(window, name)) SetDecorative(decoration);

    // Every button presses through assistive technology as with the mouse.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) SetAccessibleButton(button);
    for (const CommandButton& command : kCommandButtons) {
        if (auto* button = Part<QAbstractButton>(window, command.button)) {
            button->setFocusPolicy(Qt::TabFocus);
            QList<QAction*> bindings;
            if (command.command) bindings << actions.action(*command.command) << actions.item(*command.command);
            SetAccessibleButton(button, bindings, command.keys);
        }
    }
    QWidget* previous = nullptr;
    for (const char* name : kTabOrder) {
        QWidget* next = Part<QWidget>(window, name);
        if (previous != nullptr && next != nullptr) QWidget::setTabOrder(previous, next);
        previous = next;
    }

    // The popup and its sub-menus, so that each item knows its place in its
    // menu whatever its role.
    for (QMenu* menu : window->findChildren<QMenu*>()) SetAccessibleMenu(menu);
    for (const SpokenItem& item : kMenuItems)
        SetAccessibleMenuItem(actions.item(item.command), QCoreApplication::translate("Accessibility", item.name));

    SetAccessibleResult(Part<QLabel>(window, "lblRet"), Part<QLabel>(window, "lbl1"));
    SetAccessibleWorking(Part<QWidget>(window, "mmoRet"));
    SetAccessibleSheet(Part<QWidget>(window, "mmoCheck"));
}

}  // namespace tarvex
