// SPDX-License-Identifier: MIT
// Fuzz target for the command-line calculator's text handling: any bytes
// (embedded NULs, invalid UTF-8, line breaks) as one expression in each
// output mode and export form, on a terminal and in a pipe, and as standard
// input read a line at a time.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/clirun.h"
#include "cli/showntext.h"
#include "cli/streams.h"
#include "fuzz/check.h"
#include "bridge/enginetext.h"

namespace {

using tarvex::cli::OutputMode;

// One line of --json output: an object with exactly the ten keys, of the
// right types, the error flag agreeing with the result, one change entry for
// each step, a reason exactly when the result is "Error", and a span, if
// any, only then and inside the last step line.
QJsonObject ParseJsonLine(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    FUZZ_CHECK(doc.isObject());
    const QJsonObject o = doc.object();
    FUZZ_CHECK(o.size() == 10);
    FUZZ_CHECK(o.value(u"expression").isString());
    FUZZ_CHECK(o.value(u"result").isString());
    FUZZ_CHECK(o.value(u"steps").isArray());
    FUZZ_CHECK(o.value(u"error").isBool());
    FUZZ_CHECK(o.value(u"changes").isArray());
    const QJsonArray steps = o.value(u"steps").toArray();
    const QJsonArray changes = o.value(u"changes").toArray();
    FUZZ_CHECK(changes.size() == steps.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        FUZZ_CHECK(steps.at(i).isString());
        if (changes.at(i).isNull()) continue;
        FUZZ_CHECK(i > 0);
        const QJsonArray at = changes.at(i).toObject().value(u"at").toArray();
        FUZZ_CHECK(changes.at(i).toObject().value(u"op").isString());
        FUZZ_CHECK(at.size() == 2 && at.at(0).toInteger() < at.at(1).toInteger());
        FUZZ_CHECK(at.at(1).toInteger() <= steps.at(i).toString().size());
    }
    const bool failed = o.value(u"result").toString() == u"Error";
    FUZZ_CHECK(o.value(u"error").toBool() == failed);
    FUZZ_CHECK(failed ? o.value(u"reason").isString() : o.value(u"reason").isNull());
    const QJsonValue span = o.value(u"span");
    FUZZ_CHECK(span.isNull() || span.isArray());
    if (span.isArray()) {
        FUZZ_CHECK(failed && !steps.isEmpty());
        const QJsonArray fromTo = span.toArray();
        FUZZ_CHECK(fromTo.size() == 2 && fromTo.at(0).toInteger() < fromTo.at(1).toInteger());
        FUZZ_CHECK(fromTo.at(1).toInteger() <= steps.last().toString().size());
    }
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
    // Qt's reader drops a byte order mark that opens a string holding no
    // escape, which its writer may leave so; a letter in front keeps the
    // text's own first character from opening the string.
    const QByteArray written = QJsonDocument(QJsonArray{u'x' + text}).toJson(QJsonDocument::Compact);
    return QJsonDocument::fromJson(written).array().at(0).toString().mid(1);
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

    // A working that the overflow of std or ave cuts short is taken back
    // while it is still held; one that grew past the hold has been written
    // already, and "Error" ends what was shown.
    const qsizetype hold = static_cast<qsizetype>(tarvex::cli::Presentation{}.holdBytes);
    if (steps.size() == 1 && working.size() - qsizetype(sizeof "Error\n" - 1) > hold) {
        FUZZ_CHECK(working.startsWith("  ") && working.endsWith("\nError\n"));
        return;
    }
    // The working is the steps a line each, logical words in capitals.
    QByteArray lines;
    for (const QJsonValue& step : steps) lines += step.toString().toUtf8() + '\n';
    FUZZ_CHECK(working.toLower() == lines.toLower());
}

// The working on a terminal: no control character reaches it raw, and the
// highlight changes nothing but the highlight sequences around the values.
void CheckTerminal(const QByteArray& raw)
{
    const QString expression = QString::fromUtf8(raw);
    auto onTerminal = [&](const char* colour) {
        tarvex::cli::MemoryInput in("");
        tarvex::cli::MemoryOutput out(true), err(true);
        tarvex::cli::Run({QString::fromLatin1(colour), QStringLiteral("--"), expression}, in, out, err, {});
        for (const std::string* text : {&out.Text(), &err.Text()})
            for (std::size_t i = 0; i < text->size(); ++i) {
                const auto c = static_cast<unsigned char>((*text)[i]);
                FUZZ_CHECK(c >= 0x20 || c == '\n' || (c == 0x1B && text == &out.Text()));
                FUZZ_CHECK(c != 0x7F);
                FUZZ_CHECK(c != 0xC2 || i + 1 == text->size() || static_cast<unsigned char>((*text)[i + 1]) > 0x9F);
            }
        return out.Text();
    };
    const std::string plain = onTerminal("--color=never");
    FUZZ_CHECK(plain.find('\x1b') == std::string::npos);
    std::string coloured = onTerminal("--color=always");
    for (std::string_view sgr : {tarvex::cli::kHighlightOn, tarvex::cli::kHighlightOff})
        for (std::size_t at; (at = coloured.find(sgr)) != std::string::npos;) coloured.erase(at, sgr.size());
    FUZZ_CHECK(coloured == plain);
}

// Standard input: one JSON line for each input line, every one well formed,
// and one line on standard error for each that failed.
void CheckStandardInput(const QByteArray& data)
{
    const std::string text(data.constData(), static_cast<std::size_t>(data.size()));
    int inputLines = 0;
    for (std::size_t at = 0; at < text.size(); ++inputLines) {
        const std::size_t feed = text.find('\n', at);
        at = feed == std::string::npos ? text.size() : feed + 1;
    }

    tarvex::cli::MemoryInput in(text, 7);
    tarvex::cli::MemoryOutput out, err;
    const int status = tarvex::cli::Run({QStringLiteral("--json")}, in, out, err, {});
    const QByteArray output = QByteArray::fromStdString(out.Text());
    FUZZ_CHECK(output.isEmpty() || output.endsWith('\n'));
    int objects = 0;
    int failures = 0;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty()) continue;
        failures += ParseJsonLine(line).value(u"error").toBool() ? 1 : 0;
        ++objects;
    }
    FUZZ_CHECK(objects == inputLines);
    FUZZ_CHECK(static_cast<int>(std::count(err.Text().begin(), err.Text().end(), '\n')) == failures);
    FUZZ_CHECK(status == (failures > 0 ? 1 : 0));
}

// A LaTeX chain as the export writes it: whatever was typed, TeX finds its
// groups closed, no comment, parameter, math shift or subscript of the
// user's, an alignment only where a row starts, and a superscript only
// before its group.
void CheckLatexChain(std::string_view latex)
{
    int depth = 0;
    for (std::size_t i = 0; i < latex.size(); ++i) {
        const char c = latex[i];
        if (c == '\\') {
            ++i;  // a command's first character, or an escaped one
            continue;
        }
        FUZZ_CHECK(c != '%' && c != '#' && c != '$' && c != '_' && c != '~');
        if (c == '&') FUZZ_CHECK(i == 0 || latex[i - 1] == '\n');
        if (c == '^') FUZZ_CHECK(i + 1 < latex.size() && latex[i + 1] == '{');
        if (c == '{') ++depth;
        if (c == '}') FUZZ_CHECK(--depth >= 0);
    }
    FUZZ_CHECK(depth == 0);
}

std::size_t Count(std::string_view text, std::string_view part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string Exported(const QString& expression, const char* form)
{
    tarvex::cli::MemoryInput in("");
    tarvex::cli::MemoryOutput out, err;
    tarvex::cli::Run({QString::fromLatin1(form), QStringLiteral("--explain"), QStringLiteral("--"), expression}, in, out,
                     err, {});
    return out.Text();
}

// The export forms of one expression: the user's text never becomes markup.
void CheckExportForms(const QByteArray& raw)
{
    const QString expression = QString::fromUtf8(raw);
    if (expression.isEmpty()) return;

    const std::string latex = Exported(expression, "--format=latex");
    const std::string_view begin = "\\begin{align*}\n", end = "\n\\end{align*}\n\n";
    FUZZ_CHECK(latex.starts_with(begin) && latex.ends_with(end));
    FUZZ_CHECK(Count(latex, "\\begin{") == 1 && Count(latex, "\\end{") == 1);
    CheckLatexChain(std::string_view(latex).substr(begin.size(), latex.size() - begin.size() - end.size()));

    const std::string markdown = Exported(expression, "--format=markdown");
    const std::string_view open = "$$\n\\begin{aligned}\n", close = "\n\\end{aligned}\n$$\n\n";
    FUZZ_CHECK(markdown.starts_with(open));
    const std::size_t mathEnd = markdown.find(close);
    FUZZ_CHECK(mathEnd != std::string::npos && Count(std::string_view(markdown).substr(0, mathEnd + close.size()), "$$") == 2);
    CheckLatexChain(std::string_view(markdown).substr(open.size(), mathEnd - open.size()));
    // The code block's fence is longer than any run of backticks inside it.
    const std::size_t code = mathEnd + close.size();
    const std::size_t fence = markdown.find_first_not_of('`', code) - code;
    FUZZ_CHECK(fence >= 3 && markdown.compare(code + fence, 5, "text\n") == 0);
    FUZZ_CHECK(markdown.ends_with("\n" + std::string(fence, '`') + "\n\n"));
    FUZZ_CHECK(Count(std::string_view(markdown).substr(code), std::string(fence, '`')) == 2);

    const std::string html = Exported(expression, "--format=html");
    for (std::size_t i = 0; i < html.size(); ++i) {
        const std::string_view rest = std::string_view(html).substr(i);
        const auto c = static_cast<unsigned char>(html[i]);
        FUZZ_CHECK(c >= 0x20 || c == '\n');
        if (c == '<') {
            bool known = false;
            for (std::string_view tag : {"<div ", "</div>", "<p ", "</p>", "<strong ", "</strong>"})
                known = known || rest.starts_with(tag);
            FUZZ_CHECK(known);
        }
        if (c == '&') {
            bool known = false;
            for (std::string_view entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"})
                known = known || rest.starts_with(entity);
            FUZZ_CHECK(known);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckOneExpression(raw, '.');
    // Every calculation costs: the decimal comma for every other length, and
    // standard input only where the lines can differ from one expression.
    if (size % 2 == 1) CheckDecimalComma(raw);
    else CheckTerminal(raw);
    if (raw.contains('\n') || raw.contains('\r')) CheckStandardInput(raw);
    if (size % 3 == 0) CheckExportForms(raw);
    return 0;
}
