// SPDX-License-Identifier: MIT
// The whole of tarvex-cli on streams in memory: failures of input and
// output, standard error, the JSON object, colour and control characters.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>

#include "bridge/stepwords.h"
#include "cli/clirun.h"
#include "cli/streams.h"
#include "engine/calc.h"
#include "engine/logtext.h"
#include "engine/outcome.h"

namespace {

using namespace tarvex::cli;

// What a run leaves behind: its exit status and the full text of both outputs, kept after the
// streams themselves are gone.
struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Everything around the arguments that a test may change. Left as it is, it means empty input and
// both outputs in a pipe rather than on a terminal.
struct Setting {
    std::string input;
    Environment environment;
    bool outTerminal = false;
    bool errTerminal = false;
};

// Runs the whole program once on streams made for this call, so no run sees the input or output of
// another. Tests that need a failing stream or the amount of input read call Run themselves
// instead.
Ran RunCli(const QStringList& arguments, const Setting& setting = {})
{
    MemoryInput in(setting.input);
    MemoryOutput out(setting.outTerminal);
    MemoryOutput err(setting.errTerminal);
    const int status = tarvex::cli::Run(arguments, in, out, err, setting.environment);
    return {status, out.Text(), err.Text()};
}

// Whether the engine says what each step did; until it does, the tests that
// need it are skipped.
bool EngineRecordsChanges()
{
    // Recording is asked for explicitly, and the expression has two operations, so an engine that
    // records has something to report.
    tarvex::CalcOptions options;
    options.RecordChanges = true;
    const tarvex::Outcome o = tarvex::CalculateOutcome("1+2*3", options);
    // One entry that is set is enough. The first line is the expression as typed and has no change
    // even when the engine records them.
    for (const auto& change : o.changes)
        if (change) return true;
    return false;
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: it must
// leave the test body itself. It has to come before the expectations that depend on recorded
// changes.
#define SKIP_WITHOUT_ENGINE_CHANGES() \
    if (!EngineRecordsChanges()) GTEST_SKIP() << "the engine records no step changes"

// ---------------------------------------------------------------------------
// Failures of input and output

TEST(OutputFailureTest, WriteErrorStopsAtOnceWithItsOwnStatus)
{
    // 400000 bytes of input, about a hundred times the 4096 that one read gives, so reading on
    // after the failure would show in Consumed.
    std::string lines;
    for (int i = 0; i < 100000; ++i) lines += "1+1\n";
    MemoryInput in(lines, 4096);
    // The output takes 100 bytes. The first piece of input alone holds 1024 lines, whose results
    // "2\n" make 2048 bytes, so the output is lost before a second piece is needed.
    MemoryOutput out(false, 100);
    MemoryOutput err;
    EXPECT_EQ(tarvex::cli::Run({QStringLiteral("-r")}, in, out, err, {}), kExitIoError);
    EXPECT_EQ(err.Text(), "tarvex-cli: write error: No space left on device\n");
    // Nothing more was read once the output was lost.
    EXPECT_LE(in.Consumed(), 4096u);
}

// An output that takes every byte but cannot pass them on.
class FlushFails : public MemoryOutput {
public:
    // Writing is inherited and succeeds, so the loss shows in the result of Flush and nowhere
    // else.
    bool Flush() override { return false; }
    std::string Error() const override { return "Broken pipe"; }
};

// The calculation succeeds and its output is accepted, yet the status must be that of an output
// error: a program that skipped the check of its last flush would report success here.
TEST(OutputFailureTest, FailedFinalFlushIsAWriteError)
{
    MemoryInput in("");
    FlushFails out;
    MemoryOutput err;
    EXPECT_EQ(tarvex::cli::Run({QStringLiteral("1+1")}, in, out, err, {}), kExitIoError);
    EXPECT_EQ(err.Text(), "tarvex-cli: write error: Broken pipe\n");
}

struct FailingCase {
    const char* name;
    QStringList arguments;
    // How many bytes the output takes before it fails; 0 refuses the first byte.
    std::size_t capacity;
};
// Test names, not the bytes of the case, in the test list.
void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.name; }

// Each capacity is smaller than the output of its case. "Working" would write 20 bytes in three
// lines and is cut at 10, inside the second; "Result" has room for "1\n" but not for "2\n".
const FailingCase kFailingOutputs[] = {
    {"Help", {QStringLiteral("--help")}, 0},
    {"Version", {QStringLiteral("--version")}, 3},
    {"Working", {QStringLiteral("1+2*3")}, 10},
    {"Result", {QStringLiteral("-r"), QStringLiteral("1"), QStringLiteral("2")}, 2},
    {"Json", {QStringLiteral("--json"), QStringLiteral("1")}, 20},
    // The step log of a long chain is streamed: the failure comes mid-working.
    {"StreamedWorking", {QStringLiteral("1") + QStringLiteral("+1").repeated(5000)}, 100000},
};

// Takes each kind of output, from the help text to the streamed working, through the same lost
// output.
class FailingOutputTest : public testing::TestWithParam<FailingCase> {};

// Status and message must be the same whichever part of the program was writing, and the message
// must come once, although several writes may follow the first failed one.
TEST_P(FailingOutputTest, ReportsTheWriteError)
{
    MemoryInput in("");
    MemoryOutput out(false, GetParam().capacity);
    MemoryOutput err;
    EXPECT_EQ(tarvex::cli::Run(GetParam().arguments, in, out, err, {}), kExitIoError);
    EXPECT_EQ(err.Text(), "tarvex-cli: write error: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, FailingOutputTest, testing::ValuesIn(kFailingOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputFailureTest, ReadErrorAfterTheLinesBeforeIt)
{
    // The input fails after 6 bytes, which is all of "1+1\n2*": the reader has the whole text, but
    // gets an error where the end would be. The unfinished "2*" is therefore not calculated as a
    // last line.
    MemoryInput in("1+1\n2*", 4096, 6, "Is a directory");
    MemoryOutput out;
    MemoryOutput err;
    EXPECT_EQ(tarvex::cli::Run({QStringLiteral("-r")}, in, out, err, {}), kExitIoError);
    // The result of the complete line before the failure still reaches the output; there is no
    // second result and no "Error" for the cut one.
    EXPECT_EQ(out.Text(), "2\n");
    EXPECT_EQ(err.Text(), "tarvex-cli: read error: Is a directory\n");
}

TEST(InputFailureTest, InputNotReadWhenExpressionsAreGiven)
{
    // This input fails at its very first byte, so a run that touched it would end with
    // kExitIoError instead of kExitOk.
    MemoryInput in("", 4096, 0);
    MemoryOutput out;
    MemoryOutput err;
    EXPECT_EQ(tarvex::cli::Run({QStringLiteral("-r"), QStringLiteral("2")}, in, out, err, {}), kExitOk);
    EXPECT_EQ(out.Text(), "2\n");
}

// ---------------------------------------------------------------------------
// Long lines

TEST(LineLimitTest, LongerLineRefusedAndTheNextCalculated)
{
    Setting s;
    s.input = "1+1\n" + std::string(30, '1') + "\n2*3\n";
    s.environment.lineLimit = 20;
    const Ran r = RunCli({QStringLiteral("-r")}, s);
    // One refused line makes the status of the whole run an error, though the lines on both sides
    // of it succeed.
    EXPECT_EQ(r.status, kExitError);
    // One result a line of input, the refused line's "Error" included.
    EXPECT_EQ(r.out, "2\nError\n6\n");
    EXPECT_EQ(r.err, "tarvex-cli: line 2 of standard input: longer than 20 bytes, not calculated\n");
}

// Each line of input has its object, a refused one too, so that a reader can
// pair them up by their order.
TEST(LineLimitTest, RefusedLineHasAnErrorObject)
{
    Setting s;
    s.input = "1+1\n" + std::string(30, '1') + "\n2*3\n";
    s.environment.lineLimit = 20;
    const Ran r = RunCli({QStringLiteral("--json")}, s);
    EXPECT_EQ(r.status, kExitError);
    // The final line feed is taken off first; split would otherwise give a fourth, empty part
    // after it.
    const QList<QByteArray> lines = QByteArray::fromStdString(r.out).chopped(1).split('\n');
    ASSERT_EQ(lines.size(), 3) << r.out;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(lines[1], &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject o = doc.object();
    // QJsonObject gives its keys sorted, so this checks which keys there are and not their order.
    // The object of a refused line has no "span", which the object of a calculated expression has.
    EXPECT_EQ(o.keys(), (QStringList{"changes", "error", "explanations", "expression", "reading", "reason", "result",
                                      "rules", "steps"}));
    // The text of the line is not given, not even its beginning: null tells a refused line from an
    // empty expression, which is written as "".
    EXPECT_TRUE(o.value(u"expression").isNull());
    EXPECT_EQ(o.value(u"result").toString(), u"Error");
    EXPECT_EQ(o.value(u"steps").toArray(), QJsonArray{QStringLiteral("Error")});
    // One null for the one step, so that steps and changes can still be read side by side by
    // index.
    EXPECT_EQ(o.value(u"changes").toArray(), QJsonArray{QJsonValue::Null});
    EXPECT_TRUE(o.value(u"error").toBool());
    EXPECT_EQ(o.value(u"reason").toString(), u"the line is longer than 20 bytes");
    // The object after the refused one belongs to the third line, 2*3, so the order of objects
    // follows the order of lines.
    EXPECT_EQ(QJsonDocument::fromJson(lines[2]).object().value(u"result").toString(), u"6");
}

// ---------------------------------------------------------------------------
// Interruption: a signal that has come stops the calculation, whose output
// is closed as an Error, and the program ends with 128 and its number.

// A chain of two million terms: seconds of work for the engine.
// Long enough to take a second in every mode. Halves are no whole numbers,
// so no step of the chain can be taken together with the next.
std::string SlowExpression()
{
    // A million times "0.5+" and a closing "1" make 4,000,001 bytes. The final term matters:
    // without it the text would end in an operator and fail instead of being worked on.
    std::string e;
    for (int i = 0; i < 1000000; ++i) e += "0.5+";
    return e + "1";
}

// The ways of writing a result, each of which closes an interrupted calculation in its own form.
struct InterruptCase {
    const char* name;
    const char* mode;  // the option, or nothing for the working
};
void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }

const InterruptCase kInterrupts[] = {
    {"Working", ""},
    {"Result", "-r"},
    {"Json", "--json"},
};

class InterruptTest : public testing::TestWithParam<InterruptCase> {
protected:
    // Puts the option of the mode before the expressions. For the working nothing is added, since
    // an empty string would be one more argument.
    QStringList Arguments(const QStringList& expressions) const
    {
        QStringList arguments;
        if (*GetParam().mode) arguments << QLatin1String(GetParam().mode);
        return arguments + expressions;
    }
};

// The signal comes while the engine works on the first expression.
TEST_P(InterruptTest, TheExpressionUnderWayEndsAsAnError)
{
    // Shared by the signal thread and the run, both of which hold it by reference or pointer, so
    // it is declared before them and outlives both.
    Interruption interruption;
    Setting s;
    s.environment.interruption = &interruption;
    const std::string slow = SlowExpression();
    // As the handler does, from elsewhere while the program runs.
    std::thread signal([&interruption] {
        // Long enough for the run to have begun on the first expression, and short against the
        // time the engine needs for it. If the calculation were done sooner, the test would see a
        // result instead of the interruption.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The number is set before the flag, so that a run stopped by the flag has a number to
        // make its exit status from.
        interruption.signal = 15;
        interruption.cancel = true;
    });
    const Ran r = RunCli(Arguments({QString::fromStdString(slow), QStringLiteral("4+4")}), s);
    // Joined before the first assertion: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the whole test program.
    signal.join();
    // 128 + 15, the number the thread stored.
    EXPECT_EQ(r.status, 143);
    ASSERT_GE(r.out.size(), 6u);
    const std::string mode = GetParam().mode;
    // The result mode prints nothing for the second expression either: a single "Error" is the
    // entire output.
    if (mode == "-r") {
        EXPECT_EQ(r.out, "Error\n");
    }
    // The working is closed by a bare "Error" line, not by the "= Error" that follows a failed
    // step such as 1/0.
    if (mode.empty()) {
        // The working so far, then "Error"; the next expression never comes.
        EXPECT_EQ(r.out.substr(r.out.size() - 7), "\nError\n");
        EXPECT_EQ(r.out.find("4+4"), std::string::npos);
    }
    // What follows reads the output as JSON, which the other two modes do not write.
    if (mode != "--json") return;
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // The expression is given in full even though its calculation was cut short. It is plain
    // ASCII, so its length in bytes equals the length of the QString.
    EXPECT_EQ(o.value(u"expression").toString().size(), qsizetype(slow.size()));
    EXPECT_EQ(o.value(u"result").toString(), u"Error");
    // The steps done before the signal are not listed: "Error" takes the place of them all, and
    // changes has one null to match.
    EXPECT_EQ(o.value(u"steps").toArray(), QJsonArray{QStringLiteral("Error")});
    EXPECT_EQ(o.value(u"changes").toArray(), QJsonArray{QJsonValue::Null});
    EXPECT_EQ(o.value(u"reason").toString(), u"interrupted");
}

// A signal that came before an expression was read: nothing more is
// calculated.
TEST_P(InterruptTest, NothingIsCalculatedAfterTheSignal)
{
    // Both sources of expressions are tried, since arguments and lines of input could each start a
    // calculation before looking at the signal.
    for (const bool fromInput : {false, true}) {
        // Made anew for each round and set before Run is called, so this test depends on no
        // timing.
        Interruption interruption;
        interruption.signal = 2;
        interruption.cancel = true;
        Setting s;
        s.environment.interruption = &interruption;
        if (fromInput) s.input = "1+2*3\n4+4\n";
        const Ran r = RunCli(Arguments(fromInput ? QStringList() : QStringList{"1+2*3", "4+4"}), s);
        // 128 + 2. The status tells of the signal although no expression was begun and none has
        // failed.
        EXPECT_EQ(r.status, 130);
        EXPECT_EQ(r.out, "") << (fromInput ? "from input" : "as arguments");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, InterruptTest, testing::ValuesIn(kInterrupts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Failed expressions on standard error

struct FailedCase {
    const char* name;
    QStringList arguments;
    // Whether standard error is a terminal, which decides how control characters of the expression
    // appear in the message. Standard output stays a pipe in these cases.
    bool errTerminal;
    std::string out;
    std::string errStart;  // the message up to the reason
};
void PrintTo(const FailedCase& c, std::ostream* os) { *os << c.name; }

// On a terminal a control character is shown as "^" and the character 0x40 above it: escape, 0x1B,
// becomes "^[", as 0x5B is "[". A character outside Latin-1 appears as "?", and of 150 letters the
// first 100 are shown, followed by "...".
const FailedCase kFailed[] = {
    {"Working", {QStringLiteral("1/0")}, false, "  1/0\n= Error\n", "tarvex-cli: 1/0: "},
    {"Result", {QStringLiteral("-r"), QStringLiteral("abc")}, false, "Error\n", "tarvex-cli: abc: "},
    {"AsTheEngineSawIt", {QStringLiteral("-r"), QStringLiteral(u"\u03C0")}, false, "Error\n", "tarvex-cli: ?: "},
    {"ControlsVisibleOnTerminal", {QStringLiteral("-r"), QStringLiteral("\x1b[2J")}, true, "Error\n",
     "tarvex-cli: ^[[2J: "},
    {"ControlsKeptInPipe", {QStringLiteral("-r"), QStringLiteral("\x1b[2J")}, false, "Error\n",
     "tarvex-cli: \x1b[2J: "},
    {"LongExpressionCut", {QStringLiteral("-r"), QStringLiteral("x").repeated(150)}, false, "Error\n",
     "tarvex-cli: " + std::string(100, 'x') + "...: "},
    {"Overflow", {QStringLiteral("std(1e155,0)")}, false, "Error\n", "tarvex-cli: std(1e155,0): "},
};

// The wording of the reason is left open: the cases fix the message up to it, and the test asks
// that some reason follows.
class FailedExpressionTest : public testing::TestWithParam<FailedCase> {};

TEST_P(FailedExpressionTest, ReasonOnStandardError)
{
    const FailedCase& c = GetParam();
    Setting s;
    s.errTerminal = c.errTerminal;
    const Ran r = RunCli(c.arguments, s);
    EXPECT_EQ(r.status, kExitError);
    EXPECT_EQ(r.out, c.out);
    // rfind with position 0 can match at the start and nowhere else, so this asks whether the
    // message begins with errStart. It is an ASSERT because the substr below relies on it.
    ASSERT_EQ(r.err.rfind(c.errStart, 0), 0u) << r.err;
    const std::string reason = r.err.substr(c.errStart.size());
    // More than one byte, so there is text besides the closing line feed.
    EXPECT_GT(reason.size(), 1u);
    EXPECT_EQ(reason.find('\n'), reason.size() - 1) << "one line: " << r.err;
}

INSTANTIATE_TEST_SUITE_P(Expressions, FailedExpressionTest, testing::ValuesIn(kFailed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailedExpressionTest, NothingOnStandardErrorWithoutFailure)
{
    // Two successful expressions, one on each side of an option, must leave standard error empty.
    const Ran r = RunCli({QStringLiteral("1+1"), QStringLiteral("--json"), QStringLiteral("2")});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
}

// ---------------------------------------------------------------------------
// The overflow of std and ave, before and after the working is streamed

struct OverflowCase {
    const char* name;
    QStringList arguments;
    // How much working may be held back before it is written. While it is held, an overflow can
    // still replace it with "Error" alone; once written it cannot be taken back, and "Error"
    // follows it. The working "  std(1e155,0)\n" has 15 bytes, so 65536 holds it and 1 does not.
    std::size_t holdBytes;
    std::string out;
};
void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

// The numbers fit a double but what is made from them does not: the square of 1e155 is 1e310, and
// 1e308 + 1e308 is 2e308, while the largest double is about 1.8e308.
const OverflowCase kOverflows[] = {
    {"SmallWorkingIsErrorAlone", {QStringLiteral("std(1e155,0)")}, 65536, "Error\n"},
    {"StreamedWorkingEndsInError", {QStringLiteral("std(1e155,0)")}, 1, "  std(1e155,0)\nError\n"},
    // 32 bytes of working, 43 with its highlight: held whole either way, as
    // the plain working is.
    {"HighlightNotCountedToHold", {QStringLiteral("--color=always"), QStringLiteral("std(5e155,1+1)")}, 40, "Error\n"},
    {"PlainUnderTheSameHold", {QStringLiteral("--color=never"), QStringLiteral("std(5e155,1+1)")}, 40, "Error\n"},
    {"SmallJson", {QStringLiteral("--json"), QStringLiteral("std(1e155,0)")}, 65536,
     "{\"expression\":\"std(1e155,0)\",\"result\":\"Error\",\"steps\":[\"Error\"],\"error\":true,"
     "\"changes\":[null],\"reason\":\"a result beyond the number range\",\"span\":null,"
     "\"reading\":null,\"rules\":[null],\"explanations\":[null]}\n"},
    // The steps follow the result, so they are kept aside until the end and
    // the overflow replaces them whole even when the object is streamed.
    {"StreamedJson", {QStringLiteral("--json"), QStringLiteral("std(1e155,0)")}, 1,
     "{\"expression\":\"std(1e155,0)\",\"result\":\"Error\",\"steps\":[\"Error\"],"
     "\"error\":true,\"changes\":[null],\"reason\":\"a result beyond the number range\",\"span\":null,"
     "\"reading\":null,\"rules\":[null],\"explanations\":[null]}\n"},
    {"NextExpressionUntouched", {QStringLiteral("-r"), QStringLiteral("ave(1e308,1e308)"), QStringLiteral("1")},
     65536, "Error\n1\n"},
    // An exported block is written as it is made, too: past the hold it ends
    // with "Error" and stays one block.
    {"SmallLatexIsErrorAlone", {QStringLiteral("--format=latex"), QStringLiteral("std(1e155,0)")}, 65536,
     "\\begin{align*}\n& \\text{Error}\n\\end{align*}\n\n"},
    {"StreamedLatexIsOneBlock", {QStringLiteral("--format=latex"), QStringLiteral("std(1e155,0)")}, 1,
     "\\begin{align*}\n& \\operatorname{std}(1\\times 10^{155},\\,0) \\\\\n& \\text{Error}\n\\end{align*}\n\n"},
    {"StreamedMarkdownIsOneBlock", {QStringLiteral("--format=markdown"), QStringLiteral("std(1e155,0)")}, 1,
     "$$\n\\begin{aligned}\n& \\operatorname{std}(1\\times 10^{155},\\,0) \\\\\n& \\text{Error}\n\\end{aligned}\n$$\n\n"
     "```text\n  std(1e155,0)\nError\n```\n\n"},
    {"StreamedHtmlIsOneBlock", {QStringLiteral("--format=html"), QStringLiteral("std(1e155,0)")}, 1,
     "<div style=\"font-family:monospace\">\n"
     "<p style=\"margin:0;white-space:pre-wrap;overflow-wrap:anywhere\">  std(1e155,0)</p>\n"
     "<p style=\"margin:0;white-space:pre-wrap;overflow-wrap:anywhere\">Error</p>\n</div>\n\n"},
};

// The same overflow in each form of output, with the hold set per case instead of making the
// expressions long enough to pass a large one.
class OverflowTest : public testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowTest, WorkingAsWritten)
{
    Setting s;
    s.environment.holdBytes = GetParam().holdBytes;
    // The full output is compared, so an exported block that is not closed, or is opened twice,
    // fails as surely as a wrong result.
    EXPECT_EQ(RunCli(GetParam().arguments, s).out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Overflows, OverflowTest, testing::ValuesIn(kOverflows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The JSON object, read back with Qt's reader

struct JsonCase {
    const char* name;
    QString expression;
};
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

// Successes, failures and texts that JSON must escape. The long chain makes an object with many
// steps, and the empty text checks that an expression with nothing in it gets an object too.
const JsonCase kJson[] = {
    {"Arithmetic", QStringLiteral("1+2*3")},
    {"Logic", QStringLiteral("1<2 and 3>4 OR NOT 0")},
    {"DivisionByZero", QStringLiteral("1/0")},
    {"Empty", QString()},
    {"Overflow", QStringLiteral("std(1e155,0)")},
    {"QuotesAndBackslashes", QStringLiteral("\"1\"\\2")},
    {"ControlCharacters", QStringLiteral("\x1b]0;x\x07+\t1")},
    {"OutsideLatinOne", QStringLiteral(u"2\u22123+\u03C0")},
    {"LongChain", QStringLiteral("1") + QStringLiteral("+1").repeated(3000)},
    {"Functions", QStringLiteral("Min(1,2,3) + Max(2,3,5) + Ave(1,2,3)")},
};

class JsonObjectTest : public testing::TestWithParam<JsonCase> {};

TEST_P(JsonObjectTest, QtReadsTheObject)
{
    const QString& expression = GetParam().expression;
    // After "--" the text is taken as an expression whatever it begins with.
    const Ran r = RunCli({QStringLiteral("--json"), QStringLiteral("--"), expression});
    ASSERT_FALSE(r.out.empty());
    // The first line feed is the last byte. One inside the object would split it for a reader that
    // takes an object a line, so it may not be laid out over several lines.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(doc.isObject());
    const QJsonObject o = doc.object();
    // Sorted by Qt, so this shows that each key is there, whatever their order; "span" is among
    // them also when it is null.
    EXPECT_EQ(o.keys(), (QStringList{"changes", "error", "explanations", "expression", "reading", "reason", "result",
                                      "rules", "span", "steps"}));
    // The keys in their documented order, the newer ones last.
    std::size_t last = 0;
    // Looked up in the raw bytes, since the object read back no longer knows in which order its
    // keys were written. Each position found becomes the least one allowed for the next key.
    for (const char* key : {"\"expression\":", "\"result\":", "\"steps\":", "\"error\":", "\"changes\":", "\"reason\":",
                            "\"span\":", "\"reading\":", "\"rules\":", "\"explanations\":"}) {
        const std::size_t at = r.out.find(key);
        EXPECT_GE(at, last) << key;
        last = at;
    }

    // The expression comes back as it was typed: the minus sign and the pi of "OutsideLatinOne"
    // are still there, though messages on standard error show such characters as "?".
    EXPECT_EQ(o.value(u"expression").toString(), expression);
    // The result decides the rest: the error flag, the exit status and whether there is a reason
    // must all agree with it.
    const bool failed = o.value(u"result").toString() == u"Error";
    EXPECT_EQ(o.value(u"error").toBool(), failed);
    EXPECT_EQ(r.status, failed ? kExitError : kExitOk);
    EXPECT_EQ(o.value(u"reason").isString(), failed);
    EXPECT_EQ(o.value(u"reason").isNull(), !failed);

    const QJsonArray steps = o.value(u"steps").toArray();
    const QJsonArray changes = o.value(u"changes").toArray();
    // One change for each step, null where there is none; the loop below pairs them by index and
    // relies on equal lengths.
    ASSERT_EQ(changes.size(), steps.size());
    // The first line is the expression itself, or "Error" alone, and no step produced it.
    if (!steps.isEmpty()) {
        EXPECT_TRUE(changes.at(0).isNull());
    }
    for (qsizetype i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(steps.at(i).isString());
        if (changes.at(i).isNull()) continue;
        const QJsonObject change = changes.at(i).toObject();
        EXPECT_TRUE(change.value(u"op").isString());
        const QJsonArray at = change.value(u"at").toArray();
        ASSERT_EQ(at.size(), 2);
        // A range counted from the start of the step, its end not included and never empty. In "=
        // 1 + 6" the 6 stands at [6,7], and as the text has 7 characters the end may equal its
        // length.
        EXPECT_LT(at.at(0).toInteger(), at.at(1).toInteger());
        EXPECT_LE(at.at(1).toInteger(), steps.at(i).toString().size());
    }
}

INSTANTIATE_TEST_SUITE_P(Expressions, JsonObjectTest, testing::ValuesIn(kJson),
                         [](const auto& info) { return std::string(info.param.name); });

// An expression whose reading is more than a megabyte, which waits in a
// temporary file, its parts cut between words of every kind; and that
// reading as the engine makes it.
struct LongReading {
    // Builds the expression, then has the engine make the reading that the tests compare with.
    LongReading()
    {
        // Every third part, starting with the first, is " or 1<2" and the others are " and not
        // false". With the leading "true" this makes 933,335 bytes; the reading has to be longer
        // still, which the tests check before they go on.
        for (int i = 0; i < 80000; ++i) expression += i % 3 ? " and not false" : " or 1<2";
        tarvex::CalcOptions options;
        // The working is not needed here, and with this many operations it would be far larger
        // than the reading.
        options.Log = false;
        options.Reading = true;
        reading = tarvex::CalculateOutcome(expression, options).reading;
    }
    // Set before the constructor's body runs, which appends to it.
    std::string expression = "true";
    std::string reading;
};

TEST(JsonReading, ALongReadingIsWrittenWholeWithItsWordsRaised)
{
    const LongReading longReading;
    const std::string& reading = longReading.reading;
    // Guards the purpose of the test: with a shorter reading it would pass without reaching the
    // case it is for.
    ASSERT_GT(reading.size(), 1024u * 1024u);

    Setting s;
    // Given as a line of input, not as an argument, because of its size.
    s.input = longReading.expression + "\n";
    const Ran r = RunCli({QStringLiteral("--json")}, s);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // The engine writes its logical words in small letters and the program raises them for
    // display. Raising the whole reading at once gives what the program must get from its parts; a
    // word cut in two would show as a difference.
    EXPECT_EQ(o.value(u"reading").toString().toStdString(), tarvex::CapitaliseLogicWords(reading));
}

// An expression whose working lines are a few hundred kilobytes each, which
// the engine hands over in parts cut between words, run with a budget that
// keeps a few of them: the engine's own working of it, and its input.
struct LongLines {
    // Calculates at once, so Steps and Changes are ready when the constructor returns. Tests that
    // compare changes pass true for record; the plain working needs none.
    explicit LongLines(bool record)
    {
        // 10000 parts of 7 bytes and 10000 of 14 after "true" make 210,004 bytes, a little over
        // the 200 KiB that the tests ask of a line.
        for (int i = 0; i < 20000; ++i) expression += i % 2 ? " and not false" : " or 1<2";
        cal.SetLogBudget(kBudget);
        cal.SetRecordChanges(record);
        cal.Calculate(expression);
        setting.input = expression + "\n";
        // The same budget as for the engine above. With a different one the two logs would be cut
        // at different steps and could not be compared line by line.
        setting.environment.logBudget = kBudget;
    }
    static constexpr std::size_t kBudget = 1024 * 1024;
    std::string expression = "true";
    tarvex::TCal cal;
    Setting setting;
};

TEST(JsonSteps, LongLinesAreWrittenWholeWithTheirChanges)
{
    // Each line's changes count from its start.
    LongLines lines(true);
    const tarvex::TCal& cal = lines.cal;
    // Besides the expression there must be several long lines, as an offset carried over from one
    // line to the next would not show in a single one.
    ASSERT_GT(cal.Steps().size(), 3u);
    ASSERT_GT(cal.Steps()[1].size(), 200u * 1024u);

    const Ran r = RunCli({QStringLiteral("--json")}, lines.setting);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray steps = o.value(u"steps").toArray();
    const QJsonArray changes = o.value(u"changes").toArray();
    // The line that stands for left out steps is among those compared, so the program must cut the
    // log where the engine does. An ASSERT, since the loop indexes both by the same number.
    ASSERT_EQ(static_cast<std::size_t>(steps.size()), cal.Steps().size());
    for (std::size_t i = 0; i < cal.Steps().size(); ++i) {
        const auto k = static_cast<qsizetype>(i);
        EXPECT_EQ(steps.at(k).toString().toStdString(), cal.Steps()[i]) << "line " << i;
        const auto& change = cal.Changes()[i];
        // Where the engine has no change the object must hold null; the first line is null in any
        // case.
        if (i == 0 || !change) {
            EXPECT_TRUE(changes.at(k).isNull()) << "line " << i;
            continue;
        }
        const QJsonArray at = changes.at(k).toObject().value(u"at").toArray();
        // Both ends are compared with the engine's own numbers, so a range counted from the start
        // of a part instead of the line is found.
        EXPECT_EQ(at.at(0).toInteger(), static_cast<qint64>(change->From)) << "line " << i;
        EXPECT_EQ(at.at(1).toInteger(), static_cast<qint64>(change->To)) << "line " << i;
    }
}

TEST(WorkingLinesTest, LongLinesAreWrittenWholeWithTheirWordsRaised)
{
    // The same lines as in JSON, shown as the working shows them.
    LongLines lines(false);
    std::string expected;
    for (const std::string& line : lines.cal.Steps()) expected += tarvex::CapitaliseLogicWords(line) + "\n";
    // More than three lines of 200 KiB, so the comparison covers several lines handed over in
    // parts.
    ASSERT_GT(expected.size(), 3u * 200u * 1024u);

    // With no arguments the program reads its input and writes the working.
    const Ran r = RunCli({}, lines.setting);
    EXPECT_EQ(r.out, expected);
}

TEST(WorkingLinesTest, ALongReadingIsWrittenWholeInItsLine)
{
    // Between the words of its line.
    const LongReading longReading;
    ASSERT_GT(longReading.reading.size(), 1024u * 1024u);
    // The two spaces that also stand before an expression in the working; AppendReading then adds
    // the reading with the words around it.
    std::string line = "  ";
    tarvex::StepWords().AppendReading(line, longReading.reading);

    Setting s;
    s.input = longReading.expression + "\n";
    s.environment.logBudget = 4 * 1024 * 1024;
    const Ran r = RunCli({QStringLiteral("--explain")}, s);
    // It follows the expression as typed.
    const std::size_t first = r.out.find('\n');
    // Without a line feed there is no second line, and first + 1 would wrap round to 0.
    ASSERT_NE(first, std::string::npos);
    // The line feed is part of the comparison, so nothing may follow the reading in its line. The
    // working after it is not looked at.
    EXPECT_EQ(r.out.substr(first + 1, line.size() + 1), line + "\n");
}

TEST(JsonBudgetTest, BudgetLineHasNoChange)
{
    Setting s;
    // Nine ones take eight additions. With 40 bytes the first one is kept and the other seven are
    // counted in the line that stands for them.
    s.environment.logBudget = 40;
    const Ran r = RunCli({QStringLiteral("--json"), QStringLiteral("1+1+1+1+1+1+1+1+1")}, s);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    const QJsonArray steps = o.value(u"steps").toArray();
    // The checks below count from the end, so the last two lines must exist beside the expression.
    ASSERT_GE(steps.size(), 3);
    // The engine's line as the log holds it, then the result line.
    EXPECT_EQ(steps.at(steps.size() - 2).toString(), QStringLiteral("= ... (7 more steps left out of this log)")) << r.out;
    EXPECT_EQ(steps.last().toString(), QStringLiteral("= 9")) << r.out;
    // Neither the line for the left out steps nor the added result line comes from one step, so
    // there is nothing to mark in them.
    EXPECT_TRUE(o.value(u"changes").toArray().at(steps.size() - 2).isNull());
    EXPECT_TRUE(o.value(u"changes").toArray().last().isNull());
    EXPECT_EQ(o.value(u"result").toString(), QStringLiteral("9"));
}

// The working of a calculation cut by the log budget ends with its result.
TEST(WorkingBudgetTest, EndsWithTheResultLine)
{
    Setting s;
    s.environment.logBudget = 40;
    const Ran r = RunCli({QStringLiteral("1+1+1+1+1+1+1+1+1")}, s);
    // The result stays 9: the budget shortens what is shown and not what is calculated. The note
    // stands for the second to the eighth addition, and the result line follows it.
    EXPECT_EQ(r.out, "  1+1+1+1+1+1+1+1+1\n= 2 + 1 + 1 + 1 + 1 + 1 + 1 + 1\n"
                     "= ... (7 more steps left out of this log)\n= 9\n");
}

// The span beside the reason: where the failed part stands in the last line.
struct SpanCase {
    const char* name;
    const char* expression;
    // Naming the text instead of its position keeps the cases independent of how the line is
    // spaced.
    const char* covered;  // the text of the last line that the span covers; null for "span":null
};

class JsonSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(JsonSpanTest, CoversTheFailedPart)
{
    const Ran r = RunCli({QStringLiteral("--json"), QStringLiteral("--"), QString::fromUtf8(GetParam().expression)});
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    // A range like that of a change, counted in the last step with its end not included.
    const QJsonValue span = o.value(u"span");
    // Null is expected not only for success: an overflow fails too, but its steps are the single
    // "Error", with no part left to point at.
    if (!GetParam().covered) {
        EXPECT_TRUE(span.isNull()) << r.out;
        return;
    }
    ASSERT_TRUE(span.isArray()) << r.out;
    const QString last = o.value(u"steps").toArray().last().toString();
    const qsizetype from = span.toArray().at(0).toInteger(), to = span.toArray().at(1).toInteger();
    // Checked before mid, which would quietly shorten a range that runs past the end.
    ASSERT_LE(to, last.size()) << r.out;
    // For 1/0 the last line is "= Error", so the span [2,7] gives "Error": where no step came
    // before the failure, the span covers the result word itself.
    EXPECT_EQ(last.mid(from, to - from), QString::fromUtf8(GetParam().covered)) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Spans, JsonSpanTest,
    testing::Values(SpanCase{"Success", "1+1", nullptr}, SpanCase{"DivisionByZeroHalfway", "1+2*3+1/0+4", "1 / 0"},
                    SpanCase{"DivisionByZeroAlone", "1/0", "Error"},
                    SpanCase{"FunctionAfterAStep", "Sqrt(4)+Sqrt(-1)", "sqrt(-1)"},
                    SpanCase{"GluedAfterAStep", "(1+1)(2)", "2(2)"}, SpanCase{"StrayBracket", "(1))", "1)"},
                    SpanCase{"Overflow", "std(1e155,0)", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Colour and control characters

struct ColourCase {
    const char* name;
    ColourWhen when;
    bool terminal;
    // Stands for the NO_COLOR variable, passed in as a value so that the test does not depend on
    // the environment it runs in.
    bool noColor;
    bool colour;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

// The terminal and NO_COLOR matter to Auto alone; Always and Never are each paired with the
// circumstances that would decide the other way.
const ColourCase kColours[] = {
    {"AutoOnTerminal", ColourWhen::Auto, true, false, true},
    {"AutoInPipe", ColourWhen::Auto, false, false, false},
    {"AutoOnTerminalWithNoColor", ColourWhen::Auto, true, true, false},
    // An explicit request overrides NO_COLOR, as the convention says.
    {"AlwaysWithNoColor", ColourWhen::Always, false, true, true},
    {"AlwaysInPipe", ColourWhen::Always, false, false, true},
    {"NeverOnTerminal", ColourWhen::Never, true, false, false},
};

class ColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourTest, Decides)
{
    const ColourCase& c = GetParam();
    // The decision depends on its three arguments alone, so it is tested without running the
    // program.
    EXPECT_EQ(UseColour(c.when, c.terminal, c.noColor), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Switches, ColourTest, testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourOptionTest, UnknownWhenIsAUsageError)
{
    const Ran r = RunCli({QStringLiteral("--color=sometimes"), QStringLiteral("1")});
    // A valid expression follows the bad option, and it must not be calculated: the usage error
    // comes before any output.
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--color"), std::string::npos);
}

TEST(ColourOptionTest, NeverGivesPlainWorkingOnTerminal)
{
    Setting s;
    // On a terminal the default would highlight the results, so the plain text shows that the
    // option was followed.
    s.outTerminal = true;
    EXPECT_EQ(RunCli({QStringLiteral("--color=never"), QStringLiteral("1+2*3")}, s).out, "  1+2*3\n= 1 + 6\n= 7\n");
}

TEST(ControlCharacterTest, VisibleOnTerminalKeptInPipe)
{
    Setting terminal;
    terminal.outTerminal = true;
    Setting pipe;
    const QString expression = QStringLiteral("\x1b]0;pwned\x07");
    // Colour is switched off so that the escape sequences of a highlight cannot mix with those of
    // the expression. Bell, 0x07, is shown as "^G", since 0x47 is "G".
    EXPECT_EQ(RunCli({QStringLiteral("--color=never"), expression}, terminal).out, "  ^[]0;pwned^G\n= Error\n");
    // In a pipe the bytes go on unchanged, for a program that needs the expression exactly as
    // given.
    EXPECT_EQ(RunCli({expression}, pipe).out, "  \x1b]0;pwned\x07\n= Error\n");
}

// ---------------------------------------------------------------------------
// Needs the engine to record what each step did.

const std::string kOn = "\x1b[1;34m";
// Puts the terminal back to its normal text; kOn asks for bold and blue. Each highlighted value
// must be closed by it, or the rest of the line would be coloured too.
const std::string kOff = "\x1b[0m";

TEST(EngineChangesTest, JsonChangesMarkTheProducedValues)
{
    SKIP_WITHOUT_ENGINE_CHANGES();
    const Ran r = RunCli({QStringLiteral("--json"), QStringLiteral("1+2*3")});
    // Compared byte for byte, so a new key, another order or other spacing fails here even where a
    // JSON reader would see no difference.
    EXPECT_EQ(r.out,
              "{\"expression\":\"1+2*3\",\"result\":\"7\",\"steps\":[\"  1+2*3\",\"= 1 + 6\",\"= 7\"],\"error\":false,"
              "\"changes\":[null,{\"op\":\"*\",\"at\":[6,7]},{\"op\":\"+\",\"at\":[2,3]}],\"reason\":null,\"span\":null,"
              "\"reading\":\"1 + (2 * 3)\",\"rules\":[null,{\"rule\":\"multiply\",\"operands\":[\"2\",\"3\"],\"value\":\"6\","
              "\"why\":\"stronger\"},{\"rule\":\"add\",\"operands\":[\"1\",\"6\"],\"value\":\"7\",\"why\":\"only\"}],"
              "\"explanations\":[null,\"Multiply 2 by 3 \u2192 6 (* before +)\",\"Add 1 and 6 \u2192 7\"]}\n");
}

TEST(EngineChangesTest, AlwaysHighlightsInPipe)
{
    SKIP_WITHOUT_ENGINE_CHANGES();
    // The value each step produced is marked and nothing else: the 1 carried over from the
    // expression stays plain, and so does the first line.
    EXPECT_EQ(RunCli({QStringLiteral("--color=always"), QStringLiteral("1+2*3")}).out,
              "  1+2*3\n= 1 + " + kOn + "6" + kOff + "\n= " + kOn + "7" + kOff + "\n");
}

TEST(EngineChangesTest, AutoHighlightsOnTerminalUnlessNoColor)
{
    SKIP_WITHOUT_ENGINE_CHANGES();
    Setting s;
    s.outTerminal = true;
    EXPECT_EQ(RunCli({QStringLiteral("1+2*3")}, s).out,
              "  1+2*3\n= 1 + " + kOn + "6" + kOff + "\n= " + kOn + "7" + kOff + "\n");
    // Changed on the same setting, still on a terminal, so the missing highlight can come from
    // this switch alone.
    s.environment.noColor = true;
    EXPECT_EQ(RunCli({QStringLiteral("1+2*3")}, s).out, "  1+2*3\n= 1 + 6\n= 7\n");
}

TEST(EngineChangesTest, HighlightOfRaisedLogicalWord)
{
    SKIP_WITHOUT_ENGINE_CHANGES();
    // The change is counted in the engine's own line, but the words are raised before they are
    // shown. Raising keeps the number of letters, so the range still covers the whole of "TRUE".
    const std::string out = RunCli({QStringLiteral("--color=always"), QStringLiteral("1<2 and 1")}).out;
    EXPECT_NE(out.find("= " + kOn + "TRUE" + kOff + " AND 1\n"), std::string::npos) << out;
}

}  // namespace
