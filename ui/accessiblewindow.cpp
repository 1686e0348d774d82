// The calculator window's accessibility, as tables: spoken key names and
// descriptions, strip names, decorations, command keys and their bindings,
// and the Tab order.
#include "ui/accessiblewindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <initializer_list>

#include "ui/accessibility.h"

namespace tarvex {

namespace {

// Keys whose caption is a bare symbol, which screen readers skip or spell
// out depending on their punctuation setting, are named in words.
struct SpokenKey {
    const char* key;
    const char* name;
};

const SpokenKey kSpokenKeys[] = {
    {"btn17", QT_TRANSLATE_NOOP("Accessibility", "Divide")},
    {"btn16", QT_TRANSLATE_NOOP("Accessibility", "Integer divide")},
    {"btn15", QT_TRANSLATE_NOOP("Accessibility", "Power")},
    {"btn14", QT_TRANSLATE_NOOP("Accessibility", "Modulo")},
    {"btn21", QT_TRANSLATE_NOOP("Accessibility", "Greater than")},
    {"btn11", QT_TRANSLATE_NOOP("Accessibility", "Less than")},
    {"btn10", QT_TRANSLATE_NOOP("Accessibility", "Equal to")},
    {"btn12", QT_TRANSLATE_NOOP("Accessibility", "Not equal to")},
    {"btn22", QT_TRANSLATE_NOOP("Accessibility", "Greater than or equal to")},
    {"btn23", QT_TRANSLATE_NOOP("Accessibility", "Less than or equal to")},
    {"btn26", QT_TRANSLATE_NOOP("Accessibility", "Open bracket")},
    {"btn27", QT_TRANSLATE_NOOP("Accessibility", "Close bracket")},
};

// The function keys keep their short names, which are what they type, and
// say in full what they compute.
const SpokenKey kKeyDescriptions[] = {
    {"btn41", QT_TRANSLATE_NOOP("Accessibility", "Round to a whole number")},
    {"btn40", QT_TRANSLATE_NOOP("Accessibility", "Square root")},
    {"btn39", QT_TRANSLATE_NOOP("Accessibility", "Square")},
    {"btn38", QT_TRANSLATE_NOOP("Accessibility", "Sine")},
    {"btn37", QT_TRANSLATE_NOOP("Accessibility", "Cosine")},
    {"btn36", QT_TRANSLATE_NOOP("Accessibility", "Maximum")},
    {"btn35", QT_TRANSLATE_NOOP("Accessibility", "Minimum")},
    {"btn29", QT_TRANSLATE_NOOP("Accessibility", "Standard deviation")},
    {"btn45", QT_TRANSLATE_NOOP("Accessibility", "Average")},
    {"btn46", QT_TRANSLATE_NOOP("Accessibility", "Absolute value")},
};

// The keypad strips, named for what they hold.
const SpokenKey kStrips[] = {
    {"pnl1", QT_TRANSLATE_NOOP("Accessibility", "Numbers")},
    {"pnl2", QT_TRANSLATE_NOOP("Accessibility", "Operators")},
    {"pnl9", QT_TRANSLATE_NOOP("Accessibility", "Functions")},
    {"pnl3", QT_TRANSLATE_NOOP("Accessibility", "Commands")},
};

// The strips' pictures and the lines between groups of keys.
const char* const kDecorations[] = {"img1", "img2", "img3", "img4", "pnl4", "pnl5", "pnl6", "pnl7", "pnl8"};

// The buttons that run a command of the window, which Tab reaches; a click
// leaves the keyboard focus where it was. Their key bindings are the
// shortcuts of their action and of the popup item that runs the same
// command (where the window's shortcuts show), and the keys the expression
// itself takes for the same job.
struct CommandButton {
    const char* button;
    std::initializer_list<const char*> actions;
    std::initializer_list<QKeySequence> keys;
};

const CommandButton kCommandButtons[] = {
    {"btnMin", {}, {}},
    {"btnClose", {"actExit", "mniExit1"}, {}},
    {"btnBack", {"actBack", "mniN11"}, {QKeySequence(Qt::Key_Backspace)}},
    {"btnDel", {"actDel", "mniN21"}, {QKeySequence(Qt::Key_Delete)}},
    {"btnCE", {"actClear", "mniN31"}, {}},
    {"btnCalc", {"actCalc", "mniN5"}, {QKeySequence(Qt::Key_Return)}},
    {"btnPaste", {"actPaste", "mniN7"}, {QKeySequence(Qt::CTRL | Qt::Key_V)}},
    // Ctrl+C copies the result where nothing is selected.
    {"btnCopy", {"actCopy"}, {QKeySequence(Qt::CTRL | Qt::Key_C)}},
    {"btnToggle", {}, {}},
    {"btnToggle2", {}, {}},
};

// The Tab order: the screen's order, left to right and top to bottom, read
// from the expression, which has the focus at start: the result row (the
// result, then whichever collapse button shows), the steps pane, and round
// to the title buttons and the command strip above the expression.
const char* const kTabOrder[] = {"mmo",    "lblRet",  "btnToggle", "btnToggle2", "mmoRet", "btnMin",   "btnClose",
                                 "btnBack", "btnDel", "btnCE",     "btnCalc",    "btnPaste", "btnCopy"};

// Popup items whose captions run words together; the others are read as
// they are shown.
const SpokenKey kMenuItems[] = {
    {"mniStayontop1", QT_TRANSLATE_NOOP("Accessibility", "Stay on top")},
    {"mniHomepage1", QT_TRANSLATE_NOOP("Accessibility", "Home page")},
};

template <class T>
T* Part(QWidget* window, const char* name)
{
    T* part = window->findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(part, "MakeWindowAccessible", name);
    return part;
}

}  // namespace

void MakeWindowAccessible(QWidget* window)
{
    InstallAccessibility();
    SetAccessibleContainer(window, QAccessible::Window);

    for (const SpokenKey& strip : kStrips) {
        if (QWidget* panel = Part<QWidget>(window, strip.key)) {
            panel->setAccessibleName(QCoreApplication::translate("Accessibility", strip.name));
            SetAccessibleContainer(panel, QAccessible::Grouping);
        }
    }
    for (const char* name : kDecorations)
        if (QWidget* decoration = Part<QWidget>(window, name)) SetDecorative(decoration);

    // Every button presses through assistive technology as with the mouse.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) SetAccessibleButton(button);
    for (const SpokenKey& key : kSpokenKeys)
        if (auto* button = Part<QAbstractButton>(window, key.key)) button->setAccessibleName(QCoreApplication::translate("Accessibility", key.name));
    for (const SpokenKey& key : kKeyDescriptions)
        if (auto* button = Part<QAbstractButton>(window, key.key))
            button->setAccessibleDescription(QCoreApplication::translate("Accessibility", key.name));
    for (const CommandButton& command : kCommandButtons) {
        if (auto* button = Part<QAbstractButton>(window, command.button)) {
            button->setFocusPolicy(Qt::TabFocus);
            QStringList actions;
            for (const char* action : command.actions) actions << QLatin1String(action);
            SetAccessibleButton(button, actions, command.keys);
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
    for (const SpokenKey& item : kMenuItems)
        if (auto* action = Part<QAction>(window, item.key)) SetAccessibleMenuItem(action, QCoreApplication::translate("Accessibility", item.name));

    SetAccessibleResult(Part<QLabel>(window, "lblRet"), Part<QLabel>(window, "lbl1"));
    SetAccessibleWorking(Part<QWidget>(window, "mmoRet"));
}

}  // namespace tarvex
