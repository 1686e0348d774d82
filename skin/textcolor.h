// The text colour of a control, set through its palette so that the control
// and everything it paints itself follow it.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tarvex {

// Sets role of w's own palette to color; WindowText colours a label's
// caption, Text an edit control's text.
void SetTextColor(QWidget* w, const QColor& color, QPalette::ColorRole role = QPalette::WindowText);

}  // namespace tarvex
