// SPDX-License-Identifier: MIT
// The working on paper: the pages a PDF file or a printer gets, with the
// working coloured as in the steps pane, the words on the steps when they are
// shown, and the result.
#pragma once

#include <optional>

class QIODevice;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace tarvex {

struct TExportedWorking;
struct TExportProgress;

// Paints the working onto device's pages from its current page on, a line at
// a time, a long line wrapped at the page's width. False when it was
// cancelled or the device could not be painted on.
bool PaintWorkingPages(QPagedPaintDevice& device, const TExportedWorking& working, TExportProgress* progress = nullptr);
// The same through painter, already painting on device, which the caller
// ends (or, for a printer, aborts first when the painting was cancelled).
bool PaintWorkingPages(QPainter& painter, QPagedPaintDevice& device, const TExportedWorking& working,
                       TExportProgress* progress);

// How many pages laid out as layout, at resolution dots per inch, the
// working takes: limit + 1 when it takes more than limit, which is as far
// as it is laid out; none when it was cancelled. On any thread.
std::optional<int> WorkingPageCount(const QPageLayout& layout, int resolution, const TExportedWorking& working,
                                    int limit, TExportProgress* progress = nullptr);

// The working as a PDF document on A4, or Letter where the locale measures in
// inches, written to file (open for writing).
bool WriteWorkingPdf(QIODevice& file, const TExportedWorking& working, TExportProgress* progress = nullptr);

}  // namespace tarvex
