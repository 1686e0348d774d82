// SPDX-License-Identifier: MIT
// TFmTarvex: the calculator window. Each control carries its name as its
// object name, so that tests and UI automation find it with findChild.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace tarvex {

class TCalculateCommand;
class TExpressionInput;
class TFormMouseDown;
class TWorkingView;
class THistoryRecall;
class TResultLabel;
class TSkinedObj;

class TFmTarvex : public QWidget {
    Q_OBJECT

public:
    explicit TFmTarvex(QWidget* parent = nullptr);
    ~TFmTarvex() override;

    // Types text into the expression at its caret, as a keypad key does.
    void InsertText(const QString& text);
    // One press and, 50 ms later, one release of key (Backspace or Delete)
    // for the control that has the keyboard focus.
    void SendEditKey(Qt::Key key);
    // True while the expression shows its red hint.
    bool InHintState() const;
    // True from Calculate until its result is on show, or until it is
    // cancelled.
    bool Calculating() const;

    // The window's background picture, remade whenever its size changes.
    const QImage& background() const { return FBackground; }
    const QList<TSkinedObj*>& skins() const { return FSkins; }

public slots:
    void actCalcExecute();
    void actExample1Execute();
    void actExample2Execute();
    void actCopyExecute();
    void actBackExecute();
    void actDelExecute();
    void actClearExecute();
    void actPasteExecute();
    void actStayTopExecute();
    void actGotoWebExecute();
    void actAboutExecute();
    void actExitExecute();
    void btnToggleClick();
    void btnToggle2Click();
    // Escape: stops a calculation that is running and clears the expression.
    void CancelAndClear();
    // Stops a calculation that is running; nothing happens when none is.
    void CancelCalculation();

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
    void AttachKeyboard();
    void SetClientHeight(int height);
    void ShowExample(const char* expression);

    // The controls the commands work on.
    QPlainTextEdit* mmo = nullptr;
    TWorkingView* mmoRet = nullptr;
    TResultLabel* lblRet = nullptr;
    QToolButton* btnToggle = nullptr;
    QToolButton* btnToggle2 = nullptr;
    QAction* actStayTop = nullptr;
    QMenu* pmMenu = nullptr;

    QImage FBackground;
    QList<TSkinedObj*> FSkins;
    TFormMouseDown* FMouseDown = nullptr;
    TExpressionInput* FInput = nullptr;
    TCalculateCommand* FCalculate = nullptr;
    THistoryRecall* FHistory = nullptr;
};

}  // namespace tarvex
