// SPDX-License-Identifier: MIT
// Engine text on a terminal and in a pipe: control characters and highlight.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "cli/showntext.h"

namespace {

using tarvex::cli::AppendShown;
using tarvex::cli::Span;

// Checks the bytes AppendShown adds to a string, first for single parts in a table, then for one
// line cut in two at each position. A highlight is a half-open span counted in characters of the
// whole line, and the offset places a part within that line, so both calls for a cut line get the
// same span and append to the same string. The expected texts take the highlight codes from the
// tested code's own constants, so they follow a change made there.
const std::string kOnCode(tarvex::cli::kHighlightOn);
const std::string kOffCode(tarvex::cli::kHighlightOff);

struct ShownCase {
    const char* name;
    std::string part;
    std::size_t offset;
    bool showControls;
    std::optional<Span> highlight;
    std::string shown;
};
// Test names, not the bytes of the case, in the test list.
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

// With showControls a byte below 0x20 becomes a caret and the byte plus 0x40: 0x1b is 27, and 27 +
// 64 = 91 is "[". A Latin-1 letter such as 0xE9 becomes UTF-8 in either mode. The row with a NUL
// gives its length, 6, since a string made from the bare literal would end at the NUL.
const ShownCase kCases[] = {
    {"TitleSequenceVisibleOnTerminal", "\x1b]0;pwned\x07", 0, true, {}, "^[]0;pwned^G"},
    {"TitleSequenceKeptInPipe", "\x1b]0;pwned\x07", 0, false, {}, "\x1b]0;pwned\x07"},
    {"NulDeleteAndTab", std::string("a\0b\x7f\tc", 6), 0, true, {}, "a^@b^?^Ic"},
    {"CarriageReturn", "1\r2", 0, true, {}, "1^M2"},
    {"C1ControlsAsHex", "\x80\x9b\x9f", 0, true, {}, "\\x80\\x9b\\x9f"},
    {"LatinOneBecomesUtf8", "caf\xE9 \xA0\xFF", 0, true, {}, "caf\xC3\xA9 \xC2\xA0\xC3\xBF"},
    {"ValueHighlighted", "= 1 + 6", 0, false, Span{6, 7}, "= 1 + " + kOnCode + "6" + kOffCode},
    {"LongerValueHighlighted", "= 12 + 3", 0, false, Span{2, 4}, "= " + kOnCode + "12" + kOffCode + " + 3"},
    // Offsets count the engine's characters, not what a control became.
    {"HighlightAfterControl", "\x1b= 6", 0, true, Span{3, 4}, "^[= " + kOnCode + "6" + kOffCode},
    {"HighlightOverControl", "=\x01\x02", 0, true, Span{1, 2}, "=" + kOnCode + "^A" + kOffCode + "^B"},
    {"HighlightOfLatinOne", "= \xE9", 0, false, Span{2, 3}, "= " + kOnCode + "\xC3\xA9" + kOffCode},
    {"EmptyHighlightIgnored", "= 7", 0, false, Span{2, 2}, "= 7"},
    // A line given in parts: `offset` says where the part stands.
    {"HighlightInLaterPart", "6 + 1", 10, false, Span{10, 11}, kOnCode + "6" + kOffCode + " + 1"},
    {"HighlightEndsWithPart", "ab", 0, false, Span{1, 2}, "a" + kOnCode + "b" + kOffCode},
    {"HighlightGoesOnIntoNextPart", "ab", 0, false, Span{1, 3}, "a" + kOnCode + "b"},
    {"HighlightComesFromEarlierPart", "cd", 2, false, Span{1, 3}, "c" + kOffCode + "d"},
    {"HighlightEndedWithEarlierPart", "cd", 2, false, Span{0, 2}, "cd"},
    {"HighlightStartsWithNextPart", "ab", 0, false, Span{2, 3}, "ab"},
};

class ShownTextTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, ShowsThePart)
{
    const ShownCase& c = GetParam();
    std::string out;
    AppendShown(out, c.part, c.offset, c.showControls, c.highlight);
    EXPECT_EQ(out, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Parts, ShownTextTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Wherever a line is cut into two parts, the parts show as the whole does.
TEST(ShownTextPartsTest, AnyCutShowsAsTheWhole)
{
    // Fourteen characters, with a control at each end and \xE9 next to \x9b, so that cuts and
    // highlight edges also fall beside characters that grow to two or four bytes.
    const std::string line = "\x1b= 1 + \xE9\x9b + 6\x07";
    for (std::size_t from = 0; from < line.size(); ++from)
        for (std::size_t to = from + 1; to <= line.size(); ++to) {
            std::string whole;
            AppendShown(whole, line, 0, true, Span{from, to});
            // A cut at 0 or at the end leaves one part empty. That part must add nothing, not even
            // a highlight code that the other part writes too.
            for (std::size_t cut = 0; cut <= line.size(); ++cut) {
                std::string parts;
                AppendShown(parts, std::string_view(line).substr(0, cut), 0, true, Span{from, to});
                AppendShown(parts, std::string_view(line).substr(cut), cut, true, Span{from, to});
                EXPECT_EQ(parts, whole) << "highlight " << from << ".." << to << ", cut at " << cut;
            }
        }
}

}  // namespace
