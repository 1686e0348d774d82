// SPDX-License-Identifier: MIT
// Text conversion between Qt and the engine, shared by the window and the
// command-line calculator.
#include "bridge/enginetext.h"

#include <QByteArrayView>
#include <QChar>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>

#include "engine/text.h"

namespace tarvex {
namespace {

// Characters that pasted text carries where the engine expects its own.
struct Replacement {
    char16_t from;
    char to;
};
constexpr Replacement kPasted[] = {
    {u'\u2212', '-'},  // minus sign
    {u'\u2012', '-'},  // figure dash
    {u'\u2013', '-'},  // en dash
    {u'\u2014', '-'},  // em dash
    {u'\u00D7', '*'},  // multiplication sign
    {u'\u00F7', '/'},  // division sign
};

// UTF-8 is decoded in parts of about this size, so that the UTF-16 form of a
// huge expression never exists whole.
constexpr std::size_t kDecodePart = 64 * 1024;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Whether UTF-8 text can be cut before `at` so that each side decodes as it
// does inside the whole. A byte that is no continuation byte starts a new
// character (or is undecodable on its own); a continuation byte with three
// more before it lies beyond the reach of any lead byte.
bool IsCut(std::string_view text, std::size_t at)
{
    if (at >= text.size() || !IsContinuation(text[at])) return true;
    return at >= 3 && IsContinuation(text[at - 1]) && IsContinuation(text[at - 2]) &&
           IsContinuation(text[at - 3]);
}

}  // namespace

char EngineCharacter(char16_t unit)
{
    if (unit < 0x80) return static_cast<char>(unit);
    for (const Replacement& r : kPasted)
        if (r.from == unit) return r.to;
    if (QChar::category(char32_t{unit}) == QChar::Separator_Space) return ' ';
    return unit <= 0xFF ? static_cast<char>(unit) : '?';
}

std::string ToEngineText(QStringView text)
{
    std::string out;
    out.resize(static_cast<std::size_t>(text.size()));
    std::transform(text.begin(), text.end(), out.begin(), [](QChar c) { return EngineCharacter(c.unicode()); });
    return out;
}

void DecodeUtf8InParts(std::string_view utf8, const std::function<void(QStringView)>& use)
{
    // QString::fromUtf8 drops a byte order mark at the start of the text; the
    // later parts must keep theirs, which stand inside the text.
    QStringDecoder first(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QStringDecoder later(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    std::size_t read = 0;
    while (read < utf8.size()) {
        // A cut is looked for at least a whole part past `read`, so IsCut
        // only looks at bytes not yet handed on (which `use` may overwrite).
        std::size_t end = std::min(utf8.size(), read + kDecodePart);
        while (!IsCut(utf8, end)) ++end;
        QStringDecoder& decoder = read == 0 ? first : later;
        const QString part = decoder.decode(QByteArrayView(utf8.data() + read, static_cast<qsizetype>(end - read)));
        read = end;
        use(part);
    }
}

void Utf8ToEngineTextInPlace(std::string& text)
{
    // ASCII decodes to itself and is its own engine text.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
    std::size_t written = 0;
    // Every UTF-16 unit comes from at least one byte, so the text written
    // never reaches the bytes not yet decoded.
    DecodeUtf8InParts(text, [&](QStringView part) {
        for (const QChar c : part) text[written++] = EngineCharacter(c.unicode());
    });
    text.resize(written);
}

QString FromEngineText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

char LocaleDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() <= 0xFF)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

QString InLocaleForm(std::string_view pointForm, char decimalSeparator)
{
    const char arguments = ArgumentSeparatorFor(decimalSeparator);
    std::string text(pointForm);
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
        else if (c == ',') c = arguments;
    }
    return FromEngineText(text);
}

}  // namespace tarvex
