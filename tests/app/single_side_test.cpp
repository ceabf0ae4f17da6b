// Any vessel but a heat exchanger has one side: choosing "Tank" after a
// tube side was in force puts every screen back on the shell side.
#include <gtest/gtest.h>

#include "test_support.h"

namespace plandor {
namespace {

const char* const kExchanger = R"(Main menu designc
design click Option4
design type Pressure 150
design leave Pressure
design type Temp 650
design type pressuretube 90
design leave pressuretube
design type temptubemax 300
design menu close
)";

TEST(SingleSide, ATankIsCalculatedOnTheShellSide) {
  testing::Harness h;
  h.run(kExchanger);
  h.run("Main menu Shellmenu\nShellf menu tubeside\nShellf pick shellmaterial SA-240-304\n"
        "Main menu HD3\n");
  ASSERT_EQ(h.session.design.sideflag, "TUBE");
  ASSERT_EQ(h.screen("Shellf").text("SaSdtext"), "14100");  // at 300 degrees
  ASSERT_TRUE(h.screen("HEAD3").checked("tubeside"));

  h.run("Main menu designc\ndesign click Option3\ndesign menu close\n");
  const auto& d = h.session.design;
  EXPECT_EQ(d.sideflag, "");
  EXPECT_EQ(d.calcpress, 150);
  EXPECT_EQ(d.calctemp, 650);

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
  }

  // The material picked again is looked up at the shell's 650 degrees, and
  // the shell is calculated at the shell's pressure.
  h.run("Main menu Shellmenu\nShellf pick shellmaterial SA-240-304\nShellf click idoption\n"
        "Shellf click radfull\nShellf click radfullg\nShellf click calcshell\n");
  EXPECT_EQ(h.screen("Shellf").text("SaSdtext"), "11300");
  EXPECT_EQ(d.calcpress, 150);
}

// Back to a heat exchanger, no side is chosen until the user chooses one.
TEST(SingleSide, AnExchangerAgainStartsWithNoSideChosen) {
  testing::Harness h;
  h.run(kExchanger);
  h.run("Main menu Shellmenu\nShellf menu tubeside\nMain menu designc\ndesign click Option3\n"
        "design click Option4\ndesign menu close\nMain menu Shellmenu\n");
  Screen& shell = h.screen("Shellf");
  EXPECT_TRUE(shell.usable("tubeside"));
  EXPECT_FALSE(shell.checked("tubeside"));
  EXPECT_FALSE(shell.checked("shellside"));
  EXPECT_EQ(h.session.design.calcpress, 150);
}

}  // namespace
}  // namespace plandor
