// SPDX-License-Identifier: MIT
// TPrintWorking: the Print Working command. The working's pages are laid out
// off the user-interface thread first (TExportJob). A working of a few
// pages then opens Qt's print preview, from which its print dialog chooses
// the printer and prints. One of more pages than a preview can hold opens
// the print dialog at once, and its pages are painted onto the printer off
// the user-interface thread, with their progress after a second and a
// Cancel button that stops the printing.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace tarvex {

struct TExportedWorking;
class TExportJob;

class TPrintWorking : public QObject {
    Q_OBJECT

public:
    // The most pages a print preview shows: it holds every page it shows,
    // drawn on the window's thread.
    static constexpr int kPreviewPages = 100;

    // current gives the working on show when the command runs.
    TPrintWorking(QWidget* window, std::function<TExportedWorking()> current);

    // Lays out the pages, then opens the preview or the print dialog over
    // the window; returns at once. Nothing happens for an empty working,
    // nor while the command runs.
    void Run();
    // Prints the working on show on printer (as the print dialog set it
    // up), off the window's thread; printed() tells the end.
    void Print(std::shared_ptr<QPrinter> printer);
    bool Running() const;
    // Stops the laying out or the printing; a cancelled print to a file
    // leaves no file.
    void Cancel();

signals:
    // The pages were laid out and the preview or the print dialog opened.
    void opened();
    // A print ended: all of it sent to the printer, or not (cancelled).
    void printed(bool done);

private:
    void Preview(const TExportedWorking& working);
    void ChoosePrinter(const TExportedWorking& working);

    QWidget* FWindow;
    std::function<TExportedWorking()> FCurrent;
    TExportJob* FJob;
};

}  // namespace tarvex
