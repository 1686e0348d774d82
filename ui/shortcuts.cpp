// SPDX-License-Identifier: MIT
// The window's keyboard shortcuts, as a table.
#include "ui/shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <functional>
#include <utility>

#include "ui/actionlist.h"
#include "ui/workingview.h"

namespace tarvex {

namespace {

struct ShortcutRow {
    // The key everywhere, and the platform's own keys for the same command.
    QKeyCombination plain;
    QKeySequence::StandardKey standard;
    // The command whose popup item shows the key beside its caption.
    TAct item;
    // What the key does: the item's command, the window's Escape, or
    // nothing here for a key that the memo handles itself.
    enum class Runs { Item, Escape, Memo } runs;
};

const ShortcutRow kShortcuts[] = {
    // Escape also stops a calculation and empties the result row, which
    // Clear leaves alone.
    {Qt::Key_Escape, QKeySequence::Cancel, TAct::Clear, ShortcutRow::Runs::Escape},
    {Qt::Key_F1, QKeySequence::HelpContents, TAct::About, ShortcutRow::Runs::Item},
    {Qt::CTRL | Qt::Key_Q, QKeySequence::Quit, TAct::Exit, ShortcutRow::Runs::Item},
    // Ctrl+E shows or hides the words on the steps; no platform binds it
    // in a plain text field on this desktop.
    {Qt::CTRL | Qt::Key_E, QKeySequence::UnknownKey, TAct::Explain, ShortcutRow::Runs::Item},
    // The text of both panes larger, smaller and as designed; Ctrl+= is
    // Ctrl+plus without Shift on most keyboards.
    {Qt::CTRL | Qt::Key_Plus, QKeySequence::ZoomIn, TAct::ZoomIn, ShortcutRow::Runs::Item},
    {Qt::CTRL | Qt::Key_Equal, QKeySequence::UnknownKey, TAct::ZoomIn, ShortcutRow::Runs::Item},
    {Qt::CTRL | Qt::Key_Minus, QKeySequence::ZoomOut, TAct::ZoomOut, ShortcutRow::Runs::Item},
    {Qt::CTRL | Qt::Key_0, QKeySequence::UnknownKey, TAct::ZoomReset, ShortcutRow::Runs::Item},
    // F5 starts a presentation, as in presentation programs.
    {Qt::Key_F5, QKeySequence::UnknownKey, TAct::Present, ShortcutRow::Runs::Item},
    // F7 checks, as it checks the spelling in office programs; no text
    // field takes it for itself.
    {Qt::Key_F7, QKeySequence::UnknownKey, TAct::Check, ShortcutRow::Runs::Item},
    // The working as text (and HTML) on the clipboard; Ctrl+C stays the
    // selection's, or the result's.
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, QKeySequence::UnknownKey, TAct::CopyWorking, ShortcutRow::Runs::Item},
    {Qt::CTRL | Qt::Key_S, QKeySequence::Save, TAct::SaveWorking, ShortcutRow::Runs::Item},
    {Qt::CTRL | Qt::Key_P, QKeySequence::Print, TAct::PrintWorking, ShortcutRow::Runs::Item},
    // Enter calculates, and the paste keys paste, in the memo itself.
    {Qt::Key_Return, QKeySequence::UnknownKey, TAct::Calc, ShortcutRow::Runs::Memo},
    {Qt::CTRL | Qt::Key_V, QKeySequence::Paste, TAct::Paste, ShortcutRow::Runs::Memo},
};

// The plain key first, as the menu shows the first.
QList<QKeySequence> KeysOf(const ShortcutRow& row)
{
    QList<QKeySequence> keys{QKeySequence(row.plain)};
    for (const QKeySequence& key : QKeySequence::keyBindings(row.standard))
        if (!keys.contains(key)) keys.append(key);
    return keys;
}

// Ctrl+C in the memo or the steps pane copies the selection as usual; with
// nothing selected there is nothing of theirs to copy, so the result is
// copied, as the Copy command does.
class TCopyResultKey : public QObject {
public:
    TCopyResultKey(QAction* copy, QWidget* control, std::function<bool()> hasSelection)
        : QObject(control), FCopy(copy), FControl(control), FHasSelection(std::move(hasSelection))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FControl || event->type() != QEvent::KeyPress) return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) || FHasSelection()) return false;
        FCopy->trigger();
        return true;
    }

private:
    QAction* FCopy;
    QWidget* FControl;
    std::function<bool()> FHasSelection;
};

}  // namespace

void InstallShortcuts(QWidget* window, const TActionList& actions, const std::function<void()>& cancelAndClear,
                      QPlainTextEdit* memo, TWorkingView* working)
{
    for (const ShortcutRow& row : kShortcuts) {
        const QList<QKeySequence> keys = KeysOf(row);
        if (row.runs != ShortcutRow::Runs::Memo) {
            auto* shortcut = new QShortcut(window);
            shortcut->setKeys(keys);
            shortcut->setContext(Qt::WindowShortcut);
            if (row.runs == ShortcutRow::Runs::Item)
                QObject::connect(shortcut, &QShortcut::activated, actions.action(row.item), &QAction::trigger);
            else QObject::connect(shortcut, &QShortcut::activated, window, cancelAndClear);
        }
        // The item only shows the key: an item of a popup is never in the
        // window's own context, so it does not compete with the shortcut.
        // A command of two rows shows the keys of both, the first row's first.
        QAction* item = actions.item(row.item);
        QList<QKeySequence> shown = item->shortcuts();
        for (const QKeySequence& key : keys)
            if (!shown.contains(key)) shown.append(key);
        item->setShortcuts(shown);
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    QAction* copy = actions.action(TAct::Copy);
    new TCopyResultKey(copy, memo, [memo] { return memo->textCursor().hasSelection(); });
    new TCopyResultKey(copy, working, [working] { return working->HasSelection(); });
}

}  // namespace tarvex
