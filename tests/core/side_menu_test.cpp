#include "core/side_menu.h"

#include <gtest/gtest.h>

#include "core/screen.h"
#include "session/session.h"

namespace plandor {
namespace {

// A component of a heat exchanger with the side menu, one input and one
// result, counting the side switches it was told of.
class Sides : public Screen {
 public:
  explicit Sides(Session& s) : Screen(s, "Sides", "Sides") {
    addText("t", "Thickness");
    addResult("r", "Required");
    addMenu("shelltube", "&Shell or Tube");
    addMenuItem("shellside", "Shell Side", "shelltube", true);
    addMenuItem("tubeside", "Tube Side", "shelltube", true);
    showStatus("Sides");
    ownsResults("main", {"r"});
    onSideChange([this] { ++switches; });
  }
  void work() { calculated("main"); }
  int switches = 0;
};

TEST(SideMenu, APickPutsTheComponentOnItsSide) {
  Session s;
  s.design.vesseltype = VesselType::Exchanger;
  s.design.designpress = 250;
  s.design.designpresstube = 150;
  s.design.designtemp = 675;
  s.design.designtemptube = 500;
  Sides screen(s);
  EXPECT_EQ(screen.side(), Side::Shell);
  EXPECT_EQ(screen.sidePressure(), 250);
  screen.work();

  sideMenuPick(screen, Side::Tube);
  EXPECT_TRUE(screen.checked("tubeside"));
  EXPECT_FALSE(screen.checked("shellside"));
  EXPECT_EQ(screen.sidePressure(), 150);
  EXPECT_EQ(screen.sideTemperature(), 500);
  EXPECT_EQ(screen.switches, 1);
  EXPECT_TRUE(screen.control("r").stale);
  EXPECT_EQ(screen.status().sideText(), "tube side");

  // The side it is on again: nothing changes, the check mark stays.
  screen.work();
  sideMenuPick(screen, Side::Tube);
  EXPECT_TRUE(screen.checked("tubeside"));
  EXPECT_EQ(screen.switches, 1);
  EXPECT_FALSE(screen.control("r").stale);
}

TEST(SideMenu, OneChamberHasTheDesignConditionsPair) {
  Session s;
  s.design.vesseltype = VesselType::Tank;
  s.design.calcpress = 167;
  s.design.designpresstube = 88;
  Sides screen(s);
  EXPECT_EQ(screen.sidePressure(), 167);
  EXPECT_EQ(screen.status().sideText(), "");
}

}  // namespace
}  // namespace plandor
