// SPDX-License-Identifier: MIT
// The window's keyboard shortcuts, and the popup menu items that show them.
#pragma once

#include <functional>

class QPlainTextEdit;
class QWidget;

namespace tarvex {

class TActionList;
class TWorkingView;

// Escape runs cancelAndClear, F1 opens the about box, Ctrl+Q quits, Ctrl+E
// shows or hides the words on the steps, Ctrl+plus (and Ctrl+=), Ctrl+minus
// and Ctrl+0 zoom the panes, F5 presents the working, F7 checks the
// learner's working, Ctrl+Shift+C copies the
// working, Ctrl+S saves it and Ctrl+P prints it, and Ctrl+C in memo or working with
// nothing selected copies the result. The popup of actions shows these keys,
// and the memo's own Enter and paste keys, beside their items.
void InstallShortcuts(QWidget* window, const TActionList& actions, const std::function<void()>& cancelAndClear,
                      QPlainTextEdit* memo, TWorkingView* working);

}  // namespace tarvex
