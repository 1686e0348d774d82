// SPDX-License-Identifier: MIT
// TCalculateCommand: the Calculate command between the expression memo and
// the result row. The calculation runs off the user-interface thread; after
// a moment without a result the result label says so and the pointer shows
// that the program is busy, and the result and working appear together
// when they are ready, with the reason beside a result of "Error".
#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QTimer;

namespace tarvex {

class TCalculationRunner;
class TReasonLabel;
class TResultLabel;
class TWorkingView;
struct CalculationResult;

class TCalculateCommand : public QObject {
    Q_OBJECT

public:
    TCalculateCommand(QPlainTextEdit* memo, TResultLabel* result, TReasonLabel* reason, TWorkingView* working,
                      QObject* parent);
    ~TCalculateCommand() override;

    // Calculates the memo's expression, dropping any calculation still
    // running. Returns at once.
    void Run();
    // Drops the running calculation, if any; the result row keeps what it
    // showed before it.
    void Cancel();
    // Drops the running calculation, if any, and empties the result row:
    // nothing of an earlier calculation stays beside an emptied expression.
    void Forget();
    bool Running() const;

signals:
    // The result and working of the last Run are on show.
    void shown();

private:
    void Show(CalculationResult* result);
    void ShowBusy();
    void EndBusy();
    void SetResultText(const QString& text);

    QPlainTextEdit* FMemo;
    TResultLabel* FResult;
    TReasonLabel* FReason;
    QString FShownReason;  // the reason for the result on show, kept while busy
    TWorkingView* FWorking;
    TCalculationRunner* FRunner;
    QTimer* FBusyTimer;
    bool FBusy = false;
};

}  // namespace tarvex
