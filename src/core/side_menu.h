// The heat exchanger's "Shell or Tube" menu (items "shellside" and
// "tubeside") that puts a component on a side, and the menus of two items
// of which at most one is checked.
#pragma once

#include <string>

#include "core/screen.h"

namespace plandor {

// A pick in a menu of two checkable items: `item` is checked or unchecked,
// `other` unchecked.
void checkOneOfTwo(Screen& screen, const std::string& item, const std::string& other);

// A pick in the side menu: the component goes to `side` (choosing the side
// it is on keeps it there) and the check marks show it.
void sideMenuPick(Screen& screen, Side side);

// The side menu's check marks show the component's side.
void sideMenuChecks(Screen& screen);

// The side menu shows for a heat exchanger only, its checks on the side.
void showSideMenu(Screen& screen);

}  // namespace plandor
