// SPDX-License-Identifier: MIT
// The keypad: four pale-blue strips of speed buttons under the title row.
// Three strips hold the keys that type text into the expression; the fourth
// holds the editing and Calculate commands.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tarvex {

class TActionList;

// Builds the strips pnl1, pnl2, pnl9 and pnl3 on window, each with its
// picture (img1 .. img4), its keys and separators. A text key calls insert
// with the text it types; a command key triggers the action of actions that
// its row gives.
// Numbers are typed with `decimalSeparator`, which the decimal key shows.
void BuildKeypad(QWidget* window, const TActionList& actions, char decimalSeparator,
                 const std::function<void(const QString&)>& insert);

}  // namespace tarvex
