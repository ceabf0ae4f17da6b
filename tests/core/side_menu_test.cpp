#include "core/side_menu.h"

#include <gtest/gtest.h>

#include "core/screen.h"
#include "session/session.h"

namespace plandor {
namespace {

class Sides : public Screen {
 public:
  explicit Sides(Session& s) : Screen(s, "Sides", "Sides") {
    addMenu("shelltube", "&Shell or Tube");
    addMenuItem("shellside", "Shell Side", "shelltube", true);
    addMenuItem("tubeside", "Tube Side", "shelltube", true);
  }
};

TEST(SideMenu, APickChecksOneItemAndNamesTheSide) {
  Session s;
  Sides screen(s);
  sideMenuPick(screen, "tubeside", "shellside", "TUBE");
  EXPECT_TRUE(screen.checked("tubeside"));
  EXPECT_FALSE(screen.checked("shellside"));
  EXPECT_EQ(s.design.sideflag, "TUBE");
  sideMenuPick(screen, "shellside", "tubeside", "SHELL");
  EXPECT_TRUE(screen.checked("shellside"));
  EXPECT_FALSE(screen.checked("tubeside"));
  EXPECT_EQ(s.design.sideflag, "SHELL");
  // Picking the checked item again unchecks it; the side stays named.
  sideMenuPick(screen, "shellside", "tubeside", "SHELL");
  EXPECT_FALSE(screen.checked("shellside"));
  EXPECT_FALSE(screen.checked("tubeside"));
  EXPECT_EQ(s.design.sideflag, "SHELL");
}

TEST(SideMenu, ChecksAndPressureFollowTheSideInUse) {
  struct Case {
    const char* side;
    bool shell, tube;
    double pressure;
  } cases[] = {
      {"SHELL", true, false, 150},
      {"TUBE", false, true, 300},
      {"", false, false, 42},  // no side chosen: the pressure stays
  };
  for (const auto& c : cases) {
    Session s;
    Sides screen(s);
    screen.setChecked("shellside", true);
    screen.setChecked("tubeside", true);
    s.design.sideflag = c.side;
    s.design.designpress = 150;
    s.design.designpresstube = 300;
    s.design.calcpress = 42;
    sideMenuChecks(screen);
    EXPECT_EQ(screen.checked("shellside"), c.shell) << c.side;
    EXPECT_EQ(screen.checked("tubeside"), c.tube) << c.side;
    EXPECT_EQ(pressureOfSide(s.design), c.pressure) << c.side;
    EXPECT_EQ(s.design.calcpress, c.pressure) << c.side;
  }
}

}  // namespace
}  // namespace plandor
