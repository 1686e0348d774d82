// SPDX-License-Identifier: MIT
// Lines of standard input: line ends, the length limit, read failures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/linereader.h"
#include "cli/streams.h"

namespace {

using tarvex::cli::LineReader;
using tarvex::cli::MemoryInput;
using Status = LineReader::Status;

// What one call of Next gave. The defaulted equality compares status and text together, so a whole
// run of calls can be checked with a single comparison of two vectors.
struct Got {
    Status status;
    std::string line;
    bool operator==(const Got&) const = default;
};

// Cuts the text at 40 characters, so that a failure with kLongLine, which is over 3 MiB, does not
// flood the test log.
void PrintTo(const Got& g, std::ostream* os) { *os << int(g.status) << ":\"" << g.line.substr(0, 40) << '"'; }

struct LineCase {
    const char* name;
    std::string input;
    // The longest line accepted, in bytes and without its line feed: with 5, "12345\n" is given as
    // a line and "123456\n" is TooLong.
    std::size_t limit;
    std::size_t piece;       // bytes each read gives at most
    std::size_t failAfter;   // reading fails after this many bytes
    std::vector<Got> lines;  // everything Next gives, up to End or Error
};
// Test names, not the bytes of the case, in the test list.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// The largest std::size_t, a count of bytes that no input here reaches, so reading does not fail.
constexpr std::size_t kNever = std::string::npos;
// 1 GiB, for the cases that are not about the limit; even kLongLine stays far below it.
constexpr std::size_t kBig = 1u << 30;
// 48 whole pieces of 65536 bytes and 17 bytes more, so the line is put together from many reads
// and its end falls inside a piece. It has to be defined before kLineCases, which copies it during
// initialisation.
const std::string kLongLine(3 * 1024 * 1024 + 17, '7');

// In "FailureInsideALine" the five bytes read are "1+1\n2": the started "2" is not given as a
// line, and asking again gives Error again.
const LineCase kLineCases[] = {
    {"Empty", "", kBig, 4096, kNever, {{Status::End, ""}}},
    {"OneLine", "1+1\n", kBig, 4096, kNever, {{Status::Line, "1+1"}, {Status::End, ""}}},
    {"NoFinalLineFeed", "1\n7", kBig, 4096, kNever, {{Status::Line, "1"}, {Status::Line, "7"}, {Status::End, ""}}},
    {"EmptyLines", "\n\n", kBig, 4096, kNever, {{Status::Line, ""}, {Status::Line, ""}, {Status::End, ""}}},
    {"DosLineEnd", "1+1\r\n2\r\n", kBig, 4096, kNever, {{Status::Line, "1+1"}, {Status::Line, "2"}, {Status::End, ""}}},
    {"EveryTrailingCarriageReturnDropped", "4\r\r\n", kBig, 4096, kNever, {{Status::Line, "4"}, {Status::End, ""}}},
    {"CarriageReturnInsideKept", "1\r+1\n", kBig, 4096, kNever, {{Status::Line, "1\r+1"}, {Status::End, ""}}},
    {"OnlyCarriageReturns", "\r\r", kBig, 4096, kNever, {{Status::Line, ""}, {Status::End, ""}}},
    {"ByteByByte", "12\n34", kBig, 1, kNever, {{Status::Line, "12"}, {Status::Line, "34"}, {Status::End, ""}}},
    {"AtTheLimit", "12345\n", 5, 4096, kNever, {{Status::Line, "12345"}, {Status::End, ""}}},
    {"OverTheLimitThenNext", "123456\n2*3\n", 5, 2, kNever,
     {{Status::TooLong, ""}, {Status::Line, "2*3"}, {Status::End, ""}}},
    {"OverTheLimitInOneRead", "123456\n2\n", 5, 4096, kNever,
     {{Status::TooLong, ""}, {Status::Line, "2"}, {Status::End, ""}}},
    {"OverTheLimitAtTheEnd", "1\n123456", 5, 4096, kNever, {{Status::Line, "1"}, {Status::TooLong, ""}, {Status::End, ""}}},
    {"LineOfSeveralPieces", kLongLine + "\n1", kBig, 65536, kNever,
     {{Status::Line, kLongLine}, {Status::Line, "1"}, {Status::End, ""}}},
    {"FailureInsideALine", "1+1\n2+", kBig, 4096, 5, {{Status::Line, "1+1"}, {Status::Error, ""}, {Status::Error, ""}}},
    {"FailureAtOnce", "1\n", kBig, 4096, 0, {{Status::Error, ""}}},
};

class LineReaderTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, GivesTheLines)
{
    const LineCase& c = GetParam();
    MemoryInput in(c.input, c.piece, c.failAfter, "Is a directory");
    LineReader reader(in, c.limit);
    std::vector<Got> got;
    // Calls Next exactly as often as the case lists results, so a case can also ask once more
    // after an Error.
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        std::string line;
        const Status status = reader.Next(line);
        // The text counts for a Line alone; what Next leaves in the string with another status is
        // not compared.
        got.push_back({status, status == Status::Line ? line : std::string()});
    }
    EXPECT_EQ(got, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LineReaderTest, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineReaderNumbersTest, CountsRefusedLinesToo)
{
    // With a limit of 3 the seven digits of the second line are refused. The loop records a number
    // for each status but End, so the refused line must still count as 2 for the next one to be 3.
    MemoryInput in("1\n1234567\n3\n");
    LineReader reader(in, 3);
    std::string line;
    std::vector<std::size_t> numbers;
    while (reader.Next(line) != Status::End) numbers.push_back(reader.LineNumber());
    EXPECT_EQ(numbers, (std::vector<std::size_t>{1, 2, 3}));
}

}  // namespace
