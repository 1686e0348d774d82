// SPDX-License-Identifier: MIT
// The arithmetic operators as the table calls them: two operand texts to
// the value's text, or "Error" with the failure counted in `f`. Numbers are
// read and written with the decimal separator `sep`.
#pragma once

#include <string>

#include "engine/failures.h"

namespace tarvex {

std::string OpAdd(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpSubtract(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpMultiply(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpDivide(Failures& f, char sep, const std::string& l, const std::string& r);
// "\" and "%": on 32-bit whole numbers only.
std::string OpIntDivide(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpModulo(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpPower(Failures& f, char sep, const std::string& l, const std::string& r);

}  // namespace tarvex
