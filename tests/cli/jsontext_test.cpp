// SPDX-License-Identifier: MIT
// JSON strings as tarvex-cli writes them, read back with Qt's reader.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <ostream>
#include <string>

#include "cli/jsontext.h"

namespace {

struct JsonTextCase {
    const char* name;
    QString text;
};
// Test names, not the bytes of the case, in the test list.
void PrintTo(const JsonTextCase& c, std::ostream* os) { *os << c.name; }

QString AllBelow(char16_t end)
{
    QString s;
    for (char16_t u = 0; u < end; ++u) s += QChar(u);
    return s;
}

const JsonTextCase kTexts[] = {
    {"Empty", QString()},
    {"Plain", QStringLiteral("1+2*3")},
    {"QuotesAndBackslashes", QStringLiteral("\"a\\b\" \\\\ \"")},
    {"EveryAsciiCharacter", AllBelow(0x80)},
    {"EveryLatinOneCharacter", AllBelow(0x100)},
    {"TerminalTitleSequence", QStringLiteral("\x1b]0;pwned\x07 1+1")},
    {"LineAndParagraphSeparators", QStringLiteral(u"a\u2028b\u2029c")},
    {"OutsideTheBasicPlane", QStringLiteral(u"1+\U0001F600")},
    {"ReplacementCharacters", QStringLiteral(u"\uFFFD\uFFFD")},
    {"ByteOrderMarkInside", QStringLiteral(u"1\uFEFF2")},
    {"ByteOrderMarkOpensTheText", QStringLiteral(u"\uFEFF1+1")},
    {"LongText", QString(100000, QChar(u'\u00E9')) + QStringLiteral("\"")},
    {"BidiControls", QStringLiteral(u"\u202E1+2\u202C \u2066\u2069 \u200E\u200F\u061C")},
    {"EveryCharacterBelowTheSurrogates", AllBelow(0xD800)},
    {"AboveTheSurrogates", QStringLiteral(u"\uE000\uFDD0\uFEFE\uFEFF\uFFFF")},
};

class JsonTextTest : public testing::TestWithParam<JsonTextCase> {};

TEST_P(JsonTextTest, QtReadsBackTheText)
{
    std::string json = "[\"";
    tarvex::cli::AppendJsonEscaped(json, GetParam().text);
    json += "\"]";
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << " in " << json;
    EXPECT_EQ(doc.array().at(0).toString(), GetParam().text);
}

TEST_P(JsonTextTest, NoControlCharacterReachesTheOutput)
{
    std::string json;
    tarvex::cli::AppendJsonEscaped(json, GetParam().text);
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto c = static_cast<unsigned char>(json[i]);
        EXPECT_FALSE(c < 0x20 || c == 0x7F) << "byte " << int(c) << " at " << i;
        // C1 controls in UTF-8: C2 80 to C2 9F.
        if (c == 0xC2 && i + 1 < json.size()) {
            EXPECT_FALSE(static_cast<unsigned char>(json[i + 1]) <= 0x9F) << "C1 control at " << i;
        }
    }
}

// Engine text (Latin-1) is escaped without a Unicode copy, byte for byte as
// its Unicode form is. Each case gives its Latin-1 characters.
TEST_P(JsonTextTest, EngineTextEscapesAsItsUnicode)
{
    QString text;
    for (const QChar c : GetParam().text)
        if (c.unicode() <= 0xFF) text += c;
    const QByteArray latin1 = text.toLatin1();
    std::string fromUnicode = "x", fromEngineText = "x";
    tarvex::cli::AppendJsonEscaped(fromUnicode, QStringView(text));
    tarvex::cli::AppendJsonEscaped(fromEngineText, std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())));
    EXPECT_EQ(fromEngineText, fromUnicode);
}

TEST_P(JsonTextTest, Utf8EscapesAsItsUnicode)
{
    const QByteArray utf8 = GetParam().text.toUtf8();
    std::string fromUnicode = "x", fromUtf8 = "x";
    tarvex::cli::AppendJsonEscaped(fromUnicode, QStringView(GetParam().text));
    tarvex::cli::AppendJsonEscapedUtf8(fromUtf8, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    EXPECT_EQ(fromUtf8, fromUnicode);
}

// Bytes that begin no complete character are passed on, and the escapes
// beside them still made.
TEST(JsonUtf8Test, CutCharactersPassAsTheyAre)
{
    const struct {
        std::string_view utf8, json;
    } cases[] = {
        {"\xE2\x80", "\xE2\x80"},
        {"a\xC2", "a\xC2"},
        {"\x80\"\xBF", "\x80\\\"\xBF"},
        {"\xE2\x80\n\xA8", "\xE2\x80\\n\xA8"},
        {"\xF0\x9F\x98", "\xF0\x9F\x98"},
    };
    for (const auto& c : cases) {
        std::string json;
        tarvex::cli::AppendJsonEscapedUtf8(json, c.utf8);
        EXPECT_EQ(json, c.json);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonTextTest, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The bidirectional controls reorder what a terminal or an editor shows
// around them; written as escapes, a string shows as what it holds. Their
// neighbours go out as they are.
struct BidiCase {
    char16_t u;
    const char* written;
};
void PrintTo(const BidiCase& c, std::ostream* os) { *os << std::hex << int(c.u); }

const BidiCase kBidi[] = {
    {0x061C, "\\u061c"},  // arabic letter mark
    {0x200E, "\\u200e"},  // left-to-right mark
    {0x200F, "\\u200f"},  // right-to-left mark
    {0x202A, "\\u202a"},  // embeddings and overrides, U+202A to U+202E
    {0x202D, "\\u202d"},
    {0x202E, "\\u202e"},
    {0x2066, "\\u2066"},  // isolates, U+2066 to U+2069
    {0x2069, "\\u2069"},
    {0x200D, "\u200D"},  // zero width joiner: not a bidi control
    {0x202F, "\u202F"},  // narrow no-break space
    {0x2065, "\u2065"},
    {0x206A, "\u206A"},
    {0x061B, "\u061B"},
};

class BidiTest : public testing::TestWithParam<BidiCase> {};

TEST_P(BidiTest, ControlsAreEscapedAndNothingElse)
{
    std::string json;
    tarvex::cli::AppendJsonEscaped(json, QString(QChar(GetParam().u)));
    EXPECT_EQ(QByteArray::fromStdString(json), QString::fromUtf8(GetParam().written).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Characters, BidiTest, testing::ValuesIn(kBidi));

// Text that needs no escape goes out as UTF-8 byte for byte as Qt writes
// it, also where a surrogate stands alone (as "?") or a pair is broken.
TEST(JsonStringTest, UnescapedTextIsQtsUtf8)
{
    const QString texts[] = {
        QStringLiteral(u"caf\u00E9 \u2192 \u20AC \U0001F600 \uFFFD"),
        QString(QChar(0xD83D)),                                          // a high surrogate at the end
        QString(QChar(0xDE00)) + QStringLiteral("1"),                    // a low one first
        QString(QChar(0xDE00)) + QChar(0xD83D) + QStringLiteral("x"),    // a pair the wrong way round
        QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00),          // a high one before a pair
        QStringLiteral(u"\u07FF\u0800\uFFFF"),                          // the ends of two and three bytes
    };
    for (const QString& text : texts) {
        std::string json = "x";
        tarvex::cli::AppendJsonEscaped(json, text);
        EXPECT_EQ(QByteArray::fromStdString(json), QByteArray("x") + text.toUtf8()) << text.size();
    }
}

TEST(JsonStringTest, EngineTextIsReadAsLatinOne)
{
    std::string json;
    tarvex::cli::AppendJsonString(json, "caf\xE9 \x9B");
    EXPECT_EQ(json, "\"caf\xC3\xA9 \\u009b\"");
}

}  // namespace
