// SPDX-License-Identifier: MIT
// tarvex-cli --check: learners' workings read a line at a time, each line
// written with its mark (and, under a wrong one, the sentence) as soon as it
// is judged, so that a working of any length streams.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cli/streams.h"
#include "engine/checkline.h"
#include "engine/reasons.h"

namespace tarvex::cli {

struct CheckPresentation {
    bool json = false;          // one JSON object a working
    bool colour = false;        // marks and sentences in colour
    bool utf8 = true;           // ✓ ≈ ✗; ASCII marks otherwise
    bool showControls = false;  // the output is a terminal
    char decimalSeparator = '.';
};

class CheckWriter {
public:
    CheckWriter(const CheckPresentation& presentation, Output& out);

    // One line of input: the expression when no working is under way, a
    // learner's line otherwise; a blank line ends the working. False when
    // the output failed.
    bool Line(const std::string& raw);
    // A line that was not read (too long, say): it stands in the working as
    // a line without a value, and the next line is judged against the one
    // before it.
    bool Refused(const Reason& reason);
    // Ends the working under way, if any (a blank line, the end of a file).
    bool End();
    // Every working so far had no wrong line and ended with Tarvex's result.
    bool AllCorrect() const { return FAllCorrect; }

private:
    // Starts a working with its expression as written; nullopt when the
    // expression was not read.
    bool Start(const std::optional<std::string>& raw);
    bool Judged(const std::string& raw, const LineCheck& check);
    bool Write(const std::string& text);
    // A line as the user wrote it, as the output shows it.
    std::string ShownLine(const std::string& raw) const;

    CheckPresentation FPresentation;
    Output& FOut;
    WorkingChecker FChecker;
    bool FInWorking = false;
    bool FAnyWorking = false;
    std::size_t FLines = 0;  // learner's lines of the working under way
    std::optional<std::size_t> FFirstWrong;
    bool FComplete = false;
    std::string FLast;  // the value of the last line
    bool FAllCorrect = true;
};

}  // namespace tarvex::cli
