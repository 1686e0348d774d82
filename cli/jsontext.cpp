// SPDX-License-Identifier: MIT
// JSON string escaping.
#include "cli/jsontext.h"

#include <QByteArray>
#include <QString>

#include "bridge/enginetext.h"

namespace tarvex::cli {
namespace {

// The bidirectional controls, which reorder the text around them on screen
// and could make a string look like other JSON.
bool IsBidiControl(char16_t u)
{
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool NeedsEscape(char16_t u)
{
    // Surrogates are not in this list, so a pair stays together in one run and is converted to
    // UTF-8 whole.
    return u < 0x20 || u == u'"' || u == u'\\' || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 ||
           u == 0xFEFF || IsBidiControl(u);
}

void AppendEscape(std::string& out, char16_t u)
{
    switch (u) {
    case u'"': out += "\\\""; return;
    case u'\\': out += "\\\\"; return;
    case u'\b': out += "\\b"; return;
    case u'\f': out += "\\f"; return;
    case u'\n': out += "\\n"; return;
    case u'\r': out += "\\r"; return;
    case u'\t': out += "\\t"; return;
    default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    // Four hex digits, highest first: U+2028 gives 2, 0, 2, 8 and U+001B gives 001b.
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
}

}  // namespace

// Copies runs of plain characters whole and breaks them only at an escape: for a"b the run a is
// written, then \", then the run b. Each run is converted on its own, so a caller that passes a
// string in parts must not cut between the two halves of a surrogate pair.
void AppendJsonEscaped(std::string& out, QStringView text)
{
    qsizetype run = 0;  // start of the characters not yet written
    auto flush = [&](qsizetype end) {
        // The run is empty between two neighbouring escapes and when an escape opens or ends the
        // text.
        if (end == run) return;
        const QByteArray utf8 = text.sliced(run, end - run).toUtf8();
        out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (!NeedsEscape(u)) continue;
        flush(i);
        AppendEscape(out, u);
        run = i + 1;
    }
    // The characters after the last escape, or the whole text when nothing needed one.
    flush(text.size());
}

void AppendJsonString(std::string& out, std::string_view engineText)
{
    // The quotes are added here because AppendJsonEscaped writes only the inside; empty text gives
    // "".
    out += '"';
    AppendJsonEscaped(out, FromEngineText(engineText));
    out += '"';
}

void AppendJsonString(std::string& out, QStringView text)
{
    out += '"';
    AppendJsonEscaped(out, text);
    out += '"';
}

}  // namespace tarvex::cli
