// SPDX-License-Identifier: MIT
// The platform drawing rules every skinned painter relies on, kept in one
// place so that lines, outlines and gradients come out pixel for pixel alike.
#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>

class QPainter;

namespace tarvex {

// A colour as the skin's tables give it: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// A rectangle by its four edges. Right and Bottom lie one past the last
// covered pixel, so (0, 0, W, H) is a whole W x H surface; QRect's inclusive
// right() and bottom() would put every edge one pixel off.
struct GdiRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    QRect toQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    GdiRect inflated(int d) const { return {Left - d, Top - d, Right + d, Bottom + d}; }
    friend bool operator==(const GdiRect&, const GdiRect&) = default;
};

// Nearest integer, an exact half going to the even neighbour.
int RoundHalfEven(double value);

// A one-pixel line from (x1, y) to (x2, y) that, like a line drawn to an end
// point, leaves the end point itself unpainted: x1 .. x2 - 1, or x2 + 1 .. x1
// when drawn leftwards.
void HLine(QPainter& painter, int x1, int x2, int y);

// A one-pixel line from (x1, y1) to (x2, y2), the end point not painted, in
// the painter's pen colour. Chained calls therefore meet without painting a
// shared corner twice.
void LineTo(QPainter& painter, int x1, int y1, int x2, int y2);

// The one-pixel outline of r in the pen colour: columns Left .. Right - 1 and
// rows Top .. Bottom - 1. The inside is left alone.
void RectOutline(QPainter& painter, GdiRect r);

// Outline and, when fill is valid, inside of r (Left .. Right - 1,
// Top .. Bottom - 1) in one call, as a framed box is drawn.
void FilledRect(QPainter& painter, GdiRect r, const QColor& outline, const QColor& fill);

// An ellipse inscribed in Left .. Right - 1, Top .. Bottom - 1: a one-pixel
// rim in outline and, when fill is valid, the inside in fill.
void Ellipse(QPainter& painter, GdiRect r, const QColor& outline, const QColor& fill);

// The colour of row k of a vertical gradient of rowCount rows from top to
// bottom: per channel top + k * (bottom - top) / rowCount, halves to even,
// capped at 255.
TColor GradientRow(TColor top, TColor bottom, int rowCount, int k);

// Vertical gradient over rows r.Top .. r.Bottom, both included (the row
// r.Bottom too), each row painted from r.Left to r.Right - 1. Rows outside the
// surface are clipped. Returns the colour of the last row, the colour a pen
// would keep afterwards, or top when r has no rows.
TColor FillGradient(QPainter& painter, GdiRect r, TColor top, TColor bottom);

}  // namespace tarvex
