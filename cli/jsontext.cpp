// SPDX-License-Identifier: MIT
// JSON string escaping.
#include "cli/jsontext.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>

#include "bridge/enginetext.h"

namespace tarvex::cli {
namespace {

// The bidirectional controls, which reorder the text around them on screen
// and could make a string look like other JSON.
constexpr bool IsBidiControl(char16_t u)
{
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

constexpr bool NeedsEscapeSlow(char16_t u)
{
    return u < 0x20 || u == u'"' || u == u'\\' || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 ||
           u == 0xFEFF || IsBidiControl(u);
}

// Whether a character below 0x100 is escaped, looked up.
constexpr auto kLatinOneEscapes = [] {
    std::array<bool, 256> table{};
    for (char16_t u = 0; u < 256; ++u) table[u] = NeedsEscapeSlow(u);
    return table;
}();

inline bool NeedsEscape(char16_t u) { return u < 256 ? kLatinOneEscapes[u] : NeedsEscapeSlow(u); }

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
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
}

}  // namespace

void AppendJsonEscaped(std::string& out, QStringView text)
{
    qsizetype run = 0;  // start of the characters not yet written
    auto flush = [&](qsizetype end) {
        if (end == run) return;
        // ASCII is the same in UTF-8.
        const QStringView part = text.sliced(run, end - run);
        if (std::all_of(part.begin(), part.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(part.size()));
            std::transform(part.begin(), part.end(), out.begin() + static_cast<std::ptrdiff_t>(at),
                           [](QChar c) { return static_cast<char>(c.unicode()); });
            return;
        }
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
    flush(text.size());
}

void AppendJsonEscaped(std::string& out, std::string_view engineText)
{
    // Each Latin-1 character is one UTF-16 unit of the same value; those
    // from 0xA0 up are two bytes of UTF-8, and those below are ASCII or
    // escaped.
    out.reserve(out.size() + engineText.size());
    std::size_t run = 0;  // start of the ASCII not yet written
    for (std::size_t i = 0; i < engineText.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(engineText[i]);
        if (c < 0x80 && !NeedsEscape(c)) continue;
        out.append(engineText, run, i - run);
        run = i + 1;
        if (NeedsEscape(c)) {
            AppendEscape(out, c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.append(engineText, run, engineText.size() - run);
}

void AppendJsonString(std::string& out, std::string_view engineText)
{
    out += '"';
    AppendJsonEscaped(out, engineText);
    out += '"';
}

void AppendJsonString(std::string& out, QStringView text)
{
    out += '"';
    AppendJsonEscaped(out, text);
    out += '"';
}

}  // namespace tarvex::cli
