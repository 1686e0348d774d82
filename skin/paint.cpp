// SPDX-License-Identifier: MIT
// The platform drawing rules shared by every skinned painter.
#include "skin/paint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarvex {

namespace {

// A shift of 0, 8 or 16 picks red, green or blue: 16111024 gives 176, 213 and 245.
int Channel(TColor color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

QColor PenColor(const QPainter& painter) { return painter.pen().color(); }

}  // namespace

QColor ToQColor(TColor color) { return QColor(Channel(color, 0), Channel(color, 8), Channel(color, 16)); }

// Alpha is dropped, so a translucent colour comes back from ToQColor opaque.
TColor FromQColor(const QColor& color)
{
    return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
           (static_cast<TColor>(color.blue()) << 16);
}

int RoundHalfEven(double value)
{
    // The default rounding mode, which the window's thread never changes,
    // takes an exact half to the even neighbour.
    return static_cast<int>(std::nearbyint(value));
}

void HLine(QPainter& painter, int x1, int x2, int y)
{
    // Drawn leftwards, the start is painted and the end is not, as rightwards.
    const int left = x1 <= x2 ? x1 : x2 + 1;
    // From 5 to 2, left is 3 and right is 6, which paints 3, 4 and 5. Equal ends give an empty
    // span and paint nothing.
    const int right = x1 <= x2 ? x2 : x1 + 1;
    if (right > left) painter.fillRect(QRect(left, y, right - left, 1), PenColor(painter));
}

void LineTo(QPainter& painter, int x1, int y1, int x2, int y2)
{
    if (y1 == y2) {
        HLine(painter, x1, x2, y1);
        return;
    }
    const QColor color = PenColor(painter);
    if (x1 == x2) {
        // Equal ends have already gone to HLine, so the height here is at least 1.
        const int top = y1 <= y2 ? y1 : y2 + 1;
        const int bottom = y1 <= y2 ? y2 : y1 + 1;
        painter.fillRect(QRect(x1, top, 1, bottom - top), color);
        return;
    }
    // Steps along the longer axis; the end point is where the walk stops,
    // unpainted.
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // err weighs the two axes against each other. From (0, 0) to (3, 1) it starts at 2, and the
    // walk paints (0, 0), (1, 0) and (2, 1), then stops at (3, 1).
    int err = dx - dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        painter.fillRect(QRect(x, y, 1, 1), color);
        // Taken before either step, so both tests judge the same error and one pass can move
        // diagonally.
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

void RectOutline(QPainter& painter, GdiRect r)
{
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    const QColor color = PenColor(painter);
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    // The columns run the full height and cover the corners again, so a translucent pen would show
    // darker there.
    painter.fillRect(QRect(r.Left, r.Top, w, 1), color);
    painter.fillRect(QRect(r.Left, r.Bottom - 1, w, 1), color);
    painter.fillRect(QRect(r.Left, r.Top, 1, h), color);
    painter.fillRect(QRect(r.Right - 1, r.Top, 1, h), color);
}

void FilledRect(QPainter& painter, GdiRect r, const QColor& outline, const QColor& fill)
{
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    // The inside goes first because it covers all of r; the outline then replaces its edge pixels.
    if (fill.isValid()) painter.fillRect(r.toQRect(), fill);
    painter.save();
    painter.setPen(outline);
    RectOutline(painter, r);
    painter.restore();
}

void Ellipse(QPainter& painter, GdiRect r, const QColor& outline, const QColor& fill)
{
    if (r.Right - r.Left < 2 || r.Bottom - r.Top < 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is a cosmetic pen, one pixel wide under any painter scaling.
    painter.setPen(QPen(outline, 0));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    // An aliased outline of a w x h rectangle covers w + 1 x h + 1 pixels.
    painter.drawEllipse(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1));
    painter.restore();
}

TColor GradientRow(TColor top, TColor bottom, int rowCount, int k)
{
    TColor result = 0;
    for (int shift : {0, 8, 16}) {
        const int start = Channel(top, shift);
        // Dividing by rowCount, which must not be 0, leaves the last row one step short of bottom:
        // 0 to 10 over 4 rows has step 2.5 and gives 0, 2, 5, 8.
        const double step = static_cast<double>(Channel(bottom, shift) - start) / rowCount;
        const int value = std::clamp(start + RoundHalfEven(k * step), 0, 255);
        result |= static_cast<TColor>(value) << shift;
    }
    return result;
}

TColor FillGradient(QPainter& painter, GdiRect r, TColor top, TColor bottom)
{
    if (r.Bottom < r.Top) return top;
    // Bottom is included here, unlike elsewhere with GdiRect, so equal Top and Bottom still make
    // one row.
    const int rows = r.Bottom - r.Top + 1;
    TColor color = top;
    for (int k = 0; k < rows; ++k) {
        color = GradientRow(top, bottom, rows, k);
        if (r.Right > r.Left) painter.fillRect(QRect(r.Left, r.Top + k, r.Right - r.Left, 1), ToQColor(color));
    }
    // The caller's pen is replaced even when r has no width, but stays as it was on the early
    // return above.
    painter.setPen(ToQColor(color));
    return color;
}

}  // namespace tarvex
