// The mono cap of an exchanger with liquid on its shell side: the liquid's
// head on the shell-side plate check alone, and the cover's weight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet.h"
#include "heads/monocap.h"
#include "test_support.h"

namespace plandor::heads {
namespace {

using Lines = std::vector<std::string>;

// An exchanger at 100 psi on the shell side and 150 psi in the tubes, water
// (SG 1) up to 100 in. of its 120 in. height; a 20 in. SA-516-70 cover
// (17,500 psi) with typed loads Wm1 60,000 lb, W 80,000 lb, hG 1.5 in., .125
// in. on each side, pressed from the shell side at 100 psi over d = 60 in.,
// its lowest point `elevation` up.
std::string coverAt(const std::string& elevation) {
  return "Main menu designc\ndesign click Option4\ndesign type Pressure 100\n"
         "design leave Pressure\ndesign type pressuretube 150\ndesign leave pressuretube\n"
         "design type Diameter 24\ndesign type Temp 200\ndesign type liquidsg 1\n"
         "design leave liquidsg\ndesign type liquidlevel 100\ndesign leave liquidlevel\n"
         "design type vesselheight 120\ndesign leave vesselheight\ndesign menu close\n"
         "Main menu monohead\nMonocap1 pick monomaterial SA-516-70\n"
         "Monocap1 type CAMtext .125\nMonocap1 type Wm1Mtext 60000\n"
         "Monocap1 type WMtext 80000\nMonocap1 type GMtext 20\nMonocap1 type hglMtext 1.5\n"
         "Monocap1 click Check1\nMonocap1 type PMStext 100\nMonocap1 type Monoddtext 60\n"
         "Monocap1 type CAMStext .125\nMonocap1 type elevationtext " +
         elevation + "\nMonocap1 leave elevationtext\nMonocap1 click Command1\n";
}

using testing::lineHolding;

// The bolted cover takes the tube side's 150 psi, which holds no liquid:
// tp = 20 sqrt(.3 x 150 / 17,500 + 1.9 x 60,000 x 1.5 / (17,500 x 20³))
// = 1.2317 in. whatever the level. The shell side's plate takes 100 +
// 0.0361 x (100 - 0) = 103.61 psi: te = 60 sqrt(.2 x 103.61 / 17,500) =
// 2.0647, + .125 + .125 = 2.3147 in., governing (at 100 psi alone 2.0284 and
// 2.2784); with the cover at the level, no head.
TEST(MonocapUnderTheLiquid, TheHeadPressesOnTheShellSideFaceAlone) {
  struct Case {
    const char* elevation;
    double te;
    const char* required;
  } cases[] = {{"0", 2.0647, "2.315"}, {"100", 2.0284, "2.278"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elevation);
    testing::Harness h;
    h.run(coverAt(c.elevation));
    EXPECT_EQ(h.messages.lines(), Lines{});
    auto& mono = static_cast<MonocapScreen&>(h.screen("Monocap1"));
    EXPECT_NEAR(mono.pressureThickness(), 1.2317, 5e-5);
    EXPECT_NEAR(mono.shellSideThickness(), c.te, 5e-5);
    EXPECT_EQ(mono.text("thd4otext"), c.required);
    // Rated on the tube side's pressure, which no liquid raises.
    EXPECT_EQ(mono.status().rating.designPressure, 150);
    EXPECT_EQ(mono.status().rating.staticHead, 0);
  }
}

TEST(MonocapUnderTheLiquid, SheetLines) {
  testing::Harness h;
  h.run(coverAt("0"));
  const Sheet sheet = static_cast<MonocapScreen&>(h.screen("Monocap1")).sheet();
  EXPECT_EQ(lineHolding(sheet, "psig tube side"),
            "            Design Pressure:       150   psig tube side");
  EXPECT_EQ(lineHolding(sheet, "shell side"),
            "            Design Pressure:      P = 100 + 3.61 static head = 103.61 psig shell "
            "side");
  EXPECT_EQ(lineHolding(sheet, "SQRT(.2  x"),
            "            t  =    60  x  SQRT(.2  x  103.61 /  17500  )");
  // Without the shell-side case the liquid touches nothing the cover carries.
  h.run("Monocap1 click Check1\nMonocap1 click Command1\n");
  const Sheet tubeSideOnly = static_cast<MonocapScreen&>(h.screen("Monocap1")).sheet();
  EXPECT_EQ(renderText(tubeSideOnly).find("static head"), std::string::npos);
}

TEST(MonocapUnderTheLiquid, ElevationAboveTheHeightIsRefused) {
  testing::Harness h;
  h.run(coverAt("125"));
  EXPECT_EQ(h.messages.lines(),
            (Lines{"Flat Head: Elevation: 125 in. is above the vessel height of 120 in.",
                   "Flat Head: Elevation: 125 in. is above the vessel height of 120 in."}));
  EXPECT_EQ(h.screen("Monocap1").text("thd4otext"), "");
}

// SA-516-70 (CS: .2836 lb/in.³), 26 in. across, 2.5 in. used: pi/4 x 26² x
// 2.5 = 1327.32 in³ = 376.43 lb; a plate holds nothing of its own.
TEST(MonocapWeight, APlateOfItsOutsideDiameter) {
  testing::Harness h;
  h.run(coverAt("0") + "Monocap1 type thead4 2.5\n");
  const weights::Mass& none = h.screen("Monocap1").status().mass;
  EXPECT_FALSE(none.known);
  EXPECT_EQ(none.missing, "enter the cover's outside diameter");
  h.run("Monocap1 type monoODtext 26\n");
  const weights::Mass& m = h.screen("Monocap1").status().mass;
  ASSERT_TRUE(m.known) << m.missing;
  EXPECT_NEAR(m.weight, 376.43, 0.005);
  EXPECT_EQ(m.volume, 0);
  // A density typed replaces the chart's: 1327.32 x .3 = 398.20 lb.
  h.run("Monocap1 type densitytext .3\n");
  EXPECT_NEAR(h.screen("Monocap1").status().mass.weight, 398.20, 0.005);
}

// Bolted to the weld-neck flange of its journal (A 20.5 in.) and taking its
// values, the cover with no diameter typed is as wide as the flange:
// pi/4 x 20.5² x 2.5 = 825.16 in³ = 234.02 lb of SA-516-70. With typed loads
// and no diameter there is nothing to weigh it by.
TEST(MonocapWeight, AsWideAsTheFlangeWhoseValuesItTakes) {
  testing::Harness h;
  h.run(testing::readFile(PLANDOR_SOURCE_DIR "/tests/journals/flange_weldneck.jnl"));
  h.run("Main menu monohead\nMonocap1 pick monomaterial SA-516-70\nMonocap1 click Check2\n"
        "Monocap1 click Command1\nMonocap1 type thead4 2.5\n");
  const weights::Mass& m = h.screen("Monocap1").status().mass;
  ASSERT_TRUE(m.known) << m.missing;
  EXPECT_NEAR(m.weight, 234.02, 0.005);
  h.run("Monocap1 click Check2\nMonocap1 type Wm1Mtext 60000\nMonocap1 type WMtext 80000\n"
        "Monocap1 type GMtext 20\nMonocap1 type hglMtext 1.5\nMonocap1 click Command1\n");
  EXPECT_EQ(h.screen("Monocap1").status().mass.missing, "enter the cover's outside diameter");
}

}  // namespace
}  // namespace plandor::heads
