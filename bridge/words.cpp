// SPDX-License-Identifier: MIT
// The table of words: every sentence about a step or a failure, through
// Qt's translation system.
#include "bridge/words.h"

#include <QCoreApplication>
#include <cstring>
#include <string_view>

#include "bridge/enginetext.h"

namespace tarvex {

// --- why a calculation failed

namespace {

// The user's text longer than this is cut short in a reason, so that a
// pasted page of text does not become a page of reason. Engine text holds
// one character a byte, so the cut never splits a character.
constexpr std::size_t kQuotedChars = 20;
// The engine keeps more of an operand than this, so that a cut shows.
static_assert(kQuotedChars < reasons::kOperandChars);

QString QuotedText(std::string_view text)
{
    QString quoted = QStringLiteral("\"") + FromEngineText(text.substr(0, kQuotedChars));
    // Three full stops, as the rest of the working writes an omission.
    if (text.size() > kQuotedChars) quoted += QStringLiteral("...");
    return quoted + QLatin1Char('"');
}

// The English sentence for `kind`, the source of its translation; %1 and %2
// stand for its arguments.
const char* ReasonSource(ReasonKind kind)
{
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
    return "";
}

}  // namespace

QString ReasonText(ReasonKind kind, const std::vector<std::string>& args, Wording wording)
{
    const char* source = ReasonSource(kind);
    if (*source == '\0') return {};
    const QString text =
        wording == Wording::English ? QString::fromLatin1(source) : QCoreApplication::translate("Reason", source);
    auto arg = [&](std::size_t i) {
        if (i >= args.size()) return QString();
        return QuotesOperands(kind) ? QuotedText(args[i]) : FromEngineText(args[i]);
    };
    // Both arguments go in at once, so that a "%2" in the user's text stays
    // as it is.
    if (std::strstr(source, "%2")) return text.arg(arg(0), arg(1));
    if (std::strstr(source, "%1")) return text.arg(arg(0));
    return text;
}

QString ReasonText(const Failure& failure, Wording wording) { return ReasonText(failure.Kind, failure.Args, wording); }

// --- what a step did

}  // namespace tarvex
