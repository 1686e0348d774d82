// SPDX-License-Identifier: MIT
// The size of a presentation's text: as large as lets the longest line fit
// across the screen, and no larger than reads well from a seat.
#pragma once

#include <QFont>
#include <QSizeF>

namespace tarvex {

// Room left free at each edge of the screen, in device-independent pixels.
inline constexpr int kPresentMargin = 48;
// The smallest size a presentation uses: a longer line than fits at it runs
// off the screen's edge rather than shrinking to nothing.
inline constexpr int kPresentSmallest = 8;
// The largest: a short expression would otherwise fill the screen with a
// few characters, and a working of a few lines needs room below them.
inline constexpr int kPresentLargest = 96;
// At least this many lines fit on the screen one below the other.
inline constexpr int kPresentRowsAtLeast = 10;

// The pixel size of face (a fixed-pitch face) for a presentation whose
// longest line has columns characters, on a screen of size
// device-independent pixels: the largest size, from kPresentSmallest to
// kPresentLargest, at which the line measures no wider than the screen
// less its margins and kPresentRowsAtLeast lines fit its height. Measured
// with the face's own metrics at each size, since hinting does not keep a
// face's width in proportion to its size.
int PresentPixelSize(QFont face, qsizetype columns, QSizeF screen);

}  // namespace tarvex
