// SPDX-License-Identifier: MIT
// TCheckCommand: the Check My Working command. While it is on, the steps
// pane gives its place to the check sheet, whose first line is the
// expression in the memo, and the reason label beside the result says what
// the checker makes of the line at the sheet's caret. Show Tarvex's Working
// (or the command again, Escape, or a new calculation) brings the
// calculator's own working back; the sheet keeps the learner's lines for
// the next time, as long as the expression stays the same. Hiding the steps
// pane hides the sheet, and the command stays on: the pane brought back
// shows the sheet again, as it was.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QPlainTextEdit;

namespace tarvex {

class TCheckSheet;
class TReasonLabel;
class TWorkingView;

class TCheckCommand : public QObject {
public:
    // check is the checkable command; showWorking leaves the sheet.
    // expression gives the expression on show in the memo (empty for none);
    // expand shows the steps pane when it is hidden.
    TCheckCommand(QAction* check, QAction* showWorking, TCheckSheet* sheet, TWorkingView* working,
                  TReasonLabel* reason, std::function<QString()> expression, std::function<void()> expand);

    bool Active() const;
    // Brings the calculator's working back; nothing happens when it shows.
    void Leave();
    // A new calculation is on show: its reason stays, and so does its working.
    void Calculated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enter();
    void Show(bool checking);

    QAction* FCheck;
    QAction* FShowWorking;
    TCheckSheet* FSheet;
    TWorkingView* FWorking;
    TReasonLabel* FReason;
    std::function<QString()> FExpression;
    std::function<void()> FExpand;
    QString FCalculatedReason;  // beside the result, while the sheet has the label
};

}  // namespace tarvex
