// SPDX-License-Identifier: MIT
// The window's working as it leaves the program: what is exported (the lines
// with their marks, their words when shown, the result) and its writing in
// one of the export formats, a line at a time, on any thread.
#pragma once

#include <QString>
#include <atomic>
#include <memory>

#include "bridge/workingexport.h"
#include "ui/workinglines.h"

namespace tarvex {

class TWorkingView;

// A copy of the working on show, which the window may replace while an
// export of it is still running.
struct TExportedWorking {
    std::shared_ptr<const TWorkingLines> lines;
    bool explained = false;  // the words on the steps are part of it
    QString result;          // the result row's text
    char decimalSeparator = '.';

    bool Empty() const { return !lines || lines->LineCount() == 0; }
    qsizetype LineCount() const { return lines ? lines->LineCount() : 0; }
    // The words under line i, when they are part of the export.
    QString Note(qsizetype i) const { return explained ? lines->Notes().Note(i) : QString(); }
};

TExportedWorking ExportedWorking(const TWorkingView& view, const QString& result, char decimalSeparator);

// Progress and cancellation of one export, shared between the window and the
// thread that writes it.
struct TExportProgress {
    std::atomic<bool> cancel{false};
    // Lines written so far, counted on over each pass of an export that
    // writes the working more than once.
    std::atomic<qsizetype> lines{0};
};

// Writes the working to sink in format; false when the sink failed or the
// export was cancelled.
bool WriteWorking(const TExportedWorking& working, ExportFormat format, const ExportOptions& options,
                  const ExportSink& sink, TExportProgress* progress = nullptr);

// The options the window's exports are written with: the locale's language.
ExportOptions WindowExportOptions(const TExportedWorking& working, bool document);

}  // namespace tarvex
