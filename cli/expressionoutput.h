// SPDX-License-Identifier: MIT
// One expression calculated and written in one of tarvex-cli's output forms,
// each line of the working written as the engine produces it.
#pragma once

#include <QString>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "bridge/stepwords.h"
#include "bridge/workingexport.h"
#include "cli/streams.h"
#include "engine/calc.h"
#include "engine/reasons.h"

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
    // The working: each step followed by its sentence, the reading first.
    bool explain = false;
    // How the working is written: as text (the window's steps pane), or as
    // a block of Markdown, LaTeX or HTML.
    ExportFormat format = ExportFormat::Text;
    bool showControls = false;  // show control characters visibly (the output is a terminal)
    // An expression's output is held back up to this size, then streamed.
    std::size_t holdBytes = 64 * 1024;
    std::size_t logBudget = TCal::kLogBudget;
    // A flag set from outside (by an interrupting signal) to stop the
    // calculation; the output is then closed as an Error, "interrupted". The
    // writer sets it too when its output fails, so it is cleared before
    // each expression. Without one the writer uses a flag of its own.
    std::atomic<bool>* cancel = nullptr;
    // The sentences under the steps, kept from one expression to the next
    // while the language stays the one they were made in (see StepWords);
    // without them each expression makes its own.
    StepWords* words = nullptr;
};

struct ExpressionReport {
    bool written = true;  // false: the output failed (Output::Error says why)
    bool error = false;   // the result is "Error"
    QString reason;       // why, when it is, in the user's language
    bool interrupted = false;  // the flag from outside stopped the calculation
};

// Calculates `expression` (UTF-8) and writes it to `out` as `presentation`
// says. The buffer is reused: afterwards it holds the expression as the
// engine saw it (Latin-1), which costs no second copy of a huge expression.
ExpressionReport WriteExpression(std::string& expression, const Presentation& presentation, Output& out);

// What stands in the output for a line of input that was not calculated
// (too long, say), so that the output still has one result or object for
// each line: "Error" for the result alone, a JSON object whose expression is
// null (it was not kept) with the reason given; nothing in the working.
// Returns false when the output failed.
bool WriteRefused(const Reason& reason, const Presentation& presentation, Output& out);

}  // namespace tarvex::cli
