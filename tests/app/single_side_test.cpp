// Any vessel but a heat exchanger has one side: choosing "Tank" after a
// tube side was in force puts every screen back on the shell side.
#include <gtest/gtest.h>

#include "test_support.h"

namespace plandor {
namespace {

const std::string kExchanger = testing::designConditionsWith({.pressure = "150",
                                                             .diameter = "60",
                                                             .temperature = "650",
                                                             .exchanger = true,
                                                             .tubePressure = "90",
                                                             .tubeTemperature = "300"});

TEST(SingleSide, ATankIsCalculatedOnTheShellSide) {
  testing::Harness h;
  h.run(kExchanger);
  h.run("Main menu Shellmenu\nShellf menu tubeside\nShellf pick shellmaterial SA-240-304\n"
        "Shellf click idoption\nShellf click radfull\nShellf click radfullg\n"
        "Shellf click calcshell\nMain menu HD3\n");
  ASSERT_EQ(h.screen("Shellf").side(), Side::Tube);
  ASSERT_EQ(h.screen("Shellf").text("SaSdtext"), "14100");  // at 300 degrees
  // Another screen's side is its own: the head is still on the shell side.
  ASSERT_TRUE(h.screen("HEAD3").checked("shellside"));
  ASSERT_FALSE(h.screen("Shellf").control("Shellthkc").stale);

  h.run("Main menu designc\ndesign click Option3\ndesign menu close\n");
  const auto& d = h.session.design;
  EXPECT_EQ(d.calcpress, 150);
  EXPECT_EQ(d.calctemp, 650);
  // Every component is on the shell side again, its results to be redone,
  // and its stress looked up again at the shell's 650 degrees.
  EXPECT_EQ(h.screen("Shellf").side(), Side::Shell);
  EXPECT_TRUE(h.screen("Shellf").control("Shellthkc").stale);
  EXPECT_EQ(h.screen("Shellf").text("SaSdtext"), "11300");

  // Every screen with the side menu clears its check marks when it next
  // comes up; none offers a side to choose.
  struct SideMenu {
    const char* screen;
    const char* opener;
  } screens[] = {{"Shellf", "Shellmenu"}, {"HEAD3", "HD3"}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.screen);
    h.run(std::string("Main menu ") + s.opener + "\n");
    Screen& screen = h.screen(s.screen);
    EXPECT_FALSE(screen.checked("shellside"));
    EXPECT_FALSE(screen.checked("tubeside"));
    EXPECT_FALSE(screen.usable("tubeside"));
    EXPECT_EQ(screen.status().sideText(), "");
  }

  // The shell is calculated at the shell's pressure.
  h.run("Main menu Shellmenu\nShellf click calcshell\n");
  EXPECT_EQ(h.screen("Shellf").text("SaSdtext"), "11300");
  EXPECT_EQ(d.calcpress, 150);
  EXPECT_FALSE(h.screen("Shellf").control("Shellthkc").stale);
}

// Back to a heat exchanger, every component starts on the shell side.
TEST(SingleSide, AnExchangerAgainStartsOnTheShellSide) {
  testing::Harness h;
  h.run(kExchanger);
  h.run("Main menu Shellmenu\nShellf menu tubeside\nMain menu designc\ndesign click Option3\n"
        "design click Option4\ndesign menu close\nMain menu Shellmenu\n");
  Screen& shell = h.screen("Shellf");
  EXPECT_TRUE(shell.usable("tubeside"));
  EXPECT_FALSE(shell.checked("tubeside"));
  EXPECT_TRUE(shell.checked("shellside"));
  EXPECT_EQ(h.session.design.calcpress, 150);
}

}  // namespace
}  // namespace plandor
