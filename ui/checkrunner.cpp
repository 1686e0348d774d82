// SPDX-License-Identifier: MIT
// Checking a working off the user-interface thread.
#include "ui/checkrunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace tarvex {

namespace {

// The engine recurses once per bracket or function level, as in a
// calculation.
constexpr uint kStackBytes = 64u * 1024u * 1024u;
// A batch goes out when it holds this many verdicts or is this old, so the
// first marks come at once and a long sheet costs few events.
constexpr int kBatchLines = 256;
constexpr auto kBatchAge = std::chrono::milliseconds(40);
// How long the runner's end waits for a dropped job to stop.
constexpr auto kStopWait = std::chrono::milliseconds(100);

const QEvent::Type kBatchEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class BatchEvent : public QEvent {
public:
    BatchEvent(std::shared_ptr<void> job, QList<TCheckVerdict> verdicts, bool last, std::optional<std::string> result)
        : QEvent(kBatchEvent), job(std::move(job)), verdicts(std::move(verdicts)), last(last), result(std::move(result))
    {}
    std::shared_ptr<void> job;
    QList<TCheckVerdict> verdicts;
    bool last;
    std::optional<std::string> result;
};

}  // namespace

struct TCheckRunner::Job {
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::condition_variable stopped;
    bool ended = false;      // guarded by mutex
    TCheckRunner* receiver;  // guarded by mutex; null once dropped
    explicit Job(TCheckRunner* r) : receiver(r) {}

    void Drop()
    {
        cancel.store(true);
        std::lock_guard lock(mutex);
        receiver = nullptr;
    }
    void End()
    {
        std::lock_guard lock(mutex);
        ended = true;
        stopped.notify_all();
    }
    // Hands verdicts to the receiver, if it still wants them; false once
    // the job is dropped.
    bool Post(const std::shared_ptr<Job>& self, QList<TCheckVerdict>& verdicts, bool last,
              std::optional<std::string> result = std::nullopt)
    {
        std::lock_guard lock(mutex);
        if (receiver == nullptr || cancel.load()) return false;
        // Under the lock: the receiver drops the job under it before it goes.
        QCoreApplication::postEvent(receiver,
                                    new BatchEvent(self, std::exchange(verdicts, {}), last, std::move(result)));
        return true;
    }
};

namespace {

void CheckAll(const std::shared_ptr<TCheckRunner::Job>& job, const std::vector<TCheckTask>& tasks, char separator,
              const std::optional<std::string>& expression);

}  // namespace

TCheckRunner::TCheckRunner(QObject* parent) : QObject(parent) {}

TCheckRunner::~TCheckRunner()
{
    if (!FJob) return;
    const std::shared_ptr<Job> job = FJob;
    Cancel();
    std::unique_lock lock(job->mutex);
    job->stopped.wait_for(lock, kStopWait, [&job] { return job->ended; });
}

void TCheckRunner::Start(std::vector<TCheckTask> tasks, char decimalSeparator, std::optional<std::string> expression)
{
    Cancel();
    auto job = std::make_shared<Job>(this);
    FJob = job;
    QThread* thread =
        QThread::create([job, tasks = std::move(tasks), decimalSeparator, expression = std::move(expression)] {
            CheckAll(job, tasks, decimalSeparator, expression);
            job->End();
        });
    thread->setObjectName(QStringLiteral("check"));
    thread->setStackSize(kStackBytes);
    // The thread object goes once the thread has ended, which a dropped job
    // does after the line it is on.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

namespace {

void CheckAll(const std::shared_ptr<TCheckRunner::Job>& job, const std::vector<TCheckTask>& tasks, char separator,
              const std::optional<std::string>& expression)
{
    WorkingChecker checker(separator);
    QList<TCheckVerdict> batch;
    const std::string* held = nullptr;  // the line the checker judges the next against
    if (expression) {
        // Read once: the first line is judged against it next.
        std::string result = checker.Start(*expression);
        held = &*expression;
        if (!job->Post(job, batch, tasks.empty(), std::move(result)) || tasks.empty()) return;
    }
    auto since = std::chrono::steady_clock::now();
    for (const TCheckTask& task : tasks) {
        if (job->cancel.load()) return;
        // A run of lines one after another is read a line at a time; a line
        // after a gap starts from its own line before.
        if (held == nullptr || *held != task.previous) checker.Start(task.previous);
        batch.append({task.index, checker.Next(task.line)});
        held = &task.line;
        const auto now = std::chrono::steady_clock::now();
        if (batch.size() >= kBatchLines || now - since >= kBatchAge) {
            if (!job->Post(job, batch, false)) return;
            since = now;
        }
    }
    job->Post(job, batch, true);
}

}  // namespace

void TCheckRunner::Cancel()
{
    if (!FJob) return;
    FJob->Drop();
    FJob.reset();
}

bool TCheckRunner::event(QEvent* event)
{
    if (event->type() != kBatchEvent) return QObject::event(event);
    auto* batch = static_cast<BatchEvent*>(event);
    // Only the job started last is shown; anything older was dropped.
    if (!FJob || batch->job != FJob) return true;
    if (batch->last) FJob.reset();
    if (batch->result) emit resulted(QString::fromStdString(*batch->result));
    if (!batch->verdicts.isEmpty()) emit checked(batch->verdicts);
    if (batch->last) emit done();
    return true;
}

}  // namespace tarvex
