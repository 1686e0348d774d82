// SPDX-License-Identifier: MIT
// The arithmetic operators as the table calls them: two operand texts to
// the value's text, or "Error" with the failure counted in `f`. Numbers are
// read and written with the decimal separator `sep`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/failures.h"
#include "engine/op.h"

namespace tarvex {

std::string OpAdd(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpSubtract(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpMultiply(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpDivide(Failures& f, char sep, const std::string& l, const std::string& r);
// "\" and "%": on 32-bit whole numbers only.
std::string OpIntDivide(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpModulo(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpPower(Failures& f, char sep, const std::string& l, const std::string& r);

// The case OpAdd, OpSubtract and OpMultiply take first: two 32-bit whole
// numbers written as plain digits (leading blanks and a sign allowed), whose
// exact 64-bit result the routine writes with FormatInteger, never failing.
// ReadPlainInteger reads such an operand; TakesPlainIntegers says whether
// `routine` is one of the three, and PlainIntegerResult gives what it makes
// of two such numbers (false when it is none of the three).
bool ReadPlainInteger(std::string_view s, int64_t& value);
bool TakesPlainIntegers(OperatorRoutine routine);
bool PlainIntegerResult(OperatorRoutine routine, int64_t a, int64_t b, int64_t& value);

}  // namespace tarvex
