// SPDX-License-Identifier: MIT
// JSON string escaping.
#include "cli/jsontext.h"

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
    // Four hex digits, highest first: U+2028 gives 2, 0, 2, 8 and U+001B gives 001b.
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
}

// UTF-16 as UTF-8, straight into `out`; a lone surrogate becomes "?", as
// Qt's own conversion makes it.
void AppendUtf8(std::string& out, QStringView text)
{
    // At most three bytes for each UTF-16 unit (four for a pair of two).
    const std::size_t at = out.size();
    out.resize(at + 3 * static_cast<std::size_t>(text.size()));
    char* p = out.data() + at;
    const auto put = [&p](char32_t byte) { *p++ = static_cast<char>(byte); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        if (u < 0x80) {
            put(u);
        } else if (u < 0x800) {
            put(0xC0 | (u >> 6));
            put(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            put(0xE0 | (u >> 12));
            put(0x80 | ((u >> 6) & 0x3F));
            put(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(static_cast<char16_t>(u), text[++i].unicode());
            put(0xF0 | (u >> 18));
            put(0x80 | ((u >> 12) & 0x3F));
            put(0x80 | ((u >> 6) & 0x3F));
            put(0x80 | (u & 0x3F));
        } else {
            put('?');
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace

void AppendJsonEscaped(std::string& out, QStringView text)
{
    qsizetype run = 0;  // start of the characters not yet written
    auto flush = [&](qsizetype end) {
        if (end > run) AppendUtf8(out, text.sliced(run, end - run));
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
    // Room for the text at once, growing by at least half each time, so
    // that many short strings appended to one buffer move it seldom.
    if (out.capacity() - out.size() < engineText.size())
        out.reserve(std::max(out.size() + engineText.size(), out.capacity() + out.capacity() / 2));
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

void AppendJsonEscapedUtf8(std::string& out, std::string_view utf8)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const auto continues = [&](std::size_t i) { return i < utf8.size() && (byte(i) & 0xC0) == 0x80; };
    std::size_t run = 0;  // start of the bytes not yet written
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = byte(i);
        // Every character that is escaped lies below U+10000: one, two or
        // three bytes.
        char32_t u = c;
        std::size_t length = 1;
        if (c >= 0xC0 && c < 0xE0 && continues(i + 1)) {
            u = ((c & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
            length = 2;
        } else if (c >= 0xE0 && c < 0xF0 && continues(i + 1) && continues(i + 2)) {
            u = ((c & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            length = 3;
        } else if (c >= 0x80) {
            ++i;  // a four-byte character's bytes, or one that decodes to nothing: as they are
            continue;
        }
        if (NeedsEscape(static_cast<char16_t>(u))) {
            out.append(utf8, run, i - run);
            AppendEscape(out, static_cast<char16_t>(u));
            run = i + length;
        }
        i += length;
    }
    out.append(utf8, run, utf8.size() - run);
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
