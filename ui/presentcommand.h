// SPDX-License-Identifier: MIT
// TPresentCommand: the Present command: the last calculation's working, full
// screen on the calculator's screen, a line at a time; run again while it
// is open, it closes it.
#pragma once

#include <QObject>
#include <QPointer>

#include "ui/presentwindow.h"

class QAction;
class QWidget;

namespace tarvex {

class TReasonLabel;
class TWorkingView;

class TPresentCommand : public QObject {
public:
    // Follows action; presents working with reason's reason, over window.
    TPresentCommand(QAction* action, TWorkingView* working, TReasonLabel* reason, QWidget* window);

    // The presentation open now, if any.
    TPresentWindow* Presentation() const { return FPresent; }

private:
    void Run();

    TWorkingView* FWorking;
    TReasonLabel* FReason;
    QWidget* FWindow;
    QPointer<TPresentWindow> FPresent;
};

}  // namespace tarvex
