// SPDX-License-Identifier: MIT
// The presentation window.
#include "ui/presentwindow.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/accessibility/marks.h"
#include "ui/presentfit.h"
#include "ui/workingstyle.h"

namespace tarvex {

namespace {

// Light ground and dark text, which a projector in a lit room still shows
// apart; the produced values in the window's own blue, the words grey.
const QColor kGround(255, 255, 255);
const QColor kText(17, 17, 17);
// A little room between one step and the next.
constexpr qreal kGapLines = 0.35;
// A note is cut to this many characters: a note on a function of
// thousands of arguments would not fit a screen anyway.
constexpr qsizetype kLongestNote = 2000;

QString Cut(const QString& text)
{
    return text.size() > kLongestNote ? text.left(kLongestNote) + QChar(0x2026) : text;
}

}  // namespace

TPresentWindow::TPresentWindow(TPresentSteps steps, const QFont& face, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), FSteps(std::move(steps)), FFont(face)
{
    setObjectName(QStringLiteral("FmPresent"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tarvex Presentation"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // A window of its own to a screen reader, as the calculator is.
    SetAccessibleContainer(this, QAccessible::Window);
    setAccessibleDescription(tr("Right, Down, Space or a click show the next line; Left or Up hide the last; "
                                "Home shows the expression alone, End the whole working; Escape or F5 closes."));
    Fit();
    Announce();
}

void TPresentWindow::ShowOn(QScreen* screen)
{
    if (screen != nullptr) {
        setScreen(screen);
        // Where nothing manages windows (an X server on its own), the
        // full-screen state is only a hint, so the window covers the screen
        // itself; on Wayland only the compositor places a window.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) resize(screen->size());
        else setGeometry(screen->geometry());
    }
    showFullScreen();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void TPresentWindow::Fit()
{
    FFont.setBold(false);
    FFont.setPixelSize(PresentPixelSize(FFont, FSteps.LongestLine(), size()));
    FBold = FFont;
    FBold.setBold(true);
    FNoteFont = FFont;
    FNoteFont.setPixelSize(std::max(1, qRound(FFont.pixelSize() * kWorkingNoteScale)));
    FAdvance = std::max<qreal>(1, QFontMetricsF(FFont).horizontalAdvance(QLatin1Char('0')));
}

void TPresentWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Fit();
}

int TPresentWindow::NoteHeight(qsizetype line) const
{
    const QString note = FSteps.IsReason(line) ? FSteps.Text(line) : FSteps.Note(line);
    if (note.isEmpty()) return 0;
    const QRect room(0, 0, std::max(1, NoteRect({line, 0, 0, 0}).width()), 1 << 20);
    return QFontMetrics(FSteps.IsReason(line) ? FFont : FNoteFont)
        .boundingRect(room, Qt::TextWordWrap, Cut(note))
        .height();
}

QRect TPresentWindow::NoteRect(const Block& block) const
{
    const qsizetype columns = kWorkingNoteIndentColumns + (FSteps.Checked() ? TPresentSteps::kMarkColumns : 0);
    const int indent = FSteps.IsReason(block.line) ? 0 : qRound(static_cast<qreal>(columns) * FAdvance);
    return QRect(kPresentMargin + indent, block.top + block.lineHeight, width() - 2 * kPresentMargin - indent,
                 block.noteHeight);
}

QList<TPresentWindow::Block> TPresentWindow::Layout() const
{
    const int lineSpacing = QFontMetrics(FFont).lineSpacing();
    const int gap = qRound(lineSpacing * kGapLines);
    const int bottom = height() - kPresentMargin;
    // From the newest line up, until the screen is full: a working of
    // millions of lines costs no more than the screen holds.
    QList<Block> blocks;
    int used = 0;
    for (qsizetype line = FShown - 1; line >= 0; --line) {
        // The reason of a failed calculation is a line of words, wrapped.
        const bool reason = FSteps.IsReason(line);
        Block block{line, 0, reason ? 0 : lineSpacing, NoteHeight(line)};
        const int height = block.lineHeight + block.noteHeight + gap;
        if (!blocks.isEmpty() && used + height > bottom - kPresentMargin) break;
        used += height;
        blocks.prepend(block);
    }
    // Everything on show fits: from the top, as it began. Otherwise the
    // newest line stands at the bottom.
    const bool all = !blocks.isEmpty() && blocks.front().line == 0;
    int top = all ? kPresentMargin : bottom - used;
    for (Block& block : blocks) {
        block.top = top;
        top += block.lineHeight + block.noteHeight + gap;
    }
    return blocks;
}

QRect TPresentWindow::LineRect(qsizetype line) const
{
    for (const Block& block : Layout())
        if (block.line == line)
            return QRect(kPresentMargin, block.top, width() - 2 * kPresentMargin, block.lineHeight + block.noteHeight);
    return {};
}

void TPresentWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kGround);
    for (const Block& block : Layout()) {
        if (block.lineHeight > 0) DrawLine(painter, block);
        if (block.noteHeight == 0) continue;
        const bool reason = FSteps.IsReason(block.line);
        painter.setFont(reason ? FFont : FNoteFont);
        painter.setPen(reason ? kText : FSteps.Checked() ? MarkColour(FSteps.Mark(block.line)) : kWorkingNoteColor);
        painter.drawText(NoteRect(block), Qt::TextWordWrap,
                         Cut(reason ? FSteps.Text(block.line) : FSteps.Note(block.line)));
    }
    // Where the presentation stands, small in a corner.
    painter.setFont(FNoteFont);
    painter.setPen(kWorkingNoteColor);
    const QString place = QStringLiteral("%1 / %2").arg(FShown).arg(FSteps.Count());
    painter.drawText(rect().adjusted(0, 0, -kPresentMargin / 2, -kPresentMargin / 4 + 2),
                     Qt::AlignRight | Qt::AlignBottom, place);
}

void TPresentWindow::DrawCheckedLine(QPainter& painter, const Block& block) const
{
    const qreal baseline = block.top + QFontMetrics(FFont).ascent();
    auto x = [&](qsizetype column) { return kPresentMargin + static_cast<qreal>(column) * FAdvance; };
    const TLineMark mark = FSteps.Mark(block.line);
    painter.setFont(FBold);
    painter.setPen(MarkColour(mark));
    painter.drawText(QPointF(x(0), baseline), MarkSign(mark));
    // Each character on its own column, as the calculator's lines are;
    // only the columns the screen holds.
    painter.setFont(FFont);
    painter.setPen(kText);
    const QString text = FSteps.Text(block.line);
    const qsizetype end = std::min(text.size(), static_cast<qsizetype>((width() - kPresentMargin) / FAdvance) + 1);
    for (qsizetype c = 0; c < end; ++c)
        painter.drawText(QPointF(x(TPresentSteps::kMarkColumns + c), baseline), QString(text.at(c)));
}

void TPresentWindow::DrawLine(QPainter& painter, const Block& block) const
{
    if (FSteps.Checked()) {
        DrawCheckedLine(painter, block);
        return;
    }
    const TWorkingLines& working = FSteps.Working();
    const qsizetype line = block.line;
    // Only the columns the screen holds are drawn: a longer line runs off
    // its edge.
    const qsizetype end = std::min(working.LineLength(line),
                                   static_cast<qsizetype>((width() - kPresentMargin) / FAdvance) + 1);
    auto x = [&](qsizetype column) { return kPresentMargin + static_cast<qreal>(column) * FAdvance; };
    const TColumns failed = working.Failed(line);
    if (!failed.Empty())
        painter.fillRect(QRectF(x(failed.from), block.top, x(std::min(failed.to, end)) - x(failed.from),
                                block.lineHeight),
                         kWorkingFailedBackground);
    const TColumns value = working.Value(line);
    const qreal baseline = block.top + QFontMetrics(FFont).ascent();
    // Each character on its own column, so the bold value, a little wider
    // in some faces, stays where it belongs.
    qsizetype cuts[] = {0, end, std::clamp<qsizetype>(value.from, 0, end), std::clamp<qsizetype>(value.to, 0, end)};
    std::sort(std::begin(cuts), std::end(cuts));
    for (std::size_t k = 0; k + 1 < std::size(cuts); ++k) {
        const qsizetype a = cuts[k];
        const qsizetype b = cuts[k + 1];
        if (b <= a) continue;
        const bool inValue = value.from <= a && b <= value.to;
        painter.setFont(inValue ? FBold : FFont);
        painter.setPen(inValue ? kWorkingValueColor : kText);
        const QString text = working.LineText(line, a, b);
        for (qsizetype c = 0; c < text.size(); ++c)
            painter.drawText(QPointF(x(a + c), baseline), QString(text.at(c)));
    }
}

void TPresentWindow::Move(TPresentMove move)
{
    if (move == TPresentMove::Close) {
        close();
        return;
    }
    const qsizetype shown = Revealed(FShown, FSteps.Count(), move);
    if (shown == FShown) return;
    FShown = shown;
    update();
    Announce();
}

void TPresentWindow::Announce()
{
    // The window's name is what it now shows, so a screen reader that
    // speaks a name change says the newest line and its words.
    setAccessibleName(FSteps.Spoken(FShown - 1));
}

void TPresentWindow::keyPressEvent(QKeyEvent* event)
{
    const TPresentMove move = PresentMoveOf(event->key());
    if (move == TPresentMove::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    Move(move);
}

void TPresentWindow::mousePressEvent(QMouseEvent* event)
{
    // As in presentation programs: a click goes on, the other button back.
    if (event->button() == Qt::LeftButton) Move(TPresentMove::Next);
    else if (event->button() == Qt::RightButton) Move(TPresentMove::Back);
}

}  // namespace tarvex
