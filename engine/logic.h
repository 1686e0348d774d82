// SPDX-License-Identifier: MIT
// The logical operators, which read truth words or numbers, and the
// comparisons, which read numbers only: operand texts to "TRUE" or "FALSE",
// or "Error" with the failure counted in `f`.
#pragma once

#include <string>

#include "engine/failures.h"

namespace tarvex {

// "true" or "false" in any case, or a number (true unless zero).
bool ReadTruth(const std::string& s, bool& value, char sep);

std::string OpAnd(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpOr(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpNot(Failures& f, char sep, const std::string& r);
// "not" as the table calls it: what stands on its left is not read.
std::string OpNotRight(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpLess(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpLessEqual(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpGreater(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpGreaterEqual(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpEqual(Failures& f, char sep, const std::string& l, const std::string& r);
std::string OpNotEqual(Failures& f, char sep, const std::string& l, const std::string& r);

}  // namespace tarvex
