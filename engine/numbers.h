// SPDX-License-Identifier: MIT
// The four conversions between number texts and numbers, and the plain text
// routines that use no state of a calculator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvex {

// Reads a number text; false when the text is no number or lies beyond the
// range of the extended format. The decimal point is `sep` or a full stop.
bool ReadNumber(std::string_view s, long double& value, char sep = '.');
// Reads a 32-bit integer text, decimal or hexadecimal ($, x, X, 0x, 0X).
bool ReadInteger(std::string_view s, int32_t& value);
// At most 15 significant digits, fixed or scientific notation.
std::string FormatNumber(long double value, char sep = '.');
std::string FormatInteger(int64_t value);

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

}  // namespace tarvex
