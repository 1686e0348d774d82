// SPDX-License-Identifier: MIT
// The expression memo's input: hint state, keypad text, edit keys, Enter.
#include "ui/expressioninput.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "skin/textcolor.h"

namespace tarvex {

namespace {

const QColor kHintColor(255, 0, 0);
const QColor kTypingColor(0, 0, 0);

}  // namespace

TExpressionInput::TExpressionInput(QPlainTextEdit* memo) : QObject(memo), FMemo(memo), FViewport(memo->viewport())
{
    SetMemoColor(kHintColor);
    // Typing, pasting, dropping, undoing and recalling an expression from
    // the history all change the document.
    connect(FMemo->document(), &QTextDocument::contentsChanged, this, &TExpressionInput::ContentsChanged);
    FMemo->installEventFilter(this);
    FViewport->installEventFilter(this);
}

bool TExpressionInput::InHintState() const
{
    return FMemo->palette().color(QPalette::Text) == kHintColor;
}

void TExpressionInput::SetMemoColor(const QColor& color)
{
    SetTextColor(FMemo, color, QPalette::Text);
}

void TExpressionInput::EndHintState()
{
    if (!InHintState()) return;
    SetMemoColor(kTypingColor);
    FMemo->setFocus();
}

void TExpressionInput::SetExpression(const QString& text)
{
    FSettingText = true;
    // One edit that Ctrl+Z takes back, so an expression cleared or replaced
    // by mistake comes back as it was.
    QTextCursor cursor(FMemo->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    FMemo->moveCursor(QTextCursor::Start);
    FSettingText = false;
}

void TExpressionInput::ContentsChanged()
{
    // The change is on screen only at the next paint, by which time the text
    // is black: what the user typed or pasted is never shown as a hint.
    if (!FSettingText && InHintState()) SetMemoColor(kTypingColor);
}

void TExpressionInput::InsertText(const QString& text)
{
    EndHintState();
    // Each character goes the way a typed one does, through KeyPress and
    // the memo's own key handling, so it lands at the caret and the first
    // one replaces any selection.
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const int key = (u > 0x20 && u < 0x7F) ? QChar(u).toUpper().unicode()
                        : u == u' '            ? int(Qt::Key_Space)
                                               : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(FMemo, &press);
    }
    FMemo->setFocus();
    FViewport->update();
}

void TExpressionInput::SendEditKey(Qt::Key key)
{
    EndHintState();
    // Like a key the user presses, it goes to whichever control of the
    // window has the focus, and only after the command has returned; the
    // release follows 50 ms later without holding up the window meanwhile.
    QPointer<QWidget> target = FMemo->window()->focusWidget();
    // A button that Tab reached and Space pressed takes no editing keys of
    // its own; the key is meant for the expression, as from a click.
    if (qobject_cast<QAbstractButton*>(target)) target = FMemo;
    if (!target) return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QTimer::singleShot(50, target, [target, key] {
        if (target) QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    });
}

bool TExpressionInput::KeyPress(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                       event->text() == QLatin1String("\r");
    if (!enter) return false;
    // Enter calculates; it never puts a line break into the expression.
    emit enterPressed();
    return true;
}

void TExpressionInput::MouseDown()
{
    // Unlike the keypad this leaves the focus to the press itself.
    if (InHintState()) SetMemoColor(kTypingColor);
}

bool TExpressionInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FMemo && event->type() == QEvent::KeyPress) return KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == FViewport && event->type() == QEvent::MouseButtonPress) MouseDown();
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvex
