// SPDX-License-Identifier: MIT
// Engine text as tarvex-cli shows it: UTF-8, with control characters made
// visible on a terminal and the value a step produced highlighted.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvex::cli {

// A half-open range of character offsets in one line of the working.
struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
};

// Highlight: bold blue, then back to normal.
inline constexpr std::string_view kHighlightOn = "\x1b[1;34m";
inline constexpr std::string_view kHighlightOff = "\x1b[0m";

// Appends `part` of a line of engine text (Latin-1), which starts at offset
// `offset` of its line, to `out` in UTF-8. With `showControls` each C0
// control character and DEL appears in caret notation (ESC as "^[", NUL as
// "^@", DEL as "^?") and each C1 control as "\x9b", instead of acting on the
// terminal. The characters of `highlight` (offsets into the whole line) are
// wrapped in kHighlightOn and kHighlightOff; a line given in several parts
// is highlighted as if it were given whole.
void AppendShown(std::string& out, std::string_view part, std::size_t offset, bool showControls,
                 std::optional<Span> highlight = std::nullopt);

// Unicode text (a reason, which can quote the user's text, or a line as the
// user wrote it) in UTF-8; with `showControls` its control characters are
// shown as AppendShown shows them rather than obeyed.
std::string ShownUnicode(const QString& text, bool showControls);

}  // namespace tarvex::cli
