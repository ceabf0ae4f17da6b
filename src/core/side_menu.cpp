/*
 * Keeps menu check marks in step with a pick; the side marks are read back from the screen, so its
 * side is chosen before they are refreshed.
 */
#include "core/side_menu.h"

namespace plandor {

void checkOneOfTwo(Screen& screen, const std::string& item, const std::string& other) {
  Control& chosen = screen.control(item);
  // Picking the checked item again clears it, leaving neither checked.
  chosen.checked = !chosen.checked;
  screen.setChecked(other, false);
}

void sideMenuPick(Screen& screen, Side side) {
  screen.chooseSide(side);
  sideMenuChecks(screen);
}

void sideMenuChecks(Screen& screen) {
  screen.setChecked("shellside", screen.side() == Side::Shell);
  screen.setChecked("tubeside", screen.side() == Side::Tube);
}

void showSideMenu(Screen& screen) {
  screen.setVisible("shelltube", screen.exchanger());
  if (screen.exchanger()) sideMenuChecks(screen);
}

}  // namespace plandor
