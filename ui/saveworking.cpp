// SPDX-License-Identifier: MIT
// The working saved to a file, off the user-interface thread.
#include "ui/saveworking.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "ui/exportedworking.h"
#include "ui/exportjob.h"
#include "ui/workingfile.h"

namespace tarvex {

namespace {

// The file dialog's choices, in its order.
struct FilterRow {
    TWorkingFile kind;
    const char* filter;
};

// Run looks a chosen filter up by its position, so the row order sets both the dialog's list and
// the kind saved; the first row is the default. QT_TRANSLATE_NOOP only marks the text, and Run
// translates it under the same context.
const FilterRow kFilters[] = {
    {TWorkingFile::Text, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "Text (*.txt)")},
    {TWorkingFile::Markdown, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "Markdown (*.md)")},
    {TWorkingFile::Latex, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "LaTeX document (*.tex)")},
    {TWorkingFile::Html, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "Web page (*.html)")},
    {TWorkingFile::Pdf, QT_TRANSLATE_NOOP("tarvex::TSaveWorking", "PDF document (*.pdf)")},
};

}  // namespace

TSaveWorking::TSaveWorking(QWidget* window, std::function<TExportedWorking()> current)
    : QObject(window), FWindow(window), FCurrent(std::move(current)),
      FJob(new TExportJob(window, QStringLiteral("dlgSaveProgress")))
{
    // Owned by this command from here on, so the job is deleted along with it.
    FJob->setParent(this);
}

void TSaveWorking::Run()
{
    // This working is only tested for emptiness; Save asks for it again once the dialog has
    // closed.
    if (Running() || FCurrent().Empty()) return;
    QStringList filters;
    for (const FilterRow& row : kFilters) filters << QCoreApplication::translate("tarvex::TSaveWorking", row.filter);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString filter = filters.first();
    const QString path = QFileDialog::getSaveFileName(FWindow, tr("Save Working"),
                                                      QDir(folder).filePath(tr("working") + QStringLiteral(".txt")),
                                                      filters.join(QStringLiteral(";;")), &filter);
    // Done before the path is looked at, so the window is asked to take the keyboard back after a
    // cancelled dialog too.
    FWindow->activateWindow();
    if (path.isEmpty()) return;
    // A name without a known suffix is saved as the chosen filter says,
    // under the name as it was given.
    std::optional<TWorkingFile> kind = WorkingFileKind(path);
    // "PDF document (*.pdf)" is at index 4 and gives Pdf. A filter that is not in the list gives
    // -1, which is raised to 0, so Text is used.
    if (!kind) kind = kFilters[std::max<qsizetype>(0, filters.indexOf(filter))].kind;
    Save(path, *kind);
}

void TSaveWorking::Save(const QString& path, TWorkingFile kind)
{
    // Checked again because events still run while the file dialog is open, and because Save can
    // be called without Run.
    if (Running()) return;
    const TExportedWorking working = FCurrent();
    if (working.Empty()) return;
    // Save returns before the work ends, so both callbacks share ownership of the outcome: the
    // first fills it in, the second reads it.
    auto outcome = std::make_shared<TFileWritten>();
    FJob->Start(tr("Saving the working..."), working.LineCount(),
                [path, kind, working, outcome](TExportProgress& progress) {
                    *outcome = WriteWorkingFile(path, kind, working, progress);
                    return outcome->written;
                },
                [this, outcome](bool written) {
                    // A cancelled save shows no message. A refusal's error is shown as it stands;
                    // another error is put into a sentence.
                    if (!written && !FJob->Cancelled())
                        Fail(outcome->refused ? outcome->error
                                              : tr("The working could not be saved: %1").arg(outcome->error));
                    emit saved(written);
                });
}

bool TSaveWorking::Running() const
{
    return FJob->Running();
}

void TSaveWorking::Cancel()
{
    FJob->Cancel();
}

void TSaveWorking::Fail(const QString& message)
{
    // open() returns at once, so the box lives on the heap and deletes itself when closed;
    // saved(false) goes out while it is still showing.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Save Working"), message, QMessageBox::Ok, FWindow);
    box->setObjectName(QStringLiteral("dlgSaveFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace tarvex
