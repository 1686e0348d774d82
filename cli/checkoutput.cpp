// SPDX-License-Identifier: MIT
// The text and JSON forms of a checked working.
#include "cli/checkoutput.h"

#include <QString>
#include <string_view>

#include "bridge/enginetext.h"
#include "bridge/words.h"
#include "cli/jsontext.h"
#include "cli/showntext.h"

namespace tarvex::cli {
namespace {

// Writes checked workings as JSON objects or as marked lines, piece by piece as each line is
// judged. Line opens a working with its first line, sends later ones through the checker to
// Judged, and closes it at a blank one; Refused does the same for input that was not read. Start,
// Judged and End write the head, middle and tail of one record and have to run in that order.
// Start resets the state of one working, while FAllCorrect and FAnyWorking span them all.
constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kYellow = "\x1b[33m";
constexpr std::string_view kRed = "\x1b[31m";

// An empty line counts as blank, and so does a lone carriage return, as left by a CRLF line
// ending.
bool Blank(std::string_view line) { return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos; }

// The mark in front of a line, two columns wide (wider for ten steps or more).
std::string Mark(const LineCheck& check, bool utf8)
{
    switch (check.Judged) {
    case Verdict::Step: return utf8 ? "\u2713 " : "v ";
    // Skipped counts the steps left out, so 2 gives "✓3": three steps in one line.
    case Verdict::Steps: return (utf8 ? "\u2713" : "v") + std::to_string(check.Skipped + 1);
    case Verdict::Equal: return utf8 ? "\u2248 " : "~ ";
    case Verdict::Wrong: return utf8 ? "\u2717 " : "x ";
    }
    return "  ";
}

std::string_view ColourOf(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Step:
    case Verdict::Steps: return kGreen;
    case Verdict::Equal: return kYellow;
    case Verdict::Wrong: return kRed;
    }
    return {};
}

// Appends one member without a comma. The key goes out unescaped, so it has to be plain text;
// bytes of raw that are not valid UTF-8 become replacement characters.
void AppendJsonText(std::string& out, std::string_view key, const std::string& raw)
{
    out += '"';
    out += key;
    out += "\":";
    AppendJsonString(out, QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())));
}

}  // namespace

CheckWriter::CheckWriter(const CheckPresentation& presentation, Output& out)
    : FPresentation(presentation), FOut(out), FChecker(presentation.decimalSeparator)
{
}

bool CheckWriter::Write(const std::string& text) { return FOut.Write(text); }

std::string CheckWriter::ShownLine(const std::string& raw) const
{
    return ShownUnicode(QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())), FPresentation.showControls);
}

bool CheckWriter::Line(const std::string& raw)
{
    // With no working under way End does nothing, so several blank lines in a row open no empty
    // working.
    if (Blank(raw)) return End();
    // The engine reads the line as the calculator would read it typed or
    // pasted: Unicode operators and blanks become its own.
    std::string engine = raw;
    Utf8ToEngineTextInPlace(engine);
    if (!FInWorking) {
        // The checker has to start first, because Start reads its Result and Complete. It gets the
        // engine's text, while raw is kept to show the line as written.
        FChecker.Start(engine);
        return Start(std::optional<std::string>(raw));
    }
    return Judged(raw, FChecker.Next(engine));
}

bool CheckWriter::Refused(const Reason& reason)
{
    if (!FInWorking) {
        // An expression that was not read: a working of its own, without a
        // result, whose lines are judged against nothing readable.
        FChecker.Start("");
        if (!Start(std::nullopt)) return false;
        // Set here because End might not notice: no line is marked wrong, and FLast starts out
        // equal to the result.
        FAllCorrect = false;
        return true;
    }
    // The verdict is built by hand without FChecker.Next, so the checker still holds the last line
    // it was given.
    LineCheck check;
    check.Judged = Verdict::Wrong;
    check.Kind = Mistake::Unreadable;
    check.Reason.Kind = reason.Kind;
    check.Reason.Args = reason.Args;
    check.Value = "Error";
    return Judged({}, check);
}

bool CheckWriter::Start(const std::optional<std::string>& raw)
{
    FInWorking = true;
    FLines = 0;
    FFirstWrong.reset();
    // Until a learner's line replaces it, the last value is the result itself, so an expression
    // that is already a value, such as 7, passes End on its own.
    FLast = FChecker.Result();
    std::string out;
    if (FPresentation.json) {
        out += '{';
        // An expression that was not kept is null, as in the calculator's JSON.
        if (raw) AppendJsonText(out, "expression", *raw);
        else out += "\"expression\":null";
        out += ",\"result\":";
        AppendJsonString(out, std::string_view(FChecker.Result()));
        out += ",\"lines\":[";
    } else {
        if (FAnyWorking) out += '\n';
        out += "   ";
        if (raw) out += ShownLine(*raw);
        out += '\n';
    }
    FAnyWorking = true;
    // The expression alone is complete when it is a value.
    FComplete = FChecker.Complete();
    return Write(out);
}

bool CheckWriter::Judged(const std::string& raw, const LineCheck& check)
{
    // Taken before the count goes up, so it is a zero-based index into "lines": if the third
    // learner's line is the first wrong one, first_wrong is 2.
    if (check.Judged == Verdict::Wrong && !FFirstWrong) FFirstWrong = FLines;
    ++FLines;
    FComplete = check.Complete;
    FLast = check.Value;
    std::string out;
    if (FPresentation.json) {
        // FLines already includes this line, so the first one gets no comma.
        if (FLines > 1) out += ",";
        out += '{';
        AppendJsonText(out, "text", raw);
        out += ",\"verdict\":\"";
        out += VerdictId(check.Judged);
        out += '"';
        if (check.Judged == Verdict::Steps) out += ",\"skipped\":" + std::to_string(check.Skipped);
        if (check.Judged == Verdict::Wrong) {
            out += ",\"mistake\":\"";
            out += MistakeId(check.Kind);
            out += "\",\"expected\":";
            if (check.Expected.empty()) out += "null";
            else AppendJsonString(out, std::string_view(check.Expected));
        }
        out += ",\"explanation\":";
        // As the reasons of the calculator's JSON: the table's English, for
        // programs to read and compare.
        AppendJsonString(out, CheckSentence(check, Wording::English));
        out += '}';
        return Write(out);
    }
    const bool colour = FPresentation.colour;
    if (colour) out += ColourOf(check.Judged);
    out += Mark(check, FPresentation.utf8);
    if (colour) out += kHighlightOff;
    out += ' ';
    out += ShownLine(raw);
    out += '\n';
    if (check.Judged == Verdict::Wrong) {
        out += "     ";
        if (colour) out += kRed;
        out += ShownUnicode(CheckSentence(check), FPresentation.showControls);
        if (colour) out += kHighlightOff;
        out += '\n';
    }
    return Write(out);
}

bool CheckWriter::End()
{
    if (!FInWorking) return true;
    // Cleared so that a second End, at the end of the input after a closing blank line, writes
    // nothing.
    FInWorking = false;
    const std::string& result = FChecker.Result();
    const bool endsWithResult = FComplete && FLast == result;
    if (FFirstWrong || !endsWithResult) FAllCorrect = false;
    std::string out;
    if (FPresentation.json) {
        // Closes the array that Start opened; the newline after the brace gives each working a
        // line of its own.
        out += "],\"first_wrong\":";
        out += FFirstWrong ? std::to_string(*FFirstWrong) : std::string("null");
        out += ",\"complete\":";
        out += FComplete ? "true" : "false";
        out += "}\n";
        return Write(out);
    }
    const QString end = CheckEndSentence(FComplete, FLast, result);
    if (end.isEmpty()) return true;
    out += "     ";
    if (FPresentation.colour) out += kYellow;
    out += ShownUnicode(end, FPresentation.showControls);
    if (FPresentation.colour) out += kHighlightOff;
    out += '\n';
    return Write(out);
}

}  // namespace tarvex::cli
