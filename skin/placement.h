// Where a skinned window goes on the screen: centred over a rectangle, and
// kept where its title row can be reached.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvex {

// The top-left corner that puts a window of size at the centre of over.
QPoint CentredOver(const QRect& over, QSize size);

// The top-left corner nearest to window.topLeft() that keeps window inside
// available. A window taller than available keeps its top row on screen; one
// wider keeps its right edge there, where the close button is.
QPoint KeptOnScreen(const QRect& window, const QRect& available);

}  // namespace tarvex
