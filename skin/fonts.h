// SPDX-License-Identifier: MIT
// The skin's fonts: the free Tahoma replacement where it is installed, and
// look-alikes for the other faces the windows name.
#pragma once

#include <QFont>
#include <QString>

namespace tarvex {

// Registers the fonts with the application once; call after the application
// object exists and before the first window is made.
void RegisterFonts();

// family at a character height of pixelSize pixels.
QFont SkinFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace tarvex
