// Text between Qt and the engine: the engine works on single-byte text, the
// desktop on Unicode, and number texts use the decimal separator of the
// user's locale.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tarvex {

// Latin-1 for the engine; every character outside Latin-1 becomes '?'.
std::string ToEngineText(const QString& text);
QString FromEngineText(const std::string& text);
// The decimal separator of the user's numeric locale (LC_NUMERIC), or '.'
// when that separator is not a single Latin-1 character.
char LocaleDecimalSeparator();

// What a front end shows for one calculation.
struct Working {
    QString result;
    QStringList steps;   // the step log as the engine wrote it
    QString workingText; // the steps pane's text: lines joined by "\n", logical words raised
    bool error = false;  // true when the result is "Error"
};

// Runs one calculation on a fresh calculator. The overflow that can leave the
// engine is turned into "Error" for the result and for the working.
Working CalculateWorking(const QString& expression, char decimalSeparator);

}  // namespace tarvex
