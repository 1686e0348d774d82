// SPDX-License-Identifier: MIT
// How a working looks wherever it is shown (the steps pane, the
// presentation, the printed and saved pages): the value each step produced
// in the result's own blue, the part the next step reduces on a pale ground,
// the part that failed on a red-tinted ground of the same lightness, and the
// words on each step grey and a little smaller than the lines, indented so
// that each stands under its line as an aside.
#pragma once

#include <QColor>

namespace tarvex {

inline const QColor kWorkingValueColor{0, 0, 255};
inline const QColor kWorkingNextBackground{255, 240, 176};
inline const QColor kWorkingFailedBackground{255, 208, 208};
// Grey, as the reason beside an "Error".
inline const QColor kWorkingNoteColor{89, 89, 89};
inline constexpr qreal kWorkingNoteScale = 0.85;
inline constexpr int kWorkingNoteIndentColumns = 2;

}  // namespace tarvex
