// SPDX-License-Identifier: MIT
// The keypad's artwork. Drawn in code rather than kept as image files so that
// every picture stays crisp at its one size and can be changed in one place.
#include "ui/keypadart.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "skin/fonts.h"

namespace tarvex {

namespace {

// The operator keys are black like the captions around them; the command
// keys are blue so that the commands stand apart from what they edit.
const QColor kInk(0, 0, 0);
const QColor kBlue(28, 86, 200);
const QColor kBlueDark(16, 58, 150);

QImage BlankGlyph()
{
    QImage image(kGlyphSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPen SquarePen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Three chevrons stacked on the vertical centre line; up points the tips up.
void DrawChevrons(QPainter& p, bool up)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 3; ++i) {
        const qreal tip = up ? 4.5 + 4 * i : 16.5 - 4 * i;
        const qreal foot = up ? tip + 3.5 : tip - 3.5;
        const QPointF points[] = {{5.5, foot}, {10.5, tip}, {15.5, foot}};
        p.drawPolyline(points, 3);
    }
}

// A sheet of paper with a folded corner and a few lines of text.
void DrawPage(QPainter& p, const QRectF& r, int lines)
{
    const qreal fold = 3;
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.setPen(QPen(QColor(96, 112, 140), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setPen(QPen(kBlue, 1));
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + 4 + 2 * i;
        if (y > r.bottom() - 2) break;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

void DrawText(QPainter& p, const QString& text)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Narrowed by the painter rather than by a condensed face, which would
    // be one more font to look up and load while the window starts.
    constexpr qreal kNarrow = 0.875;
    p.setFont(SkinFont(QStringLiteral("Tahoma"), 10, true));
    p.setPen(kBlue);
    p.scale(kNarrow, 1.0);
    const QRectF box(0, 0, kGlyphSize.width() / kNarrow, kGlyphSize.height());
    p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

QImage KeypadGlyphImage(KeypadGlyph glyph)
{
    QImage image = BlankGlyph();
    QPainter p(&image);
    // Pixel centres lie on half coordinates: 10.5 is the middle of a 21-pixel glyph.
    switch (glyph) {
    case KeypadGlyph::Dot:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(10.5, 12.5), 2.0, 2.0);
        break;
    case KeypadGlyph::Comma: {
        // The dot of the full stop with a tail curling down to the left.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(10.5, 12.5), 2.0, 2.0);
        QPainterPath tail;
        tail.moveTo(12.5, 12.5);
        tail.cubicTo(12.5, 15.0, 11.0, 16.5, 8.5, 17.0);
        tail.lineTo(8.5, 16.0);
        tail.cubicTo(10.0, 15.5, 10.5, 14.5, 10.5, 13.0);
        tail.closeSubpath();
        p.drawPath(tail);
        break;
    }
    case KeypadGlyph::Pi: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(4.5, 7.0), QPointF(16.5, 6.5));
        QPainterPath leftLeg;
        leftLeg.moveTo(8.5, 7.0);
        leftLeg.cubicTo(8.5, 11.0, 7.5, 14.0, 5.5, 15.5);
        p.drawPath(leftLeg);
        QPainterPath rightLeg;
        rightLeg.moveTo(13.0, 7.0);
        rightLeg.lineTo(13.0, 13.5);
        rightLeg.cubicTo(13.0, 15.5, 14.5, 16.0, 16.0, 15.0);
        p.drawPath(rightLeg);
        break;
    }
    case KeypadGlyph::Plus:
        p.fillRect(QRect(6, 10, 9, 2), kInk);
        p.fillRect(QRect(10, 6, 2, 9), kInk);
        break;
    case KeypadGlyph::Minus:
        p.fillRect(QRect(6, 10, 9, 2), kInk);
        break;
    case KeypadGlyph::Cross:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(SquarePen(kInk, 1.6));
        p.drawLine(QPointF(7.0, 7.0), QPointF(14.0, 14.0));
        p.drawLine(QPointF(14.0, 7.0), QPointF(7.0, 14.0));
        break;
    case KeypadGlyph::BackArrow: {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        const QPolygonF arrow{{3.0, 10.5},  {9.0, 4.5},   {9.0, 8.5},  {17.5, 8.5},
                              {17.5, 12.5}, {9.0, 12.5},  {9.0, 16.5}};
        p.drawPolygon(arrow);
        p.setPen(QPen(kBlueDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(arrow);
        break;
    }
    case KeypadGlyph::Del:
        DrawText(p, QStringLiteral("Del"));
        break;
    case KeypadGlyph::CE:
        DrawText(p, QStringLiteral("CE"));
        break;
    case KeypadGlyph::Equals:
        p.fillRect(QRect(5, 7, 11, 2), kBlue);
        p.fillRect(QRect(5, 12, 11, 2), kBlue);
        break;
    case KeypadGlyph::Clipboard: {
        p.setRenderHint(QPainter::Antialiasing);
        // The board, the page clipped to it, then the clip on top.
        p.setPen(QPen(QColor(120, 82, 30), 1));
        p.setBrush(QColor(206, 160, 92));
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 15), 1.5, 1.5);
        DrawPage(p, QRectF(5.5, 6.5, 9, 10), 4);
        p.setPen(QPen(QColor(80, 80, 88), 1));
        p.setBrush(QColor(176, 180, 190));
        p.drawRoundedRect(QRectF(7.5, 1.5, 5, 3), 1, 1);
        break;
    }
    case KeypadGlyph::TwoPages:
        p.setRenderHint(QPainter::Antialiasing);
        DrawPage(p, QRectF(2.5, 1.5, 10, 12), 4);
        DrawPage(p, QRectF(7.5, 6.5, 10, 12), 4);
        break;
    case KeypadGlyph::ChevronsUp:
        DrawChevrons(p, true);
        break;
    case KeypadGlyph::ChevronsDown:
        DrawChevrons(p, false);
        break;
    }
    p.end();
    return image;
}

QPixmap KeypadGlyphPixmap(KeypadGlyph glyph)
{
    return QPixmap::fromImage(KeypadGlyphImage(glyph));
}

QImage KeypadStripImage()
{
    QImage image(kStripSize, QImage::Format_RGB32);
    const int w = image.width();
    const int last = image.height() - 1;
    const QColor top(234, 239, 245);
    const QColor bottom(195, 213, 239);
    auto mix = [last](int a, int b, int y) { return a + qRound((b - a) * double(y) / last); };
    for (int y = 0; y <= last; ++y) {
        const QRgb body =
            qRgb(mix(top.red(), bottom.red(), y), mix(top.green(), bottom.green(), y), mix(top.blue(), bottom.blue(), y));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = body;
        // The cap: a grey edge with a white highlight beside it.
        row[0] = qRgb(150, 160, 176);
        row[1] = qRgb(255, 255, 255);
        row[2] = qRgb(214, 222, 234);
    }
    return image;
}

}  // namespace tarvex
