// Placing skinned windows on the screen.
#include "skin/placement.h"

#include <algorithm>

namespace tarvex {

QPoint CentredOver(const QRect& over, QSize size)
{
    return {over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2};
}

QPoint KeptOnScreen(const QRect& window, const QRect& available)
{
    if (!available.isValid()) return window.topLeft();
    // The left-most and top-most places that still show the right and bottom
    // edges; for a window larger than the screen these lie before the
    // screen's own edges.
    const int lastX = available.x() + available.width() - window.width();
    const int lastY = available.y() + available.height() - window.height();
    const int x = lastX < available.x() ? lastX : std::clamp(window.x(), available.x(), lastX);
    const int y = lastY < available.y() ? available.y() : std::clamp(window.y(), available.y(), lastY);
    return {x, y};
}

}  // namespace tarvex
