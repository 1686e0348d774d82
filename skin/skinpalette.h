// The skinned windows' own colours. The skin paints fixed pale colours, so
// the text drawn on it must not follow a desktop theme that may be dark.
#pragma once

#include <QPalette>

class QWidget;

namespace tarvex {

// Dark text on light surfaces, in every colour group.
QPalette SkinPalette();

// Gives window the skin palette, and so every control on it that does not
// set a colour of its own, and gives the same palette to each menu, popup or
// dialog that is ever opened from the window or one of its controls.
void PinSkinPalette(QWidget* window);

}  // namespace tarvex
