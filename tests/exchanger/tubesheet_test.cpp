// The TEMA tubesheet: the effective pressure rules, the pattern factor, the
// bending thickness and the class checks, through the screen as typed.
#include "exchanger/tubesheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet.h"
#include "test_support.h"

namespace plandor::exchanger {
namespace {

using Lines = std::vector<std::string>;

TEST(TubesheetPressure, BoltedTakesTheLargestAndTheFirstOfATie) {
  struct Case {
    const char* what;
    double Pt, Ps, PBt, PBs, P;
    const char* formula;
  } cases[] = {
      {"no moments, Pt above Ps: a and c tie", 150, 100, 0, 0, 150, "P  =  Pt  +  PBt"},
      {"no moments, Ps above Pt: b and d tie", 100, 150, 0, 0, 150, "P  =  | Ps  -  PBs |"},
      {"tube-side bolting pressure", 150, 100, 40, 10, 190, "P  =  Pt  +  PBt"},
      {"a large shell-side bolting pressure", 50, 100, 0, 400, 300, "P  =  | Ps  -  PBs |"},
      {"the moments lower the tube side below Ps", 100, 150, -80, 20, 150, "P  =  Ps"},
      {"the moments take the tube side below Pt alone", 150, 20, -100, 0, 150, "P  =  Pt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EffectivePressure e = boltedPressure(c.Pt, c.Ps, c.PBt, c.PBs);
    EXPECT_EQ(e.P, c.P);
    EXPECT_EQ(e.formula, c.formula);
  }
}

// Not bolted, supported or U-tube alike: the design pressure of the side
// that governs, with the other side's vacuum added.
TEST(TubesheetPressure, NotBolted) {
  struct Case {
    const char* what;
    double Pt, Ps;
    double P;
    const char* formula;
  } cases[] = {
      {"Pt the larger", 150, 100, 150, "P  =  Pt"},
      {"Pt the larger and vacuum on the shell side", 150, -15, 165, "P  =  Pt  + |Ps|"},
      {"Ps the larger (the supported tubesheet took Pt = 50 here)", 50, 300, 300, "P  =  Ps"},
      {"Ps the larger and vacuum in the tubes", -15, 300, 315, "P  =  Ps  +  |Pt|"},
      {"equal sides take the tube side", 200, 200, 200, "P  =  Pt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EffectivePressure e = unboltedPressure(c.Pt, c.Ps);
    EXPECT_EQ(e.P, c.P);
    EXPECT_EQ(e.formula, c.formula);
  }
  EXPECT_NEAR(boltingPressure(100000, 1, 20), 6.2 * 100000 / 8000, 1e-9);
}

// The side whose pressure governs, as the tubesheet's status names it: the
// pressure each effective-pressure formula starts from.
TEST(TubesheetPressure, TheGoverningSide) {
  struct Case {
    double Pt, Ps, PBt, PBs;
    bool bolted;
    Side side;
  } cases[] = {
      {150, 100, 0, 0, false, Side::Tube},     // P = Pt
      {150, -15, 0, 0, false, Side::Tube},     // P = Pt + |Ps|: the tubes' pressure
      {50, 300, 0, 0, false, Side::Shell},     // P = Ps
      {-15, 300, 0, 0, false, Side::Shell},    // P = Ps + |Pt|
      {150, 100, 500, 0, true, Side::Tube},    // P = Pt + PBt = 650
      {150, 100, 0, 900, true, Side::Shell},   // P = |Ps - PBs| = 800
      {100, 300, 0, 0, true, Side::Shell},     // P = |Ps - 0| = 300, above Pt
  };
  for (const auto& c : cases) {
    const EffectivePressure e =
        c.bolted ? boltedPressure(c.Pt, c.Ps, c.PBt, c.PBs) : unboltedPressure(c.Pt, c.Ps);
    SCOPED_TRACE(e.formula);
    EXPECT_EQ(governingSide(e.formula), c.side);
  }
}

TEST(TubesheetThickness, A30InchTriangularPatternAndClassMinimum) {
  const double n = patternFactor(0.907, 0.9375, 0.75);
  EXPECT_NEAR(n, 0.41952, 5e-6);
  auto T = bendingThickness(1, 30, 150, n, 17500);
  ASSERT_TRUE(T);
  EXPECT_NEAR(*T, 1.4294, 5e-5);
  EXPECT_EQ(bendingThickness(1, 30, 150, n, -17500), std::nullopt);
  EXPECT_EQ(bendingThickness(1, 30, 150, 0, 17500), std::nullopt);
  struct Case {
    double Do, minimum;
  } cases[] = {{0.75, 0.5625}, {1, 0.75}, {1.1, 0.875}, {1.25, 0.875}, {1.5, 1}, {2, 1.25}};
  for (const auto& c : cases) EXPECT_EQ(temaCMinimum(c.Do), c.minimum) << "Do " << c.Do;
}

// A 30 in. tubesheet of .75 in. tubes on a .9375 in. triangular pitch,
// tube side 150 psi, shell side 100 psi, typed into the screen; `extra`
// changes it before Calculate.
struct SheetRun {
  testing::Harness h;
  SheetRun() {
    h.run(testing::designConditionsWith(
              {.pressure = "100", .temperature = "200", .exchanger = true}) +
          "Main menu tubefloat\n");
    h.messages.clear();
  }
  void calculate(const std::string& extra = {}) {
    h.run("tubesht1 type TSPtubetext 150\ntubesht1 type TSPshelltext 100\n"
          "tubesht1 click TStype1\ntubesht1 type tubeshtGtext 30\n"
          "tubesht1 type CATSstext .125\ntubesht1 type CATSttext .125\ntubesht1 click tri\n"
          "tubesht1 type tubeodtext .75\ntubesht1 type tubepitchtext .9375\n"
          "tubesht1 pick tubeshtmaterial SA-516-70\n" +
          extra + "tubesht1 click Command1\n");
  }
  TubesheetScreen& s() { return static_cast<TubesheetScreen&>(h.screen("tubesht1")); }
};

TEST(Tubesheet, A30InchTubesheetOfClassC) {
  SheetRun r;
  EXPECT_EQ(r.s().temaClass(), "C");
  EXPECT_TRUE(r.s().checked("temac"));
  EXPECT_EQ(r.s().text("MO1TStext"), "Not Used");
  r.calculate();
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(r.s().text("TSPtext"), "150");
  EXPECT_EQ(r.s().pressureFormula(), "P  =  Pt");
  EXPECT_NEAR(r.s().patternN(), 0.41952, 5e-6);
  EXPECT_NEAR(r.s().thickness(), 1.4294, 5e-5);
  EXPECT_EQ(r.s().text("TSreqtext"), "1.6794");
  // The typed pressures are the design pressures from now on.
  EXPECT_EQ(r.h.session.design.designpress, 100);
  EXPECT_EQ(r.h.session.design.designpresstube, 150);
  EXPECT_EQ(r.h.screen("design").text("pressuretube"), "150");
  EXPECT_EQ(r.h.screen("design").text("Pressure"), "100");
  r.h.run("tubesht1 type TSusedtext 1.75\n");
  EXPECT_TRUE(r.s().status().acceptable());
  EXPECT_FALSE(r.s().control("TSreqtext").stale);
}

TEST(Tubesheet, PressureRulesThroughTheScreen) {
  struct Case {
    const char* what;
    std::string extra;
    std::string shown;
    std::string formula;
  } cases[] = {
      {"vacuum on the shell side", "tubesht1 type TSPshelltext -15\n", "165", "P  =  Pt  + |Ps|"},
      {"U-tube with the shell side larger",
       "tubesht1 click TStype2\ntubesht1 type TSPtubetext 50\ntubesht1 type TSPshelltext 300\n",
       "300", "P  =  Ps"},
      {"bolted with no moments", "tubesht1 click Check1\n", "150", "P  =  Pt  +  PBt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SheetRun r;
    r.calculate(c.extra);
    EXPECT_EQ(r.s().text("TSPtext"), c.shown);
    EXPECT_EQ(r.s().pressureFormula(), c.formula);
  }
}

// Ps 300, Pt 100, G 30 in., 3/4 in. tubes on 1 in. triangular pitch, S 12,200
// psi, no allowance. The shell side governs: P = 300.
//   n = 1 - 0.907 / (1 / 0.75)^2 = 1 - 0.907 x 0.5625 = 0.48981
//   T = (1 x 30 / 3) x sqrt(300 / (0.48981 x 12200)) = 10 x sqrt(0.050203)
//     = 2.2406 in. (the tube side alone, P = 100, would give 1.2936)
// Shear: P / S = 0.0246 is under 1.6 (1 - 0.75/1)^2 = 0.1, so it cannot govern.
TEST(Tubesheet, SupportedTakesTheSideThatGoverns) {
  SheetRun r;
  r.calculate("tubesht1 type TSPtubetext 100\ntubesht1 type TSPshelltext 300\n"
              "tubesht1 type CATSstext 0\ntubesht1 type CATSttext 0\n"
              "tubesht1 type tubepitchtext 1\ntubesht1 type SaTsdtext 12200\n");
  EXPECT_EQ(r.s().text("TSPtext"), "300");
  EXPECT_EQ(r.s().pressureFormula(), "P  =  Ps");
  EXPECT_NEAR(r.s().thickness(), 2.2406, 5e-5);
  r.h.run("tubesht1 type TSusedtext 2.25\n");
  EXPECT_TRUE(r.s().status().acceptable()) << r.s().status().line();
  r.h.run("tubesht1 type TSusedtext 2\n");
  EXPECT_FALSE(r.s().status().acceptable());
}

// The sheet's bending line must give its own thickness when worked again
// from the numbers it prints: the pattern factor goes in with four places.
//   pitch 1: n = 1 - 0.907 x 0.5625 = .48981, printed .4898;
//     10 x sqrt(300 / (.4898 x 12200)) = 10 x sqrt(.050205) = 2.2406
//     (with n printed .49 the line gives 10 x sqrt(.050184) = 2.2402)
//   pitch .9375: n = 1 - 0.907 / 1.5625 = .41952, printed .4195;
//     20/3 x sqrt(1500 / (.4195 x 12000)) = 6.6667 x .54587 = 3.6391, the
//     result 3.639 (with .42 the line gives 6.6667 x .54554 = 3.6370)
TEST(Tubesheet, TheBendingLineGivesItsThickness) {
  struct Case {
    const char* what;
    std::string extra;
    std::string nLine, bendingNumbers;
  } cases[] = {
      {"shell side 300 psi, 1 in. pitch",
       "tubesht1 type TSPtubetext 100\ntubesht1 type TSPshelltext 300\n"
       "tubesht1 type tubepitchtext 1\ntubesht1 type SaTsdtext 12200\n",
       "n  =   .4898", "SQR( 300 / .4898 x  12200 )   =   2.2406  in."},
      {"tube side 1500 psi, .9375 in. pitch",
       "tubesht1 type TSPtubetext 1500\ntubesht1 type tubeshtGtext 20\n"
       "tubesht1 type SaTsdtext 12000\n",
       "n  =   .4195", "SQR( 1500 / .4195 x  12000 )   =   3.639  in."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SheetRun r;
    r.calculate("tubesht1 type CATSstext 0\ntubesht1 type CATSttext 0\n" + c.extra);
    r.h.run("tubesht1 type TSusedtext 5\ntubesht1 menu printts\n");
    ASSERT_EQ(r.h.printed.sheets.size(), 1u);
    const std::string text = renderText(r.h.printed.sheets.front());
    EXPECT_NE(text.find(c.nLine + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(c.bendingNumbers), std::string::npos) << text;
  }
}

// Shear by the tube layout's equivalent diameter DL = 4 A / C, with
// Do 0.75 on 0.9375 triangular pitch, S 12,000 psi, Pt 1500, Ps 100, no
// allowance (P / S = 0.125 is over 1.6 (1 - 0.75/0.9375)^2 = 1.6 x 0.04 =
// 0.064, so shear may govern):
//   n = 1 - 0.907 / 1.25^2 = 0.41952; sqrt(1500 / (0.41952 x 12000)) = 0.54586
//   bending, G 20: T = 20/3 x 0.54586 = 3.6390; G 30: T = 10 x 0.54586 = 5.4586
//   shear, C 100, A 600: DL = 2400 / 100 = 24; T = 0.31 x 24 / 0.2 x 0.125 = 4.65
TEST(Tubesheet, ShearByTheTubeLayout) {
  const std::string high =
      "tubesht1 type TSPtubetext 1500\ntubesht1 type CATSstext 0\ntubesht1 type CATSttext 0\n"
      "tubesht1 type SaTsdtext 12000\n";
  const std::string layout = "tubesht1 type tsPerimetertext 100\ntubesht1 type tsAreatext 600\n";
  struct Case {
    const char* what;
    std::string extra;
    double T;         // governing, without allowances
    double used;      // a thickness used just above T
    bool acceptable;  // with that thickness used
  } cases[] = {
      {"shear governs a small gasket diameter", high + layout + "tubesht1 type tubeshtGtext 20\n",
       4.65, 4.66, true},
      {"bending governs a large one", high + layout, 5.4586, 5.46, true},
      {"no layout typed: shear may govern, not acceptable at any thickness",
       high + "tubesht1 type tubeshtGtext 20\n", 3.6390, 9, false},
      {"a layout with no area is no layout", high + "tubesht1 type tsPerimetertext 100\n", 5.4586,
       9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SheetRun r;
    r.calculate(c.extra);
    EXPECT_NEAR(r.s().thickness(), c.T, 5e-5);
    r.h.run("tubesht1 type TSusedtext " + std::to_string(c.used) + "\n");
    EXPECT_EQ(r.s().status().acceptable(), c.acceptable) << r.s().status().line();
    bool said = false;
    for (const auto& check : r.s().status().checks)
      said = said || check.text == "Shear may govern: enter the tube-layout perimeter and area";
    EXPECT_EQ(said, !c.acceptable);
  }
  // The 30 in. tubesheet at 150 psi: P / S = 150 / 17500 = 0.0086, far under
  // 0.064: no layout is needed.
  SheetRun low;
  low.calculate();
  low.h.run("tubesht1 type TSusedtext 1.75\n");
  EXPECT_TRUE(low.s().status().acceptable()) << low.s().status().line();
  EXPECT_EQ(low.s().status().checks.size(), 1u);
}

TEST(Tubesheet, BoltedTakesTheFlangeMoments) {
  SheetRun r;
  r.h.session.flange.flgMo = 250000;
  r.h.session.flange.flgMg = 300000;
  r.calculate("tubesht1 click Check1\n");
  EXPECT_EQ(r.s().text("MO1TStext"), "250000");
  EXPECT_EQ(r.s().text("MO2TStext"), "300000");
  // PBt = 6.2 x 250000 / 27000 = 57.41: P = 207.41 shows "207".
  EXPECT_EQ(r.s().text("TSPtext"), "207");
  EXPECT_EQ(r.s().pressureFormula(), "P  =  Pt  +  PBt");
  r.h.run("tubesht1 click Check1\n");
  EXPECT_EQ(r.s().text("MO1TStext"), "Not Used");
}

TEST(Tubesheet, RefusalsAndClassMessages) {
  struct Case {
    const char* what;
    std::string extra;
    Lines messages;
    bool thickness;  // a required thickness is shown
    bool pressure;   // the effective pressure is shown
  } cases[] = {
      {"a square pitch of 0.88 Do", "tubesht1 click square\ntubesht1 type tubepitchtext .66\n",
       {"Tubesheet: Pitch is too small."}, false, true},
      {"no allowable stress", "tubesht1 type SaTsdtext > Max Allow\n",
       {"Tubesheet: Missing Data"}, false, false},
      {"no gasket diameter", "tubesht1 type tubeshtGtext 0\n", {"Tubesheet: Missing Data"},
       false, false},
      {"a negative stress, refused on leaving its box", "tubesht1 type SaTsdtext -17500\n",
       {"TEMA Tubesheet [RCB-7.132]: Sa @ Design Temp: \"-17500\" is out of range: 0 to "
        "200,000 psi."},
       false, true},
      {"class B under 3/4 in.", "tubesht1 menu temab\ntubesht1 type tubeshtGtext 10\n",
       {"Tubesheet Thickness: Min thickness for TEMA B is 3/4 in. for expanded tube joints"},
       true, true},
      {"class C under .75 Do", "tubesht1 type tubeshtGtext 10\n",
       {"Tubesheet: Min thickness per TEMA C-7.131 is .5625"}, true, true},
      {"class R never warns", "tubesht1 menu temar\ntubesht1 type tubeshtGtext 4\n", {}, true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SheetRun r;
    r.calculate();
    r.calculate(c.extra);
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s().text("TSreqtext").empty(), !c.thickness);
    EXPECT_EQ(r.s().text("TSPtext").empty(), !c.pressure);
  }
  SheetRun none;
  none.h.run("tubesht1 type tubeshtGtext 30\ntubesht1 type tubeodtext .75\n"
             "tubesht1 type tubepitchtext 1\ntubesht1 type SaTsdtext 17500\n"
             "tubesht1 click tri\ntubesht1 click Command1\n");
  EXPECT_EQ(none.h.messages.lines(), Lines{"Tubesheet: Missing Data"});
}

TEST(Tubesheet, ClassMenuKeepsOneMark) {
  SheetRun r;
  r.h.run("tubesht1 menu temab\n");
  EXPECT_EQ(r.s().temaClass(), "B");
  EXPECT_TRUE(r.s().checked("temab"));
  EXPECT_FALSE(r.s().checked("temac"));
  r.h.run("tubesht1 menu nontema\n");
  EXPECT_EQ(r.s().temaClass(), "None");
  EXPECT_FALSE(r.s().checked("temab"));
}

TEST(Tubesheet, StressAtTheHigherTemperatureWithoutTouchingTheOneInUse) {
  testing::Harness h;
  h.run(testing::designConditionsWith(
      {.temperature = "200", .exchanger = true, .tubeTemperature = "700"}));
  h.session.design.calctemp = 200;
  h.run("Main menu tubefloat\ntubesht1 pick tubeshtmaterial SA-516-70\n");
  // SA-516-70 at 700 °F: 16600 psi.
  EXPECT_EQ(h.screen("tubesht1").text("SaTsdtext"), "16600");
  EXPECT_EQ(h.screen("tubesht1").text("SaTsttext"), "17500");
  EXPECT_EQ(h.session.design.calctemp, 200);
}

TEST(Tubesheet, OffersTheTubeDiameterAndTheFlangeGasketAtFirstLoad) {
  testing::Harness h;
  h.designDone();
  h.session.exchanger.tubeOD = 0.75;
  h.session.flange.flgG = 30.25;
  h.run("Main menu tubefloat\n");
  EXPECT_EQ(h.screen("tubesht1").text("tubeodtext"), ".75");
  EXPECT_EQ(h.screen("tubesht1").text("tubeshtGtext"), "30.25");
  EXPECT_EQ(h.screen("tubesht1").text("TSPshelltext"), "167");
  EXPECT_EQ(h.screen("tubesht1").text("TSPtubetext"), "88");
}

}  // namespace
}  // namespace plandor::exchanger
