// TFmTarvex: the calculator window with its keypad, expression and steps
// panes, commands and popup menu.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace tarvex {

class TExPaintPanel;
class TExSpeedButton;
class TFormMouseDown;
class TSkinedObj;

class TFmTarvex : public QWidget {
    Q_OBJECT

public:
    explicit TFmTarvex(QWidget* parent = nullptr);
    ~TFmTarvex() override;

    // The controls, actions and menu items, under the names the window's
    // design gives them; each also carries its name as its object name so
    // that tests and UI automation can find it.
    QLabel* lblCap = nullptr;
    TExSpeedButton* btnMin = nullptr;
    TExSpeedButton* btnClose = nullptr;
    TExPaintPanel* pnl1 = nullptr;  // digit strip
    TExPaintPanel* pnl2 = nullptr;  // operator strip
    TExPaintPanel* pnl9 = nullptr;  // function strip
    TExPaintPanel* pnl3 = nullptr;  // command strip
    QLabel* img1 = nullptr;
    QLabel* img2 = nullptr;
    QLabel* img4 = nullptr;
    QLabel* img3 = nullptr;
    QFrame *pnl4 = nullptr, *pnl5 = nullptr, *pnl6 = nullptr, *pnl7 = nullptr, *pnl8 = nullptr;
    QPlainTextEdit* mmo = nullptr;  // the expression
    QLabel* lbl1 = nullptr;
    QLabel* lblRet = nullptr;  // the result
    QToolButton* btnToggle = nullptr;
    QToolButton* btnToggle2 = nullptr;
    QPlainTextEdit* mmoRet = nullptr;  // the steps pane

    // The keypad: each button inserts its text at the memo's caret.
    QToolButton *btn1 = nullptr, *btn2 = nullptr, *btn3 = nullptr, *btn4 = nullptr, *btn5 = nullptr,
                *btn6 = nullptr, *btn7 = nullptr, *btn8 = nullptr, *btn9 = nullptr, *btn0 = nullptr,
                *btnDot = nullptr, *btnPI = nullptr, *btnTrue = nullptr, *btnFalse = nullptr;
    QToolButton *btn20 = nullptr, *btn19 = nullptr, *btn18 = nullptr, *btn17 = nullptr, *btn16 = nullptr,
                *btn15 = nullptr, *btn14 = nullptr, *btn13 = nullptr, *btn24 = nullptr, *btn25 = nullptr,
                *btn21 = nullptr, *btn11 = nullptr, *btn10 = nullptr, *btn12 = nullptr, *btn22 = nullptr,
                *btn23 = nullptr;
    QToolButton *btn26 = nullptr, *btn27 = nullptr, *btn41 = nullptr, *btn40 = nullptr, *btn39 = nullptr,
                *btn38 = nullptr, *btn37 = nullptr, *btn36 = nullptr, *btn35 = nullptr, *btn29 = nullptr,
                *btn45 = nullptr, *btn46 = nullptr;
    // The command strip.
    QToolButton *btnBack = nullptr, *btnDel = nullptr, *btnCE = nullptr, *btnCalc = nullptr,
                *btnPaste = nullptr, *btnCopy = nullptr;

    // The action list, in its order; QWidget::actions() lists them too.
    QAction *actExample1 = nullptr, *actAbout = nullptr, *actBack = nullptr, *actDel = nullptr,
            *actClear = nullptr, *actCalc = nullptr, *actPaste = nullptr, *actExit = nullptr,
            *actGotoWeb = nullptr, *actExample2 = nullptr, *actStayTop = nullptr, *actCopy = nullptr;

    // The popup menu; an item with a sub-menu is that sub-menu's menuAction().
    QMenu* pmMenu = nullptr;
    QMenu* mniEdit1 = nullptr;
    QMenu* mniHelp1 = nullptr;
    QAction *mniStayontop1 = nullptr, *mniN12 = nullptr, *mniN11 = nullptr, *mniN21 = nullptr,
            *mniN31 = nullptr, *mniN4 = nullptr, *mniN5 = nullptr, *mniN6 = nullptr, *mniN7 = nullptr,
            *mniN13 = nullptr, *mniShowExample11 = nullptr, *mniShowExample21 = nullptr,
            *mniHomepage1 = nullptr, *mniN8 = nullptr, *mniN9 = nullptr, *mniN10 = nullptr,
            *mniExit1 = nullptr;

    // Types text into the memo at its caret, each character as a key press,
    // ending the hint state first.
    void InsertText(const QString& text);
    // One press and, 50 ms later, one release of key (Backspace or Delete)
    // for the control that has the keyboard focus, ending the hint state
    // first. Returns at once; the events arrive through the event loop.
    void SendEditKey(Qt::Key key);

    // The memo shows its red hint until the first keypad click, Backspace
    // or Delete command, or mouse press in it.
    bool InHintState() const;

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

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateKeypad();
    void CreateActions();
    void CreateMenu();
    void RecordInstall();
    void EndHintState();
    void SetMemoColour(const QColor& colour);
    // True when the key press was the Enter key, which runs the Calculate
    // command and goes no further.
    bool mmoKeyPress(QKeyEvent* event);
    void mmoMouseDown();
    void SetClientHeight(int height);

    QImage FBackground;
    QList<TSkinedObj*> FSkins;
    TFormMouseDown* FMouseDown = nullptr;
};

}  // namespace tarvex
