// SPDX-License-Identifier: MIT
// Why the result is "Error".
#include "ui/reasonlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QToolTip>

namespace tarvex {

namespace {

// Clear of the result's last letter, as a word space would be.
constexpr int kGap = 8;
// Shorter than this, a few letters and "…" would say nothing.
constexpr int kNarrowest = 24;

}  // namespace

TReasonLabel::TReasonLabel(QLabel* result, int right, QWidget* parent)
    : QLabel(parent), FResult(result), FRight(right)
{
    setTextFormat(Qt::PlainText);
    setAccessibleDescription(QStringLiteral("Why the result is Error"));
    FResult->installEventFilter(this);
    hide();
}

void TReasonLabel::SetReason(const QString& reason)
{
    // A tooltip on show says the reason that goes with it.
    if (reason != FReason && QToolTip::isVisible() && QToolTip::text() == FReason) QToolTip::hideText();
    FReason = reason;
    setToolTip(reason);
    setAccessibleName(reason.isEmpty() ? QStringLiteral("Reason") : reason);
    Relayout();
}

bool TReasonLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FResult) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show || type == QEvent::Hide)
            Relayout();
    }
    return QLabel::eventFilter(watched, event);
}

void TReasonLabel::Relayout()
{
    const QRect shown = FResult->geometry();
    const int left = shown.x() + shown.width() + kGap;
    const int room = FRight - left;
    if (FReason.isEmpty() || room < kNarrowest || FResult->isHidden()) {
        hide();
        return;
    }
    const QFontMetrics metrics(font());
    const QFontMetrics resultMetrics(FResult->font());
    // On the result's baseline: a smaller font reads as a note to it.
    const int top = shown.y() + FResult->contentsRect().y() + resultMetrics.ascent() - metrics.ascent();
    setText(metrics.elidedText(FReason, Qt::ElideRight, room));
    setGeometry(left, top, room, metrics.height());
    show();
}

}  // namespace tarvex
