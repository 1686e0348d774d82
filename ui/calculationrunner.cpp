// Calculations off the user-interface thread.
#include "ui/calculationrunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tarvex {

namespace {

// The engine recurses once per bracket or function level; its depth limit
// needs more stack than a thread gets by default on some systems.
constexpr uint kStackBytes = 64u * 1024u * 1024u;
// How long the runner's end waits for a cancelled calculation to stop.
constexpr auto kStopWait = std::chrono::milliseconds(100);

std::atomic<int> gWorking{0};

const QEvent::Type kResultEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

struct TCalculationRunner::Job {
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable stopped;
    bool done = false;                 // guarded by mutex
    TCalculationRunner* receiver;      // guarded by mutex; null once dropped
    explicit Job(TCalculationRunner* r) : receiver(r) {}

    // Drops the job: its result will not be delivered.
    void Drop()
    {
        cancel.store(true);
        std::lock_guard lock(mutex);
        receiver = nullptr;
    }
};

namespace {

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
    FJob->Drop();
    std::unique_lock lock(FJob->mutex);
    FJob->stopped.wait_for(lock, kStopWait, [this] { return FJob->done; });
}

int TCalculationRunner::Working()
{
    return gWorking.load();
}

void TCalculationRunner::Start(const QString& expression, char decimalSeparator)
{
    Cancel();
    auto job = std::make_shared<Job>(this);
    FJob = job;
    ++gWorking;
    QThread* thread = QThread::create([job, expression, decimalSeparator]() mutable {
        CalculationResult result = Calculate(std::move(expression), decimalSeparator, &job->cancel);
        std::lock_guard lock(job->mutex);
        // Posting under the lock: the receiver cannot go away meanwhile,
        // since it drops the job under the same lock first.
        if (job->receiver && !job->cancel.load())
            QCoreApplication::postEvent(job->receiver, new ResultEvent(job, std::move(result)));
        job->done = true;
        job->stopped.notify_all();
        --gWorking;
    });
    thread->setObjectName(QStringLiteral("calculation"));
    thread->setStackSize(kStackBytes);
    // The thread object is freed once the thread has ended, which a dropped
    // calculation does at its next step.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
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
