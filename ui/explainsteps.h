// SPDX-License-Identifier: MIT
// TExplainSteps: the Explain Steps command: shows the words on each step in
// the steps pane, or leaves them to the pane's tips, and remembers the
// choice across runs.
#pragma once

#include <QObject>

#include "ui/windowsettings.h"

class QAction;

namespace tarvex {

class TWorkingView;

class TExplainSteps : public QObject {
public:
    // Sets action's check and the pane from the settings, and follows the
    // action from then on.
    TExplainSteps(QAction* action, TWorkingView* working, TWindowSettings settings);

    static inline const QString kKey = QStringLiteral("Working/ExplainSteps");

private:
    TWorkingView* FWorking;
    TWindowSettings FSettings;
};

}  // namespace tarvex
