// SPDX-License-Identifier: MIT
// tarvex-cli --check on streams in memory: a long working streams, each
// JSON object reads as JSON, and refused lines and read errors keep their
// place.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <string>

#include "cli/clirun.h"
#include "cli/streams.h"

namespace {

using namespace tarvex::cli;

// A working of `lines` learner's lines, made as it is read; once half of
// it has been read it notes how much output there was already.
class LongWorking : public Input {
public:
    // Keeps a reference to the output, which must therefore outlive this input.
    LongWorking(std::size_t lines, const MemoryOutput& out) : lines_(lines), out_(out) {}
    std::ptrdiff_t Read(char* buffer, std::size_t size) override
    {
        // A new line is made when the last one is used up, so one call hands over at most one line
        // and the reader cannot take the whole working at once.
        if (pending_.empty()) {
            // made_ counts the expression too: for 20000 lines it runs from 0 to 20000, which
            // gives 20001 lines of text before the 0 that ends the input.
            if (made_ > lines_) return 0;
            pending_ = made_ == 0 ? "1+2*3\n" : made_ == 1 ? "= 1 + 6\n" : "= 7\n";
            // Measured before this line is handed over, and once, because made_ moves on right
            // after.
            if (made_ == lines_ / 2) outputAtHalf_ = out_.Text().size();
            ++made_;
        }
        // A buffer shorter than the line gets its beginning; the rest stays in pending_ for the
        // next call.
        const std::size_t n = std::min(size, pending_.size());
        pending_.copy(buffer, n);
        pending_.erase(0, n);
        return static_cast<std::ptrdiff_t>(n);
    }
    std::string Error() const override { return {}; }
    std::size_t OutputAtHalf() const { return outputAtHalf_; }

private:
    std::size_t lines_;
    const MemoryOutput& out_;
    std::size_t made_ = 0;
    std::string pending_;
    std::size_t outputAtHalf_ = 0;
};

class StreamingTest : public ::testing::TestWithParam<bool> {};

TEST_P(StreamingTest, LongWorkingIsWrittenWhileItIsRead)
{
    const bool json = GetParam();
    MemoryOutput out, err;
    LongWorking in(20000, out);
    QStringList args{QStringLiteral("--check")};
    if (json) args << QStringLiteral("--json");
    EXPECT_EQ(tarvex::cli::Run(args, in, out, err, {}), kExitOk) << err.Text();
    // Half of the lines were judged and written before the rest was read.
    EXPECT_GT(in.OutputAtHalf(), out.Text().size() / 3);
    if (json) {
        // Text that doesn't parse gives an empty object, and the count below then fails.
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(out.Text())).object();
        // The expression is not among the lines, so the count is 20000 and not 20001.
        EXPECT_EQ(o.value(QStringLiteral("lines")).toArray().size(), 20000);
        // The key must be there with a JSON null; a missing key would give an undefined value,
        // which is not equal to it.
        EXPECT_EQ(o.value(QStringLiteral("first_wrong")), QJsonValue(QJsonValue::Null));
        EXPECT_TRUE(o.value(QStringLiteral("complete")).toBool());
    }
}

INSTANTIATE_TEST_SUITE_P(TextAndJson, StreamingTest, ::testing::Bool());

struct CheckRan {
    int status;
    std::string out;
    std::string err;
};

CheckRan RunCheck(const std::string& input, const Environment& environment = {}, std::size_t failAfter = std::string::npos)
{
    MemoryInput in(input, 4096, failAfter);
    MemoryOutput out, err;
    const int status =
        Run({QStringLiteral("--check"), QStringLiteral("--json")}, in, out, err, environment);
    return {status, out.Text(), err.Text()};
}

// Missing keys or an index out of range end in an empty object rather than a crash. A check that a
// key is absent passes on that too, so it needs a check of a present key beside it.
QJsonObject Line(const std::string& object, int k)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(object))
        .object()
        .value(QStringLiteral("lines"))
        .toArray()
        .at(k)
        .toObject();
}

TEST(CheckJsonTest, KeysAsDocumented)
{
    const CheckRan r = RunCheck("2*3+4*5\n26\n\n8+5\n12\n");
    EXPECT_EQ(r.status, kExitError);
    const std::size_t cut = r.out.find('\n');
    // Must stop the test here: with npos, cut + 1 wraps to 0 and the second lookup would read from
    // the start again.
    ASSERT_NE(cut, std::string::npos);
    const QJsonObject steps = Line(r.out.substr(0, cut), 0);
    EXPECT_EQ(steps.value(QStringLiteral("verdict")).toString(), QStringLiteral("steps"));
    EXPECT_EQ(steps.value(QStringLiteral("skipped")).toInt(), 2);
    EXPECT_FALSE(steps.contains(QStringLiteral("mistake")));
    const QJsonObject wrong = Line(r.out.substr(cut + 1), 0);
    EXPECT_EQ(wrong.value(QStringLiteral("mistake")).toString(), QStringLiteral("value"));
    EXPECT_EQ(wrong.value(QStringLiteral("expected")).toString(), QStringLiteral("13"));
    EXPECT_EQ(wrong.value(QStringLiteral("explanation")).toString(), QStringLiteral("8 + 5 is 13, not 12"));
    EXPECT_FALSE(wrong.contains(QStringLiteral("skipped")));
}

TEST(CheckJsonTest, RefusedLineStandsAsALineWithoutValue)
{
    Environment environment;
    // The second line is longer than 16 characters and is refused for its length, though its value
    // would be 3.
    environment.lineLimit = 16;
    const CheckRan r = RunCheck("1+2\n3+0000000000000000000000\n3\n", environment);
    EXPECT_EQ(r.status, kExitError);
    EXPECT_NE(r.err.find("line 2 of standard input"), std::string::npos) << r.err;
    EXPECT_EQ(Line(r.out, 0).value(QStringLiteral("mistake")).toString(), QStringLiteral("unreadable"));
    // The line after it is judged against the line before the refused one.
    EXPECT_EQ(Line(r.out, 1).value(QStringLiteral("verdict")).toString(), QStringLiteral("step"));
}

TEST(CheckJsonTest, RefusedExpressionIsNull)
{
    Environment environment;
    environment.lineLimit = 16;
    const CheckRan r = RunCheck("1+0000000000000000000000\n1\n", environment);
    EXPECT_EQ(r.status, kExitError);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    // isNull() is false for a missing key, so the expression must be written out as null.
    EXPECT_TRUE(o.value(QStringLiteral("expression")).isNull()) << r.out;
    EXPECT_EQ(o.value(QStringLiteral("result")).toString(), QStringLiteral("Error"));
}

TEST(CheckJsonTest, ReadErrorClosesTheWorkingUnderWay)
{
    // Six bytes cover "1+2\n3\n", so the failure falls after one full line of the working and
    // before the 4.
    const CheckRan r = RunCheck("1+2\n3\n4\n", {}, 6);
    EXPECT_EQ(r.status, kExitIoError);
    // An object left open would not parse, so this shows it was closed in spite of the error.
    EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).isObject()) << r.out;
    EXPECT_NE(r.err.find("read error"), std::string::npos) << r.err;
}

}  // namespace
