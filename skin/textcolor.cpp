// The text colour of a control.
#include "skin/textcolor.h"

#include <QWidget>

namespace tarvex {

void SetTextColor(QWidget* w, const QColor& color, QPalette::ColorRole role)
{
    if (w == nullptr) return;
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

}  // namespace tarvex
