// TExpressionInput: how the expression memo takes its input: the red hint
// state it starts in, text typed at the caret as if from the keyboard, the
// simulated Backspace and Delete keys, and Enter as the Calculate key.
//
// The hint state ends at the first keypad click, Backspace or Delete
// command, mouse press in the memo, or anything typed, pasted or recalled
// from the history into it.
// Ending it turns the text black and keeps it: the memo starts empty, so
// anything in it then is the user's own (or an example's), never a hint to
// throw away.
#pragma once

#include <QObject>
#include <QString>

class QColor;
class QKeyEvent;
class QPlainTextEdit;
class QWidget;

namespace tarvex {

class TExpressionInput : public QObject {
    Q_OBJECT

public:
    // Puts memo into the hint state and watches its key and mouse presses.
    // Made after the skin hooks, so that its filter sees the memo's events
    // first.
    explicit TExpressionInput(QPlainTextEdit* memo);

    QPlainTextEdit* memo() const { return FMemo; }

    bool InHintState() const;

    // Replaces or empties the expression without ending the hint state, as
    // the example and Clear commands do.
    void SetExpression(const QString& text);
    void Clear() { SetExpression({}); }

    // Types text into the memo at its caret, each character as a key press,
    // ending the hint state first.
    void InsertText(const QString& text);
    // One press and, 50 ms later, one release of key (Backspace or Delete)
    // for the control of the memo's window that has the keyboard focus,
    // ending the hint state first. Returns at once; the events arrive through
    // the event loop.
    void SendEditKey(Qt::Key key);

signals:
    // Enter was pressed in the memo; the key goes no further.
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EndHintState();
    void SetMemoColor(const QColor& color);
    void ContentsChanged();
    bool KeyPress(QKeyEvent* event);
    void MouseDown();

    QPlainTextEdit* FMemo;
    // Kept from the start: the filter still sees events while the memo is
    // being destroyed, when asking the memo for it is no longer safe.
    QWidget* FViewport;
    bool FSettingText = false;
};

}  // namespace tarvex
