// SPDX-License-Identifier: MIT
// The working printed through Qt's print preview and print dialog.
#include "ui/printworking.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "ui/exportedworking.h"
#include "ui/workingpages.h"

namespace tarvex {

void PrintWorking(QWidget* window, const TExportedWorking& working)
{
    if (working.Empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, window);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&working](QPrinter* target) { PaintWorkingPages(*target, working); });
    preview.exec();
    // The keyboard goes back to the window, as after every dialog.
    window->activateWindow();
}

}  // namespace tarvex
