// SPDX-License-Identifier: MIT
// The factory that gives the controls marked in ui/accessibility/marks.h
// their interfaces.
#pragma once

namespace tarvex {

// Lets the interfaces take over the controls marked with the functions of
// marks.h. Safe to call more than once.
void InstallAccessibility();

}  // namespace tarvex
