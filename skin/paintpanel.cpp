// SPDX-License-Identifier: MIT
// TExPaintPanel: the panel's own painting, then the owner's.
#include "skin/paintpanel.h"

#include <QPainter>

namespace tarvex {

// The palette is read once, so a later palette change leaves FColor alone.
TExPaintPanel::TExPaintPanel(QWidget* parent) : QFrame(parent), FColor(palette().color(QPalette::Window))
{
    setFrameStyle(QFrame::NoFrame);
}

void TExPaintPanel::setColor(TColor color) { setColor(ToQColor(color)); }

void TExPaintPanel::setColor(const QColor& color)
{
    FColor = color;
    update();
}

void TExPaintPanel::paintEvent(QPaintEvent* event)
{
    QPainter canvas(this);
    canvas.fillRect(rect(), FColor);
    // Ended before the base class paints, since a widget takes only one active painter at a time.
    canvas.end();
    QFrame::paintEvent(event);
    if (!OnPaint) return;
    canvas.begin(this);
    FCanvas = &canvas;
    OnPaint(this);
    // Cleared before the local painter goes, or Canvas() would dangle.
    FCanvas = nullptr;
}

}  // namespace tarvex
