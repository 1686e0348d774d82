// SPDX-License-Identifier: MIT
// The working saved to a file, off the user-interface thread.
#include "ui/saveworking.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent>
#include <algorithm>
#include <climits>

#include "ui/exportedworking.h"
#include "ui/workingfile.h"

namespace tarvex {

namespace {

// The file dialog's choices, in its order.
struct FilterRow {
    // Used only when the typed name has no known suffix.
    TWorkingFile kind;
    // Marked for translation here, but translated only in Run, under the same context name.
    const char* filter;
};

// The order matters: Run finds the chosen filter's position in the translated list and takes the
// row at that position. The first row is the filter selected at the start, matching the suggested
// ".txt" name.
const FilterRow kFilters[] = {
    {TWorkingFile::Text, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "Text (*.txt)")},
    {TWorkingFile::Markdown, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "Markdown (*.md)")},
    {TWorkingFile::Latex, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "LaTeX document (*.tex)")},
    {TWorkingFile::Html, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "Web page (*.html)")},
    {TWorkingFile::Pdf, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "PDF document (*.pdf)")},
};

// How long a save runs before its progress shows.
constexpr int kShowProgressMs = 1000;
constexpr int kProgressTickMs = 100;

}  // namespace

// The window owns this object and is also the parent of its dialogs.
TSaveWorking::TSaveWorking(QWidget* window, std::function<TExportedWorking()> current)
    : QObject(window), FWindow(window), FCurrent(std::move(current))
{
}

// Only asks a running save to stop and does not wait for it. The worker has its own copies of the
// path and the working, and shares ownership of the progress, so it can outlast this object.
TSaveWorking::~TSaveWorking()
{
    Cancel();
}

void TSaveWorking::Run()
{
    // Save checks both again, because the file dialog runs an event loop in which the working can
    // change.
    if (Running() || FCurrent().Empty()) return;
    QStringList filters;
    for (const FilterRow& row : kFilters) filters << QCoreApplication::translate("tarvex::TSaveWorking", row.filter);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString filter = filters.first();
    const QString path = QFileDialog::getSaveFileName(FWindow, tr("Save Working"),
                                                      QDir(folder).filePath(tr("working") + QStringLiteral(".txt")),
                                                      filters.join(QStringLiteral(";;")), &filter);
    FWindow->activateWindow();
    if (path.isEmpty()) return;
    // A name without a known suffix is saved as the chosen filter says,
    // under the name as it was given.
    std::optional<TWorkingFile> kind = WorkingFileKind(path);
    // A filter not in the list gives -1, which becomes row 0, Text. The name "notes" with the
    // LaTeX filter finds row 2 and is saved as LaTeX.
    if (!kind) kind = kFilters[std::max<qsizetype>(0, filters.indexOf(filter))].kind;
    Save(path, *kind);
}

void TSaveWorking::Save(const QString& path, TWorkingFile kind)
{
    if (Running()) return;
    const TExportedWorking working = FCurrent();
    if (working.Empty()) return;
    // QSaveFile would write through a link to wherever it points; Tarvex
    // writes only the file that was named.
    const QFileInfo info(path);
    QString refusal;
    // The link test comes first because exists() and isFile() look at a link's target. A name not
    // yet in use passes both tests.
    if (info.isSymLink()) refusal = tr("%1 is a link. Choose another name to save the working under.");
    else if (info.exists() && !info.isFile()) refusal = tr("%1 is not a file. Choose another name to save the working under.");
    if (!refusal.isEmpty()) {
        Fail(refusal.arg(QDir::toNativeSeparators(path)));
        // Emitted before Save returns, so a caller must connect to saved() beforehand.
        emit saved(false);
        return;
    }

    auto progress = std::make_shared<TExportProgress>();
    FProgress = progress;
    // The dialog counts in int, so 3,000,000,000 lines become a range of 2,147,483,647.
    const int lines = int(std::min<qsizetype>(working.LineCount(), INT_MAX));
    auto* dialog = new QProgressDialog(tr("Saving the working..."), tr("Cancel"), 0, lines, FWindow);
    dialog->setObjectName(QStringLiteral("dlgSaveProgress"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(kShowProgressMs);
    // Otherwise reaching the last line would reset and hide the dialog while the worker may still
    // be writing.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // Its Cancel button, and the dialog closed (Escape) any other way.
    const auto cancel = [progress] { progress->cancel.store(true); };
    connect(dialog, &QProgressDialog::canceled, this, cancel);
    connect(dialog, &QDialog::rejected, this, cancel);
    // The worker only stores its count; this timer, a child of the dialog, reads it on the
    // dialog's thread.
    auto* tick = new QTimer(dialog);
    connect(tick, &QTimer::timeout, dialog, [dialog, progress, lines] {
        // Escape cancels the dialog without its signal.
        if (dialog->wasCanceled()) progress->cancel.store(true);
        else dialog->setValue(int(std::min<qsizetype>(progress->lines.load(), lines)));
    });
    tick->start(kProgressTickMs);

    auto* watcher = new QFutureWatcher<TFileWritten>(this);
    // Connected before setFuture, so that even a save that ends at once is noticed.
    connect(watcher, &QFutureWatcher<TFileWritten>::finished, this, [this, watcher, dialog, progress] {
        // Gone at once, whichever event loop is running.
        dialog->hide();
        dialog->deleteLater();
        watcher->deleteLater();
        const TFileWritten outcome = watcher->result();
        // Cleared before saved() goes out, so that a slot can start the next save.
        if (FProgress == progress) FProgress.reset();
        // A cancelled save ends without a message. If the cancel came too late to stop the
        // writing, saved() still reports true.
        if (!outcome.written && !progress->cancel.load())
            Fail(tr("The working could not be saved: %1").arg(outcome.error));
        emit saved(outcome.written);
    });
    watcher->setFuture(QtConcurrent::run([path, kind, working, progress] { return WriteWorkingFile(path, kind, working, *progress); }));
}

void TSaveWorking::Cancel()
{
    // Only a request: Running() stays true until the finished handler has run.
    if (FProgress) FProgress->cancel.store(true);
}

void TSaveWorking::Fail(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Save Working"), message, QMessageBox::Ok, FWindow);
    box->setObjectName(QStringLiteral("dlgSaveFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Does not block, so saved() follows without waiting for the user to close the box.
    box->open();
}

}  // namespace tarvex
