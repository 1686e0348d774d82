// SPDX-License-Identifier: MIT
// The skinned windows' background: three vertical gradient bands and a frame,
// built into a bitmap of the client size and drawn behind the controls.
#pragma once

#include <QImage>
#include <QSize>

class QWidget;

namespace tarvex {

enum class FrameRings { Outer, OuterAndInner };

// Redraws bitmap at clientSize, in place: the same QImage object is reused
// for the window's whole life, because the skin hooks keep a pointer to it.
// An empty size leaves a null image.
void BuildBackground(QImage& bitmap, QSize clientSize, FrameRings rings);

// For a window's paintEvent: the background at (0, 0).
void FormPaint(QWidget* window, const QImage& background);

}  // namespace tarvex
