// SPDX-License-Identifier: MIT
// The calculator object's life: the shared operator table, the text under
// reduction.
#include "engine/calc.h"

#include "engine/livetext.h"

namespace tarvex {

TCal::TCal(char decimalSeparator) : FTable(OpTable::Get()), FOps(FTable.Ops), FSep(decimalSeparator) {}

// Defined here because calc.h only forward-declares LiveText, and destroying the unique_ptr FText
// needs the complete type.
TCal::~TCal() = default;

}  // namespace tarvex
