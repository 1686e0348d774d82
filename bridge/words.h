// SPDX-License-Identifier: MIT
// The words of Tarvex's working: what each step did and why a calculation
// failed, in the language of the installed translation. The engine hands
// over data (a rule and its operands, a reason and its arguments); this one
// table turns it into sentences, so that every front end and every language
// says the same thing.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc.h"
#include "engine/checkline.h"
#include "engine/reasons.h"
#include "engine/steprule.h"

namespace tarvex {

// --- why a calculation failed

// Why a calculation failed, as one sentence in the language of the installed
// translation (English when none is installed); empty for ReasonKind::None.
// An argument that is the user's text stands in double quotes, cut after 20
// characters with "..."; the others (an operator, a function's name, a
// number) stand as they are. With Wording::English the sentence is the
// table's own English whatever is installed, for output that programs read
// and compare, such as tarvex-cli's JSON.
enum class Wording : uint8_t { Translated, English };
QString ReasonText(ReasonKind kind, const std::vector<std::string>& args = {}, Wording wording = Wording::Translated);
QString ReasonText(const Failure& failure, Wording wording = Wording::Translated);

// --- what a step did

// One line on one step: what it did, with its operands and the value as the
// engine wrote them, and why its part of the line came first:
// "Multiply 2 by 3 → 6 (* before +)", "Max of 3, 7 and 5 → 7 (functions
// first)", "Drop the brackets around 7". `decimalSeparator` is the one the
// numbers are written with: where it is the comma, listed operands are
// separated by semicolons.
QString StepSentence(const StepExplanation& step, char decimalSeparator = '.');

// The line that shows how the expression was read, fully bracketed
// ("Read as: 1 + (2 * 3)"), from the engine's reading.
QString ReadingLine(std::string_view reading);

// --- an exported working

// The heading of a working saved as a document ("Working").
QString WorkingTitle();
// The caption before the result at the end of such a document ("Result:").
QString ResultCaption();

// --- checking a working

// One sentence on a line of a learner's working, as the checker judged it
// against the line before: what the line is ("One correct step", "3 steps
// in one line") or, for a wrong line, what went wrong ("8 + 5 is 13, not
// 12", "* comes before +: 2 * 3 first"). Wording as for ReasonText.
QString CheckSentence(const LineCheck& check, Wording wording = Wording::Translated);

// The sentence under a working that does not end with Tarvex's result: it
// stops before a single value, or ends with another value than `result`.
// Empty when the working ends with the result.
QString CheckEndSentence(bool complete, std::string_view last, std::string_view result,
                         Wording wording = Wording::Translated);
// The sentence on a working that ends with Tarvex's result ("The working
// ends with the result, 7").
QString CheckResultSentence(std::string_view result, Wording wording = Wording::Translated);

}  // namespace tarvex
