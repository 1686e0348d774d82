// SPDX-License-Identifier: MIT
// Checking a working off the user-interface thread.
#include "ui/checkrunner.h"

#include <QEvent>
#include <chrono>
#include <utility>

#include "ui/workerjob.h"

namespace tarvex {

namespace {

// A batch goes out when it holds this many verdicts or is this old, so the
// first marks come at once and a long sheet costs few events.
constexpr int kBatchLines = 256;
constexpr auto kBatchAge = std::chrono::milliseconds(40);
// How long the runner's end waits for a dropped job to stop.
constexpr auto kCheckStopWait = std::chrono::milliseconds(100);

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

// Hands verdicts to the runner, if it still wants them; false once the job
// is dropped.
bool PostBatch(const std::shared_ptr<TWorkerJob>& job, QList<TCheckVerdict>& verdicts, bool last,
               std::optional<std::string> result = std::nullopt)
{
    return job->Post(new BatchEvent(job, std::exchange(verdicts, {}), last, std::move(result)));
}

void CheckAll(const std::shared_ptr<TWorkerJob>& job, const std::vector<TCheckTask>& tasks, char separator,
              const std::optional<std::string>& expression);

}  // namespace

TCheckRunner::TCheckRunner(QObject* parent) : QObject(parent) {}

TCheckRunner::~TCheckRunner()
{
    if (!FJob) return;
    const std::shared_ptr<TWorkerJob> job = FJob;
    Cancel();
    job->WaitEnded(kCheckStopWait);
}

void TCheckRunner::Start(std::vector<TCheckTask> tasks, char decimalSeparator, std::optional<std::string> expression)
{
    Cancel();
    auto job = std::make_shared<TWorkerJob>(this);
    FJob = job;
    // The thread ends once its job has, which a dropped job does after the
    // line it is on.
    StartWorkerThread(QStringLiteral("check"),
                      [job, tasks = std::move(tasks), decimalSeparator, expression = std::move(expression)] {
                          CheckAll(job, tasks, decimalSeparator, expression);
                          job->End();
                      });
}

namespace {

void CheckAll(const std::shared_ptr<TWorkerJob>& job, const std::vector<TCheckTask>& tasks, char separator,
              const std::optional<std::string>& expression)
{
    WorkingChecker checker(separator);
    QList<TCheckVerdict> batch;
    const std::string* held = nullptr;  // the line the checker judges the next against
    if (expression) {
        // Read once: the first line is judged against it next.
        std::string result = checker.Start(*expression);
        held = &*expression;
        if (!PostBatch(job, batch, tasks.empty(), std::move(result)) || tasks.empty()) return;
    }
    auto since = std::chrono::steady_clock::now();
    for (const TCheckTask& task : tasks) {
        if (job->Dropped()) return;
        // A run of lines one after another is read a line at a time; a line
        // after a gap starts from its own line before.
        if (held == nullptr || *held != task.previous) checker.Start(task.previous);
        batch.append({task.index, checker.Next(task.line)});
        held = &task.line;
        const auto now = std::chrono::steady_clock::now();
        if (batch.size() >= kBatchLines || now - since >= kBatchAge) {
            if (!PostBatch(job, batch, false)) return;
            since = now;
        }
    }
    PostBatch(job, batch, true);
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
