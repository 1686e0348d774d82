// SPDX-License-Identifier: MIT
// The keypad's artwork, drawn in code: the pale-blue strip behind each row of
// keys and the 21 x 21 pictures of the picture keys.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace tarvex {

enum class KeypadGlyph {
    Dot,
    Comma,
    Pi,
    Plus,
    Minus,
    Cross,
    BackArrow,
    Del,
    CE,
    Equals,
    Clipboard,
    TwoPages,
    ChevronsUp,
    ChevronsDown,
};

inline constexpr QSize kGlyphSize{21, 21};
inline constexpr QSize kStripSize{496, 26};

// One key picture on a transparent ground.
QImage KeypadGlyphImage(KeypadGlyph glyph);
QPixmap KeypadGlyphPixmap(KeypadGlyph glyph);

// The strip picture: shaded from RGB 234, 239, 245 in its top row to
// RGB 195, 213, 239 in its bottom row, with a grey and white cap on the left.
QImage KeypadStripImage();

}  // namespace tarvex
