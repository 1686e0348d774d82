// SPDX-License-Identifier: MIT
// Calculations off the user-interface thread.
#include "ui/calculationrunner.h"

#include <QEvent>
#include <atomic>
#include <chrono>

#include "ui/workerjob.h"

namespace tarvex {

namespace {

// How long the runner's end waits for a cancelled calculation to stop.
constexpr auto kStopWait = std::chrono::milliseconds(100);

std::atomic<int> gWorking{0};

const QEvent::Type kResultEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class ResultEvent : public QEvent {
public:
    ResultEvent(std::shared_ptr<void> job, CalculationResult result)
        : QEvent(kResultEvent), job(std::move(job)), result(std::move(result))
    {
    }
    std::shared_ptr<void> job;
    CalculationResult result;
};

}  // namespace

TCalculationRunner::TCalculationRunner(QObject* parent) : QObject(parent) {}

TCalculationRunner::~TCalculationRunner()
{
    if (!FJob) return;
    const std::shared_ptr<TWorkerJob> job = FJob;
    Cancel();
    job->WaitEnded(kStopWait);
}

int TCalculationRunner::Working()
{
    return gWorking.load();
}

void TCalculationRunner::Start(const QString& expression, char decimalSeparator)
{
    Cancel();
    auto job = std::make_shared<TWorkerJob>(this);
    FJob = job;
    ++gWorking;
    // The thread ends once its calculation has, which a dropped one does at
    // its next step.
    StartWorkerThread(QStringLiteral("calculation"), [job, expression, decimalSeparator]() mutable {
        CalculationResult result = Calculate(std::move(expression), decimalSeparator, &job->CancelFlag());
        job->Post(new ResultEvent(job, std::move(result)));
        --gWorking;
        job->End();
    });
}

void TCalculationRunner::Cancel()
{
    if (!FJob) return;
    FJob->Drop();
    FJob.reset();
}

bool TCalculationRunner::event(QEvent* event)
{
    if (event->type() != kResultEvent) return QObject::event(event);
    auto* delivered = static_cast<ResultEvent*>(event);
    // Only the calculation started last is shown; anything older was
    // dropped on the way.
    if (!FJob || delivered->job != FJob) return true;
    FJob.reset();
    emit finished(&delivered->result);
    return true;
}

}  // namespace tarvex
