// The result label: selectable, cut short before the collapse button.
#include "ui/resultlabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace tarvex {

TResultLabel::TResultLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab reaches it too, not only a click: selecting by keyboard starts there.
    setFocusPolicy(Qt::StrongFocus);
}

void TResultLabel::SetResult(const QString& text)
{
    FResult = text;
    FNote = false;
    Relayout();
}

void TResultLabel::ShowNote(const QString& note)
{
    FNote = true;
    setText(note);
    adjustSize();
    // The tooltip belonged to the result the note stands over.
    setToolTip(QString());
}

void TResultLabel::SetRoom(int width)
{
    FRoom = width;
    Relayout();
}

namespace {

QString Head(const QString& text, qsizetype longest)
{
    return text.size() <= longest ? text : text.left(longest - 1) + QChar(0x2026);
}

}  // namespace

void TResultLabel::Relayout()
{
    const int room = FRoom > 0 ? FRoom : QWIDGETSIZE_MAX;
    const QString head = Head(FResult, kLongestLaidOut);
    QString shown = fontMetrics().elidedText(head, Qt::ElideRight, room);
    setText(shown);
    adjustSize();
    // The label lays its text out with a pixel or two of its own around it.
    if (const int over = width() - room; over > 0 && shown != FResult) {
        shown = fontMetrics().elidedText(head, Qt::ElideRight, room - over);
        setText(shown);
        adjustSize();
    }
    if (width() > room) resize(room, height());
    setToolTip(shown == FResult ? QString() : Head(FResult, kLongestTooltip));
}

QString TResultLabel::SelectionToCopy() const
{
    if (!hasSelectedText()) return FResult;
    const QString selected = selectedText();
    const int start = selectionStart();
    // Cutting short keeps the result's beginning and puts "…" for the rest,
    // so shown characters before the mark are the result's own.
    if (IsCutShort() && start + selected.size() >= text().size()) return FResult.mid(start);
    return selected;
}

void TResultLabel::CopySelection()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(SelectionToCopy());
}

void TResultLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TResultLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // The label's own menu, so that its Copy copies what the shown "…"
    // stands for.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(tr("&Copy"), this, &TResultLabel::CopySelection);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    copy->setEnabled(!FResult.isEmpty());
    QAction* all = menu->addAction(tr("Select &All"), this, [this] { setSelection(0, text().size()); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutContext(Qt::WidgetShortcut);
    all->setEnabled(!FResult.isEmpty());
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace tarvex
