// SPDX-License-Identifier: MIT
// An export run on a thread of Qt's pool, with its progress over the window.
#include "ui/exportjob.h"

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent>
#include <algorithm>
#include <climits>

#include "ui/exportedworking.h"

namespace tarvex {

namespace {

constexpr int kProgressTickMs = 100;

}  // namespace

TExportJob::TExportJob(QWidget* window, const QString& dialogName)
    : QObject(window), FWindow(window), FDialogName(dialogName)
{}

TExportJob::~TExportJob()
{
    // The work holds what it needs; told to stop, it soon ends on its own.
    Cancel();
}

bool TExportJob::Start(const QString& label, qsizetype steps, Work work, Done done)
{
    if (Running()) return false;
    auto progress = std::make_shared<TExportProgress>();
    FProgress = progress;
    FCancelled = false;
    const int maximum = int(std::clamp<qsizetype>(steps, 1, INT_MAX));
    auto* dialog = new QProgressDialog(label, tr("Cancel"), 0, maximum, FWindow);
    dialog->setObjectName(FDialogName);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(FProgressDelayMs);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // Its Cancel button, and the dialog closed (Escape) any other way.
    const auto cancel = [progress] { progress->cancel.store(true); };
    connect(dialog, &QProgressDialog::canceled, this, cancel);
    connect(dialog, &QDialog::rejected, this, cancel);
    auto* tick = new QTimer(dialog);
    connect(tick, &QTimer::timeout, dialog, [dialog, progress, maximum] {
        // Escape cancels the dialog without its signal.
        if (dialog->wasCanceled()) progress->cancel.store(true);
        else dialog->setValue(int(std::min<qsizetype>(progress->lines.load(), maximum)));
    });
    tick->start(kProgressTickMs);

    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, dialog, progress, done = std::move(done)] {
        // Gone at once, whichever event loop is running.
        dialog->hide();
        dialog->deleteLater();
        watcher->deleteLater();
        const bool cancelled = progress->cancel.load();
        const bool completed = watcher->result() && !cancelled;
        if (FProgress == progress) FProgress.reset();
        FCancelled = cancelled;
        if (done) done(completed);
        emit ended(completed);
    });
    watcher->setFuture(QtConcurrent::run([work = std::move(work), progress] { return work(*progress); }));
    return true;
}

void TExportJob::Cancel()
{
    if (FProgress) FProgress->cancel.store(true);
}

}  // namespace tarvex
