#include "core/static_head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/nameplate.h"
#include "app/rating.h"
#include "app/summary.h"
#include "nozzles/large_opening.h"
#include "test_support.h"

namespace plandor {
namespace {

using Lines = std::vector<std::string>;

TEST(StaticHead, DepthOfLiquidOverTheLowestPoint) {
  struct Case {
    const char* what;
    double SG, level;
    const char* side;
    double elevation, head;
  } cases[] = {
      // 0.0361 x 1.2 x (120 - 36) = 3.63888 psi.
      {"below the level", 1.2, 120, "", 36, 3.63888},
      {"the shell side of an exchanger", 1.2, 120, "SHELL", 36, 3.63888},
      {"no liquid in operation", 0, 120, "", 36, 0},
      {"the level at the component", 1.2, 36, "", 36, 0},
      {"the level below it", 1.2, 20, "", 36, 0},
      {"the tube side holds none of the liquid", 1.2, 120, "TUBE", 36, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesignValues d;
    d.liquidSG = c.SG;
    d.liquidLevel = c.level;
    EXPECT_NEAR(staticHead(d, c.elevation, std::string(c.side) == "TUBE"), c.head, 1e-12);
  }
}

TEST(StaticHead, PressureLineAndElevationRefusals) {
  EXPECT_EQ(designPressureText(250, 3.61), "P = 250 + 3.61 static head = 253.61 psig");
  // Without a head the line is the plain pressure, as before.
  EXPECT_EQ(designPressureText(250, 0), " 250    psig");

  DesignValues d;
  d.vesselHeight = 240;
  struct Case {
    std::string typed, why;
  } cases[] = {
      {"", ""},
      {"0", ""},
      {"240", ""},
      {"-6", "Elevation: -6 in. is below the vessel bottom; the elevation is measured up from "
             "the bottom, 0 or more."},
      {"250", "Elevation: 250 in. is above the vessel height of 240 in."},
      {"abc", "Elevation: \"abc\" is not a number."},
      {"nan", "Elevation: \"nan\" is not a number."},
      {"1e308", "Elevation: \"1e308\" is out of range: 0 to 10,000 in."},
  };
  for (const auto& c : cases) EXPECT_EQ(elevationRefusal(d, c.typed), c.why) << c.typed;
  // With no height given, any height above the bottom is taken.
  d.vesselHeight = 0;
  EXPECT_EQ(elevationRefusal(d, "250"), "");
  EXPECT_EQ(elevationRefusal(d, "1e308"), "Elevation: \"1e308\" is out of range: 0 to 10,000 in.");
}

// A vertical vessel at 100 psi and 200 F, 96 in. I.D., 240 in. high, water
// (SG 1) up to 200 in.; SA-516-70, 17,500 psi, full radiography, .125 in.
// allowance:
//  - bottom hemispherical head, lowest point at 0: head 0.0361 x 200 = 7.22
//    psi, P = 107.22; t = 107.22 x 48.125 / (35000 - 21.44) = .1475, + .125
//    = .2725 in.; with .375 used MAWP = 35000 x .25 / (48.125 + .05) = 181.6
//    at the head, 181.6 - 7.22 = 174.3 at the top;
//  - shell from 48 in. up: head 0.0361 x 152 = 5.49 psi, P = 105.49;
//    t = 105.49 x 48.125 / (17500 - 63.29) = .2911, + .125 = .4161 in.;
//    with .5 used MAWP = 17500 x .375 / (48.125 + .225) = 135.7, at the top
//    135.73 - 5.49 = 130.2;
//  - top 2:1 head at 240 in., above the liquid: P = 100, no head; with .5
//    used MAWP = 35000 x .375 / (96.25 + .075) = 136.2.
// New and cold the shell holds the least: 17500 x .5 / (48 + .3) = 181.1
// (the 2:1 head 35000 x .5 / 96.1 = 182.1). The vessel MAWP at the top is
// the shell's 130.2; the test pressure 1.5 x
// 130.2 = 195.3 at the top and 195.3 + 0.0361 x 240 = 203.9 at the bottom.
const std::string kVerticalVessel = testing::designConditionsWith({.pressure = "100",
                                                                  .diameter = "96",
                                                                  .temperature = "200",
                                                                  .liquidGravity = "1",
                                                                  .liquidLevel = "200",
                                                                  .vesselHeight = "240"}) +
                                   R"(Main menu hemihd
Hemihead pick headmaterial SA-516-70
Hemihead click radfull
Hemihead type CAhtext .125
Hemihead type headdiatext 96
Hemihead type elevationtext 0
Hemihead click headcalc
Hemihead type headT .375
Hemihead leave headT
Main menu Shellmenu
Shellf pick shellmaterial SA-516-70
Shellf click idoption
Shellf click radfull
Shellf click radfullg
Shellf type CAstext .125
Shellf type elevationtext 48
Shellf click calcshell
Shellf type shellT .5
Shellf leave shellT
Main menu HD3
HEAD3 pick headmaterial SA-516-70
HEAD3 click radfull
HEAD3 type CAhtext .125
HEAD3 type headdiatext 96
HEAD3 type elevationtext 240
HEAD3 click headcalc
HEAD3 type headT .5
HEAD3 leave headT
)";

TEST(StaticHead, VerticalVesselOfThreeComponents) {
  testing::Harness h;
  h.run(kVerticalVessel);
  EXPECT_EQ(h.messages.lines(), Lines{});
  EXPECT_EQ(h.screen("Hemihead").text("headthk"), ".2725");
  EXPECT_EQ(h.screen("Shellf").text("Shellthkc"), ".4161");
  EXPECT_EQ(h.screen("HEAD3").text("headthk"), ".4002");
  EXPECT_NEAR(h.screen("Hemihead").status().rating.staticHead, 7.22, 1e-9);
  EXPECT_NEAR(h.screen("Shellf").status().rating.staticHead, 5.4872, 1e-9);
  EXPECT_EQ(h.screen("HEAD3").status().rating.staticHead, 0);

  EXPECT_EQ(app::ratingLines(app::vesselRatings(*h.desktop)),
            (Lines{"Vessel MAWP:  130.2 psi at 200 F at the top of the vessel  (governed by: "
                   "Shell)",
                   "Vessel MAP (new and cold):  181.1 psi  (governed by: Shell)",
                   "Hydrostatic test pressure [UG-99(b)]:  195.3 psi at the top of the vessel",
                   "Hydrostatic test pressure at the lowest point:  203.9 psi  (water head 8.66 "
                   "psi over the vessel height)"}));

  // The nameplate page states the same at the top and at the lowest point.
  std::vector<const ComponentStatus*> statuses;
  for (const Screen* s : app::components(*h.desktop)) statuses.push_back(&s->status());
  const std::string nameplate =
      renderText(app::nameplatePage(h.session, app::vesselRatings(*h.desktop), statuses, {}));
  EXPECT_NE(nameplate.find("130.2 psi at 200 F at the top"), std::string::npos) << nameplate;
  EXPECT_NE(nameplate.find("Test pressure at the lowest point:"), std::string::npos);
  EXPECT_NE(nameplate.find("203.9 psi"), std::string::npos);

  // The sheets state the head on the design-pressure line; the top head,
  // above the liquid, prints its pressure alone.
  h.run("Shellf menu shellprint\nHEAD3 menu printhead3\nHemihead menu hemiprint\n");
  EXPECT_EQ(h.messages.lines(), Lines{});  // every result current: no "Print them anyway?"
  ASSERT_EQ(h.printed.sheets.size(), 3u);
  auto pressureLine = [&](std::size_t i) {
    for (const auto& line : testing::linesOf(renderText(h.printed.sheets[i])))
      if (line.find("Design Pressure:") != std::string::npos) return line;
    return std::string();
  };
  EXPECT_NE(pressureLine(0).find("P = 100 + 5.49 static head = 105.49 psig"), std::string::npos)
      << pressureLine(0);
  EXPECT_EQ(pressureLine(1).find("static head"), std::string::npos) << pressureLine(1);
  EXPECT_NE(pressureLine(2).find("P = 100 + 7.22 static head = 107.22 psig"), std::string::npos)
      << pressureLine(2);
}

TEST(StaticHead, NozzleWallUnderTheLiquid) {
  // A 4 in. nozzle (4.5 O.D., .237 wall, .125 allowance, 17,100 psi) through
  // the shell 100 in. above the bottom: head 0.0361 x (200 - 100) = 3.61 psi,
  // P = 103.61; d = 4.5 - 2 (.237 - .125) = 4.276;
  // trn = 103.61 x 4.276 / 2 / (17100 - 0.6 x 103.61) = 221.52 / 17037.83 = .013002.
  testing::Harness h;
  h.run(kVerticalVessel);
  h.run("Main menu noz\nNozzle click Option1\nNozzle type Santext 17100\n"
        "Nozzle type canozzle .125\nNozzle leave canozzle\nNozzle type elevationtext 100\n"
        "Nozzle type Epipetext 1\nNozzle leave Epipetext\n");
  testing::handFourInchPipe(h);
  h.run("Nozzle click Style1\n");
  const NozzleCalc& n = h.session.nozzle;
  EXPECT_NEAR(n.P, 103.61, 1e-9);
  EXPECT_NEAR(n.trn, 0.013002, 5e-7);
}

TEST(StaticHead, TheTubeSideOfAnExchangerHoldsNoLiquid) {
  // Water to 200 in. on the shell side of an exchanger: a 2:1 head on the
  // tube side at the bottom is worked at the tube side's 88 psi alone, the
  // same head on the shell side at 100 + 0.0361 x 200 = 107.22 psi.
  struct Case {
    const char* side;
    double P;
  } cases[] = {{"tubeside", 88}, {"shellside", 107.22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    testing::Harness h;
    h.run(testing::designConditionsWith({.pressure = "100",
                                         .diameter = "96",
                                         .exchanger = true,
                                         .tubePressure = "88",
                                         .liquidGravity = "1",
                                         .liquidLevel = "200"}) +
          "Main menu HD3\nHEAD3 menu " + c.side +
          "\nHEAD3 type SaHdtext 17500\nHEAD3 click radfull\nHEAD3 type headdiatext 96\n"
          "HEAD3 click headcalc\nHEAD3 type headT .5\nHEAD3 leave headT\n");
    EXPECT_NEAR(h.screen("HEAD3").status().rating.designPressure, c.P, 1e-9);
  }
}

TEST(StaticHead, FlangeLoadsUnderTheLiquid) {
  // The weld-neck flange of its journal with water (SG 1) 100 in. above its
  // lowest point: its loads are worked at the journal's design pressure plus
  // 0.0361 x 100 = 3.61 psi.
  testing::Harness h;
  h.run(testing::readFile(PLANDOR_SOURCE_DIR "/tests/journals/flange_weldneck.jnl"));
  const double P = h.screen("flange").status().rating.designPressure;
  h.run(testing::designConditionsWith({.liquidGravity = "1", .liquidLevel = "100"}) +
        "Main menu Flange1\nflange click update\n");
  EXPECT_NEAR(h.screen("flange").status().rating.designPressure, P + 3.61, 1e-9);
}

TEST(StaticHead, LockingRingAndLargeOpeningUnderTheLiquid) {
  // The closure and the large opening of their journals, recalculated with
  // water (SG 1) 50 in. above their lowest points: each works at its
  // pressure before plus 0.0361 x 50 = 1.805 psi.
  const std::string kLiquid =
      testing::designConditionsWith({.liquidGravity = "1", .liquidLevel = "50"});
  {
    testing::Harness h;
    h.run(testing::readFile(PLANDOR_SOURCE_DIR "/tests/journals/closure.jnl"));
    const double P = h.session.closure.P;
    h.run(std::string(kLiquid) + "Main menu lockring\nVornak click Command2\n");
    EXPECT_NEAR(h.session.closure.P, P + 1.805, 1e-9);
  }
  {
    testing::Harness h;
    h.run(testing::readFile(PLANDOR_SOURCE_DIR "/tests/journals/app14.jnl"));
    auto values = [&] {
      return static_cast<nozzles::LargeOpeningScreen&>(h.screen("app14")).values();
    };
    const double P = values().P;
    h.run(std::string(kLiquid) + "Main menu largeopen\napp14 click Command2\n");
    EXPECT_NEAR(values().P, P + 1.805, 1e-9);
  }
}

TEST(StaticHead, NoLiquidChangesNothing) {
  // The same vessel with SG 0: every component at 100 psi, the vessel MAWP
  // the shell's own 135.7 with no "at the top", and no lowest-point line
  // without a height.
  std::string journal = kVerticalVessel;
  journal.replace(journal.find("liquidsg 1"), 10, "liquidsg 0");
  journal.replace(journal.find("vesselheight 240"), 16, "vesselheight 0");
  testing::Harness h;
  h.run(journal);
  EXPECT_EQ(h.screen("Hemihead").status().rating.staticHead, 0);
  const Lines lines = app::ratingLines(app::vesselRatings(*h.desktop));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Vessel MAWP:  135.7 psi at 200 F  (governed by: Shell)");
  EXPECT_EQ(lines[2], "Hydrostatic test pressure [UG-99(b)]:  203.5 psi");
}

TEST(StaticHead, NoLevelAboveTheVesselHeight) {
  // A 90 in. vessel full of water holds 0.0361 x 90 = 3.25 psi on its
  // bottom at most: a level of 100 in. (3.61 psi) is no level it can have.
  testing::Harness h;
  h.run(testing::designConditionsWith({.pressure = "100",
                                       .diameter = "96",
                                       .temperature = "200",
                                       .liquidGravity = "1",
                                       .liquidLevel = "80",
                                       .vesselHeight = "90"}));
  h.messages.clear();
  h.run("Main menu designc\ndesign type liquidlevel 100\ndesign leave liquidlevel\n");
  EXPECT_EQ(h.messages.lines(),
            Lines{"Main Screen: Liquid level above the bottom: 100 in. is above the vessel "
                  "height of 90 in."});
  EXPECT_EQ(h.session.design.liquidLevel, 0);  // not worked with while it stands
  // Up to the top is a full vessel.
  h.messages.clear();
  h.run("design type liquidlevel 90\ndesign leave liquidlevel\n");
  EXPECT_EQ(h.messages.lines(), Lines{});
  EXPECT_EQ(h.session.design.liquidLevel, 90);
  // The height lowered under the standing level is the value refused.
  h.run("design type vesselheight 70\ndesign leave vesselheight\n");
  EXPECT_EQ(h.messages.lines(),
            Lines{"Main Screen: Vessel height: 70 in. is below the liquid level of 90 in.; "
                  "lower the level first."});
  EXPECT_EQ(h.session.design.liquidLevel, 90);
  // With no height given, any level in range is taken.
  h.messages.clear();
  h.run("design type vesselheight 0\ndesign leave vesselheight\n"
        "design type liquidlevel 500\ndesign leave liquidlevel\n");
  EXPECT_EQ(h.messages.lines(), Lines{});
  EXPECT_EQ(h.session.design.liquidLevel, 500);
  EXPECT_EQ(h.session.design.vesselHeight, 0);
}

TEST(StaticHead, ARefusedHeightOrLevelIsNoLongerWorkedWith) {
  // The vertical vessel rated at the top, 240 in. high: its test pressure
  // at the lowest point stands on that height.
  testing::Harness h;
  h.run(kVerticalVessel);
  auto lowestPoint = [&] {
    for (const auto& line : app::ratingLines(app::vesselRatings(*h.desktop)))
      if (line.find("lowest point") != std::string::npos) return line;
    return std::string();
  };
  ASSERT_NE(lowestPoint(), "");
  // "abc" refused in the height: no test pressure at the lowest point is
  // stated from the 240 in. no longer shown.
  h.run("Main menu designc\ndesign type vesselheight abc\ndesign leave vesselheight\n");
  EXPECT_EQ(lowestPoint(), "");
  EXPECT_EQ(h.session.design.vesselHeight, 0);
  // "abc" refused in the level: the bottom head worked again carries no
  // liquid head: t = 100 x 48.125 / (35000 - 20) = .1376, + .125 = .2626 in.
  h.run("design type liquidlevel abc\ndesign leave liquidlevel\n"
        "Hemihead click headcalc\n");
  EXPECT_EQ(h.screen("Hemihead").text("headthk"), ".2626");
  EXPECT_EQ(h.screen("Hemihead").status().rating.staticHead, 0);
  // Corrected, both are worked with again: 0.0361 x 200 = 7.22 psi.
  h.run("design type vesselheight 240\ndesign leave vesselheight\n"
        "design type liquidlevel 200\ndesign leave liquidlevel\nHemihead click headcalc\n");
  EXPECT_EQ(h.screen("Hemihead").text("headthk"), ".2725");
  EXPECT_EQ(h.session.design.vesselHeight, 240);
}

TEST(StaticHead, BadLiquidAndElevationAreRefusedOnLeaving) {
  testing::Harness h;
  h.run("Main menu designc\ndesign type vesselheight 240\ndesign leave vesselheight\n"
        "design type liquidsg -1\ndesign leave liquidsg\n"
        "design type liquidlevel -5\ndesign leave liquidlevel\n"
        "design type liquidsg 1e308\ndesign leave liquidsg\n"
        "design type liquidlevel 1e308\ndesign leave liquidlevel\ndesign menu close\n"
        "Main menu Shellmenu\nShellf type elevationtext 300\nShellf leave elevationtext\n");
  EXPECT_EQ(h.messages.lines(),
            (Lines{"Main Screen: Liquid specific gravity: \"-1\" is out of range: 0 to 30.",
                   "Main Screen: Liquid level above the bottom: \"-5\" is out of range: 0 to "
                   "10,000 in.",
                   "Main Screen: Liquid specific gravity: \"1e308\" is out of range: 0 to 30.",
                   "Main Screen: Liquid level above the bottom: \"1e308\" is out of range: 0 "
                   "to 10,000 in.",
                   "Shell Calculation: Elevation: 300 in. is above the vessel height of 240 in."}));
  // Nothing refused was taken over.
  EXPECT_EQ(h.session.design.liquidSG, 0);
  EXPECT_EQ(h.session.design.liquidLevel, 0);
  EXPECT_EQ(h.session.design.vesselHeight, 240);
  // Calculate refuses the same way while the box holds it, and works nothing out.
  h.messages.clear();
  h.run("Shellf pick shellmaterial SA-516-70\nShellf click idoption\nShellf click radfull\n"
        "Shellf click radfullg\nShellf click calcshell\n");
  EXPECT_EQ(h.messages.lines(),
            Lines{"Shell Calculation: Elevation: 300 in. is above the vessel height of 240 in."});
  EXPECT_EQ(h.screen("Shellf").text("Shellthkc"), "");
}

}  // namespace
}  // namespace plandor
