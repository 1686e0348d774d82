// Recalling calculated expressions into the memo with Up and Down.
#include "ui/historyrecall.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace tarvex {

namespace {

// Whether the caret can move one line in direction (Up or Down) inside the
// memo; lines are the ones shown, so a long expression wrapped over several
// lines is stepped through before the history is.
bool CanMove(const QPlainTextEdit* memo, QTextCursor::MoveOperation direction)
{
    QTextCursor probe = memo->textCursor();
    const int before = probe.position();
    return probe.movePosition(direction) && probe.position() != before;
}

}  // namespace

THistoryRecall::THistoryRecall(QPlainTextEdit* memo, const QString& path)
    : QObject(memo), FMemo(memo), FHistory(path), FPosition(int(FHistory.entries().size()))
{
    FMemo->installEventFilter(this);
}

QString THistoryRecall::TextAt(int position) const
{
    if (const auto edit = FEdits.constFind(position); edit != FEdits.cend()) return *edit;
    return position < FHistory.entries().size() ? FHistory.entries().at(position) : QString();
}

void THistoryRecall::GoTo(int position)
{
    const QString leaving = FMemo->toPlainText();
    const bool ownText = FPosition >= FHistory.entries().size();
    if (ownText || leaving != FHistory.entries().at(FPosition)) FEdits.insert(FPosition, leaving);
    else FEdits.remove(FPosition);
    FPosition = position;

    // Replaced through a cursor rather than set, so that Undo brings back
    // what the memo held.
    QTextCursor cursor(FMemo->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(TextAt(position));
    FMemo->moveCursor(QTextCursor::End);
    FMemo->ensureCursorVisible();
}

bool THistoryRecall::RecallOlder()
{
    if (FPosition <= 0) return false;
    GoTo(FPosition - 1);
    return true;
}

bool THistoryRecall::RecallNewer()
{
    if (FPosition >= FHistory.entries().size()) return false;
    GoTo(FPosition + 1);
    return true;
}

void THistoryRecall::Remember(const QString& expression)
{
    FHistory.Add(expression);
    FEdits.clear();
    FPosition = int(FHistory.entries().size());
}

bool THistoryRecall::KeyPress(const QKeyEvent* event)
{
    // Shift+Up and the like select text; only the bare keys recall.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (event->key() == Qt::Key_Up) return !CanMove(FMemo, QTextCursor::Up) && RecallOlder();
    if (event->key() == Qt::Key_Down) return !CanMove(FMemo, QTextCursor::Down) && RecallNewer();
    return false;
}

bool THistoryRecall::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FMemo && event->type() == QEvent::KeyPress) return KeyPress(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvex
