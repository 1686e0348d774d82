// SPDX-License-Identifier: MIT
// The command-line calculator, apart from main(), so that tests and fuzzers
// can drive it without a process.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <string_view>

#include "cli/expressionoutput.h"
#include "cli/interruption.h"
#include "cli/streams.h"

namespace tarvex::cli {

// Exit statuses.
enum ExitStatus : int {
    kExitOk = 0,       // every expression gave a result other than "Error"
    kExitError = 1,    // an expression gave "Error", or a line was refused
    kExitUsage = 2,    // the command line was wrong
    kExitIoError = 3,  // reading the input or writing the output failed
};

// The longest line of standard input that is calculated; a longer one is
// refused and the lines after it are still calculated.
inline constexpr std::size_t kLineLimit = 256u * 1024u * 1024u;

// What the program takes from its surroundings besides the arguments.
struct Environment {
    char decimalSeparator = '.';
    bool noColor = false;  // NO_COLOR is set and not empty
    std::size_t lineLimit = kLineLimit;
    std::size_t holdBytes = Presentation{}.holdBytes;
    std::size_t logBudget = Presentation{}.logBudget;
    // Set by SIGINT and SIGTERM: the calculation under way ends as an Error,
    // "interrupted", and the program with 128 and the signal's number.
    Interruption* interruption = nullptr;
    // The locale's characters are UTF-8: --check marks lines with ✓ ≈ ✗.
    bool utf8 = true;
};

// Writes `text` to standard error at once.
void Message(Output& err, std::string_view text);
// Says on `err` why `out` could not be written; gives kExitIoError.
int ReportWriteError(Output& err, const Output& out);

// When the working is highlighted.
enum class ColourWhen { Auto, Always, Never };
bool UseColour(ColourWhen when, bool outputIsTerminal, bool noColor);

// Calculates one expression given as raw bytes (UTF-8 expected; anything else
// is tolerated) and gives the UTF-8 output for it, not on a terminal and
// without colour. `error` is set when the result is "Error".
QByteArray ProcessExpression(const QByteArray& raw, OutputMode mode, char decimalSeparator, bool& error);

// The whole program: arguments without the program name. Returns an
// ExitStatus.
int Run(const QStringList& arguments, Input& in, Output& out, Output& err, const Environment& environment);

}  // namespace tarvex::cli
