// SPDX-License-Identifier: MIT
// The commands that act on the window as a whole: stay on top, the home
// page and the about box.
#pragma once

class QWidget;

namespace tarvex {

// Keeps window above other windows, or lets it go back among them.
void SetStaysOnTop(QWidget* window, bool onTop);
// Hands the maker's home page to the desktop.
void OpenHomePage();
// The about box, modal over window.
void ShowAbout(QWidget* window);

}  // namespace tarvex
