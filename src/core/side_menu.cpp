#include "core/side_menu.h"

namespace plandor {

void checkOneOfTwo(Screen& screen, const std::string& item, const std::string& other) {
  Control& chosen = screen.control(item);
  chosen.checked = !chosen.checked;
  screen.setChecked(other, false);
}

void sideMenuPick(Screen& screen, const std::string& item, const std::string& other,
                  const char* side) {
  checkOneOfTwo(screen, item, other);
  screen.sessionBase().design.sideflag = side;
}

void sideMenuChecks(Screen& screen) {
  const std::string& side = screen.sessionBase().design.sideflag;
  screen.setChecked("shellside", side == "SHELL");
  screen.setChecked("tubeside", side == "TUBE");
}

double pressureOfSide(DesignValues& d) {
  if (d.sideflag == "SHELL") d.calcpress = d.designpress;
  if (d.sideflag == "TUBE") d.calcpress = d.designpresstube;
  return d.calcpress;
}

}  // namespace plandor
