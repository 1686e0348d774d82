// SPDX-License-Identifier: MIT
// What the calculator window tells assistive technology: the words for its
// keys, the roles of its parts, the keys that run its commands, which
// buttons Tab reaches, and how its result is read.
#pragma once

class QWidget;

namespace tarvex {

class TActionList;

// Called once the window's controls, actions and menu exist.
void MakeWindowAccessible(QWidget* window, const TActionList& actions);

}  // namespace tarvex
