// SPDX-License-Identifier: MIT
// The skinned windows' background bitmap and its painting.
#include "skin/background.h"

#include "skin/paint.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace tarvex {

namespace {

constexpr TColor kBand1Start = 16111024;
constexpr TColor kBand2Start = 16511978;  // also the end of band 1
constexpr TColor kBand3Start = 16247002;  // also the end of band 2
constexpr TColor kBand3End = clWhite;
constexpr TColor kOuterRing = 12231024;
constexpr TColor kInnerRing = clWhite;

// Rows firstRow to lastRow inclusive, from start to end as FillGradient
// shades them, written straight into the bitmap's rows (which is many times
// quicker than a painter's fill a row); rows below the bitmap are left out.
void FillBand(QImage& bitmap, int firstRow, int lastRow, TColor start, TColor end)
{
    const int rows = lastRow - firstRow + 1;
    for (int k = 0; k < rows && firstRow + k < bitmap.height(); ++k) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(firstRow + k));
        std::fill(line, line + bitmap.width(), ToQColor(GradientRow(start, end, rows, k)).rgb());
    }
}

// One closed ring through the four corners; each side leaves its end point to
// the next, so every pixel of the ring is painted once.
void Ring(QPainter& canvas, int left, int top, int right, int bottom, TColor color)
{
    canvas.setPen(ToQColor(color));
    LineTo(canvas, left, top, right, top);
    LineTo(canvas, right, top, right, bottom);
    LineTo(canvas, right, bottom, left, bottom);
    LineTo(canvas, left, bottom, left, top);
}

void DrawBorder(QPainter& canvas, int w, int h, FrameRings rings)
{
    Ring(canvas, 0, 0, w - 1, h - 1, kOuterRing);
    if (rings == FrameRings::OuterAndInner) Ring(canvas, 1, 1, w - 2, h - 2, kInnerRing);
}

}  // namespace

void BuildBackground(QImage& bitmap, QSize clientSize, FrameRings rings)
{
    if (clientSize.width() <= 0 || clientSize.height() <= 0) {
        // Nothing is visible at an empty size; the object itself stays.
        bitmap = QImage();
        return;
    }
    if (bitmap.size() != clientSize || bitmap.format() != QImage::Format_RGB32)
        bitmap = QImage(clientSize, QImage::Format_RGB32);

    const int w = bitmap.width();
    const int h = bitmap.height();
    const int a = RoundHalfEven(h / 14.0);
    FillBand(bitmap, 0, a, kBand1Start, kBand2Start);
    const int b = a + RoundHalfEven(h / 10.0);
    // Row a belongs to both bands; band 2 paints it last.
    FillBand(bitmap, a, b, kBand2Start, kBand3Start);
    // Interpolated over h - b rows, the last of which lies outside the
    // bitmap, so no visible row reaches pure white.
    FillBand(bitmap, b + 1, h, kBand3Start, kBand3End);
    QPainter canvas(&bitmap);
    DrawBorder(canvas, w, h, rings);
}

void FormPaint(QWidget* window, const QImage& background)
{
    if (window == nullptr || background.isNull()) return;
    QPainter canvas(window);
    canvas.drawImage(0, 0, background);
}

}  // namespace tarvex
