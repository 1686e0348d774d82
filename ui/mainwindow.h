// SPDX-License-Identifier: MIT
// TFmTarvex: the calculator window: its controls, and which object does the
// work of each command. Each control and action carries its name as its
// object name, so that tests and UI automation find it with findChild.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "ui/actionlist.h"

class QAction;
class QPlainTextEdit;
class QToolButton;

namespace tarvex {

class TCalculateCommand;
class TCheckCommand;
class TCheckSheet;
class TExpressionInput;
class TFormMouseDown;
class TWorkingView;
class THistoryRecall;
class TResultLabel;
class TSkinedObj;
class TWorkingToggle;

class TFmTarvex : public QWidget {
    Q_OBJECT

public:
    explicit TFmTarvex(QWidget* parent = nullptr);
    ~TFmTarvex() override;

    // True while the expression shows its red hint.
    bool InHintState() const;
    // True from Calculate until its result is on show, or until it is
    // cancelled.
    bool Calculating() const;
    // Stops a calculation that is running; nothing happens when none is.
    void CancelCalculation();

    // The action of a command, as the keypad, the popup and the keys run it.
    QAction* action(TAct act) const;

    // The window's background picture, remade whenever its size changes.
    const QImage& background() const { return FBackground; }
    const QList<TSkinedObj*>& skins() const { return FSkins; }

signals:
    // A calculation's result and working are on show.
    void calculated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateTitleRow();
    void CreateResultRow();
    void RecordInstall();
    void ConnectCommands();
    void AttachKeyboard();
    void SetClientHeight(int height);
    void ShowExample(const char* expression);
    // Empties the expression and the steps pane; the result label keeps the
    // last result, and the hint colour stays.
    void Clear();
    // Escape: stops a calculation that is running and clears the expression.
    void CancelAndClear();

    std::unique_ptr<TActionList> FActions;
    // The controls the commands work on.
    QPlainTextEdit* mmo = nullptr;
    TWorkingView* mmoRet = nullptr;
    // Check My Working's sheet, in the steps pane's place while it is on.
    TCheckSheet* mmoCheck = nullptr;
    TResultLabel* lblRet = nullptr;
    QToolButton* btnToggle = nullptr;
    QToolButton* btnToggle2 = nullptr;

    QImage FBackground;
    QList<TSkinedObj*> FSkins;
    TFormMouseDown* FMouseDown = nullptr;
    TExpressionInput* FInput = nullptr;
    TCalculateCommand* FCalculate = nullptr;
    THistoryRecall* FHistory = nullptr;
    TWorkingToggle* FToggle = nullptr;
    TCheckCommand* FCheck = nullptr;
};

}  // namespace tarvex
