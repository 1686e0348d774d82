// SPDX-License-Identifier: MIT
// JSON string literals written a part at a time, so that a string of any
// length goes out without being held whole.
#pragma once

#include <QStringView>
#include <string>
#include <string_view>

namespace tarvex::cli {

// Appends `text` in UTF-8 as the inside of a JSON string literal (without the
// quotes). Besides what JSON requires, DEL, the C1 controls and the line and
// paragraph separators are written as \u escapes, so that the output is safe
// on a terminal and inside JavaScript; so are U+FEFF, which a reader may take
// for a byte order mark and drop where it opens a string, and the
// bidirectional controls, which change the order in which text is shown.
void AppendJsonEscaped(std::string& out, QStringView text);

// The same for engine text (Latin-1), without a Unicode copy of it.
void AppendJsonEscaped(std::string& out, std::string_view engineText);

// The same for UTF-8 text, such as QString::toUtf8 makes, without a UTF-16
// copy of it: the escapes are those of the Unicode text it encodes. A byte
// that begins no complete character goes out as it is.
void AppendJsonEscapedUtf8(std::string& out, std::string_view utf8);

// A whole JSON string literal for engine text (Latin-1).
void AppendJsonString(std::string& out, std::string_view engineText);
// A whole JSON string literal for Unicode text.
void AppendJsonString(std::string& out, QStringView text);

}  // namespace tarvex::cli
