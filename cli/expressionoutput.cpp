// SPDX-License-Identifier: MIT
// The three output forms of tarvex-cli: the working, the result, JSON.
#include "cli/expressionoutput.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "bridge/enginetext.h"
#include "bridge/translations.h"
#include "bridge/words.h"
#include "bridge/workingexport.h"
#include "cli/heldoutput.h"
#include "cli/jsontext.h"
#include "cli/showntext.h"
#include "cli/spooloutput.h"
#include "engine/logtext.h"
#include "engine/outcome.h"

namespace tarvex::cli {
namespace {

// Lines of the working are converted and written in parts of about this size.
constexpr std::size_t kPart = 64 * 1024;

// Where the part of `line` that starts at `pos` ends. The logical words are
// raised a part at a time, so a cut never falls inside a word that could be
// one of them: it moves on to the end of a run of letters, and a run so long
// that the cut stays inside it is no logical word.
std::size_t PartEnd(std::string_view line, std::size_t pos)
{
    constexpr std::size_t kWordReach = 8;  // longer than every logical word
    std::size_t end = pos + kPart;
    for (std::size_t i = 0; end < line.size() && i < kWordReach && IsWordLetter(line[end - 1]) && IsWordLetter(line[end]); ++i)
        ++end;
    return std::min(end, line.size());
}

// The part [pos, end) of a working line with its logical words raised. A
// part that starts inside a run of letters begins with the tail of a long
// word (see PartEnd), which keeps its letters.
std::string RaisedPart(std::string_view line, std::size_t pos, std::size_t end)
{
    std::size_t tail = pos;
    if (pos > 0 && IsWordLetter(line[pos - 1]))
        while (tail < end && IsWordLetter(line[tail])) ++tail;
    std::string raised(line.substr(pos, tail - pos));
    raised += CapitaliseLogicWords(line.substr(tail, end - tail));
    return raised;
}

QString ReasonOf(const Outcome& o, Wording wording = Wording::Translated)
{
    if (!o.error) return {};
    if (o.failure.Kind == ReasonKind::None) return ReasonText(ReasonKind::CannotCalculate, {}, wording);
    return ReasonText(o.failure, wording);
}

// A calculation, and whether its working is cut short to a line "Error":
// the engine cut it short (the overflow of std or ave, too little memory),
// or the front end did for a reason of its own.
struct Calculation {
    Outcome outcome;
    bool cutShort = false;  // the working ends in a line "Error"
};

// Ends a calculation as an Error for a reason of the front end's own.
void CutShort(Calculation& c, ReasonKind why)
{
    c.outcome.result = "Error";
    c.outcome.error = true;
    c.outcome.failure.Kind = why;
    c.outcome.failure.Args.clear();
    c.cutShort = true;
}

// One calculator for the whole run: what it builds for a short expression
// serves the next one, and each calculation starts over in it.
std::unique_ptr<TCal>& KeptCalculator()
{
    thread_local std::unique_ptr<TCal> kept;
    return kept;
}

// The decimal separator the kept calculator was made for.
char& KeptSeparator()
{
    thread_local char separator = '.';
    return separator;
}

// One calculation on the kept calculator; in `own` (the same text as
// `text`) when it is given, which holds the text as it was afterwards.
Calculation Calculate(const std::string& text, const Presentation& p, CalcOptions options, std::string* own = nullptr)
{
    options.DecimalSeparator = p.decimalSeparator;
    options.LogBudget = p.logBudget;
    std::unique_ptr<TCal>& cal = KeptCalculator();
    if (!cal || KeptSeparator() != p.decimalSeparator) {
        cal = std::make_unique<TCal>(p.decimalSeparator);
        KeptSeparator() = p.decimalSeparator;
    }
    Calculation c{own ? CalculateOutcomeInPlace(*cal, *own, options) : CalculateOutcome(*cal, text, options)};
    c.cutShort = c.outcome.cutShort;
    // A calculation that ran out of memory may have left the calculator's
    // buffers half made; the next line gets a new one.
    if (c.outcome.failure.Kind == ReasonKind::OutOfMemory) cal.reset();
    return c;
}

ExpressionReport Report(const Calculation& c, bool written, bool interrupted = false)
{
    return {written, c.outcome.error, ReasonOf(c.outcome), interrupted};
}

// The flag a calculation watches: the one from outside, or `own`.
std::atomic<bool>& StopFlag(const Presentation& p, std::atomic<bool>& own) { return p.cancel ? *p.cancel : own; }

// A calculation that the flag from outside stopped (not the writer, whose
// output failed) ends as an Error that says so.
bool MarkInterrupted(Calculation& c, bool writerStopped)
{
    if (!c.outcome.cancelled || writerStopped) return false;
    CutShort(c, ReasonKind::Interrupted);
    return true;
}

// The sentences of the run, or else ones made in `own` for this expression.
StepWords& WordsOf(const Presentation& p, std::optional<StepWords>& own)
{
    if (p.words) return *p.words;
    return own.emplace();
}

// Dim, for the sentences under the steps.
constexpr std::string_view kDimOn = "\x1b[2m";

// The reading of an expression as the working shows it. It stands above the
// first step, so it is made before the working is written, by a calculation
// without a log. It waits in a spool, its words raised, to be written between
// the words of its line; when the translation does not let that line be cut
// around it, it is kept whole instead.
struct WorkingReading {
    bool given = false;  // there is a reading to show
    bool cut = false;    // the words around it are `before` and `after`, and it is in `spool`
    std::string whole;   // otherwise the reading, engine text
    std::string before, after;
    SpoolOutput spool;
};

// A reading's parts as its line shows them, into a spool as the engine makes
// them.
class SpooledReading : public ReadingSink {
public:
    explicit SpooledReading(SpoolOutput& spool) : spool_(spool) {}
    void Part(std::string_view part) override
    {
        given_ = given_ || !part.empty();
        shown_.clear();
        StepWords::AppendReadingPart(shown_, part);
        spool_.Write(shown_);
    }
    bool Given() const { return given_; }

private:
    SpoolOutput& spool_;
    std::string shown_;
    bool given_ = false;
};

// The reading of an expression, made before its working is written, since
// it stands above the first step: a calculation without a log. With a sink,
// the reading goes there instead of into the outcome.
Calculation Read(const std::string& text, const Presentation& p, std::atomic<bool>& stop, ReadingSink* to = nullptr)
{
    CalcOptions options;
    options.Log = false;
    options.Reading = true;
    options.ReadingTo = to;
    options.Cancel = &stop;
    return Calculate(text, p, options);
}

std::string ReadingOf(const std::string& text, const Presentation& p, std::atomic<bool>& stop)
{
    return Read(text, p, stop).outcome.reading;
}

void ReadFor(WorkingReading& reading, const std::string& text, const Presentation& p, std::atomic<bool>& stop,
             StepWords& words)
{
    if (!words.ReadingAround(reading.before, reading.after)) {
        reading.whole = ReadingOf(text, p, stop);
        reading.given = !reading.whole.empty();
        return;
    }
    reading.cut = true;
    SpooledReading sink(reading.spool);
    // A calculation cut short has no reading, even if some of it was made.
    reading.given = !Read(text, p, stop, &sink).cutShort && sink.Given();
}

// The working: each line as the window's steps pane shows it; with
// explanations, the reading after the expression and each step's sentence
// after its line, indented to the text of the line.
class WorkingLines : public StepSink {
public:
    WorkingLines(HeldOutput& held, const Presentation& p, StepWords& words, std::atomic<bool>& stop,
                 WorkingReading& reading)
        : held_(held), p_(p), words_(words), stop_(stop), reading_(reading)
    {
    }

    // Without highlighting, a long line may come in parts, each written as
    // it comes.
    std::size_t PartSize() const override { return p_.colour ? 0 : kPart; }
    void StepPart(std::string_view part) override
    {
        WriteText(part, std::nullopt);
        open_ = true;
    }
    void Step(std::string_view line, const StepChange* change) override
    {
        open_ = false;
        WriteLine(line, change);
        if (!p_.explain) return;
        if (first_ && reading_.given) {
            StartWords();
            WriteReading();
            EndWords();
        }
        first_ = false;
        if (change && change->Explanation) {
            StartWords();
            words_.AppendSentence(shown_, *change->Explanation, p_.decimalSeparator);
            EndWords();
        }
    }

    // The line that counts the steps left out, in the user's language
    // (Latin-1 engine text, written out as UTF-8 like every line).
    void LeftOut(std::string_view, std::size_t count) override
    {
        shown_.clear();
        AppendShown(shown_, ToEngineText(LeftOutLine(count)), 0, p_.showControls);
        held_.Append(shown_);
        held_.Append("\n");
        if (held_.Failed()) stop_ = true;
    }

    // The calculation stopped in the middle of a line: what was passed on
    // of it ends there, and what is still held goes with the rest.
    void CutOff()
    {
        if (open_ && held_.Streaming()) held_.Append("\n");
        open_ = false;
    }

private:
    // A sentence, in UTF-8, is made in `shown_` between these two; it
    // quotes no typed text, only values.
    void StartWords()
    {
        shown_ = "  ";
        if (p_.colour) shown_ += kDimOn;
    }
    void EndWords()
    {
        if (p_.colour) shown_ += kHighlightOff;
        shown_ += '\n';
        held_.Append(shown_);
        if (held_.Failed()) stop_ = true;
    }

    void WriteLine(std::string_view line, const StepChange* change)
    {
        std::optional<Span> highlight;
        if (p_.colour && change && change->From < change->To && change->To <= line.size())
            highlight = Span{change->From, change->To};
        WriteText(line, highlight);
        held_.Append("\n");
        if (held_.Failed()) stop_ = true;
    }
    // The reading's line between StartWords and EndWords.
    void WriteReading()
    {
        if (!reading_.cut) {
            words_.AppendReading(shown_, reading_.whole);
            return;
        }
        shown_ += reading_.before;
        held_.Append(shown_);
        shown_.clear();
        HeldSink sink(held_);
        if (!reading_.spool.CopyTo(sink) && !held_.Failed()) {
            // The reading was lost on the way back from the temporary file,
            // as a --json reading can be: it ends in the one word.
            shown_ += "Error";
        }
        shown_ += reading_.after;
    }
    // A line, or a part of one that splits no word, as shown.
    void WriteText(std::string_view text, std::optional<Span> highlight)
    {
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t end = PartEnd(text, pos);
            shown_.clear();
            AppendShown(shown_, RaisedPart(text, pos, end), pos, p_.showControls, highlight);
            held_.Append(shown_);
            pos = end;
        }
        if (held_.Failed()) stop_ = true;
    }

    HeldOutput& held_;
    const Presentation& p_;
    StepWords& words_;
    std::atomic<bool>& stop_;
    WorkingReading& reading_;
    bool first_ = true;
    bool open_ = false;  // a line's first parts are written, and its end is not
    std::string shown_;
};

ExpressionReport WriteWorking(std::string& text, const Presentation& p, Output& out)
{
    Utf8ToEngineTextInPlace(text);
    HeldOutput held(out, p.holdBytes);
    std::atomic<bool> own{false};
    std::atomic<bool>& stop = StopFlag(p, own);
    std::optional<StepWords> ownWords;
    StepWords& words = WordsOf(p, ownWords);
    WorkingReading reading;
    if (p.explain) ReadFor(reading, text, p, stop, words);
    WorkingLines lines(held, p, words, stop, reading);
    CalcOptions options;
    options.Sink = &lines;
    options.RecordChanges = p.colour;
    options.Explain = p.explain;
    options.Cancel = &stop;
    // The engine writes the expression as typed first: it is reduced in its
    // own storage.
    Calculation c = Calculate(text, p, options, &text);
    const bool interrupted = MarkInterrupted(c, held.Failed() || reading.spool.Failed());
    if (reading.spool.Failed() && !c.outcome.error) CutShort(c, ReasonKind::TemporaryFileUnwritable);
    if (c.cutShort) {
        held.TakeBackTo(0);
        lines.CutOff();
        lines.Step("Error", nullptr);
    }
    return Report(c, held.Finish(), interrupted);
}

// The working in one of the export formats: each line handed to the
// format's writer as the engine produces it, with its value and its words.
class ExportLines : public StepSink {
public:
    ExportLines(WorkingWriter& writer, const Presentation& p, StepWords& words, std::atomic<bool>& stop,
                std::string reading)
        : writer_(writer), p_(p), words_(words), stop_(stop), reading_(std::move(reading))
    {
    }

    void Step(std::string_view line, const StepChange* change) override
    {
        sentence_.clear();
        if (p_.explain && first_) {
            if (!reading_.empty()) words_.AppendReading(sentence_, reading_);
        } else if (p_.explain && change && change->Explanation) {
            words_.AppendSentence(sentence_, *change->Explanation, p_.decimalSeparator);
        }
        first_ = false;
        writer_.Line(CapitaliseLogicWords(line), change ? change->From : 0, change ? change->To : 0,
                     QString::fromStdString(sentence_));
        if (writer_.Failed()) stop_ = true;
    }

    void LeftOut(std::string_view, std::size_t count) override
    {
        writer_.Line(ToEngineText(LeftOutLine(count)), 0, 0, {});
        if (writer_.Failed()) stop_ = true;
    }

private:
    WorkingWriter& writer_;
    const Presentation& p_;
    StepWords& words_;
    std::atomic<bool>& stop_;
    std::string reading_;
    bool first_ = true;
    std::string sentence_;  // a line's words, in UTF-8
};

ExpressionReport WriteExported(std::string& text, const Presentation& p, Output& out)
{
    Utf8ToEngineTextInPlace(text);
    HeldOutput held(out, p.holdBytes);
    std::atomic<bool> own{false};
    std::atomic<bool>& stop = StopFlag(p, own);
    ExportOptions options;
    options.decimalSeparator = p.decimalSeparator;
    auto sink = [&held](std::string_view bytes) {
        held.Append(bytes);
        return !held.Failed();
    };
    auto writer = MakeWorkingWriter(p.format, options, sink);
    std::optional<StepWords> ownWords;
    ExportLines lines(*writer, p, WordsOf(p, ownWords), stop, p.explain ? ReadingOf(text, p, stop) : std::string());
    CalcOptions calc;
    calc.Sink = &lines;
    calc.RecordChanges = true;
    calc.Explain = p.explain;
    calc.Cancel = &stop;
    Calculation c = Calculate(text, p, calc);
    const bool interrupted = MarkInterrupted(c, held.Failed());
    if (c.cutShort) {
        // A block still held back starts again with "Error" alone; one that
        // is partly written already ends with it, and stays one block.
        if (!held.Streaming()) {
            held.TakeBackTo(0);
            writer = MakeWorkingWriter(p.format, options, sink);
        }
        writer->Line("Error", 0, 0, {});
    }
    writer->End(c.outcome.result);
    // A blank line between the blocks of two expressions.
    held.Append("\n");
    return Report(c, held.Finish(), interrupted);
}

ExpressionReport WriteResult(std::string& text, const Presentation& p, Output& out)
{
    Utf8ToEngineTextInPlace(text);
    CalcOptions options;
    options.Log = false;
    std::atomic<bool> own{false};
    options.Cancel = &StopFlag(p, own);
    // With no working to show, a long line is reduced where it was read.
    Calculation c = Calculate(text, p, options, &text);
    const bool interrupted = MarkInterrupted(c, false);
    std::string line;
    AppendShown(line, c.outcome.result, 0, p.showControls);
    line += '\n';
    return Report(c, out.Write(line), interrupted);
}

// A count in decimal digits, without a string of its own.
template <typename N>
void AppendNumber(std::string& out, N n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

// One explained step as a JSON object: its rule, operands, value and why.
void AppendJsonRule(std::string& out, const StepExplanation& step)
{
    out += "{\"rule\":";
    AppendJsonString(out, RuleId(step));
    out += ",\"operands\":[";
    bool first = true;
    for (const std::string_view operand : step.Operands) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, operand);
    }
    out += "],\"value\":";
    AppendJsonString(out, step.Value);
    out += ",\"why\":";
    AppendJsonString(out, WhyId(step.Why));
    out += '}';
}

// The "steps" array of the JSON object, kept aside until the result has been
// written before it, and beside it the "changes", "rules" and "explanations"
// arrays, which are small (a few numbers or words a line) and written after
// the steps.
class JsonSteps : public StepSink {
public:
    // The three small arrays are built in `buffers`, which the next
    // expression reuses.
    struct Buffers {
        std::string changes, rules, explanations, escaped, sentence;
    };
    JsonSteps(SpoolOutput& spool, std::atomic<bool>& stop, char decimalSeparator, StepWords& words, Buffers& buffers)
        : spool_(spool), stop_(stop), sep_(decimalSeparator), words_(words), changes_(buffers.changes),
          rules_(buffers.rules), explanations_(buffers.explanations), escaped_(buffers.escaped),
          sentence_(buffers.sentence)
    {
        changes_.clear();
        rules_.clear();
        explanations_.clear();
    }

    // A long line comes in parts, each escaped and written as it comes.
    std::size_t PartSize() const override { return kPart; }
    void StepPart(std::string_view part) override
    {
        Open();
        AppendJsonEscaped(escaped_, part);
        Write(escaped_);
    }
    void Step(std::string_view line, const StepChange* change) override
    {
        // The string of the line, written in parts; a short line is one.
        Open();
        open_ = false;
        for (std::size_t pos = 0; pos < line.size(); pos += kPart) {
            AppendJsonEscaped(escaped_, line.substr(pos, kPart));
            if (pos + kPart >= line.size()) break;
            Write(escaped_);
            escaped_.clear();
        }
        escaped_ += '"';
        Write(escaped_);
        if (count_ > 0) {
            changes_ += ',';
            rules_ += ',';
            explanations_ += ',';
        }
        if (change && count_ > 0) {
            changes_ += "{\"op\":";
            AppendJsonString(changes_, change->Op);
            changes_ += ",\"at\":[";
            AppendNumber(changes_, change->From);
            changes_ += ',';
            AppendNumber(changes_, change->To);
            changes_ += "]}";
        } else {
            changes_ += "null";
        }
        if (change && count_ > 0 && change->Explanation) {
            AppendJsonRule(rules_, *change->Explanation);
            sentence_.clear();
            words_.AppendSentence(sentence_, *change->Explanation, sep_);
            explanations_ += '"';
            AppendJsonEscapedUtf8(explanations_, sentence_);
            explanations_ += '"';
            if (sentence_.capacity() > kPart) std::string().swap(sentence_);
        } else {
            rules_ += "null";
            explanations_ += "null";
        }
        ++count_;
    }
    void Reset()
    {
        spool_.Clear();
        count_ = 0;
        open_ = false;
        changes_.clear();
        rules_.clear();
        explanations_.clear();
    }
    const std::string& Changes() const { return changes_; }
    const std::string& Rules() const { return rules_; }
    const std::string& Explanations() const { return explanations_; }

private:
    void Write(std::string_view bytes)
    {
        if (!spool_.Write(bytes)) stop_ = true;
    }
    // Starts `escaped_` with what comes before the line's text: the quote
    // that opens its string, and the comma before it after the first line;
    // nothing once the line's first part is written.
    void Open()
    {
        if (open_) {
            escaped_.clear();
            return;
        }
        escaped_ = count_ == 0 ? "\"" : ",\"";
        open_ = true;
    }

    SpoolOutput& spool_;
    std::atomic<bool>& stop_;
    std::size_t count_ = 0;
    bool open_ = false;  // a line's string is open: its first parts are written
    char sep_;
    StepWords& words_;
    std::string& changes_;
    std::string& rules_;
    std::string& explanations_;
    std::string& escaped_;
    std::string& sentence_;
};

// The reading, escaped for a JSON string with its logic words raised, into
// a spool as the engine makes it.
class JsonReading : public ReadingSink {
public:
    JsonReading(SpoolOutput& spool, std::string& escaped) : spool_(spool), escaped_(escaped) {}
    void Part(std::string_view part) override
    {
        given_ = given_ || !part.empty();
        for (std::size_t pos = 0; pos < part.size();) {
            // The engine's parts split no word, and neither do these.
            std::size_t end = std::min(pos + kPart, part.size());
            while (end < part.size() && IsWordLetter(part[end])) ++end;
            const std::string_view piece = part.substr(pos, end - pos);
            escaped_.clear();
            if (MayHoldLogicWords(piece)) AppendJsonEscaped(escaped_, CapitaliseLogicWords(piece));
            else AppendJsonEscaped(escaped_, piece);
            spool_.Write(escaped_);
            pos = end;
        }
    }
    // Whether there was a reading: an expression that reads as nothing has
    // none.
    bool Given() const { return given_; }

private:
    SpoolOutput& spool_;
    std::string& escaped_;
    bool given_ = false;
};

ExpressionReport WriteJson(std::string& text, const Presentation& p, Output& out)
{
    // What one object needs besides its steps, kept for the next one.
    struct Scratch {
        JsonSteps::Buffers steps;
        std::string held, escaped, middle, tail;
        SpoolOutput spool, reading;
    };
    thread_local Scratch scratch;
    HeldOutput held(out, p.holdBytes, scratch.held);
    held.Append("{\"expression\":\"");
    std::string& escaped = scratch.escaped;
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // ASCII is its own Latin-1: escaped as it stands.
        for (std::size_t pos = 0; pos < text.size(); pos += kPart) {
            escaped.clear();
            AppendJsonEscaped(escaped, std::string_view(text).substr(pos, kPart));
            held.Append(escaped);
        }
    } else {
        DecodeUtf8InParts(text, [&](QStringView part) {
            escaped.clear();
            AppendJsonEscaped(escaped, part);
            held.Append(escaped);
        });
    }
    held.Append("\",\"result\":");
    Utf8ToEngineTextInPlace(text);

    std::atomic<bool> own{false};
    std::atomic<bool>& stop = StopFlag(p, own);
    if (held.Failed()) stop = true;
    SpoolOutput& spool = scratch.spool;
    spool.Clear();
    std::optional<StepWords> ownWords;
    JsonSteps steps(spool, stop, p.decimalSeparator, WordsOf(p, ownWords), scratch.steps);
    // The reading comes before the steps are all written, and may be
    // several times the expression: it waits in a spool of its own.
    SpoolOutput& readingSpool = scratch.reading;
    readingSpool.Clear();
    JsonReading reading(readingSpool, escaped);
    CalcOptions options;
    options.Sink = &steps;
    options.RecordChanges = true;
    options.Explain = true;
    options.Reading = true;
    options.ReadingTo = &reading;
    options.Cancel = &stop;
    // The expression is written: it is reduced in its own storage.
    Calculation c = Calculate(text, p, options, &text);
    const bool spoolFailed = spool.Failed() || readingSpool.Failed();
    const bool interrupted = MarkInterrupted(c, held.Failed() || spoolFailed);
    if (spoolFailed && !c.outcome.error) CutShort(c, ReasonKind::TemporaryFileUnwritable);
    // The working that the overflow of std or ave replaces is never written.
    if (c.cutShort) {
        steps.Reset();
        steps.Step("Error", nullptr);
    }

    std::string& middle = scratch.middle;
    middle.clear();
    AppendJsonString(middle, c.outcome.result);
    middle += ",\"steps\":[";
    held.Append(middle);
    HeldSink heldSink(held);
    if (!held.Failed() && !spool.CopyTo(heldSink) && !held.Failed()) {
        // The steps were lost on the way back from the temporary file.
        held.Append("\"Error\"");
    }

    // The arrays that follow the steps go out in the object's tail; a long
    // one goes out a part at a time, as it stands: a call of a million
    // numbers lists them all in its rule and in its sentence.
    std::string& tail = scratch.tail;
    auto passOn = [&](std::string_view array) {
        if (array.size() <= kPart) {
            tail += array;
            return;
        }
        held.Append(tail);
        tail.clear();
        for (std::size_t pos = 0; pos < array.size(); pos += kPart) held.Append(array.substr(pos, kPart));
    };
    tail.clear();
    tail += "],\"error\":";
    tail += c.outcome.error ? "true" : "false";
    tail += ",\"changes\":[";
    passOn(steps.Changes());
    tail += "],\"reason\":";
    // The same in every language, as the rest of the object is.
    if (c.outcome.error) AppendJsonString(tail, ReasonOf(c.outcome, Wording::English));
    else tail += "null";
    // Where the failed part stands in the last line of "steps", as byte
    // offsets into the engine's line (half-open); null when unknown.
    tail += ",\"span\":";
    const Failure& f = c.outcome.failure;
    if (c.outcome.error && !c.cutShort && f.From < f.To) {
        tail += '[';
        AppendNumber(tail, f.From);
        tail += ',';
        AppendNumber(tail, f.To);
        tail += ']';
    } else {
        tail += "null";
    }
    // How the expression was read, and what each line of "steps" did.
    tail += ",\"reading\":";
    if (reading.Given() && !c.cutShort) {
        tail += '"';
        held.Append(tail);
        tail.clear();
        if (!held.Failed() && !readingSpool.CopyTo(heldSink) && !held.Failed()) {
            // The reading was lost on the way back from the temporary file,
            // as the steps can be: it ends in the one word.
            held.Append("Error");
        }
        tail += '"';
    } else {
        tail += "null";
    }
    tail += ",\"rules\":[";
    passOn(steps.Rules());
    tail += "],\"explanations\":[";
    passOn(steps.Explanations());
    tail += "]}\n";
    held.Append(tail);
    const bool written = held.Finish();
    // The spool's temporary file goes now, as it did with the spool, and a
    // long expression's buffers are given back rather than kept.
    for (SpoolOutput* kept : {&spool, &readingSpool}) {
        kept->Clear();
        kept->Trim(kPart);
    }
    for (std::string* buffer : {&scratch.steps.changes, &scratch.steps.rules, &scratch.steps.explanations,
                                &scratch.steps.escaped, &scratch.steps.sentence, &scratch.held, &scratch.escaped,
                                &scratch.middle, &scratch.tail})
        if (buffer->capacity() > kPart) std::string().swap(*buffer);
    return Report(c, written, interrupted);
}

}  // namespace

bool WriteRefused(const Reason& reason, const Presentation& presentation, Output& out)
{
    switch (presentation.mode) {
    case OutputMode::Working: return true;
    case OutputMode::Result: return out.Write("Error\n");
    case OutputMode::Json: {
        std::string object = R"({"expression":null,"result":"Error","steps":["Error"],"error":true,"changes":[null],"reason":)";
        AppendJsonString(object, ReasonText(reason.Kind, reason.Args, Wording::English));
        object += R"(,"reading":null,"rules":[null],"explanations":[null]})" "\n";
        return out.Write(object);
    }
    }
    return true;
}

ExpressionReport WriteExpression(std::string& expression, const Presentation& presentation, Output& out)
{
    switch (presentation.mode) {
    case OutputMode::Working:
        if (presentation.format != ExportFormat::Text) return WriteExported(expression, presentation, out);
        return WriteWorking(expression, presentation, out);
    case OutputMode::Result: return WriteResult(expression, presentation, out);
    case OutputMode::Json: return WriteJson(expression, presentation, out);
    }
    return {};
}

}  // namespace tarvex::cli
