// Presentation of a step log for people: the logical words in capitals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvex {

// Raises "false", "true", "or", "not" and "and" to upper case wherever they
// stand as whole words (no ASCII letter on either side), so that words such
// as "Error" keep their letters.
std::string CapitaliseLogicWords(std::string_view text);

// Each line followed by CR LF, as the steps pane shows the log.
std::string JoinSteps(const std::vector<std::string>& steps, std::string_view eol = "\r\n");

}  // namespace tarvex

namespace tarvex {

// One calculation on a fresh calculator, as a front end shows it: the
// overflow that can leave Calculate becomes "Error" for the result and for
// the working alike.
struct Outcome {
    std::string result;
    std::vector<std::string> steps;  // the step log as the engine wrote it
    bool error = false;              // the result is "Error"
    bool overflow = false;           // the overflow of std or ave ended the calculation
};
Outcome CalculateOutcome(const std::string& expression, char decimalSeparator = '.');

// The working as the steps pane shows it: the log joined, each line followed
// by `eol`, with the logical words raised; "Error" alone after the overflow.
std::string WorkingText(const Outcome& outcome, std::string_view eol);

}  // namespace tarvex
