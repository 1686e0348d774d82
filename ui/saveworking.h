// SPDX-License-Identifier: MIT
// TSaveWorking: the Save Working command: the working written to a file the
// user names, as text, Markdown, LaTeX, HTML or PDF, off the user-interface
// thread. After a second a progress dialog shows, from which the saving can
// be cancelled. The file is written whole or not at all: a failure leaves
// what stood there before, and says why.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace tarvex {

struct TExportedWorking;
class TExportJob;
enum class TWorkingFile;

class TSaveWorking : public QObject {
    Q_OBJECT

public:
    // current gives the working on show when the command runs.
    TSaveWorking(QWidget* window, std::function<TExportedWorking()> current);

    // Asks for a file name, then saves; nothing happens for an empty working.
    void Run();
    // Saves the working on show at path as kind, without asking. Returns at
    // once; saved() tells the end.
    void Save(const QString& path, TWorkingFile kind);
    bool Running() const;
    // Stops a save that is running; the file is left as it was.
    void Cancel();

signals:
    // A save ended: written, or not (cancelled, or failed with a message
    // on show over the window).
    void saved(bool written);

private:
    void Fail(const QString& message);

    QWidget* FWindow;
    std::function<TExportedWorking()> FCurrent;
    TExportJob* FJob;
};

}  // namespace tarvex
