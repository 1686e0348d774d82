// SPDX-License-Identifier: MIT
// The words of Tarvex's working: what each step did and why a calculation
// failed, in the language of the installed translation. The engine hands
// over data (a rule and its operands, a reason and its arguments); this one
// table turns it into sentences, so that every front end and every language
// says the same thing.
#pragma once

#include <QString>
#include <string_view>

#include "engine/steprule.h"

namespace tarvex {

// --- why a calculation failed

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

}  // namespace tarvex
