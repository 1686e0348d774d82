// The command-line calculator, apart from main(), so that tests and fuzzers
// can drive it without a process.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <iosfwd>

namespace tarvex::cli {

enum class OutputMode {
    Working,  // the working as the window's steps pane shows it
    Result,   // the result text alone
    Json,     // one JSON object a line
};

// Calculates one expression given as raw bytes (UTF-8 expected; anything else
// is tolerated) and gives the UTF-8 output for it. `error` is set when the
// result is "Error".
QByteArray ProcessExpression(const QByteArray& raw, OutputMode mode, char decimalSeparator, bool& error);

// The whole program: arguments without the program name. Returns the exit
// status: 0 when no result was "Error", 1 when any was, 2 for a usage error.
int Run(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err,
        char decimalSeparator);

}  // namespace tarvex::cli
