// SPDX-License-Identifier: MIT
// Option handling, the loop over expressions and lines, and the exit status
// of tarvex-cli.
#include "cli/clirun.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "cli/checkrun.h"
#include "cli/linereader.h"
#include "bridge/enginetext.h"
#include "bridge/words.h"
#include "bridge/workingexport.h"
#include "cli/showntext.h"
#include "tarvex_config.h"

namespace tarvex::cli {
namespace {

// How much of an expression a message on standard error quotes.
constexpr std::size_t kQuotedExpression = 100;

// "-2+3" and "-(1)" are expressions that happen to start with a minus.
bool LooksLikeExpression(const QString& arg)
{
    // A lone "-" fails the size test here and is picked up by Run's own comparison. Otherwise the
    // second character decides: "-.5" and "-$" pass, while "-r" and "-sin(1)" do not, so the
    // latter needs a "--" before it to be taken as an expression.
    if (arg.size() < 2 || arg[0] != u'-') return false;
    const QChar c = arg[1];
    return c.isDigit() || c == u'.' || c == u'(' || c == u'$';
}

// An expression (engine text) as a message quotes it.
std::string Quoted(std::string_view expression, bool terminal)
{
    // The limit counts characters of engine text, one byte each, before AppendShown makes them
    // printable. An expression of exactly 100 stands whole; one of 101 shows its first 100 and
    // "...".
    std::string quoted;
    AppendShown(quoted, expression.substr(0, kQuotedExpression), 0, terminal);
    if (expression.size() > kQuotedExpression) quoted += "...";
    return quoted;
}

// Translated anew at each call, so it is called only where a message is being written and not for
// every line read.
std::string LineName(std::size_t number)
{
    return QCoreApplication::translate("tarvex-cli", "line %1 of standard input").arg(number).toStdString();
}

}  // namespace

// Standard error is the last resort: a message that cannot be written there
// cannot be reported anywhere else.
void Message(Output& err, std::string_view text)
{
    err.Write(text);
    err.Flush();
}

int ReportWriteError(Output& err, const Output& out)
{
    Message(err, "tarvex-cli: " + QCoreApplication::translate("tarvex-cli", "write error: %1").arg(QString::fromStdString(out.Error())).toStdString() + "\n");
    // Given whether or not the message got out, so that a caller can return this call's value as
    // the program's status.
    return kExitIoError;
}

bool UseColour(ColourWhen when, bool outputIsTerminal, bool noColor)
{
    switch (when) {
    // Outranks both other arguments: the output is coloured even into a pipe and with NO_COLOR
    // set.
    case ColourWhen::Always: return true;
    case ColourWhen::Never: return false;
    // Both conditions must hold: a terminal with NO_COLOR set stays plain, and so does a pipe
    // without it.
    case ColourWhen::Auto: return outputIsTerminal && !noColor;
    }
    return false;
}

// Runs the same WriteExpression as the program, into memory. No flag and no shared sentences are
// set in the presentation, so the call depends on nothing that Run sets up.
QByteArray ProcessExpression(const QByteArray& raw, OutputMode mode, char decimalSeparator, bool& error)
{
    MemoryOutput out;
    Presentation presentation;
    presentation.mode = mode;
    presentation.decimalSeparator = decimalSeparator;
    // WriteExpression converts and reduces the text in its own storage, so it gets a copy and
    // `raw` stays as it was.
    std::string text = raw.toStdString();
    error = WriteExpression(text, presentation, out).error;
    return QByteArray::fromStdString(out.Text());
}

// Sorts the arguments into options and expressions, parses and cross-checks the options, then
// either hands everything to RunCheck or passes the expressions, or without any the lines of
// standard input, one by one to `calculate`. An expression that gives "Error" does not stop the
// ones after it; a failed output, a failed input or a signal does.
int Run(const QStringList& arguments, Input& in, Output& out, Output& err, const Environment& environment)
{
    // QCommandLineParser takes the first item of its list for the program's name, so the list must
    // start with one.
    QStringList options{QStringLiteral("tarvex-cli")};
    QStringList expressions;
    bool optionsEnded = false;
    for (const QString& arg : arguments) {
        // The order of the tests matters: after "--" everything is an expression. From -r -2+3 --
        // --json the options are "-r" and the expressions "-2+3" and "--json". An option's value
        // has to be joined to it with "=", since a separate word such as "html" would be sorted
        // among the expressions.
        if (optionsEnded || LooksLikeExpression(arg) || !arg.startsWith(u'-') || arg == u"-")
            expressions << arg;
        else if (arg == u"--")
            optionsEnded = true;
        else if (arg == u"--color")  // as with other tools, the option alone means always
            options << QStringLiteral("--color=always");
        else
            options << arg;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("tarvex-cli", 
        "Calculates each EXPRESSION and prints its working: the expression, then one line for each "
        "reduction step. Without an expression, reads one expression a line from standard input."));
    const QCommandLineOption resultOption({QStringLiteral("r"), QStringLiteral("result")},
                                          QCoreApplication::translate("tarvex-cli", "Print only the result of each expression."));
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QCoreApplication::translate("tarvex-cli", "Print one JSON object a line: expression, steps, result, error, changes, reason, span, "
                                                     "reading, rules, explanations."));
    const QCommandLineOption colourOption(
        QStringLiteral("color"),
        QCoreApplication::translate("tarvex-cli", "Highlight the value each step produced: auto (when standard output is a terminal "
                                                      "and NO_COLOR is not set), always or never."),
        QCoreApplication::translate("tarvex-cli", "WHEN"), QStringLiteral("auto"));
    const QCommandLineOption explainOption(
        QStringLiteral("explain"),
        QCoreApplication::translate("tarvex-cli", "Say under each step what it did and why it came first, and show first how "
                                                      "the expression was read, fully bracketed."));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QCoreApplication::translate("tarvex-cli", "Check learners' workings: each FILE (standard input without one) holds "
                                                  "workings separated by blank lines, the expression first, then the "
                                                  "learner's lines; each line is marked and a wrong one explained."));
    parser.addOption(resultOption);
    parser.addOption(checkOption);
    parser.addOption(jsonOption);
    parser.addOption(explainOption);
    parser.addOption(colourOption);
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        QCoreApplication::translate("tarvex-cli", "Write the working as text (the default), markdown, latex or html."),
        QCoreApplication::translate("tarvex-cli", "FORMAT"), QStringLiteral("text"));
    parser.addOption(formatOption);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // Serves the help text only: the expressions were taken out before parsing and never reach the
    // parser.
    parser.addPositionalArgument(QCoreApplication::translate("tarvex-cli", "EXPRESSION"), QCoreApplication::translate("tarvex-cli", "An expression, such as '1+2*3'."),
                                 QCoreApplication::translate("tarvex-cli", "[EXPRESSION...]"));

    auto usageError = [&](const QString& message) {
        Message(err, ("tarvex-cli: " + message + "\n" + QCoreApplication::translate("tarvex-cli", "Try 'tarvex-cli --help' for more information.") + "\n").toStdString());
        return kExitUsage;
    };
    // Flushes before it gives a status, as a write that was merely buffered could still fail.
    auto writeAll = [&](const std::string& text) {
        return out.Write(text) && out.Flush() ? kExitOk : ReportWriteError(err, out);
    };
    // parse() only records what it finds, where process() would print and end the process itself,
    // which a test driving Run could not survive. An unknown option is therefore reported even
    // beside --help, while --help still wins over a forbidden combination such as --result with
    // --json.
    if (!parser.parse(options)) return usageError(parser.errorText());
    if (parser.isSet(helpOption)) return writeAll(parser.helpText().toStdString());
    if (parser.isSet(versionOption)) return writeAll("tarvex-cli " TARVEX_VERSION "\n");
    if (parser.isSet(resultOption) && parser.isSet(jsonOption))
        return usageError(QCoreApplication::translate("tarvex-cli", "--result and --json cannot be used together."));
    // Without the option the parser gives its default, "text", so an empty optional means that a
    // wrong name was typed.
    const std::optional<ExportFormat> format = ExportFormatNamed(parser.value(formatOption));
    if (!format)
        return usageError(QCoreApplication::translate("tarvex-cli", "invalid argument '%1' for '--format': use text, markdown, latex or html.")
                              .arg(parser.value(formatOption)));
    // An explicit --format=text cannot be told from the default and is accepted beside --json or
    // --result.
    if (*format != ExportFormat::Text && (parser.isSet(resultOption) || parser.isSet(jsonOption)))
        return usageError(QCoreApplication::translate("tarvex-cli", "--format writes the working; it cannot be used with --result or --json."));
    const bool check = parser.isSet(checkOption);
    if (check && (parser.isSet(resultOption) || parser.isSet(explainOption) || *format != ExportFormat::Text))
        return usageError(QCoreApplication::translate("tarvex-cli", "--check cannot be used with --result, --explain or --format."));
    const QString when = parser.value(colourOption);
    ColourWhen colourWhen = ColourWhen::Auto;
    // The comparison is exact: "Always" or an empty value ends as a usage error.
    if (when == u"always") colourWhen = ColourWhen::Always;
    else if (when == u"never") colourWhen = ColourWhen::Never;
    else if (when != u"auto")
        return usageError(QCoreApplication::translate("tarvex-cli", "invalid argument '%1' for '--color': use auto, always or never.").arg(when));

    if (check) {
        CheckPresentation shown;
        shown.json = parser.isSet(jsonOption);
        shown.colour = UseColour(colourWhen, out.IsTerminal(), environment.noColor);
        shown.utf8 = environment.utf8;
        shown.showControls = out.IsTerminal();
        shown.decimalSeparator = environment.decimalSeparator;
        // Under --check the sorted words are file names, and "-" among them stands for standard
        // input. A name with a leading minus, such as "-notes", has to follow "--" or it is parsed
        // as an option.
        return RunCheck(expressions, shown, in, out, err, environment);
    }

    Presentation presentation;
    // At most one of the two options is set by now, and a format other than text implies Working,
    // the one mode in which WriteExpression looks at the format.
    presentation.mode = parser.isSet(jsonOption)     ? OutputMode::Json
                        : parser.isSet(resultOption) ? OutputMode::Result
                                                     : OutputMode::Working;
    presentation.decimalSeparator = environment.decimalSeparator;
    presentation.colour = UseColour(colourWhen, out.IsTerminal(), environment.noColor);
    // Matters for the working alone: WriteJson asks the engine for explanations whatever this
    // says, and WriteResult shows none.
    presentation.explain = parser.isSet(explainOption);
    presentation.format = *format;
    presentation.showControls = out.IsTerminal();
    presentation.holdBytes = environment.holdBytes;
    presentation.logBudget = environment.logBudget;
    // The language was chosen before the run and stays: the sentences under
    // the steps are made once for all its expressions.
    StepWords words;
    presentation.words = &words;
    Interruption* const interruption = environment.interruption;
    // The writers set this same flag when their output or temporary file fails, so a set flag does
    // not prove that a signal came. That is why `interrupted` looks at the signal's number
    // instead.
    if (interruption) presentation.cancel = &interruption->cancel;
    auto interrupted = [interruption] { return interruption && interruption->signal != 0; };
    // What was written goes out, and the status tells which signal ended
    // the program.
    auto endInterrupted = [&] { return out.Flush() ? interruption->ExitStatus() : ReportWriteError(err, out); };

    bool anyError = false;
    // One expression; false when the output failed. `line` is its line of
    // standard input, 0 for an expression given as an argument; the name a
    // message gives it is made only when a message needs it.
    auto calculate = [&](std::string text, std::size_t line) {
        ExpressionReport report;
        // The flag may still be set from the expression before: a temporary file that could not be
        // written stops that calculation, but the run goes on. The next calculation must not start
        // out stopped.
        if (interruption) interruption->Rearm();
        try {
            report = WriteExpression(text, presentation, out);
        } catch (const std::bad_alloc&) {
            anyError = true;
            Message(err, "tarvex-cli: " +
                             QCoreApplication::translate("tarvex-cli", "%1: not enough memory to calculate it")
                                 .arg(QString::fromStdString(
                                     line == 0 ? QCoreApplication::translate("tarvex-cli", "an expression").toStdString()
                                               : LineName(line)))
                                 .toStdString() +
                             "\n");
            // True although the expression failed: false is kept for a failed output, which ends
            // the run, and here the next expression still gets its turn.
            return true;
        }
        if (!report.written) return false;
        // A terminal shows each working as soon as it is complete.
        if (out.IsTerminal() && !out.Flush()) return false;
        // Comes after the flush, so that on a terminal the message stands below the working it
        // belongs to.
        if (report.error) {
            anyError = true;
            // WriteExpression has turned `text` from UTF-8 into engine text in place, the form
            // Quoted takes, so the quoting cannot move ahead of that call.
            Message(err, "tarvex-cli: " + Quoted(text, err.IsTerminal()) + ": " + ShownUnicode(report.reason, err.IsTerminal()) + "\n");
        }
        return true;
    };

    // A line that was not calculated still has its place in the output.
    auto refused = [&](const Reason& reason) { return WriteRefused(reason, presentation, out); };

    if (!expressions.isEmpty()) {
        for (const QString& e : expressions) {
            if (interrupted()) return endInterrupted();
            if (!calculate(e.toUtf8().toStdString(), 0)) return ReportWriteError(err, out);
        }
        // A signal during the last expression has no further pass of the loop to notice it;
        // without this test the run would end with kExitError instead of the signal's status.
        if (interrupted()) return endInterrupted();
    } else {
        LineReader reader(in, environment.lineLimit);
        // A break inside the switch leaves only the switch, so `more` is what ends the loop at the
        // end of the input.
        for (bool more = true; more;) {
            if (interrupted()) return endInterrupted();
            // Whoever feeds the input line by line sees each answer before
            // the program waits for the next line.
            if (reader.MayWait() && !out.Flush()) return ReportWriteError(err, out);
            std::string line;
            switch (reader.Next(line)) {
            case LineReader::Status::Line:
                // The line is moved to avoid a second copy of what may be very long; `line` is
                // made afresh on each pass, so nothing reads it afterwards.
                if (!calculate(std::move(line), reader.LineNumber())) return ReportWriteError(err, out);
                break;
            case LineReader::Status::TooLong:
                // A refused line counts as an error: the lines after it are still calculated, but
                // the run ends with kExitError at best.
                anyError = true;
                Message(err, "tarvex-cli: " +
                                 QCoreApplication::translate("tarvex-cli", "%1: longer than %2 bytes, not calculated")
                                     .arg(QString::fromStdString(LineName(reader.LineNumber())))
                                     .arg(environment.lineLimit)
                                     .toStdString() +
                                 "\n");
                // With --result this writes "Error" and with --json an object whose expression is
                // null, so that output and input lines stay in step; the working form writes
                // nothing.
                if (!refused({ReasonKind::LineTooLong, {std::to_string(environment.lineLimit)}}))
                    return ReportWriteError(err, out);
                break;
            case LineReader::Status::NoMemory:
                anyError = true;
                Message(err, "tarvex-cli: " +
                                 QCoreApplication::translate("tarvex-cli", "%1: not enough memory to read it")
                                     .arg(QString::fromStdString(LineName(reader.LineNumber())))
                                     .toStdString() +
                                 "\n");
                if (!refused(ReasonKind::LineOutOfMemory)) return ReportWriteError(err, out);
                break;
            case LineReader::Status::End:
                more = false;
                break;
            case LineReader::Status::Error:
                // A signal that came while the program waited for input.
                if (interrupted()) return endInterrupted();
                // What was calculated before the failure still goes out.
                if (!out.Flush()) ReportWriteError(err, out);
                // Said even when the flush just before failed, so that both failures are reported;
                // the status is the same for either.
                Message(err, "tarvex-cli: " + QCoreApplication::translate("tarvex-cli", "read error: %1").arg(QString::fromStdString(in.Error())).toStdString() + "\n");
                return kExitIoError;
            }
        }
    }
    // Must precede the choice of status: buffered output can still fail here, and kExitIoError
    // then outranks the kExitError of a wrong expression.
    if (!out.Flush()) return ReportWriteError(err, out);
    return anyError ? kExitError : kExitOk;
}

}  // namespace tarvex::cli
