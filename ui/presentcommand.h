// SPDX-License-Identifier: MIT
// TPresentCommand: the Present command: the last calculation's working, full
// screen on the calculator's screen, a line at a time; run again while it
// is open, it closes it.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "ui/presentwindow.h"

class QAction;
class QWidget;

namespace tarvex {

class TCheckSheet;
class TReasonLabel;
class TWorkingView;

class TPresentCommand : public QObject {
public:
    // Follows action; presents working with reason's reason, over window.
    TPresentCommand(QAction* action, TWorkingView* working, TReasonLabel* reason, QWidget* window);

    // sheet gives the check sheet whose working is presented in place of
    // the calculator's, or null while the calculator's is on show.
    void PresentChecked(std::function<const TCheckSheet*()> sheet) { FSheet = std::move(sheet); }

    // The presentation open now, if any.
    TPresentWindow* Presentation() const { return FPresent; }

private:
    void Run();

    TWorkingView* FWorking;
    TReasonLabel* FReason;
    QWidget* FWindow;
    QPointer<TPresentWindow> FPresent;
    std::function<const TCheckSheet*()> FSheet;
};

}  // namespace tarvex
