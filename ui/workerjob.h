// SPDX-License-Identifier: MIT
// TWorkerJob: the state an object on the window's thread shares with a job
// it runs on a thread of its own. The object may drop the job at any time (a
// newer job, Cancel, its own end); from then on the job's cancel flag is set
// and nothing it posts reaches the object, which may be gone by then. The
// events a job posts carry the job, so that the object can tell the job it
// started last from one dropped on the way.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QEvent;
class QObject;

namespace tarvex {

class TWorkerJob {
public:
    explicit TWorkerJob(QObject* receiver) : FReceiver(receiver) {}

    // The flag the work watches: set once the job is dropped.
    const std::atomic<bool>& CancelFlag() const { return FCancel; }
    bool Dropped() const { return FCancel.load(); }

    // On the receiver's thread: nothing more of the job is delivered.
    void Drop();
    // On the receiver's thread, as it goes: waits up to `wait` for the job
    // to end. A job still busy after that is left to end with the process.
    void WaitEnded(std::chrono::milliseconds wait);

    // On the job's thread: hands event to the receiver unless the job was
    // dropped (false then, and event is deleted).
    bool Post(QEvent* event);
    // On the job's thread, last: the job has ended.
    void End();

private:
    std::atomic<bool> FCancel{false};
    std::mutex FMutex;
    std::condition_variable FStopped;
    bool FEnded = false;   // guarded by FMutex
    QObject* FReceiver;    // guarded by FMutex; null once dropped
};

// Runs work on a new thread named name, with the stack the engine's depth
// limit needs (it recurses once per bracket or function level, deeper than
// a thread's default stack allows on some systems). The thread object goes
// once the thread has ended.
void StartWorkerThread(const QString& name, std::function<void()> work);

}  // namespace tarvex
