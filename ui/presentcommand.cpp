// SPDX-License-Identifier: MIT
// The Present command.
#include "ui/presentcommand.h"

#include <QAction>
#include <QApplication>

#include "ui/checksheet.h"
#include "ui/presentwindow.h"
#include "ui/reasonlabel.h"
#include "ui/workingview.h"

namespace tarvex {

TPresentCommand::TPresentCommand(QAction* action, TWorkingView* working, TReasonLabel* reason, QWidget* window)
    : QObject(action), FWorking(working), FReason(reason), FWindow(window)
{
    connect(action, &QAction::triggered, this, &TPresentCommand::Run);
}

void TPresentCommand::Run()
{
    if (FPresent) {
        FPresent->close();
        return;
    }
    if (const TCheckSheet* sheet = FSheet ? FSheet() : nullptr) {
        TCheckedWorking checked = sheet->Checked();
        if (checked.lines.isEmpty()) {
            QApplication::beep();
            return;
        }
        FPresent = new TPresentWindow(TPresentSteps(std::move(checked)), sheet->font(), FWindow);
        FPresent->ShowOn(FWindow->screen());
        return;
    }
    // Nothing calculated, nothing to present.
    if (FWorking->LineCount() == 0) {
        QApplication::beep();
        return;
    }
    // The working's text is shared, not copied; the reason is the one on
    // show beside the result.
    TPresentSteps steps(FWorking->Working(), FReason->Reason(), FWorking->Explained());
    FPresent = new TPresentWindow(std::move(steps), FWorking->font(), FWindow);
    FPresent->ShowOn(FWindow->screen());
}

}  // namespace tarvex
