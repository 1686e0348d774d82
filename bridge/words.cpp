// SPDX-License-Identifier: MIT
// The table of words: every sentence about a step or a failure, through
// Qt's translation system.
#include "bridge/words.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bridge/enginetext.h"
#include "bridge/stepwords.h"
#include "engine/logtext.h"

namespace tarvex {

// --- why a calculation failed

namespace {

// The user's text longer than this is cut short in a reason, so that a
// pasted page of text does not become a page of reason. Engine text holds
// one character a byte, so the cut never splits a character.
constexpr std::size_t kQuotedChars = 20;
// The engine keeps more of an operand than this, so that a cut shows.
static_assert(kQuotedChars < reasons::kOperandChars);

// Quotes at most the first 20 characters: a text of 20 stays whole, one of 21 loses its last
// character and gains three full stops inside the closing quote. Empty text gives a bare pair of
// quotes.
QString QuotedText(std::string_view text)
{
    // A substr from position 0 takes what there is when the text is shorter than the limit, so
    // short text needs no branch of its own.
    QString quoted = QStringLiteral("\"") + FromEngineText(text.substr(0, kQuotedChars));
    // Three full stops, as the rest of the working writes an omission.
    if (text.size() > kQuotedChars) quoted += QStringLiteral("...");
    return quoted + QLatin1Char('"');
}

// The English sentence for `kind`, the source of its translation; %1 and %2
// stand for its arguments.
const char* ReasonSource(ReasonKind kind)
{
    // QT_TRANSLATE_NOOP hands back its literal unchanged and only marks it for Qt's extraction
    // tool under the context "Reason"; ReasonText must look it up under that same context. The
    // switch has no default, so a compiler that warns about unhandled enumerators can point out a
    // kind without a sentence.
    switch (kind) {
    case ReasonKind::None: return "";
    case ReasonKind::DivisionByZero: return QT_TRANSLATE_NOOP("Reason", "division by zero");
    case ReasonKind::BeyondRange: return QT_TRANSLATE_NOOP("Reason", "a result beyond the number range");
    case ReasonKind::InvalidOperation: return QT_TRANSLATE_NOOP("Reason", "an operation without a defined result");
    case ReasonKind::LogOfNegative: return QT_TRANSLATE_NOOP("Reason", "the logarithm of a negative number");
    case ReasonKind::LogOfZero: return QT_TRANSLATE_NOOP("Reason", "the logarithm of zero");
    case ReasonKind::RootOfNegative: return QT_TRANSLATE_NOOP("Reason", "the square root of a negative number");
    case ReasonKind::NumberMissing: return QT_TRANSLATE_NOOP("Reason", "a number is missing");
    case ReasonKind::TruthMissing: return QT_TRANSLATE_NOOP("Reason", "a number or truth value is missing");
    case ReasonKind::ValueMissing: return QT_TRANSLATE_NOOP("Reason", "a value is missing");
    case ReasonKind::NotANumber: return QT_TRANSLATE_NOOP("Reason", "%1 is not a number");
    case ReasonKind::TruthNotNumber: return QT_TRANSLATE_NOOP("Reason", "%1 is a truth value, not a number");
    case ReasonKind::NotANumberOrTruth: return QT_TRANSLATE_NOOP("Reason", "%1 is not a number or truth value");
    case ReasonKind::NeedsWholeNumbers: return QT_TRANSLATE_NOOP("Reason", "%1 needs whole numbers");
    case ReasonKind::NeedsWholeRange:
        return QT_TRANSLATE_NOOP("Reason", "%1 needs whole numbers from -2147483648 to 2147483647");
    case ReasonKind::NeedsPlainDigits:
        return QT_TRANSLATE_NOOP("Reason", "%1 needs whole numbers written as plain digits");
    // Whole numbers here end at 2147483647, and this quotient would be 2147483648, one too many.
    case ReasonKind::WholeQuotientBeyondRange:
        return QT_TRANSLATE_NOOP("Reason", "-2147483648 divided by -1 is beyond the whole-number range");
    case ReasonKind::TakesOneArgument: return QT_TRANSLATE_NOOP("Reason", "%1 takes one argument");
    case ReasonKind::NeedsAnArgument: return QT_TRANSLATE_NOOP("Reason", "%1 needs at least one argument");
    case ReasonKind::FunctionCannot: return QT_TRANSLATE_NOOP("Reason", "%1 cannot be calculated for these arguments");
    case ReasonKind::RoundBeyondRange: return QT_TRANSLATE_NOOP("Reason", "a whole number beyond the range of Round");
    case ReasonKind::AbsBeyondRange: return QT_TRANSLATE_NOOP("Reason", "Abs takes numbers only up to about 10^308");
    case ReasonKind::SumBeyondRange: return QT_TRANSLATE_NOOP("Reason", "a sum beyond about 10^308");
    case ReasonKind::StrayClosingBracket: return QT_TRANSLATE_NOOP("Reason", "a closing bracket has no opening one");
    case ReasonKind::ClosingBracketMissing: return QT_TRANSLATE_NOOP("Reason", "a closing bracket is missing");
    case ReasonKind::OperatorMissing: return QT_TRANSLATE_NOOP("Reason", "an operator is missing between %1 and %2");
    case ReasonKind::NestingTooDeep: return QT_TRANSLATE_NOOP("Reason", "nesting deeper than 1,000");
    case ReasonKind::TooLong: return QT_TRANSLATE_NOOP("Reason", "the expression is too long");
    case ReasonKind::CannotCalculate: return QT_TRANSLATE_NOOP("Reason", "the expression cannot be calculated");
    case ReasonKind::Cancelled: return QT_TRANSLATE_NOOP("Reason", "the calculation was cancelled");
    case ReasonKind::OutOfMemory: return QT_TRANSLATE_NOOP("Reason", "not enough memory");
    case ReasonKind::Interrupted: return QT_TRANSLATE_NOOP("Reason", "interrupted");
    case ReasonKind::TemporaryFileUnwritable: return QT_TRANSLATE_NOOP("Reason", "cannot write a temporary file");
    case ReasonKind::LineTooLong: return QT_TRANSLATE_NOOP("Reason", "the line is longer than %1 bytes");
    case ReasonKind::LineOutOfMemory: return QT_TRANSLATE_NOOP("Reason", "not enough memory to read the line");
    }
    // Reached only by a value that matches no case; ReasonText then treats it like None.
    return "";
}

}  // namespace

// Picks the English source for the kind, translates it unless English is asked for, and fills in
// as many arguments as the source has markers. Arguments beyond those are ignored.
QString ReasonText(ReasonKind kind, const std::vector<std::string>& args, Wording wording)
{
    const char* source = ReasonSource(kind);
    // A kind without a sentence leaves here with an empty QString, before any translation is
    // looked up.
    if (*source == '\0') return {};
    const QString text =
        wording == Wording::English ? QString::fromLatin1(source) : QCoreApplication::translate("Reason", source);
    // Gives an empty string for an argument that was not supplied, so a short `args` leaves a gap
    // in the sentence and is never read past its end. The kind decides whether arguments are
    // quoted and cut short or shown whole.
    auto arg = [&](std::size_t i) {
        if (i >= args.size()) return QString();
        return QuotesOperands(kind) ? QuotedText(args[i]) : FromEngineText(args[i]);
    };
    // Both arguments go in at once, so that a "%2" in the user's text stays
    // as it is.
    if (std::strstr(source, "%2")) return text.arg(arg(0), arg(1));
    // The markers are looked for in the English source, not in the translation. A source with "%2"
    // also holds "%1", so this test has to come after the one for two arguments.
    if (std::strstr(source, "%1")) return text.arg(arg(0));
    return text;
}

QString ReasonText(const Failure& failure, Wording wording) { return ReasonText(failure.Kind, failure.Args, wording); }

// --- what a step did

namespace {

// Engine text as shown: the logical words raised, as in the working.
QString Shown(std::string_view text)
{
    // The words are raised while the text is still engine text and converted afterwards. StepWords
    // does the same in UTF-8 for the step sentences, so a change to one belongs in the other too.
    if (!MayHoldLogicWords(text)) return FromEngineText(text);
    return FromEngineText(CapitaliseLogicWords(text));
}

}  // namespace

// Joins what the step did with why it came now, as in "Multiply 2 by 3 → 6 (* before +)". The
// separator matters only for function arguments: with a decimal comma they are parted by
// semicolons, as in "Max of 1,5; 2 and 3 → 3".
QString StepSentence(const StepExplanation& step, char decimalSeparator)
{
    // Made afresh, it has no template cut yet; only those this sentence uses are looked up.
    StepWords words;
    std::string sentence;
    words.AppendSentence(sentence, step, decimalSeparator);
    return QString::fromStdString(sentence);
}

QString ReadingLine(std::string_view reading)
{
    StepWords words;
    std::string line;
    words.AppendReading(line, reading);
    return QString::fromStdString(line);
}

QString WorkingTitle() { return QCoreApplication::translate("Export", "Working"); }

QString ResultCaption() { return QCoreApplication::translate("Export", "Result:"); }

// --- checking a working

namespace {

// The sentence `source` with its arguments, translated or in English; the
// arguments go in at once, so that a "%2" in a value stays as it is.
QString CheckWords(const char* source, Wording wording, std::initializer_list<QString> args = {})
{
    // The callers mark their literals under the context "Check", which must match the one looked
    // up here.
    QString text = wording == Wording::English ? QString::fromUtf8(source)
                                               : QCoreApplication::translate("Check", source);
    const QStringList list(args);
    switch (list.size()) {
    case 0: return text;
    case 1: return text.arg(list[0]);
    case 2: return text.arg(list[0], list[1]);
    default: return text.arg(list[0], list[1], list[2]);
    }
}

// Most kinds of mistake return their own sentence from the switch; the others fall through to the
// general sentences below it, tried from the most specific to the least.
QString MistakeSentence(const LineCheck& check, Wording wording)
{
    switch (check.Kind) {
    // The reason is made in the same wording as the sentence around it, so the two do not mix
    // languages.
    case Mistake::Unreadable:
        return CheckWords(QT_TRANSLATE_NOOP("Check", "This line has no value: %1"), wording,
                          {ReasonText(check.Reason, wording)});
    case Mistake::Order:
        // The other two sentences name the part that comes first, so they are used only when it is
        // known.
        if (check.First.empty())
            return CheckWords(QT_TRANSLATE_NOOP("Check", "%1 was done before its turn"), wording,
                              {Shown(check.Part)});
        // With `First` as 10 - 4 this reads "Equal strength goes left to right: 10 - 4 first".
        if (check.LeftToRight)
            return CheckWords(QT_TRANSLATE_NOOP("Check", "Equal strength goes left to right: %1 first"), wording,
                              {Shown(check.First)});
        // With * as `FirstOp`, + as `Op` and 3 * 4 as `First`, this reads "* comes before +: 3 * 4
        // first".
        return CheckWords(QT_TRANSLATE_NOOP("Check", "%1 comes before %2: %3 first"), wording,
                          {Shown(check.FirstOp), Shown(check.Op), Shown(check.First)});
    // The right value goes in before the written one: "2 - 5 is -3, not 3: the sign is wrong".
    case Mistake::Sign:
        return CheckWords(QT_TRANSLATE_NOOP("Check", "%1 is %2, not %3: the sign is wrong"), wording,
                          {Shown(check.Part), Shown(check.Expected), Shown(check.Written)});
    case Mistake::Value:
        return CheckWords(QT_TRANSLATE_NOOP("Check", "%1 is %2, not %3"), wording,
                          {Shown(check.Part), Shown(check.Expected), Shown(check.Written)});
    case Mistake::Copy:
        return CheckWords(QT_TRANSLATE_NOOP("Check", "%1 became %2, but no step changes it"), wording,
                          {Shown(check.Part), Shown(check.Written)});
    case Mistake::Other:
    case Mistake::None: break;
    }
    // Tested before `Expected`, so a reason wins when both are set.
    if (check.Reason.Kind != ReasonKind::None)
        return CheckWords(QT_TRANSLATE_NOOP("Check", "The line before has no value: %1"), wording,
                          {ReasonText(check.Reason, wording)});
    if (!check.Expected.empty())
        return CheckWords(QT_TRANSLATE_NOOP("Check", "This line does not follow from the one before; next comes %1"),
                          wording, {Shown(check.Expected)});
    // Needs no detail from the check, so every wrong line gets some sentence.
    return CheckWords(QT_TRANSLATE_NOOP("Check", "This line does not follow from the one before"), wording);
}

}  // namespace

QString CheckSentence(const LineCheck& check, Wording wording)
{
    switch (check.Judged) {
    case Verdict::Step: return CheckWords(QT_TRANSLATE_NOOP("Check", "One correct step"), wording);
    case Verdict::Steps:
        // `Skipped` leaves out one of the steps, hence the added one: 2 skipped reads "3 correct
        // steps in one line".
        return CheckWords(QT_TRANSLATE_NOOP("Check", "%1 correct steps in one line"), wording,
                          {QString::number(check.Skipped + 1)});
    case Verdict::Equal:
        return CheckWords(QT_TRANSLATE_NOOP("Check", "The same value, but not a step of this calculation"), wording);
    case Verdict::Wrong: break;
    }
    return MistakeSentence(check, wording);
}

// An unfinished working is reported first, whatever its last line says. A finished one gives an
// empty string when it ends with the result, so the caller can tell that there is nothing to
// report.
QString CheckEndSentence(bool complete, std::string_view last, std::string_view result, Wording wording)
{
    if (!complete)
        return CheckWords(QT_TRANSLATE_NOOP("Check", "The working stops before its result, %1"), wording,
                          {Shown(result)});
    // Compares the engine texts character by character, before any raising of words: 2 and 2.0
    // count as different.
    if (last == result) return {};
    return CheckWords(QT_TRANSLATE_NOOP("Check", "The working ends with %1, but the result is %2"), wording,
                      {Shown(last), Shown(result)});
}

// Makes no comparison itself; the caller must already know that the working ends with this result.
QString CheckResultSentence(std::string_view result, Wording wording)
{
    return CheckWords(QT_TRANSLATE_NOOP("Check", "The working ends with the result, %1"), wording, {Shown(result)});
}

}  // namespace tarvex
