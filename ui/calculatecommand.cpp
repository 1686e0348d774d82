// SPDX-License-Identifier: MIT
// The Calculate command: from the memo to a calculation and back to the
// result row.
#include "ui/calculatecommand.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "bridge/enginetext.h"
#include "ui/accessibility/marks.h"
#include "ui/calculationrunner.h"
#include "ui/reasonlabel.h"
#include "ui/resultlabel.h"
#include "ui/workingview.h"

namespace tarvex {

namespace {

// A calculation that has not answered within this time says it is busy;
// shorter ones never flicker.
constexpr int kBusyAfterMs = 150;

}  // namespace

TCalculateCommand::TCalculateCommand(QPlainTextEdit* memo, TResultLabel* result, TReasonLabel* reason,
                                     TWorkingView* working, QObject* parent)
    : QObject(parent), FMemo(memo), FResult(result), FReason(reason), FWorking(working),
      FRunner(new TCalculationRunner(this)),
      FBusyTimer(new QTimer(this))
{
    FBusyTimer->setSingleShot(true);
    FBusyTimer->setInterval(kBusyAfterMs);
    connect(FBusyTimer, &QTimer::timeout, this, &TCalculateCommand::ShowBusy);
    connect(FRunner, &TCalculationRunner::finished, this, &TCalculateCommand::Show);
}

TCalculateCommand::~TCalculateCommand()
{
    EndBusy();
}

bool TCalculateCommand::Running() const
{
    return FRunner->Running();
}

void TCalculateCommand::Run()
{
    // The lines are joined on the calculation's own thread: the text can be
    // megabytes long.
    FRunner->Start(FMemo->toPlainText(), LocaleDecimalSeparator());
    if (!FBusy) FBusyTimer->start();
}

void TCalculateCommand::Cancel()
{
    if (!FRunner->Running()) return;
    FRunner->Cancel();
    // The label goes back to the result it showed before, and its reason.
    if (FBusy) {
        FResult->SetResult(FResult->Result());
        FReason->SetReason(FShownReason);
    }
    EndBusy();
}

void TCalculateCommand::Forget()
{
    FRunner->Cancel();
    EndBusy();
    FShownReason.clear();
    FReason->SetReason({});
    SetResultText({});
}

void TCalculateCommand::Show(CalculationResult* result)
{
    EndBusy();
    SetResultText(result->result);
    FShownReason = result->reason;
    FReason->SetReason(FShownReason);
    AnnounceResult(FResult, result->result, result->reason);
    FWorking->SetWorking(std::move(result->working));
    emit shown();
}

void TCalculateCommand::ShowBusy()
{
    if (!FRunner->Running() || FBusy) return;
    FBusy = true;
    // A reason beside "Calculating…" would answer nothing.
    FReason->SetReason({});
    FResult->ShowNote(tr("Calculating\u2026"));
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void TCalculateCommand::EndBusy()
{
    FBusyTimer->stop();
    if (!FBusy) return;
    FBusy = false;
    QGuiApplication::restoreOverrideCursor();
}

void TCalculateCommand::SetResultText(const QString& text)
{
    FResult->SetResult(text);
}

}  // namespace tarvex
