// SPDX-License-Identifier: MIT
// The Check My Working command.
#include "ui/checkcommand.h"

#include <QAction>
#include <QEvent>
#include <utility>

#include "ui/checksheet.h"
#include "ui/reasonlabel.h"
#include "ui/workingview.h"

namespace tarvex {

TCheckCommand::TCheckCommand(QAction* check, QAction* showWorking, TCheckSheet* sheet, TWorkingView* working,
                             TReasonLabel* reason, std::function<QString()> expression, std::function<void()> expand)
    : QObject(sheet), FCheck(check), FShowWorking(showWorking), FSheet(sheet), FWorking(working), FReason(reason),
      FExpression(std::move(expression)), FExpand(std::move(expand))
{
    FSheet->hide();
    FSheet->setFont(FWorking->font());
    FShowWorking->setEnabled(false);
    // Zoomed with the steps pane, whose place it takes.
    FWorking->installEventFilter(this);
    // Hidden with the pane and back with it.
    FSheet->installEventFilter(this);
    connect(FCheck, &QAction::toggled, this, [this](bool on) { on ? Enter() : Show(false); });
    connect(FShowWorking, &QAction::triggered, this, &TCheckCommand::Leave);
    connect(FSheet, &TCheckSheet::caretSentenceChanged, this, [this](const QString& sentence) {
        if (!FSheet->isHidden()) FReason->SetReason(sentence);
    });
}

bool TCheckCommand::Active() const
{
    return FCheck->isChecked();
}

void TCheckCommand::Enter()
{
    // The calculation's reason, before the sheet coming back with the pane
    // puts its own sentence in its place.
    FCalculatedReason = FReason->Reason();
    FExpand();
    // A new expression starts a new sheet; the same one finds the lines
    // written for it before.
    const QString expression = FExpression();
    if (FSheet->Expression() != expression || FSheet->document()->isEmpty()) FSheet->Begin(expression);
    Show(true);
}

void TCheckCommand::Leave()
{
    if (Active()) FCheck->setChecked(false);
}

void TCheckCommand::Calculated()
{
    if (!Active()) return;
    FCalculatedReason = FReason->Reason();
    Leave();
}

void TCheckCommand::Show(bool checking)
{
    FShowWorking->setEnabled(checking);
    if (checking) {
        FSheet->setGeometry(FWorking->geometry());
        FWorking->hide();
        FSheet->show();
        FSheet->raise();
        FSheet->setFocus(Qt::ShortcutFocusReason);
        FReason->SetReason(FSheet->CaretSentence());
        return;
    }
    // Left while the pane is hidden, the working stays hidden with it.
    const bool inView = !FSheet->isHidden();
    FSheet->hide();
    FReason->SetReason(FCalculatedReason);
    if (!inView) return;
    FWorking->show();
    FWorking->setFocus(Qt::ShortcutFocusReason);
}

bool TCheckCommand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWorking && event->type() == QEvent::FontChange) FSheet->setFont(FWorking->font());
    // The pane hidden, the label beside the result is the calculation's
    // again; the pane back, it speaks of the caret's line.
    const QEvent::Type type = event->type();
    if (watched == FSheet && Active() && !event->spontaneous() && (type == QEvent::Show || type == QEvent::Hide))
        FReason->SetReason(type == QEvent::Show ? FSheet->CaretSentence() : FCalculatedReason);
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvex
