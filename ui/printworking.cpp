// SPDX-License-Identifier: MIT
// The working printed through Qt's print preview and print dialog.
#include "ui/printworking.h"

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>
#include <optional>

#include "ui/exportedworking.h"
#include "ui/exportjob.h"
#include "ui/workingpages.h"

namespace tarvex {

namespace {

// Paints the working onto printer; a cancelled print is aborted before it
// reaches the printer, and what was written of a print to a file removed.
bool PrintPages(QPrinter& printer, const TExportedWorking& working, TExportProgress& progress)
{
    QPainter painter;
    // Beginning can fail, for instance when the output file cannot be written; nothing has been
    // painted by then, so there is nothing to abort or remove.
    if (!painter.begin(&printer)) return false;
    const bool painted = PaintWorkingPages(painter, printer, working, &progress);
    // Abort has to come before end(), which would otherwise finish the document and hand it over.
    if (!painted) printer.abort();
    const bool ended = painter.end();
    // The name is empty unless the print goes to a file. Removal waits for end(), since the file
    // may still be open until then.
    if (!painted && !printer.outputFileName().isEmpty()) QFile::remove(printer.outputFileName());
    return painted && ended;
}

}  // namespace

TPrintWorking::TPrintWorking(QWidget* window, std::function<TExportedWorking()> current)
    : QObject(window), FWindow(window), FCurrent(std::move(current)),
      FJob(new TExportJob(window, QStringLiteral("dlgPrintProgress")))
{
    // The job is deleted with this object, which is itself the window's child.
    FJob->setParent(this);
}

// Counts the pages in a job first, then lets that count choose between the preview and the plain
// print dialog.
void TPrintWorking::Run()
{
    if (Running()) return;
    const TExportedWorking working = FCurrent();
    if (working.Empty()) return;
    // The pages of the printer that the dialogs start with.
    const QPrinter printer(QPrinter::HighResolution);
    // Layout and resolution are taken out as values because the local printer is gone once Run
    // returns, while the job may still be counting.
    const QPageLayout layout = printer.pageLayout();
    const int resolution = printer.resolution();
    // Shared by the two callbacks: the first writes the count, the second reads it. It stays empty
    // when no count was reached.
    auto pages = std::make_shared<std::optional<int>>();
    FJob->Start(
        tr("Laying out the pages..."), working.LineCount(),
        [working, layout, resolution, pages](TExportProgress& progress) {
            *pages = WorkingPageCount(layout, resolution, working, kPreviewPages, &progress);
            return pages->has_value();
        },
        [this, working, pages](bool done) {
            // This return must stay ahead of the double dereference below, which needs a count to
            // be there.
            if (!done) return;
            // A count of exactly kPreviewPages still gets the preview; one page more goes to the
            // print dialog.
            if (**pages <= kPreviewPages) Preview(working);
            else ChoosePrinter(working);
            emit opened();
        });
}

void TPrintWorking::Preview(const TExportedWorking& working)
{
    // The dialog does not own the printer it is given; the copy held by the paintRequested
    // connection keeps it alive as long as the dialog.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* preview = new QPrintPreviewDialog(printer.get(), FWindow);
    preview->setObjectName(QStringLiteral("dlgPrintPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // A few pages, drawn at once.
    connect(preview, &QPrintPreviewDialog::paintRequested, preview,
            [working, printer](QPrinter* target) { PaintWorkingPages(*target, working); });
    // The keyboard goes back to the window, as after every dialog.
    connect(preview, &QDialog::finished, FWindow, [window = FWindow] { window->activateWindow(); });
    preview->open();
}

void TPrintWorking::ChoosePrinter(const TExportedWorking& working)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer.get(), FWindow);
    dialog->setObjectName(QStringLiteral("dlgPrint"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The printer is passed on as a shared pointer, since the dialog deletes itself on closing
    // while the print job still needs it.
    connect(dialog, &QDialog::finished, this, [this, printer, working](int result) {
        FWindow->activateWindow();
        if (result == QDialog::Accepted) Print(printer);
    });
    dialog->open();
}

void TPrintWorking::Print(std::shared_ptr<QPrinter> printer)
{
    // Checked again here because open() returns at once, so another job may have started while the
    // dialog was up.
    if (Running()) return;
    const TExportedWorking working = FCurrent();
    if (working.Empty() || !printer) return;
    FJob->Start(
        tr("Printing the working..."), working.LineCount(),
        [printer, working](TExportProgress& progress) { return PrintPages(*printer, working, progress); },
        [this](bool done) { emit printed(done); });
}

bool TPrintWorking::Running() const { return FJob->Running(); }

// Page counting and printing share one job, so this stops whichever is running.
void TPrintWorking::Cancel() { FJob->Cancel(); }

}  // namespace tarvex
