// SPDX-License-Identifier: MIT
// The user's text rewritten for reduction (constants replaced, blanks gone,
// letters lowered, "-" after an operand made the token of a subtraction).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/originruns.h"

namespace tarvex {

// One named constant.
struct TVar {
    std::string Name;
    double Value = 0.0;
};

// The named constants, the same for every calculation: PI. Names are
// case-sensitive.
const std::vector<TVar>& Constants();

// What separates function arguments: ";" where the decimal separator is the
// comma, "," everywhere else.
constexpr char ArgumentSeparatorFor(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

// `s` with every constant's name replaced by its value, written with the
// decimal separator `sep`, one constant after the other.
std::string ApplyConstants(const std::string& s, char sep);
// `s` as the engine reduces it. With `origins`, each character of the result
// gets the stretch [first, second) of `s` it stands for.
std::string Normalize(const std::string& s, char sep, OriginRuns* origins = nullptr);
// Makes `s` what Normalize gives for it, where it stands, when that changes
// no character but each minus that subtracts (into its one-character
// token): no constant, blank, upper-case letter or plus that is a sign.
// False, and `s` untouched, for any other text. Each character then stands
// for itself.
bool NormalizeInPlace(std::string& s, char sep);
// The text as typed again, from what NormalizeInPlace made of it.
void RestoreTyped(std::string& s);

}  // namespace tarvex
