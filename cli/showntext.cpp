// SPDX-License-Identifier: MIT
// Engine text on a terminal or in a pipe.
#include "cli/showntext.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <algorithm>

namespace tarvex::cli {
namespace {

bool IsControl(unsigned char c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendVisibleControl(std::string& out, unsigned char c)
{
    if (c < 0x20 || c == 0x7F) {
        out += '^';
        out += static_cast<char>(c ^ 0x40);
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

void AppendUtf8(std::string& out, std::string_view latin1)
{
    if (latin1.empty()) return;
    // ASCII is the same in UTF-8.
    if (std::all_of(latin1.begin(), latin1.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.append(latin1);
        return;
    }
    const QByteArray utf8 =
        QString(QLatin1StringView(latin1.data(), static_cast<qsizetype>(latin1.size()))).toUtf8();
    out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace

void AppendShown(std::string& out, std::string_view part, std::size_t offset, bool showControls,
                 std::optional<Span> highlight)
{
    if (highlight && highlight->from >= highlight->to) highlight.reset();
    std::size_t run = 0;  // start of the characters not yet written
    for (std::size_t i = 0; i <= part.size(); ++i) {
        const std::size_t at = offset + i;
        const bool off = highlight && at == highlight->to && at > offset;
        const bool on = highlight && at == highlight->from && i < part.size();
        const bool control = i < part.size() && showControls && IsControl(static_cast<unsigned char>(part[i]));
        if (!off && !on && !control && i < part.size()) continue;
        AppendUtf8(out, part.substr(run, i - run));
        run = i;
        if (off) out += kHighlightOff;
        if (on) out += kHighlightOn;
        if (control) {
            AppendVisibleControl(out, static_cast<unsigned char>(part[i]));
            run = i + 1;
        }
    }
}

std::string ShownUnicode(const QString& text, bool showControls)
{
    // AppendShown reads engine text (Latin-1), where every control character
    // is: the text goes through it a run of Latin-1 characters at a time,
    // and any other character straight out as UTF-8.
    std::string shown;
    auto latin1 = [](QChar c) { return c.unicode() <= 0xFF; };
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && latin1(text.at(j))) ++j;
        AppendShown(shown, text.mid(i, j - i).toLatin1().toStdString(), 0, showControls);
        for (i = j; i < text.size() && !latin1(text.at(i));) ++i;
        shown += text.mid(j, i - j).toUtf8().toStdString();
    }
    return shown;
}

}  // namespace tarvex::cli
