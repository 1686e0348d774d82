// SPDX-License-Identifier: MIT
// The eleven functions as the table calls them: the evaluated argument list
// to the value's text, or "Error" with the failure counted in `f`. A routine
// may consume the list when it succeeds. Ave and Std throw ArithmeticOverflow
// when the mean or the sum of squares overflows.
#pragma once

#include <string>

#include "engine/failures.h"
#include "engine/textlist.h"

namespace tarvex {

// The evaluated arguments of a call, read in order: one length-prefixed
// buffer, so a list of a million short numbers costs their digits and a
// byte each.
using FunctionArgs = TextList;

std::string FnSin(Failures& f, char sep, FunctionArgs& a);
std::string FnCos(Failures& f, char sep, FunctionArgs& a);
std::string FnRound(Failures& f, char sep, FunctionArgs& a);
std::string FnSqr(Failures& f, char sep, FunctionArgs& a);
std::string FnSqrt(Failures& f, char sep, FunctionArgs& a);
std::string FnAbs(Failures& f, char sep, FunctionArgs& a);
std::string FnMax(Failures& f, char sep, FunctionArgs& a);
std::string FnMin(Failures& f, char sep, FunctionArgs& a);
std::string FnSum(Failures& f, char sep, FunctionArgs& a);
std::string FnAve(Failures& f, char sep, FunctionArgs& a);
std::string FnStd(Failures& f, char sep, FunctionArgs& a);

}  // namespace tarvex
