// SPDX-License-Identifier: MIT
// TCopyWorking: the Copy Working commands: the working on the clipboard, as
// plain text beside an HTML version with the window's colours (what a word
// processor or a mail takes), or as the source text of Markdown, LaTeX or
// HTML. The text is written off the user-interface thread (TExportJob), so
// a long working shows its progress after a second and can be cancelled;
// the clipboard changes only once all of it is written, and not at all
// when the copy is cancelled.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "bridge/workingexport.h"

class QWidget;

namespace tarvex {

struct TExportedWorking;
class TExportJob;

class TCopyWorking : public QObject {
    Q_OBJECT

public:
    // current gives the working on show when a command runs.
    TCopyWorking(QWidget* window, std::function<TExportedWorking()> current);

    // Copies the working on show: as format's source text, or (none) as
    // plain text as tarvex-cli prints it together with HTML. Returns at
    // once; copied() tells the end. Nothing happens for an empty working,
    // nor while a copy runs.
    void Copy(std::optional<ExportFormat> format = std::nullopt);
    bool Running() const;
    // Stops a copy that is running; the clipboard stays as it was.
    void Cancel();

signals:
    // A copy ended: on the clipboard, or not (cancelled).
    void copied(bool done);

private:
    std::function<TExportedWorking()> FCurrent;
    TExportJob* FJob;
};

}  // namespace tarvex
