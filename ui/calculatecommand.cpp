// The Calculate command: from the memo to a calculation and back to the
// result row.
#include "ui/calculatecommand.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "bridge/enginetext.h"
#include "ui/accessibility.h"
#include "ui/calculationrunner.h"
#include "ui/workingview.h"

namespace tarvex {

namespace {

// A calculation that has not answered within this time says it is busy;
// shorter ones never flicker.
constexpr int kBusyAfterMs = 150;

}  // namespace

TCalculateCommand::TCalculateCommand(QPlainTextEdit* memo, QLabel* result, TWorkingView* working, QObject* parent)
    : QObject(parent), FMemo(memo), FResult(result), FWorking(working), FRunner(new TCalculationRunner(this)),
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
    // Lines of the memo join with nothing between them, so an expression
    // pasted over two lines reads as one.
    QString expression = FMemo->toPlainText();
    expression.remove(QLatin1Char('\n'));
    FRunner->Start(expression, LocaleDecimalSeparator());
    if (!FBusy) FBusyTimer->start();
}

void TCalculateCommand::Cancel()
{
    if (!FRunner->Running()) return;
    FRunner->Cancel();
    if (FBusy) SetResultText(FShownResult);
    EndBusy();
}

void TCalculateCommand::Show(CalculationResult* result)
{
    EndBusy();
    SetResultText(result->result);
    AnnounceResult(FResult, result->result, result->reason);
    FWorking->SetWorking(std::move(result->working));
    emit shown();
}

void TCalculateCommand::ShowBusy()
{
    if (!FRunner->Running() || FBusy) return;
    FBusy = true;
    FShownResult = FResult->text();
    SetResultText(QStringLiteral("Calculating\u2026"));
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
    FResult->setText(text);
    FResult->adjustSize();
}

}  // namespace tarvex
