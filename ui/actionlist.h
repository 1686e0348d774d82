// The window's action list and the popup menu that offers the actions.
#pragma once

class QMenu;

namespace tarvex {

class TFmTarvex;

// The actions, as children of window and in the list's order (which is also
// the order of window->actions()), each connected to its handler.
void CreateActions(TFmTarvex* window);

// The popup menu pmMenu with its Edit and Help sub-menus; each item runs its
// action, and a checkable item follows the action's check state.
QMenu* CreateMenu(TFmTarvex* window);

}  // namespace tarvex
