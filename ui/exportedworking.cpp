// SPDX-License-Identifier: MIT
// The window's working written out in the export formats.
#include "ui/exportedworking.h"

#include <QLocale>

#include "bridge/enginetext.h"
#include "ui/workingview.h"

namespace tarvex {

// Takes a snapshot of the view's working and streams it through a format's writer. The lines sit
// in a shared constant object, so copies of the struct handed to another thread share them.
TExportedWorking ExportedWorking(const TWorkingView& view, const QString& result, char decimalSeparator)
{
    TExportedWorking working;
    working.lines = std::make_shared<const TWorkingLines>(view.Working());
    working.explained = view.Explained();
    working.result = result;
    working.decimalSeparator = decimalSeparator;
    return working;
}

bool WriteWorking(const TExportedWorking& working, ExportFormat format, const ExportOptions& options,
                  const ExportSink& sink, TExportProgress* progress)
{
    auto writer = MakeWorkingWriter(format, options, sink);
    for (qsizetype i = 0; i < working.LineCount(); ++i) {
        // Returning here skips End, so the sink is left with partial text that the caller must
        // discard.
        if (progress && progress->cancel.load(std::memory_order_relaxed)) return false;
        const TColumns value = working.lines->Value(i);
        writer->Line(working.lines->Line(i), std::size_t(value.from), std::size_t(value.to), working.Note(i));
        if (writer->Failed()) return false;
        // Added, not stored: a 10-line working copied as text and then HTML counts to 20, the step
        // total TCopyWorking gives the job.
        if (progress) progress->lines.fetch_add(1, std::memory_order_relaxed);
    }
    writer->End(ToEngineText(working.result));
    // Checked again because End can fail after the last line passed.
    return !writer->Failed();
}

ExportOptions WindowExportOptions(const TExportedWorking& working, bool document)
{
    ExportOptions options;
    options.decimalSeparator = working.decimalSeparator;
    options.document = document;
    options.language = QLocale().bcp47Name();
    return options;
}

}  // namespace tarvex
