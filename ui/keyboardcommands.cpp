// SPDX-License-Identifier: MIT
// The window from the keyboard: its shortcuts, the popup menu on the Menu
// key, the history of calculated expressions, and Escape.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "ui/calculatecommand.h"
#include "ui/expressioninput.h"
#include "ui/history.h"
#include "ui/historyrecall.h"
#include "ui/keyboardmenu.h"
#include "ui/mainwindow.h"
#include "ui/resultlabel.h"
#include "ui/shortcuts.h"

namespace tarvex {

void TFmTarvex::AttachKeyboard()
{
    FHistory = new THistoryRecall(mmo, THistory::DefaultPath());
    // Every way of calculating keeps the expression: the Calculate button and
    // menu item, Enter, and the examples, whose handlers have put their
    // expression into the memo by the time these run.
    auto remember = [this] { FHistory->Remember(mmo->toPlainText()); };
    connect(FInput, &TExpressionInput::enterPressed, FHistory, remember);
    for (const char* name : {"actCalc", "actExample1", "actExample2"})
        connect(findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly), &QAction::triggered, FHistory,
                remember);

    InstallShortcuts(this, mmo, mmoRet, pmMenu);
    new TKeyboardMenu(this, pmMenu, findChild<QAction*>(QStringLiteral("actCopy"), Qt::FindDirectChildrenOnly),
                      [this] { return !lblRet->Result().isEmpty(); });
    // Edit > Paste is there when the clipboard holds text, as the memo's
    // own Paste item and the paste keys are.
    if (QAction* paste = pmMenu->findChild<QAction*>(QStringLiteral("mniN7")))
        if (auto* edit = qobject_cast<QMenu*>(paste->parent()))
            connect(edit, &QMenu::aboutToShow, paste, [this, paste] { paste->setEnabled(mmo->canPaste()); });
}

void TFmTarvex::CancelAndClear()
{
    FCalculate->Forget();
    actClearExecute();
}

void TFmTarvex::CancelCalculation()
{
    FCalculate->Cancel();
}

}  // namespace tarvex
