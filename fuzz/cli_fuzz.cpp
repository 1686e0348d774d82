// Fuzz target for the command-line calculator's text handling: any bytes
// (embedded NULs, invalid UTF-8, line breaks) as one expression in each
// output mode, and as standard input read a line at a time.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/clirun.h"
#include "fuzz/check.h"
#include "bridge/enginetext.h"

namespace {

using tarvex::cli::OutputMode;

// One line of --json output: an object with exactly the four keys, of the
// right types, the error flag agreeing with the result.
QJsonObject ParseJsonLine(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    FUZZ_CHECK(doc.isObject());
    const QJsonObject o = doc.object();
    FUZZ_CHECK(o.size() == 4);
    FUZZ_CHECK(o.value(u"expression").isString());
    FUZZ_CHECK(o.value(u"result").isString());
    FUZZ_CHECK(o.value(u"steps").isArray());
    FUZZ_CHECK(o.value(u"error").isBool());
    for (const QJsonValue& step : o.value(u"steps").toArray()) FUZZ_CHECK(step.isString());
    FUZZ_CHECK(o.value(u"error").toBool() == (o.value(u"result").toString() == u"Error"));
    return o;
}

// Every output mode with the decimal point; the decimal comma changes only
// the engine's reading, so the result mode alone covers it.
void CheckDecimalComma(const QByteArray& raw)
{
    bool error = false;
    const QByteArray result = tarvex::cli::ProcessExpression(raw, OutputMode::Result, ',', error);
    FUZZ_CHECK(result.endsWith('\n') && result.count('\n') == 1);
    FUZZ_CHECK(error == (result == "Error\n"));
}

// A text as Qt's JSON reader gives back what Qt's writer made of it. The
// reader has quirks of its own: it drops a U+FEFF at the start of a string,
// which the written line holds and other readers keep.
QString ThroughQtJson(const QString& text)
{
    const QByteArray written = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QJsonDocument::fromJson(written).array().at(0).toString();
}

void CheckOneExpression(const QByteArray& raw, char sep)
{
    bool workingError = false, resultError = false, jsonError = false;
    const QByteArray working = tarvex::cli::ProcessExpression(raw, OutputMode::Working, sep, workingError);
    const QByteArray result = tarvex::cli::ProcessExpression(raw, OutputMode::Result, sep, resultError);
    const QByteArray json = tarvex::cli::ProcessExpression(raw, OutputMode::Json, sep, jsonError);
    FUZZ_CHECK(workingError == resultError && resultError == jsonError);

    // One object, on one line.
    FUZZ_CHECK(json.endsWith('\n') && json.count('\n') == 1);
    const QJsonObject o = ParseJsonLine(json.chopped(1));
    const QString expression = QString::fromUtf8(raw);
    FUZZ_CHECK(o.value(u"expression").toString() == ThroughQtJson(expression));
    FUZZ_CHECK(o.value(u"error").toBool() == jsonError);
    const QString resultText = o.value(u"result").toString();
    FUZZ_CHECK(result == resultText.toUtf8() + '\n');

    const QJsonArray steps = o.value(u"steps").toArray();
    // Empty once decoded: a byte order mark alone is no expression either.
    if (expression.isEmpty()) {
        FUZZ_CHECK(steps.isEmpty() && resultText.isEmpty() && working.isEmpty());
        return;
    }
    if (steps.size() == 1) {
        // The overflow that leaves the engine shows as "Error" in both places.
        FUZZ_CHECK(steps.at(0).toString() == u"Error" && resultText == u"Error");
    } else {
        FUZZ_CHECK(steps.size() >= 2);
        // The first line is the expression as the engine saw it: Latin-1,
        // with every other character as '?'.
        const QString seen = tarvex::FromEngineText(tarvex::ToEngineText(expression));
        FUZZ_CHECK(steps.at(0).toString() == QStringLiteral("  ") + seen);
    }

    // The working is the steps a line each, logical words in capitals.
    QByteArray lines;
    for (const QJsonValue& step : steps) lines += step.toString().toUtf8() + '\n';
    FUZZ_CHECK(working.toLower() == lines.toLower());
}

// Standard input: one JSON line for each input line, every one well formed.
void CheckStandardInput(const QByteArray& data)
{
    const std::string text(data.constData(), static_cast<std::size_t>(data.size()));
    std::istringstream countIn(text);
    int inputLines = 0;
    for (std::string line; std::getline(countIn, line);) ++inputLines;

    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = tarvex::cli::Run({QStringLiteral("--json")}, in, out, err, '.');
    FUZZ_CHECK(err.str().empty());
    const QByteArray output = QByteArray::fromStdString(out.str());
    FUZZ_CHECK(output.isEmpty() || output.endsWith('\n'));
    int objects = 0;
    bool anyError = false;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty()) continue;
        anyError = ParseJsonLine(line).value(u"error").toBool() || anyError;
        ++objects;
    }
    FUZZ_CHECK(objects == inputLines);
    FUZZ_CHECK(status == (anyError ? 1 : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckOneExpression(raw, '.');
    // Every calculation costs: the decimal comma for every other length, and
    // standard input only where the lines can differ from one expression.
    if (size % 2 == 1) CheckDecimalComma(raw);
    if (raw.contains('\n') || raw.contains('\r')) CheckStandardInput(raw);
    return 0;
}
