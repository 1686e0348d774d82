// The window's keyboard shortcuts, and the popup menu items that show them.
#pragma once

class QMenu;
class QPlainTextEdit;

namespace tarvex {

class TFmTarvex;
class TWorkingView;

// Escape cancels and clears, F1 opens the about box, Ctrl+Q quits, and
// Ctrl+C in memo or working with nothing selected copies the result. popup
// shows these keys, and the memo's own Enter and paste keys, beside their
// items.
void InstallShortcuts(TFmTarvex* window, QPlainTextEdit* memo, TWorkingView* working, QMenu* popup);

}  // namespace tarvex
