// SPDX-License-Identifier: MIT
// The words of Tarvex's working: what each step did and why a calculation
// failed, in the language of the installed translation. The engine hands
// over data (a rule and its operands, a reason and its arguments); this one
// table turns it into sentences, so that every front end and every language
// says the same thing.
#pragma once

#include <QString>

namespace tarvex {

// --- why a calculation failed

// --- what a step did

}  // namespace tarvex
