// SPDX-License-Identifier: MIT
// Pixel helpers shared by the skin tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tarvex::test {

// The colour of one pixel as "r,g,b", or "none" where nothing was painted,
// so that a failed comparison prints something readable.
inline QString Px(const QImage& image, int x, int y)
{
    if (!image.valid(x, y)) return QStringLiteral("outside");
    const QRgb p = image.pixel(x, y);
    if (image.hasAlphaChannel() && qAlpha(p) == 0) return QStringLiteral("none");
    return QStringLiteral("%1,%2,%3").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

inline QString Rgb(int r, int g, int b) { return QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b); }

inline const QString kWhite = Rgb(255, 255, 255);

}  // namespace tarvex::test
