// Option handling and output formats of tarvex-cli.
#include "cli/clirun.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <istream>
#include <ostream>
#include <string>

#include "engine/outcome.h"
#include "engine/logtext.h"
#include "tarvex_config.h"
#include "bridge/enginetext.h"

namespace tarvex::cli {
namespace {

// A JSON string literal, escaped by Qt's JSON writer.
QByteArray JsonString(const QString& s)
{
    const QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray ToUtf8(const std::string& latin1) { return FromEngineText(latin1).toUtf8(); }

// "-2+3" and "-(1)" are expressions that happen to start with a minus.
bool LooksLikeExpression(const QString& arg)
{
    if (arg.size() < 2 || arg[0] != u'-') return false;
    const QChar c = arg[1];
    return c.isDigit() || c == u'.' || c == u'(' || c == u'$';
}

void Write(std::ostream& out, const QByteArray& bytes) { out.write(bytes.constData(), bytes.size()); }

}  // namespace

QByteArray ProcessExpression(const QByteArray& raw, OutputMode mode, char decimalSeparator, bool& error)
{
    const QString expression = QString::fromUtf8(raw);
    const Outcome o = CalculateOutcome(ToEngineText(expression), decimalSeparator);
    error = o.error;

    QByteArray out;
    switch (mode) {
    case OutputMode::Result:
        out = ToUtf8(o.result);
        out += '\n';
        break;
    case OutputMode::Working:
        out = ToUtf8(CapitaliseLogicWords(JoinSteps(o.steps, "\n")));
        break;
    case OutputMode::Json: {
        QJsonArray steps;
        for (const std::string& line : o.steps) steps.append(FromEngineText(line));
        out = "{\"expression\":" + JsonString(expression) + ",\"result\":" + JsonString(FromEngineText(o.result)) +
              ",\"steps\":" + QJsonDocument(steps).toJson(QJsonDocument::Compact) +
              ",\"error\":" + (o.error ? "true" : "false") + "}\n";
        break;
    }
    }
    return out;
}

int Run(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err, char decimalSeparator)
{
    QStringList options{QStringLiteral("tarvex-cli")};
    QStringList expressions;
    bool optionsEnded = false;
    for (const QString& arg : arguments) {
        if (optionsEnded || LooksLikeExpression(arg) || !arg.startsWith(u'-') || arg == u"-")
            expressions << arg;
        else if (arg == u"--")
            optionsEnded = true;
        else
            options << arg;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Calculates each EXPRESSION and prints its working: the expression, then one line for each "
        "reduction step. Without an expression, reads one expression a line from standard input."));
    const QCommandLineOption resultOption({QStringLiteral("r"), QStringLiteral("result")},
                                          QStringLiteral("Print only the result of each expression."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print one JSON object a line: expression, result, steps, error."));
    parser.addOption(resultOption);
    parser.addOption(jsonOption);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("EXPRESSION"), QStringLiteral("An expression, such as '1+2*3'."),
                                 QStringLiteral("[EXPRESSION...]"));

    auto usageError = [&](const QString& message) {
        Write(err, ("tarvex-cli: " + message + "\nTry 'tarvex-cli --help' for more information.\n").toUtf8());
        return 2;
    };
    if (!parser.parse(options)) return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        Write(out, parser.helpText().toUtf8());
        return 0;
    }
    if (parser.isSet(versionOption)) {
        Write(out, QByteArrayLiteral("tarvex-cli " TARVEX_VERSION "\n"));
        return 0;
    }
    if (parser.isSet(resultOption) && parser.isSet(jsonOption))
        return usageError(QStringLiteral("--result and --json cannot be used together."));

    const OutputMode mode = parser.isSet(jsonOption) ? OutputMode::Json
                            : parser.isSet(resultOption) ? OutputMode::Result
                                                         : OutputMode::Working;
    bool anyError = false;
    auto calculate = [&](const QByteArray& raw) {
        bool error = false;
        Write(out, ProcessExpression(raw, mode, decimalSeparator, error));
        anyError = anyError || error;
    };
    if (!expressions.isEmpty()) {
        for (const QString& e : expressions) calculate(e.toUtf8());
    } else {
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            calculate(QByteArray(line.data(), static_cast<qsizetype>(line.size())));
        }
    }
    out.flush();
    return anyError ? 1 : 0;
}

}  // namespace tarvex::cli
