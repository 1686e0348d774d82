// SPDX-License-Identifier: MIT
// The working on paper: the pages a PDF file or a printer gets, with the
// working coloured as in the steps pane, the words on the steps when they are
// shown, and the result.
#pragma once

class QIODevice;
class QPagedPaintDevice;

namespace tarvex {

struct TExportedWorking;
struct TExportProgress;

// Paints the working onto device's pages from its current page on, a line at
// a time, a long line wrapped at the page's width. False when it was
// cancelled or the device could not be painted on.
bool PaintWorkingPages(QPagedPaintDevice& device, const TExportedWorking& working, TExportProgress* progress = nullptr);

// The working as a PDF document on A4, or Letter where the locale measures in
// inches, written to file (open for writing).
bool WriteWorkingPdf(QIODevice& file, const TExportedWorking& working, TExportProgress* progress = nullptr);

}  // namespace tarvex
