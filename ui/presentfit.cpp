// SPDX-License-Identifier: MIT
// The size of a presentation's text.
#include "ui/presentfit.h"

#include <QFontMetricsF>
#include <algorithm>

namespace tarvex {

namespace {

bool Fits(QFont face, int pixels, qsizetype columns, QSizeF room)
{
    face.setPixelSize(pixels);
    // The bold face of the produced values keeps to the same columns: the
    // steps pane draws it a character at a time where it does not.
    const QFontMetricsF metrics(face);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('0')) * static_cast<qreal>(columns);
    return width <= room.width() && metrics.lineSpacing() * kPresentRowsAtLeast <= room.height();
}

}  // namespace

int PresentPixelSize(QFont face, qsizetype columns, QSizeF screen)
{
    const QSizeF room(screen.width() - 2 * kPresentMargin, screen.height() - 2 * kPresentMargin);
    face.setBold(false);
    // The width grows with the size, so the largest size that fits is found
    // by halving the range.
    int low = kPresentSmallest;
    int high = kPresentLargest;
    if (!Fits(face, low, columns, room)) return low;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (Fits(face, mid, columns, room)) low = mid;
        else high = mid - 1;
    }
    return low;
}

}  // namespace tarvex
