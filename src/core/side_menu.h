// The heat exchanger's "Shell or Tube" menu as the shell, the nozzle and the
// flange carry it (items "shellside" and "tubeside"), and the menus of two
// items of which at most one is checked.
#pragma once

#include <string>

#include "core/screen.h"
#include "core/session.h"

namespace plandor {

// A pick in a menu of two checkable items: `item` is checked or unchecked,
// `other` unchecked.
void checkOneOfTwo(Screen& screen, const std::string& item, const std::string& other);

// A pick in the side menu: as checkOneOfTwo, and `side` ("SHELL" or "TUBE")
// becomes the side in use.
void sideMenuPick(Screen& screen, const std::string& item, const std::string& other,
                  const char* side);

// The side menu's check marks show the side in use; neither is checked while
// no side is chosen.
void sideMenuChecks(Screen& screen);

// The calculation pressure follows the side in use: the shell side's design
// pressure for "SHELL", the tube side's for "TUBE"; with no side chosen it
// stays as it is. Returns it.
double pressureOfSide(DesignValues& d);

}  // namespace plandor
