// The tubesheet and the tubes of an exchanger with liquid on its shell side:
// the liquid's head on the shell-side pressure alone, and their weights and
// volumes in the vessel's totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/rating.h"
#include "app/summary.h"
#include "core/sheet.h"
#include "exchanger/tube.h"
#include "exchanger/tubesheet.h"
#include "test_support.h"

namespace plandor::exchanger {
namespace {

using Lines = std::vector<std::string>;

// An exchanger with water (SG 1) up to 100 in. on the shell side, 120 in.
// high; `shell` and `tube` the design pressures of its sides, 200 F.
std::string exchangerWithWater(const std::string& shell, const std::string& tube) {
  return "Main menu designc\ndesign click Option4\ndesign type Pressure " + shell +
         "\ndesign leave Pressure\ndesign type pressuretube " + tube +
         "\ndesign leave pressuretube\ndesign type Diameter 30\ndesign type Temp 200\n"
         "design type liquidsg 1\ndesign leave liquidsg\ndesign type liquidlevel 100\n"
         "design leave liquidlevel\ndesign type vesselheight 120\ndesign leave vesselheight\n"
         "design menu close\n";
}

// The 30 in. tubesheet of the tubesheet tests: supported, not bolted,
// .75 in. tubes on a .9375 in. triangular pitch (n = 1 - .907 / 1.25² =
// .41952), 17,500 psi, .125 in. on each side, its lowest point `elevation`.
std::string tubesheetAt(const std::string& elevation) {
  return "Main menu tubefloat\ntubesht1 click TStype1\ntubesht1 type tubeshtGtext 30\n"
         "tubesht1 type CATSstext .125\ntubesht1 type CATSttext .125\ntubesht1 click tri\n"
         "tubesht1 type tubepitchtext .9375\ntubesht1 type tubeodtext .75\n"
         "tubesht1 pick tubeshtmaterial SA-516-70\ntubesht1 type SaTsdtext 17500\n"
         "tubesht1 type elevationtext " + elevation + "\ntubesht1 leave elevationtext\n"
         "tubesht1 click Command1\n";
}

TubesheetScreen& tubesheet(testing::Harness& h) {
  return static_cast<TubesheetScreen&>(h.screen("tubesht1"));
}

using testing::lineHolding;

// The head is the shell side's: 0.0361 x (100 - 10) = 3.249 psi on Ps,
// nothing on Pt. Not bolted, the larger side governs.
TEST(TubesheetUnderTheLiquid, TheHeadAddsToTheShellSideAlone) {
  struct Case {
    const char* what;
    std::string Ps, Pt, elevation;
    double P;
    const char* formula;
    Side side;
  } cases[] = {
      {"the shell side governs: 150 + 3.249", "150", "100", "10", 153.249, "P  =  Ps",
       Side::Shell},
      // Without the head the tubes' 152 would govern.
      {"the head lifts the shell side over the tubes", "150", "152", "10", 153.249, "P  =  Ps",
       Side::Shell},
      {"at the level the liquid adds nothing", "150", "152", "100", 152, "P  =  Pt", Side::Tube},
      {"the tube side takes no head", "150", "160", "10", 160, "P  =  Pt", Side::Tube},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(exchangerWithWater(c.Ps, c.Pt) + tubesheetAt(c.elevation));
    EXPECT_NEAR(tubesheet(h).effectivePressure(), c.P, 1e-9);
    EXPECT_EQ(tubesheet(h).pressureFormula(), c.formula);
    EXPECT_EQ(tubesheet(h).status().side, c.side);
    // The design conditions keep the shell side's own pressure.
    EXPECT_EQ(h.session.design.designpress, std::stod(c.Ps));
  }
}

// T = (F G / 3) sqrt(P / (n S)) = 10 sqrt(153.249 / (.41952 x 17,500))
// = 10 sqrt(.020874) = 1.4448, + .125 + .125 = 1.6948 in. (at 150 psi alone
// it was 1.6794).
TEST(TubesheetUnderTheLiquid, ThicknessAndSheet) {
  testing::Harness h;
  h.run(exchangerWithWater("150", "100") + tubesheetAt("10"));
  EXPECT_EQ(h.messages.lines(), Lines{});
  EXPECT_EQ(tubesheet(h).text("TSPtext"), "153");
  EXPECT_EQ(tubesheet(h).text("TSreqtext"), "1.6948");
  const Sheet sheet = tubesheet(h).sheet();
  EXPECT_EQ(lineHolding(sheet, "Design Pressure Shell"),
            "            Design Pressure Shell (Ps):   P = 150 + 3.25 static head = 153.25 psig");
  EXPECT_EQ(lineHolding(sheet, "Design Pressure Tube"),
            "            Design Pressure Tube (Pt):     100    psig");
}

TEST(TubesheetUnderTheLiquid, ElevationRefusedOnLeavingAndAtCalculate) {
  testing::Harness h;
  h.run(exchangerWithWater("150", "100") + tubesheetAt("130"));
  EXPECT_EQ(h.messages.lines(),
            (Lines{"Tubesheet: Elevation: 130 in. is above the vessel height of 120 in.",
                   "Tubesheet: Elevation: 130 in. is above the vessel height of 120 in."}));
  EXPECT_EQ(tubesheet(h).text("TSreqtext"), "");
  h.messages.clear();
  h.run("tubesht1 type elevationtext -2\ntubesht1 leave elevationtext\n");
  EXPECT_EQ(h.messages.lines(),
            Lines{"Tubesheet: Elevation: -2 in. is below the vessel bottom; the elevation is "
                  "measured up from the bottom, 0 or more."});
}

// SA-516-70 (CS: .2836 lb/in.³), 34 in. across, 1.75 in. used:
//  - with 400 holes of .75: pi/4 (34² - 400 x .75²) x 1.75 = pi/4 x 931 x
//    1.75 = 1279.61 in³ = 362.90 lb;
//  - solid, no holes typed: pi/4 x 34² x 1.75 = 1588.87 in³ = 450.60 lb.
// A plate holds nothing of its own.
TEST(TubesheetWeight, PlateLessItsTubeHoles) {
  struct Case {
    const char* what;
    std::string typed;
    bool known;
    double weight;
    const char* missing;
  } cases[] = {
      {"400 holes", "tubesht1 type tsODtext 34\ntubesht1 type tsholestext 400\n", true, 362.90,
       ""},
      {"no holes typed", "tubesht1 type tsODtext 34\n", true, 450.60, ""},
      {"no diameter", "", false, 0, "enter the tubesheet's outside diameter"},
      // 2100 x .5625 = 1181 in² of holes in 1156 of plate.
      {"more holes than plate", "tubesht1 type tsODtext 34\ntubesht1 type tsholestext 2100\n",
       false, 0, "the tube holes leave no plate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(exchangerWithWater("150", "100") + tubesheetAt("10") + c.typed +
          "tubesht1 type TSusedtext 1.75\n");
    const weights::Mass& m = tubesheet(h).status().mass;
    EXPECT_EQ(m.known, c.known);
    EXPECT_EQ(m.missing, c.missing);
    if (c.known) EXPECT_NEAR(m.weight, c.weight, 0.005);
    EXPECT_EQ(m.volume, 0);
  }
}

// The tubes of the tube tests (SA-179, .75 in., BWG 16: .065 wall, 120 in.
// between supports) with their lowest point 12 in. up: the shell side's
// 100 psi + 0.0361 x (100 - 12) = 103.1768 psi outside them, the tube side's
// 150 psi inside with no head, so the wall needed stays 56.25 / 13,460 =
// .0042 in.
std::string tubesAt(const std::string& elevation) {
  return "Main menu tubecalc\ntube pick tubematerial SA-179\ntube type Dtubetext .75\n"
         "tube type gagewalltext 16\ntube type Ltubetext 120\ntube type elevationtext " +
         elevation + "\ntube leave elevationtext\ntube click Command1\n";
}

TubeScreen& tubes(testing::Harness& h) { return static_cast<TubeScreen&>(h.screen("tube")); }

TEST(TubesUnderTheLiquid, TheHeadPressesOnTheirOutsideOnly) {
  testing::Harness h;
  h.run(exchangerWithWater("100", "150") + tubesAt("12"));
  EXPECT_EQ(h.messages.lines(), Lines{});
  EXPECT_EQ(tubes(h).text("tubeWreqtext"), ".0042");
  EXPECT_NEAR(tubes(h).externalPressure(), 103.1768, 1e-9);
  const ComponentStatus& st = tubes(h).status();
  EXPECT_EQ(st.rating.designPressure, 150);
  EXPECT_EQ(st.rating.staticHead, 0);
  EXPECT_NEAR(st.shellRating.designPressure, 103.1768, 1e-9);
  EXPECT_NEAR(st.shellRating.staticHead, 3.1768, 1e-9);
  EXPECT_NE(st.fullLine().find("Pa 1606.22 psi \u2265 103.18 psi"), std::string::npos)
      << st.fullLine();
  // On the shell side they hold Pa = 4 x 13,900 / (3 x 11.538) = 1606.2 psi
  // at their lowest point; at the top of the vessel 1606.22 - 3.18 = 1603.0.
  const Lines lines = app::ratingLines(app::vesselRatings(*h.desktop));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0],
            "Shell side: MAWP  1603.0 psi at 200 F at the top of the vessel  (governed by: Tubes)");
  EXPECT_EQ(lineHolding(tubes(h).sheet(), "Design Pressure (Ext)"),
            "            Design Pressure (Ext):    P = 100 + 3.18 static head = 103.18 psig");
  EXPECT_EQ(lineHolding(tubes(h).sheet(), "Design Pressure (Int)"),
            "            Design Pressure (Int):     150    psig");
}

TEST(TubesUnderTheLiquid, ElevationAboveTheHeightIsRefused) {
  testing::Harness h;
  h.run(exchangerWithWater("100", "150") + tubesAt("121"));
  EXPECT_EQ(h.messages.lines(),
            (Lines{"Tube Warning: Elevation: 121 in. is above the vessel height of 120 in.",
                   "Tube Warning: Elevation: 121 in. is above the vessel height of 120 in."}));
  EXPECT_EQ(tubes(h).text("tubeWreqtext"), "");
}

// 400 tubes 96 in. long, SA-179 (CS: .2836 lb/in.³), bore .75 - 2 x .065 =
// .62 in.:
//  - metal 400 x pi/4 (.75² - .62²) x 96 = 5371.37 in³ = 1523.32 lb;
//  - bores 400 x pi/4 x .62² x 96 = 11,593.23 in³, the tube side's;
//  - their outsides take up 400 x pi/4 x .75² x 96 = 16,964.60 in³ of the
//    shell.
TEST(TubesWeight, ByNumberAndLength) {
  struct Case {
    const char* what;
    std::string typed;
    bool known;
    const char* missing;
  } cases[] = {
      {"400 tubes 96 in. long", "tube type tubecounttext 400\ntube type tubelengthtext 96\n",
       true, ""},
      {"no length", "tube type tubecounttext 400\n", false,
       "enter the number of tubes and their length"},
      {"no material chart", "tube type tubecounttext 400\ntube type tubelengthtext 96\n"
       "tube type tubematerial Titanium tube\ntube leave tubematerial\ntube click Command1\n",
       false,
       "enter the density: the material names no chart"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(exchangerWithWater("100", "150") + tubesAt("12") + c.typed);
    const weights::Mass& m = tubes(h).status().mass;
    EXPECT_EQ(m.known, c.known);
    if (!c.known) continue;
    EXPECT_NEAR(m.weight, 1523.32, 0.005);
    EXPECT_NEAR(m.volume, 11593.23, 0.005);
    EXPECT_NEAR(m.volumeCorroded, 11593.23, 0.005);
    EXPECT_NEAR(m.displaced, 16964.60, 0.005);
    EXPECT_FALSE(m.holdsLiquid);
    EXPECT_EQ(m.height, 96);
  }
}

// A vertical exchanger: the 30 in. I.D. shell of SA-516-70, .5 thick, 96 in.
// long from 12 in. up, with the tubes above standing in it and the tubesheet
// above; water to 100 in.
//  - shell: pi/4 (31² - 30²) x 96 x .2836 = 1304.36 lb; inside corroded
//    pi/4 x 30.25² x 96 = 68,994.09 in³, new pi/4 x 30² x 96 = 67,858.40;
//  - tubes 1523.32 lb, tubesheet 362.90 lb: empty 3190.58 lb;
//  - in operation (100 - 12) / 96 = .91667 of the shell's height is below
//    the level: .91667 x (68,994.09 - 16,964.60) x .0361 = 1721.74 lb of
//    water, none in the bores: 4912.32 lb;
//  - for the test (68,994.09 - 16,964.60 + 11,593.23) x .0361 = 2296.78 lb
//    of water: 5487.36 lb;
//  - the vessel holds 67,858.40 - 16,964.60 + 11,593.23 = 62,487.03 in³ =
//    36.16 ft³ = 270.5 US gallons new; corroded 63,622.72 in³ = 36.82 ft³ =
//    275.4 US gallons.
TEST(TubesWeight, TheTubesStandInTheShellInTheTotals) {
  testing::Harness h;
  h.run(exchangerWithWater("100", "150") +
        "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf click idoption\n"
        "Shellf click radfull\nShellf click radfullg\nShellf type CAstext .125\n"
        "Shellf type elevationtext 12\nShellf type shelllengthtext 96\n"
        "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\n" +
        tubesAt("12") + "tube type tubecounttext 400\ntube type tubelengthtext 96\n" +
        tubesheetAt("108") + "tubesht1 type tsODtext 34\ntubesht1 type tsholestext 400\n"
        "tubesht1 type TSusedtext 1.75\n");
  const Lines lines = app::massLines(*h.desktop);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Empty weight:  3191 lb");
  EXPECT_EQ(lines[1], "Operating weight:  4912 lb with liquid of specific gravity 1 up to 100 in.");
  EXPECT_EQ(lines[3], "Test weight (full of water):  5487 lb");
  EXPECT_EQ(lines[4],
            "Volume:  36.16 ft\u00B3 (270.5 US gallons);  corroded 36.82 ft\u00B3 (275.4 US "
            "gallons)");
  // Each part says how it counts: 11,593.23 in³ = 6.71 ft³ of bores,
  // 16,964.60 in³ = 9.82 ft³ of the shell taken up.
  EXPECT_EQ(lines[5],
            "    (liquid and test water fill the corroded volume; the metal is weighed as built)");
  const Lines parts(lines.begin() + 6, lines.end());
  EXPECT_EQ(parts, (Lines{"    Shell:  1304 lb,  39.27 ft\u00B3 inside",
                          "    Tubesheet:  363 lb,  400 tube holes taken off",
                          "    Tubes:  1523 lb,  6.71 ft\u00B3 inside,  bores on the tube side, "
                          "outsides taking 9.82 ft\u00B3 of the shell"}));
}

}  // namespace
}  // namespace plandor::exchanger
