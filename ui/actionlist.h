// SPDX-License-Identifier: MIT
// The window's action list and the popup menu that offers the actions, both
// reached through the TAct enum rather than by name. Every action and item
// still carries its object name, for tests and UI automation.
#pragma once

#include <array>
#include <cstddef>

class QAction;
class QMenu;
class QWidget;

namespace tarvex {

// The window's commands, in the list's order (which is also the order of
// the window's actions()).
enum class TAct {
    Example1, About, Back, Del, Clear, Calc, Paste, Exit, GotoWeb, Example2, StayTop, Copy, Explain,
    ZoomIn, ZoomOut, ZoomReset, Present, Check, ShowWorking,
    CopyWorking, CopyMarkdown, CopyLatex, CopyHtml, SaveWorking, PrintWorking,
    Count
};

class TActionList {
public:
    // The actions, as children of window added to it, and the popup menu
    // pmMenu with its Edit and Help sub-menus; each item runs its action, and
    // a checkable item follows the action's check state. The actions do
    // nothing yet: whoever does the work connects to them.
    explicit TActionList(QWidget* window);

    QAction* action(TAct act) const { return FActions[Index(act)]; }
    // The popup item that runs act.
    QAction* item(TAct act) const { return FItems[Index(act)]; }
    QMenu* popup() const { return FPopup; }

private:
    static constexpr std::size_t Index(TAct act) { return static_cast<std::size_t>(act); }
    void CreateMenu(QWidget* window);

    static constexpr std::size_t kCount = static_cast<std::size_t>(TAct::Count);
    std::array<QAction*, kCount> FActions{};
    std::array<QAction*, kCount> FItems{};
    QMenu* FPopup = nullptr;
};

}  // namespace tarvex
