// The window's keyboard shortcuts, as a table.
#include "ui/shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <functional>
#include <utility>

#include "ui/mainwindow.h"
#include "ui/workingview.h"

namespace tarvex {

namespace {

struct ShortcutRow {
    // The key everywhere, and the platform's own keys for the same command.
    QKeyCombination plain;
    QKeySequence::StandardKey standard;
    // The popup item that shows the key beside its caption, if any.
    const char* item;
    // What the key does; none for a key that the memo handles itself.
    void (TFmTarvex::*command)();
};

const ShortcutRow kShortcuts[] = {
    {Qt::Key_Escape, QKeySequence::Cancel, "mniN31", &TFmTarvex::CancelAndClear},
    {Qt::Key_F1, QKeySequence::HelpContents, "mniN9", &TFmTarvex::actAboutExecute},
    {Qt::CTRL | Qt::Key_Q, QKeySequence::Quit, "mniExit1", &TFmTarvex::actExitExecute},
    // Enter calculates, and the paste keys paste, in the memo itself.
    {Qt::Key_Return, QKeySequence::UnknownKey, "mniN5", nullptr},
    {Qt::CTRL | Qt::Key_V, QKeySequence::Paste, "mniN7", nullptr},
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
    TCopyResultKey(TFmTarvex* window, QWidget* control, std::function<bool()> hasSelection)
        : QObject(control), FWindow(window), FControl(control), FHasSelection(std::move(hasSelection))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FControl || event->type() != QEvent::KeyPress) return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) || FHasSelection()) return false;
        FWindow->actCopyExecute();
        return true;
    }

private:
    TFmTarvex* FWindow;
    QWidget* FControl;
    std::function<bool()> FHasSelection;
};

}  // namespace

void InstallShortcuts(TFmTarvex* window, QPlainTextEdit* memo, TWorkingView* working, QMenu* popup)
{
    for (const ShortcutRow& row : kShortcuts) {
        const QList<QKeySequence> keys = KeysOf(row);
        if (row.command != nullptr) {
            auto* shortcut = new QShortcut(window);
            shortcut->setKeys(keys);
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, window, row.command);
        }
        // The item only shows the key: an item of a popup is never in the
        // window's own context, so it does not compete with the shortcut.
        if (auto* item = popup->findChild<QAction*>(QLatin1String(row.item))) {
            item->setShortcuts(keys);
            item->setShortcutContext(Qt::WidgetShortcut);
        }
    }
    new TCopyResultKey(window, memo, [memo] { return memo->textCursor().hasSelection(); });
    new TCopyResultKey(window, working, [working] { return working->HasSelection(); });
}

}  // namespace tarvex
