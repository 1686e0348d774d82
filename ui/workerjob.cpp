// SPDX-License-Identifier: MIT
#include "ui/workerjob.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace tarvex {

namespace {

constexpr uint kStackBytes = 64u * 1024u * 1024u;

}  // namespace

void TWorkerJob::Drop()
{
    // Set before the lock is taken, so the work can see the cancel even while Post() holds the
    // mutex.
    FCancel.store(true);
    std::lock_guard lock(FMutex);
    FReceiver = nullptr;
}

void TWorkerJob::WaitEnded(std::chrono::milliseconds wait)
{
    std::unique_lock lock(FMutex);
    // FEnded is tested first, so a job that ended earlier costs no wait; a timeout returns just
    // the same, untold.
    FStopped.wait_for(lock, wait, [this] { return FEnded; });
}

bool TWorkerJob::Post(QEvent* event)
{
    std::unique_lock lock(FMutex);
    if (FReceiver == nullptr || FCancel.load()) {
        // The event carries the job, so it is destroyed with the job's mutex already released.
        lock.unlock();
        delete event;
        return false;
    }
    // Under the lock: the receiver drops the job under it before it goes.
    QCoreApplication::postEvent(FReceiver, event);
    return true;
}

void TWorkerJob::End()
{
    std::lock_guard lock(FMutex);
    FEnded = true;
    FStopped.notify_all();
}

void StartWorkerThread(const QString& name, std::function<void()> work)
{
    QThread* thread = QThread::create(std::move(work));
    thread->setObjectName(name);
    // Takes effect only if set before start().
    thread->setStackSize(kStackBytes);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

}  // namespace tarvex
