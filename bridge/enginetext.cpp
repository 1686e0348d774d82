// Text conversion and one-shot calculation shared by the window and the
// command-line calculator.
#include "bridge/enginetext.h"

#include <QLocale>
#include <QStringList>

#include "engine/outcome.h"
#include "engine/logtext.h"

namespace tarvex {

std::string ToEngineText(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        out.push_back(u <= 0xFF ? static_cast<char>(u) : '?');
    }
    return out;
}

QString FromEngineText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

char LocaleDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() <= 0xFF)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

Working CalculateWorking(const QString& expression, char decimalSeparator)
{
    const Outcome o = CalculateOutcome(ToEngineText(expression), decimalSeparator);
    Working w;
    w.result = FromEngineText(o.result);
    w.steps.reserve(static_cast<qsizetype>(o.steps.size()));
    for (const std::string& line : o.steps) w.steps.append(FromEngineText(line));
    w.workingText = FromEngineText(WorkingText(o, "\n"));
    w.error = o.error;
    return w;
}

}  // namespace tarvex
