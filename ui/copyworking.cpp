// SPDX-License-Identifier: MIT
// The working on the clipboard.
#include "ui/copyworking.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/exportedworking.h"

namespace tarvex {

namespace {

// The clipboard reports no failure; without one the copy simply does not
// happen.
void Put(QMimeData* data)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setMimeData(data);
    else delete data;
}

}  // namespace

void CopyWorking(const TExportedWorking& working)
{
    if (working.Empty()) return;
    auto* data = new QMimeData;
    data->setText(WorkingAsText(working, ExportFormat::Text));
    data->setHtml(WorkingAsText(working, ExportFormat::Html));
    Put(data);
}

void CopyWorkingAs(const TExportedWorking& working, ExportFormat format)
{
    if (working.Empty()) return;
    auto* data = new QMimeData;
    data->setText(WorkingAsText(working, format));
    Put(data);
}

}  // namespace tarvex
