// The window's keyboard shortcuts, and the popup menu items that show them.
#pragma once

class QMenu;
class QPlainTextEdit;

namespace tarvex {

class TFmTarvex;

// Escape cancels and clears, F1 opens the about box, Ctrl+Q quits, and
// Ctrl+C in memo with nothing selected copies the result. popup shows these
// keys, and the memo's own Enter and paste keys, beside their items.
void InstallShortcuts(TFmTarvex* window, QPlainTextEdit* memo, QMenu* popup);

}  // namespace tarvex
