// SPDX-License-Identifier: MIT
// TCalculationRunner: runs one calculation at a time on a thread of its own,
// so that the window keeps answering while the engine works. A new
// calculation, Cancel or the runner's end drops the one before: the engine
// stops at its next step and its result is never delivered.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "ui/calculation.h"

namespace tarvex {

class TWorkerJob;

class TCalculationRunner : public QObject {
    Q_OBJECT

public:
    explicit TCalculationRunner(QObject* parent = nullptr);
    // Cancels the running calculation and gives it a moment to stop; one
    // still busy after that is left to end with the process.
    ~TCalculationRunner() override;

    // expression as the memo holds it, line breaks and all.
    void Start(const QString& expression, char decimalSeparator);
    void Cancel();
    bool Running() const { return FJob != nullptr; }

    // Calculations still working on some thread, the dropped ones included.
    static int Working();

signals:
    // On the runner's thread, for the calculation started last. The
    // receiver may take what result holds (the working can be tens of
    // megabytes, and is never copied on its way to the screen).
    void finished(tarvex::CalculationResult* result);

protected:
    bool event(QEvent* event) override;

private:
    std::shared_ptr<TWorkerJob> FJob;
};

}  // namespace tarvex
