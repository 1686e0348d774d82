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
#include <vector>

#include "engine/calc.h"
#include "engine/reasons.h"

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

}  // namespace tarvex
