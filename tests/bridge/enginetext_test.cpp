// SPDX-License-Identifier: MIT
// Text on its way into the engine: pasted characters, UTF-8 in place.
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <ostream>
#include <string>

#include "bridge/enginetext.h"

namespace {

using tarvex::EngineCharacter;

// Checks the two ways text reaches the engine: character by character from UTF-16, and as UTF-8
// rewritten in its own buffer. The first is held against a table of expected characters. The
// second has no expected values of its own: QString::fromUtf8 is the reference, and both the
// converted text and the decoded parts must agree with it. Since the decoding works in parts, many
// of the texts are built to put a difficult sequence across the end of the first part.
struct CharacterCase {
    const char* name;
    char16_t unit;
    // The expected result; '?' stands for a character the engine has no counterpart for.
    char engine;
};
// Test names, not the bytes of the case, in the test list.
void PrintTo(const CharacterCase& c, std::ostream* os) { *os << c.name; }

const CharacterCase kCharacters[] = {
    {"MinusSign", u'\u2212', '-'},
    {"FigureDash", u'\u2012', '-'},
    {"EnDash", u'\u2013', '-'},
    {"EmDash", u'\u2014', '-'},
    {"MultiplicationSign", u'\u00D7', '*'},
    {"DivisionSign", u'\u00F7', '/'},
    {"NoBreakSpace", u'\u00A0', ' '},
    {"ThinSpace", u'\u2009', ' '},
    {"NarrowNoBreakSpace", u'\u202F', ' '},
    {"EmSpace", u'\u2003', ' '},
    {"IdeographicSpace", u'\u3000', ' '},
    // Only the listed dashes read as minus; the hyphens stay unknown.
    {"HyphenIsNoMinus", u'\u2010', '?'},
    {"LineSeparatorIsNoSpace", u'\u2028', '?'},
    {"ByteOrderMarkIsNoSpace", u'\uFEFF', '?'},
    {"EuroSign", u'\u20AC', '?'},
    {"LoneSurrogate", u'\xD83D', '?'},
    // Latin-1 keeps its characters, controls included.
    {"LatinSmallEAcute", u'\u00E9', '\xE9'},
    {"NextLineControl", u'\u0085', '\x85'},
    {"Tab", u'\t', '\t'},
    {"Nul", u'\0', '\0'},
    {"AsciiMinus", u'-', '-'},
};

class EngineCharacterTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(EngineCharacterTest, MapsTheCharacter)
{
    EXPECT_EQ(EngineCharacter(GetParam().unit), GetParam().engine);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// unique, so the case names have no spaces.
INSTANTIATE_TEST_SUITE_P(Characters, EngineCharacterTest, testing::ValuesIn(kCharacters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToEngineTextTest, PastedExpressionReadsAsTyped)
{
    EXPECT_EQ(tarvex::ToEngineText(u"2\u22123 \u00D7 6\u00F72 + 1\u202F000\u00A0000"), "2-3 * 6/2 + 1 000 000");
}

// UTF-8 converted in place must give exactly what the window gets from the
// same text through QString.
std::string ThroughQString(const std::string& utf8)
{
    // The size is passed along so that a NUL inside the text does not end it early.
    return tarvex::ToEngineText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

struct Utf8Case {
    std::string name;
    std::string utf8;
};
// Without this a failure could print a text of 200 KiB.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

// A text longer than one decoded part, with `middle` starting `before` bytes
// ahead of the place where the first part would end.
std::string AroundPartEnd(std::size_t before, const std::string& middle)
{
    constexpr std::size_t kPartEnd = 64 * 1024;
    // With before = 1 and a three-byte middle, its first byte is the last of the 65536 and the
    // other two fall into the next part.
    return std::string(kPartEnd - before, 'a') + middle + std::string(10, 'b');
}

// Random bytes, mostly the ones that make UTF-8 hard, over several parts.
std::string Scrambled(unsigned seed)
{
    static constexpr unsigned char kBytes[] = {'1', '+', 0x80, 0x82, 0x8F, 0x98, 0xA0, 0xBB, 0xBF, 0xC0,
                                               0xC3, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    // A fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 random(seed);
    // 204800 bytes, a little more than three parts of 65536.
    std::string text(200 * 1024, '\0');
    for (char& c : text) c = static_cast<char>(kBytes[random() % sizeof kBytes]);
    return text;
}

std::vector<Utf8Case> Utf8Cases()
{
    // Some literals are split in two because a hex escape swallows every hex digit after it:
    // "\x92" "3" would otherwise be read as one escape. The text with the NUL gives its length, 4,
    // or it would stop after the "1".
    std::vector<Utf8Case> cases = {
        {"Empty", ""},
        {"Ascii", "1+2*3"},
        {"PastedMinus", "2\xE2\x88\x92" "3"},
        {"LatinOne", "caf\xC3\xA9"},
        {"Emoji", "1+\xF0\x9F\x98\x80"},
        {"ByteOrderMarkAtStartDropped", "\xEF\xBB\xBF" "1+1"},
        {"ByteOrderMarkInsideKept", "1\xEF\xBB\xBF+1"},
        {"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF" "1"},
        {"InvalidBytes", "x\xFF\xFE y"},
        {"ByteOrderMarksThenInvalidBytes", "\xEF\xBB\xBF\xEF\xBB\xBF" "11\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F+1"},
        {"TruncatedSequenceAtEnd", "1+\xE2\x88"},
        {"TruncatedSequenceInside", "1\xE2\x88+2"},
        {"Overlong", "\xC0\xAF"},
        {"EncodedSurrogate", "\xED\xA0\x80"},
        {"BeyondUnicode", "\xF4\x90\x80\x80"},
        {"StrayContinuationBytes", "\x80\x81\x82\x83\x84"},
        {"EmbeddedNul", std::string("1\0+2", 4)},
    };
    const std::pair<const char*, std::string> middles[] = {
        {"Minus", "\xE2\x88\x92"},
        {"Emoji", "\xF0\x9F\x98\x80"},
        {"ByteOrderMark", "\xEF\xBB\xBF"},
        {"TruncatedSequence", "\xE2\x88" "c"},
        {"ContinuationRun", std::string(9, '\x80')},
        {"LeadThenContinuationRun", "\xF0" + std::string(8, '\x9F')},
    };
    // Moves each middle across the boundary a byte at a time. For the three bytes of Minus, before
    // runs from 0 to 4: at 0 it starts the second part, at 1 and 2 it is cut, at 3 it ends exactly
    // with the first part, and at 4 one more byte follows it there. A byte order mark at 0 opens a
    // part but not the text, so it has to be treated as one inside the text.
    for (const auto& [name, middle] : middles)
        for (std::size_t before = 0; before <= middle.size() + 1; ++before)
            cases.push_back({std::string(name) + "AtPartEnd" + std::to_string(before), AroundPartEnd(before, middle)});
    for (unsigned seed = 1; seed <= 4; ++seed) cases.push_back({"Scrambled" + std::to_string(seed), Scrambled(seed)});
    return cases;
}

class Utf8InPlaceTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8InPlaceTest, GivesWhatQStringGives)
{
    // A copy, since the conversion overwrites its argument and the parameter is needed again for
    // the reference.
    std::string text = GetParam().utf8;
    tarvex::Utf8ToEngineTextInPlace(text);
    EXPECT_EQ(text, ThroughQString(GetParam().utf8));
}

TEST_P(Utf8InPlaceTest, PartsJoinToWhatFromUtf8Gives)
{
    const std::string& utf8 = GetParam().utf8;
    QString joined;
    // Parts are appended in the order they arrive, so a lost, repeated or swapped part shows in
    // the final comparison; the size check keeps one huge part from passing.
    tarvex::DecodeUtf8InParts(utf8, [&](QStringView part) {
        EXPECT_LE(part.size(), 128 * 1024);
        joined += part;
    });
    EXPECT_EQ(joined, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8InPlaceTest, testing::ValuesIn(Utf8Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
