// SPDX-License-Identifier: MIT
// TExportJob: one export of the working run off the user-interface thread,
// as every command that takes the working out of the window runs it (Copy,
// Save, Print). The work runs on a thread of Qt's pool, a line at a time
// (TExportProgress); once it has run for a second a progress dialog over the
// window shows how far it got, and its Cancel button (or Escape) stops it.
// What the work made is taken up on the window's thread when it ends.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace tarvex {

struct TExportProgress;

class TExportJob : public QObject {
    Q_OBJECT

public:
    // On a thread of the pool; false when it failed or was cancelled.
    using Work = std::function<bool(TExportProgress& progress)>;
    // On the window's thread, once the work is done: whether it ran to its
    // end (not when it failed, nor when it was cancelled).
    using Done = std::function<void(bool completed)>;

    // The progress dialog over window is named dialogName.
    TExportJob(QWidget* window, const QString& dialogName);
    ~TExportJob() override;

    // Runs work, whose progress counts up to steps, with label in the
    // progress dialog, then done. Nothing happens while a job runs.
    bool Start(const QString& label, qsizetype steps, Work work, Done done);
    bool Running() const { return FProgress != nullptr; }
    // Stops the work that is running; its done is told it did not complete.
    void Cancel();
    // Whether the job that ended last was cancelled.
    bool Cancelled() const { return FCancelled; }
    // How long a job runs before its progress shows: a second, unless set
    // otherwise for the jobs started after.
    void SetProgressDelay(int ms) { FProgressDelayMs = ms; }

signals:
    // After done.
    void ended(bool completed);

private:
    QWidget* FWindow;
    QString FDialogName;
    std::shared_ptr<TExportProgress> FProgress;
    bool FCancelled = false;
    int FProgressDelayMs = 1000;
};

}  // namespace tarvex
