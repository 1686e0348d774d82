// SPDX-License-Identifier: MIT
// The working on the clipboard.
#include "ui/copyworking.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>
#include <memory>

#include "ui/exportedworking.h"
#include "ui/exportjob.h"

namespace tarvex {

namespace {

// What a copy puts on the clipboard, written on the job's thread.
struct Copied {
    QString text;
    QString html;
};

// The working written in format straight into a string, decoded as it
// comes: no second copy of it is held on the way.
bool Write(const TExportedWorking& working, ExportFormat format, QString& out, TExportProgress& progress)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    return WriteWorking(
        working, format, WindowExportOptions(working, false),
        [&](std::string_view part) {
            out += utf8(QByteArrayView(part.data(), qsizetype(part.size())));
            return !progress.cancel.load(std::memory_order_relaxed);
        },
        &progress);
}

}  // namespace

TCopyWorking::TCopyWorking(QWidget* window, std::function<TExportedWorking()> current)
    : QObject(window), FCurrent(std::move(current)), FJob(new TExportJob(window, QStringLiteral("dlgCopyProgress")))
{
    FJob->setParent(this);
}

void TCopyWorking::Copy(std::optional<ExportFormat> format)
{
    if (Running()) return;
    const TExportedWorking working = FCurrent();
    if (working.Empty()) return;
    auto out = std::make_shared<Copied>();
    // Plain text and HTML are two passes over the working.
    const qsizetype steps = working.LineCount() * (format ? 1 : 2);
    FJob->Start(
        tr("Copying the working..."), steps,
        [working, format, out](TExportProgress& progress) {
            if (format) return Write(working, *format, out->text, progress);
            return Write(working, ExportFormat::Text, out->text, progress) &&
                   Write(working, ExportFormat::Html, out->html, progress);
        },
        [this, out, format](bool done) {
            // The clipboard reports no failure; without one the copy
            // simply does not happen.
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (done && clipboard) {
                auto* data = new QMimeData;
                data->setText(out->text);
                if (!format) data->setHtml(out->html);
                clipboard->setMimeData(data);
            }
            emit copied(done && clipboard);
        });
}

bool TCopyWorking::Running() const { return FJob->Running(); }

void TCopyWorking::Cancel() { FJob->Cancel(); }

}  // namespace tarvex
