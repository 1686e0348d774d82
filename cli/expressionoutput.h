// One expression calculated and written in one of tarvex-cli's output forms,
// each line of the working written as the engine produces it.
#pragma once

#include <cstddef>
#include <string>

#include "cli/streams.h"
#include "engine/calc.h"

namespace tarvex::cli {

enum class OutputMode {
    Working,  // the working as the window's steps pane shows it
    Result,   // the result text alone
    Json,     // one JSON object a line
};

struct Presentation {
    OutputMode mode = OutputMode::Working;
    char decimalSeparator = '.';
    bool colour = false;        // highlight the value each step produced
    bool showControls = false;  // show control characters visibly (the output is a terminal)
    // An expression's output is held back up to this size, then streamed.
    std::size_t holdBytes = 64 * 1024;
    std::size_t logBudget = TCal::kLogBudget;
};

struct ExpressionReport {
    bool written = true;  // false: the output failed (Output::Error says why)
    bool error = false;   // the result is "Error"
    std::string reason;   // why, when it is
};

// Calculates `expression` (UTF-8) and writes it to `out` as `presentation`
// says. The buffer is reused: afterwards it holds the expression as the
// engine saw it (Latin-1), which costs no second copy of a huge expression.
ExpressionReport WriteExpression(std::string& expression, const Presentation& presentation, Output& out);

}  // namespace tarvex::cli
