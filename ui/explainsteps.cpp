// SPDX-License-Identifier: MIT
// The Explain Steps command.
#include "ui/explainsteps.h"

#include <QAction>
#include <utility>

#include "ui/workingview.h"

namespace tarvex {

TExplainSteps::TExplainSteps(QAction* action, TWorkingView* working, TWindowSettings settings)
    : QObject(action), FWorking(working), FSettings(std::move(settings))
{
    // Off until the user asks: the pane shows only the working at first.
    const bool explained = FSettings.Flag(kKey, false);
    action->setChecked(explained);
    FWorking->SetExplained(explained);
    connect(action, &QAction::toggled, this, [this](bool checked) {
        FWorking->SetExplained(checked);
        // A choice that cannot be kept still holds for this run.
        FSettings.SetFlag(kKey, checked);
    });
}

}  // namespace tarvex
