// SPDX-License-Identifier: MIT
// The steps pane.
#include "ui/workingview.h"

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "skin/paint.h"
#include "skin/skinedobj.h"
#include "ui/accessibility/marks.h"
#include "ui/workingstyle.h"

namespace tarvex {

namespace {

// Text starts this far from the ring, as in a memo.
constexpr int kMargin = 4;

}  // namespace

TWorkingView::TWorkingView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    UpdateMetrics();
}

void TWorkingView::UpdateMetrics()
{
    const QFontMetrics metrics(font());
    FLineHeight = std::max(1, metrics.lineSpacing());
    FAscent = metrics.ascent();
    // The face is fixed-pitch, so a column is always this wide and the part
    // of a line in view can be found without laying the line out.
    FAdvance = std::max<qreal>(1, QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')));
    FNoteFont = font();
    if (font().pixelSize() > 0) FNoteFont.setPixelSize(std::max(1, qRound(font().pixelSize() * kWorkingNoteScale)));
    else FNoteFont.setPointSizeF(std::max<qreal>(1, font().pointSizeF() * kWorkingNoteScale));
    // The notes keep to columns of their own face too, so a note of a
    // function of thousands of arguments is drawn and hit in its part in
    // view alone, as a line is.
    FNoteAdvance = std::max<qreal>(1, QFontMetricsF(FNoteFont).horizontalAdvance(QLatin1Char('0')));
    UpdateScrollBars();
}

qreal TWorkingView::ColumnX(qsizetype column) const
{
    return kMargin - horizontalScrollBar()->value() + static_cast<qreal>(column) * FAdvance;
}

qreal TWorkingView::NoteLeft() const
{
    return ColumnX(kWorkingNoteIndentColumns);
}

qreal TWorkingView::NoteX(qsizetype column) const
{
    return NoteLeft() + static_cast<qreal>(column) * FNoteAdvance;
}

qreal TWorkingView::SpotX(Spot spot) const
{
    return Rows().IsNote(spot.line) ? NoteX(spot.column) : ColumnX(spot.column);
}

void TWorkingView::SetExplained(bool explained)
{
    if (explained == FExplained) return;
    // Each spot keeps its line; one in a note goes to the end of its line.
    const TWorkingRows before = Rows();
    auto line = [&](Spot spot) {
        const qsizetype l = before.LineOf(spot.line);
        return before.IsNote(spot.line) ? std::pair{l, FLines.LineLength(l)} : std::pair{l, spot.column};
    };
    const auto [anchorLine, anchorColumn] = line(FAnchor);
    const auto [caretLine, caretColumn] = line(FCaret);
    const qsizetype topLine = before.LineOf(TopLine());
    FExplained = explained;
    const TWorkingRows after = Rows();
    FAnchor = {after.RowOf(anchorLine), anchorColumn};
    FCaret = {after.RowOf(caretLine), caretColumn};
    UpdateScrollBars();
    verticalScrollBar()->setValue(static_cast<int>(std::min<qsizetype>(after.RowOf(topLine), INT_MAX)));
    viewport()->update();
    NotifyCaret();
}

void TWorkingView::SetWorking(TWorkingLines working)
{
    FLines = std::move(working);
    FAnchor = FCaret = Spot{};
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
    NotifyCaret();
}

void TWorkingView::UpdateScrollBars()
{
    const QSize area = viewport()->size();
    const qsizetype lines = Rows().Count();
    const int inView = std::max(1, area.height() / FLineHeight);
    const qsizetype lastTop = std::max<qsizetype>(0, lines - inView);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, static_cast<int>(std::min<qsizetype>(lastTop, INT_MAX)));
    vertical->setPageStep(inView);
    vertical->setSingleStep(1);

    qreal longest = static_cast<qreal>(FLines.LongestLine()) * FAdvance;
    if (FExplained && !FLines.Notes().Empty())
        longest = std::max(longest, kWorkingNoteIndentColumns * FAdvance +
                                        static_cast<qreal>(FLines.Notes().Longest().size()) * FNoteAdvance);
    const qint64 width = static_cast<qint64>(std::ceil(longest)) + 2 * kMargin;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, static_cast<int>(std::clamp<qint64>(width - area.width(), 0, INT_MAX)));
    horizontal->setPageStep(std::max(1, area.width()));
    horizontal->setSingleStep(std::max(1, qRound(FAdvance)));
}

qsizetype TWorkingView::TopLine() const
{
    return verticalScrollBar()->value();
}

void TWorkingView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& pal = palette();
    const qsizetype top = TopLine();
    const int rows = viewport()->height() / FLineHeight + 1;
    const qreal scrolled = horizontalScrollBar()->value() - kMargin;
    const qsizetype firstColumn = std::max<qsizetype>(0, static_cast<qsizetype>(scrolled / FAdvance));
    const qsizetype columns = static_cast<qsizetype>(viewport()->width() / FAdvance) + 2;
    const Spot from = std::min(FAnchor, FCaret);
    const Spot to = std::max(FAnchor, FCaret);

    QFont bold = font();
    bold.setBold(true);

    // A ground behind the columns of a line; filled over the columns in view
    // only: a mark on a line of millions of columns would run past what a
    // rectangle holds.
    auto ground = [&](TColumns marked, int y, const QBrush& brush) {
        const qsizetype a = std::max(marked.from, firstColumn);
        const qsizetype b = std::min(marked.to, firstColumn + columns);
        if (b > a) painter.fillRect(QRectF(ColumnX(a), y, ColumnX(b) - ColumnX(a), FLineHeight), brush);
    };

    // Only the lines in view are looked at, and only their columns in view
    // are laid out, marks included: a long working costs no more to paint.
    const TWorkingRows shown = Rows();
    const qsizetype count = shown.Count();
    for (int r = 0; r < rows; ++r) {
        const qsizetype row = top + r;
        if (row >= count) break;
        const int y = r * FLineHeight;
        // The selection's part of this row, the line break included when
        // the selection goes on to the next row.
        TColumns selected;
        if (from.line <= row && row <= to.line && from != to)
            selected = {row == from.line ? from.column : 0, row == to.line ? to.column : shown.Length(row) + 1};
        if (shown.IsNote(row)) {
            DrawNote(painter, row, y, selected);
            continue;
        }
        const qsizetype line = shown.LineOf(row);
        const qsizetype length = FLines.LineLength(line);
        ground(FLines.Next(line), y, kWorkingNextBackground);
        ground(FLines.Failed(line), y, kWorkingFailedBackground);
        if (!selected.Empty()) ground(selected, y, pal.brush(QPalette::Highlight));
        if (firstColumn >= length) continue;
        const TColumns value = FLines.Value(line);
        // The part in view, cut where the value and the selection begin and
        // end; each piece is drawn once, in its own colour and weight.
        const qsizetype end = std::min(length, firstColumn + columns);
        qsizetype cuts[] = {firstColumn, end, value.from, value.to, selected.from, selected.to};
        std::sort(std::begin(cuts), std::end(cuts));
        for (std::size_t k = 0; k + 1 < std::size(cuts); ++k) {
            const qsizetype a = std::max(cuts[k], firstColumn);
            const qsizetype b = std::min(cuts[k + 1], end);
            if (b <= a) continue;
            const bool inValue = value.from <= a && b <= value.to;
            const bool inSelection = selected.from <= a && b <= selected.to;
            const QColor ink = inSelection ? pal.color(QPalette::HighlightedText)
                               : inValue   ? kWorkingValueColor
                                           : pal.color(QPalette::Text);
            painter.setPen(ink);
            painter.setFont(inValue ? bold : font());
            DrawRun(painter, FLines.LineText(line, a, b), ColumnX(a), FAdvance, y + FAscent);
        }
    }
    painter.setFont(font());
    if (hasFocus() && FCaret.line >= top && FCaret.line < top + rows) {
        const qreal x = SpotX(FCaret);
        painter.fillRect(QRectF(x, static_cast<qreal>(FCaret.line - top) * FLineHeight, 1, FLineHeight),
                         pal.color(QPalette::Text));
    }
}

void TWorkingView::DrawRun(QPainter& painter, const QString& text, qreal x, qreal advance, qreal baseline) const
{
    // A run drawn from its first column's place puts every later character
    // on its own column as long as each glyph advances exactly one column.
    // A face that does not keep to them (a bold face a little wider, a
    // character taken from another face) is drawn a character at a time,
    // so the columns stay where the marks and the mouse find them.
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    if (std::abs(width - static_cast<qreal>(text.size()) * advance) < 0.01) {
        painter.drawText(QPointF(x, baseline), text);
        return;
    }
    for (qsizetype c = 0; c < text.size(); ++c)
        painter.drawText(QPointF(x + static_cast<qreal>(c) * advance, baseline), QString(text.at(c)));
}

void TWorkingView::DrawNote(QPainter& painter, qsizetype row, int y, TColumns selected) const
{
    const QString text = Rows().Text(row);
    const QPalette& pal = palette();
    const qsizetype length = text.size();
    if (!selected.Empty()) {
        // The selection's ground runs a column past the end when it takes
        // the line break, as on the lines.
        const qreal a = NoteX(std::min(selected.from, length));
        const qreal b = selected.to > length ? NoteX(length) + FAdvance : NoteX(selected.to);
        painter.fillRect(QRectF(a, y, b - a, FLineHeight), pal.brush(QPalette::Highlight));
    }
    // Only the columns in view are drawn, cut where the selection begins
    // and ends; on the lines' baseline, so a note reads as part of its row.
    const qsizetype first = std::max<qsizetype>(0, static_cast<qsizetype>((-NoteLeft()) / FNoteAdvance));
    const qsizetype end = std::min(length, first + static_cast<qsizetype>(viewport()->width() / FNoteAdvance) + 2);
    painter.setFont(FNoteFont);
    qsizetype cuts[] = {first, end, selected.from, selected.to};
    std::sort(std::begin(cuts), std::end(cuts));
    for (std::size_t k = 0; k + 1 < std::size(cuts); ++k) {
        const qsizetype a = std::max(cuts[k], first);
        const qsizetype b = std::min(cuts[k + 1], end);
        if (b <= a) continue;
        const bool inSelection = selected.from <= a && b <= selected.to;
        painter.setPen(inSelection ? pal.color(QPalette::HighlightedText) : kWorkingNoteColor);
        DrawRun(painter, text.mid(a, b - a), NoteX(a), FNoteAdvance, y + FAscent);
    }
    painter.setFont(font());
}

bool TWorkingView::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    // The ring goes over the frame the area has just painted.
    if (event->type() == QEvent::Paint) PaintRing();
    return handled;
}

void TWorkingView::PaintRing()
{
    QPainter painter(this);
    // The memos' ring, so the pane looks like the expression above it.
    painter.setPen(ToQColor(FMouseIn ? kMemoHoverFrame : kMemoFrame));
    RectOutline(painter, GdiRect{0, 0, width(), height()});
}

bool TWorkingView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowNoteTip(help->pos(), help->globalPos());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TWorkingView::ShowNoteTip(QPoint pos, QPoint globalPos)
{
    const qsizetype row = TopLine() + std::max(0, pos.y()) / FLineHeight;
    const TWorkingRows rows = Rows();
    const QString note = !FExplained && row < rows.Count() ? FLines.Notes().Note(rows.LineOf(row)) : QString();
    if (note.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // The tip stays while the pointer is over the same line's row.
    QToolTip::showText(globalPos, note, viewport(), QRect(0, static_cast<int>(row - TopLine()) * FLineHeight,
                                                          viewport()->width(), FLineHeight));
}

void TWorkingView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TWorkingView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateMetrics();
}

TWorkingView::Spot TWorkingView::SpotAt(QPoint pos) const
{
    Spot spot;
    const qsizetype row = TopLine() + std::max(0, pos.y()) / FLineHeight;
    const TWorkingRows rows = Rows();
    if (rows.Count() == 0) return spot;
    spot.line = std::min(row, rows.Count() - 1);
    if (rows.IsNote(spot.line)) {
        const qreal x = std::max<qreal>(0, pos.x() - NoteLeft());
        const qsizetype column = static_cast<qsizetype>(std::floor(x / FNoteAdvance + 0.5));
        spot.column = std::min(column, rows.Length(spot.line));
        return spot;
    }
    const qreal x = pos.x() - kMargin + horizontalScrollBar()->value();
    // Nearest gap between two characters.
    const qsizetype column = static_cast<qsizetype>(std::floor(std::max<qreal>(0, x) / FAdvance + 0.5));
    spot.column = std::min(column, rows.Length(spot.line));
    return spot;
}

void TWorkingView::EnsureVisible(Spot spot)
{
    const int inView = std::max(1, viewport()->height() / FLineHeight);
    QScrollBar* vertical = verticalScrollBar();
    if (spot.line < vertical->value()) vertical->setValue(static_cast<int>(spot.line));
    else if (spot.line >= vertical->value() + inView) vertical->setValue(static_cast<int>(spot.line - inView + 1));
    QScrollBar* horizontal = horizontalScrollBar();
    const qint64 x = static_cast<qint64>(std::floor(SpotX(spot) - ColumnX(0)));
    const int visible = std::max(1, viewport()->width() - 2 * kMargin);
    if (x < horizontal->value()) horizontal->setValue(static_cast<int>(x));
    else if (x > horizontal->value() + visible) horizontal->setValue(static_cast<int>(std::min<qint64>(x - visible, INT_MAX)));
}

void TWorkingView::MoveCaret(Spot to, bool extend)
{
    FCaret = to;
    if (!extend) FAnchor = to;
    EnsureVisible(to);
    viewport()->update();
    NotifyCaret();
}

TWorkingView::Spot TWorkingView::SpotOf(qsizetype offset) const
{
    const TWorkingRows rows = Rows();
    if (rows.Count() == 0) return {};
    const qsizetype row = rows.At(offset);
    return {row, std::clamp<qsizetype>(offset - rows.Start(row), 0, rows.Length(row))};
}

void TWorkingView::SetSelection(qsizetype anchor, qsizetype caret)
{
    FAnchor = SpotOf(anchor);
    MoveCaret(SpotOf(caret), true);
}

QRect TWorkingView::CharacterRect(qsizetype offset) const
{
    const Spot spot = SpotOf(offset);
    const int left = qRound(SpotX(spot));
    const int y = static_cast<int>((spot.line - TopLine()) * FLineHeight);
    return QRect(left, y, std::max(1, qRound(SpotX({spot.line, spot.column + 1})) - left), FLineHeight);
}

void TWorkingView::NotifyCaret()
{
    const qsizetype from = std::min(AnchorOffset(), CaretOffset());
    const qsizetype to = std::max(AnchorOffset(), CaretOffset());
    AnnounceCaret(this, CaretOffset(), from, to);
}

void TWorkingView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        Copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        SelectAll();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const TWorkingRows rows = Rows();
    const qsizetype last = std::max<qsizetype>(0, rows.Count() - 1);
    const int page = std::max(1, viewport()->height() / FLineHeight);
    Spot to = FCaret;
    auto lineEnd = [&rows](qsizetype row) { return rows.Length(row); };
    switch (event->key()) {
    case Qt::Key_Up: to.line = std::max<qsizetype>(0, to.line - 1); break;
    case Qt::Key_Down: to.line = std::min(last, to.line + 1); break;
    case Qt::Key_PageUp: to.line = std::max<qsizetype>(0, to.line - page); break;
    case Qt::Key_PageDown: to.line = std::min(last, to.line + page); break;
    case Qt::Key_Left:
        if (to.column > 0) --to.column;
        else if (to.line > 0) to = {to.line - 1, lineEnd(to.line - 1)};
        break;
    case Qt::Key_Right:
        if (to.column < lineEnd(to.line)) ++to.column;
        else if (to.line < last) to = {to.line + 1, 0};
        break;
    case Qt::Key_Home: to = control ? Spot{} : Spot{to.line, 0}; break;
    case Qt::Key_End: to = control ? Spot{last, lineEnd(last)} : Spot{to.line, lineEnd(to.line)}; break;
    default:
        // Everything else (editing keys above all) means nothing here.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    to.column = std::min(to.column, lineEnd(to.line));
    MoveCaret(to, extend);
}

void TWorkingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    MoveCaret(SpotAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TWorkingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) return;
    MoveCaret(SpotAt(event->position().toPoint()), true);
}

void TWorkingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || FLines.LineCount() == 0) return;
    // A double click takes the whole row, the unit of the working.
    const Spot at = SpotAt(event->position().toPoint());
    FAnchor = {at.line, 0};
    FCaret = {at.line, Rows().Length(at.line)};
    viewport()->update();
    NotifyCaret();
}

QMenu* TWorkingView::MakeContextMenu()
{
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(tr("&Copy"), this, &TWorkingView::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(HasSelection());
    menu->addSeparator();
    QAction* all = menu->addAction(tr("Select All"), this, &TWorkingView::SelectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(FLines.LineCount() > 0);
    if (!FCommands.isEmpty()) menu->addSeparator();
    for (QAction* command : FCommands) menu->addAction(command);
    return menu;
}

void TWorkingView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = MakeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TWorkingView::enterEvent(QEnterEvent* event)
{
    FMouseIn = true;
    update();
    QAbstractScrollArea::enterEvent(event);
}

void TWorkingView::leaveEvent(QEvent* event)
{
    FMouseIn = false;
    update();
    QAbstractScrollArea::leaveEvent(event);
}

void TWorkingView::focusInEvent(QFocusEvent* event)
{
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void TWorkingView::focusOutEvent(QFocusEvent* event)
{
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

QString TWorkingView::SelectedText() const
{
    const Spot from = std::min(FAnchor, FCaret);
    const Spot to = std::max(FAnchor, FCaret);
    if (from == to) return {};
    // Each row on a line of its own: a step's note comes with its line.
    const TWorkingRows rows = Rows();
    if (from.line == to.line) return rows.Text(from.line, from.column, to.column);
    QString text = rows.Text(from.line, from.column);
    for (qsizetype row = from.line + 1; row < to.line; ++row) text += QLatin1Char('\n') + rows.Text(row);
    text += QLatin1Char('\n') + rows.Text(to.line, 0, to.column);
    return text;
}

void TWorkingView::SelectAll()
{
    const TWorkingRows rows = Rows();
    if (rows.Count() == 0) return;
    const qsizetype last = rows.Count() - 1;
    FAnchor = {};
    FCaret = {last, rows.Length(last)};
    viewport()->update();
    NotifyCaret();
}

void TWorkingView::Copy() const
{
    if (!HasSelection()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(SelectedText());
}

}  // namespace tarvex
