// Exchanger tubes: the gauge table, factor A of long tubes, the wall for
// internal pressure and the external check through the screen.
#include "exchanger/tube.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/status.h"
#include "core/sheet.h"
#include "test_support.h"

namespace plandor::exchanger {
namespace {

using Lines = std::vector<std::string>;

// Pins both lookup tables. The wall for a gauge must equal the table entry exactly, while factor A
// is interpolated linearly and is compared within a tolerance.
TEST(TubeTables, GaugesAndFactorA) {
  EXPECT_EQ(bwgTable().size(), 15u);
  EXPECT_EQ(gaugeWall(16), 0.065);
  EXPECT_EQ(gaugeWall(7), 0.180);
  EXPECT_EQ(gaugeWall(27), 0.016);
  // A gauge without an entry gives nullopt instead of a neighbour's wall: 9 lies inside the range
  // 7 to 27 and is still refused, and 16.5 is not rounded to 16.
  for (double bad : {9.0, 16.5, 28.0, 1.0, 0.0}) EXPECT_EQ(gaugeWall(bad), std::nullopt) << bad;

  // Between two points A falls in a straight line. For Do/t = 11.538 the fraction is 1.538 / 5 =
  // 0.3077, so A = 0.0111 - 0.3077 x 0.0062 = 0.0091923. At 45, halfway through the last interval,
  // A = 0.000564. Both ends of the range, 2 and 50, belong to it; 1.5 and 50.001 fall outside and
  // have no A.
  struct Case {
    double Dot;
    std::optional<double> A;
  } cases[] = {
      {0.75 / 0.065, 0.0111 - (0.75 / 0.065 - 10) / 5 * 0.0062},  // ≈ 0.009193
      {2, 0.12},                                                    // the first point
      {10, 0.0111},                                                 // a lower end
      {45, 0.000688 - 0.5 * (0.000688 - 0.00044)},
      {50, 0.00044},  // the last interval holds its upper end
      {1.5, std::nullopt},
      {50.001, std::nullopt},
      {60, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dot);
    auto A = longTubeFactorA(c.Dot);
    // ASSERT leaves the test when one side has a value and the other has none, so the dereferences
    // below cannot hit an empty optional.
    ASSERT_EQ(A.has_value(), c.A.has_value());
    if (A) {
      EXPECT_NEAR(*A, *c.A, 1e-15);
    }
  }
  // Checks against a number written out by hand, since the table row above repeats the
  // interpolation formula itself.
  EXPECT_NEAR(*longTubeFactorA(0.75 / 0.065), 0.009193, 1e-6);
}

TEST(TubeTables, WallForInternalPressure) {
  // The wall is P Ro / (S + 0.4 P): 150 x 0.375 = 56.25 over 13700 + 60 = 13760.
  auto t = tubeRequiredWall(150, 0.75, 13700);
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 56.25 / 13760, 1e-15);
  // A stress of -60 makes the denominator -60 + 0.4 x 150 = 0, which must come back as no result.
  EXPECT_EQ(tubeRequiredWall(150, 0.75, -60), std::nullopt);
  // Here the denominator stays positive (13640), but the wall would be negative, so it is refused
  // as well.
  EXPECT_EQ(tubeRequiredWall(-150, 0.75, 13700), std::nullopt);
}

// tubePressure and tubeRequiredWall must be inverses of each other, so a change to one formula
// needs the same change in the other. For the heavy wall: P = 17100 x 0.25 / (0.5 - 0.1) =
// 10687.5, and back, 10687.5 x 0.5 / (17100 + 4275) = 0.25.
TEST(TubeTables, RatingPutBackGivesTheWall) {
  struct Case {
    double t, Do, S;
  } cases[] = {
      {0.065, 0.75, 13400},  // BWG 16
      {0.049, 0.625, 13400},
      {0.180, 1.5, 20000},
      {0.016, 0.25, 11600},
      {0.25, 1, 17100},       // a heavy wall, Do/t of 4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "t " << c.t << " Do " << c.Do);
    const double P = tubePressure(c.t, c.Do, c.S);
    ASSERT_TRUE(std::isfinite(P) && P > 0);
    auto t = tubeRequiredWall(P, c.Do, c.S);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, c.t, 1e-9);
  }
  // The .75 in. tube's requirement at 150 psi rates at 150 psi.
  EXPECT_EQ(*positiveRating(tubePressure(*tubeRequiredWall(150, 0.75, 13400), 0.75, 13400)),
            150.0);
  // No wall, no stress, or a wall of 2.5 Ro and more, which no pressure
  // reaches: no positive rating.
  for (double t : {0.0, -0.01}) EXPECT_FALSE(positiveRating(tubePressure(t, 0.75, 13400)));
  EXPECT_FALSE(positiveRating(tubePressure(0.065, 0.75, 0)));
  // 0.9375 is 2.5 x 0.375, where the denominator Ro - 0.4 t comes to zero.
  EXPECT_FALSE(positiveRating(tubePressure(0.9375, 0.75, 13400)));
}

// Design conditions with 100 psi on the shell and 150 psi in the tubes, the
// tube screen open with an SA-179 tube 0.75 in., BWG 16, 120 in. long.
struct TubeRun {
  testing::Harness h;
  // Fills the screen but does not calculate, so a test can look at the state before the first
  // Calculate or change inputs first.
  TubeRun() {
    h.run(testing::designConditionsWith(
              {.pressure = "100", .temperature = "200", .exchanger = true, .tubePressure = "150"}) +
          "Main menu tubecalc\n"
          "tube pick tubematerial SA-179\ntube type Dtubetext .75\n"
          "tube type gagewalltext 16\ntube type Ltubetext 120\n");
    // Drops whatever the setup reported, so the tests compare just the messages of their own
    // steps.
    h.messages.clear();
  }
  // The cast is unchecked: it relies on the screen registered as "tube" being a TubeScreen.
  TubeScreen& s() { return static_cast<TubeScreen&>(h.screen("tube")); }
  // `extra` runs before the click and must end with a newline, or its last command would run into
  // the click command.
  void calculate(const std::string& extra = {}) { h.run(extra + "tube click Command1\n"); }
};

TEST(Tube, ThreeQuarterInchTubeAt150And100Psi) {
  TubeRun r;
  EXPECT_EQ(r.s().text("Pshelltext"), "100");
  EXPECT_EQ(r.s().text("Ptubetext"), "150");
  r.calculate();
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(r.s().text("tubeWtext"), ".065");
  EXPECT_EQ(r.s().text("tubeWreqtext"), ".0042");  // 56.25 / 13460
  // .75 / .065 = 11.538, and below it 120 / .75 = 160.
  EXPECT_EQ(r.s().text("Dottubetext"), "11.538");
  EXPECT_EQ(r.s().text("LDotubetext"), "160.");
  EXPECT_EQ(r.s().text("charttext"), "CS-1");
  EXPECT_EQ(r.s().text("Atubetext"), ".00919");
  // CS-1 at 200 °F is flat at 13900 from A = 0.009 on.
  EXPECT_EQ(r.s().text("betatext"), "13,900");
  EXPECT_EQ(r.s().text("Pextext"), "1606");
  // The box shows a rounded Pa, but the screen keeps the full value: 55600 / 34.615 = 1606.22.
  EXPECT_NEAR(r.s().allowablePressure(), 4 * 13900 / (3 * (0.75 / 0.065)), 1e-9);
  // Calculate also stores the diameter in the session, the value that the screen offers when its
  // diameter box is empty.
  EXPECT_EQ(r.h.session.exchanger.tubeOD, 0.75);
  EXPECT_TRUE(r.s().status().acceptable());
}

// One box takes either a wall or a gauge number: .049 is used as it stands, 18 is looked up and
// gives the same .049, and 1 is already read as a gauge. A refused gauge leaves the wall of the
// previous calculation, hence the first run with BWG 16.
TEST(Tube, GaugeOrWall) {
  struct Case {
    const char* gw;
    std::string wall;
    Lines messages;
  } cases[] = {
      {".049", ".049", {}},
      {"18", ".049", {}},
      {"9", ".065", {"Tube Warning: Not a valid tube Gage!"}},
      {"1", ".065", {"Tube Warning: Not a valid tube Gage!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gw);
    TubeRun r;
    r.calculate();  // BWG 16 first
    r.calculate(std::string("tube type gagewalltext ") + c.gw + "\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s().text("tubeWtext"), c.wall);
  }
}

// The first Calculate fills B and Pa, so a value left over from it would show after the second one
// fails. Each case stops the chain at a different point: Do/t outside 2 to 50 gives no A, while a
// missing chart or an A beyond it gives A but no B.
TEST(Tube, NoAllowablePressureFromAnEarlierB) {
  struct Case {
    const char* what;
    std::string extra;
    Lines messages;
    std::string A;
  } cases[] = {
      {"Do/t of 1.5", "tube type gagewalltext .5\n",
       {"Tube Error: Ratio of tube wall to Diameter is not acceptable.",
        "External Pressure: Shell pressure greater than tube allowable."},
       ""},
      {"Do/t of 60", "tube type gagewalltext .0125\n",
       {"Tube Error: Ratio of tube wall to Diameter is not acceptable.",
        "External Pressure: Shell pressure greater than tube allowable."},
       ""},
      {"a material without a chart", "tube type tubematerial SA-193-B7\ntube leave tubematerial\n",
       {"External Pressure: No External Pressure Chart found.",
        "External Pressure: Shell pressure greater than tube allowable."},
       ".00919"},
      {"A beyond the chart at Do/t 2", "tube type Dtubetext .36\ntube type gagewalltext 7\n",
       {"External Pressure: Factor A lies beyond the chart, so no factor B can be read and no "
        "allowable external pressure is given.",
        "External Pressure: Shell pressure greater than tube allowable."},
       ".12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TubeRun r;
    r.calculate();
    r.calculate(c.extra);
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s().text("Atubetext"), c.A);
    EXPECT_EQ(r.s().text("betatext"), "");
    EXPECT_EQ(r.s().text("Pextext"), "");
    // With the allowable at zero, the shell's 100 psi exceeds it, which is why every case also
    // reports the shell pressure message.
    EXPECT_EQ(r.s().allowablePressure(), 0);
    EXPECT_FALSE(r.s().status().acceptable());
    // The sheet prints no formula whose numbers are missing.
    const std::string sheet = renderText(r.s().sheet());
    EXPECT_NE(sheet.find("Pa  =  not calculated"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("Pa = 4 B"), std::string::npos) << sheet;
    // Looks for a label printed with nothing after it.
    EXPECT_EQ(sheet.find("A  =  \n"), std::string::npos) << sheet;
    if (c.A.empty()) EXPECT_NE(sheet.find("A  =  not calculated"), std::string::npos) << sheet;
  }
}

// No Calculate has succeeded before these steps, so the result boxes must still be empty
// afterwards. A zero stress is refused even though the wall formula would give a number, 56.25 /
// 60 = 0.9375.
TEST(Tube, MissingDataInsteadOfADivisionByZero) {
  struct Case {
    const char* what;
    std::string journal;
  } cases[] = {
      {"Enter in the B box before any Calculate", "tube type betatext 10000\ntube enter betatext\n"},
      {"no allowable stress", "tube type SaTdtext 0\ntube click Command1\n"},
      {"no diameter", "tube type Dtubetext 0\ntube click Command1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TubeRun r;
    r.h.run(c.journal);
    EXPECT_EQ(r.h.messages.lines(), Lines{"Tube Warning: Data Missing - Can not perform calculation"});
    EXPECT_EQ(r.s().text("Pextext"), "");
    EXPECT_EQ(r.s().text("tubeWreqtext"), "");
  }
}

// The earlier Calculate is needed, because Enter in the B box takes Do/t from it.
TEST(Tube, EnterInTheBBoxRecomputesPa) {
  TubeRun r;
  r.calculate();
  r.h.run("tube type betatext 10000\ntube enter betatext\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  // 4 x 10000 / (3 x 11.538) = 1155.6
  EXPECT_EQ(r.s().text("Pextext"), "1156");
  EXPECT_FALSE(r.s().control("Pextext").stale);
}

TEST(Tube, StatusLineRatesTheWallAgainstTheTubeSidePressure) {
  // P = S t / (Ro - 0.4 t), S 13400 at 200 F; new and cold on a test-
  // temperature stress of 15000 typed in.
  struct Case {
    std::string journal;
    std::string line;
    // Ratings are cut down to a tenth, not rounded to nearest: 15000 x .065 / .349 = 2793.696 is
    // expected as 2793.6, and 13400 x .049 / .3554 = 1847.496 as 1847.4.
    std::optional<double> mawp, map;
  } cases[] = {
      {"",
       "Acceptable, tube and shell sides: Required .0042 in. \u2264 used .065 in.; MAWP 2495.7 psi "
       "\u2265 design 150 psi; Pa 1606.22 psi \u2265 100 psi",
       2495.7, 2793.6},
      {"tube type Pshelltext 0\ntube type gagewalltext 18\n",
       "Acceptable, tube and shell sides: Required .0042 in. \u2264 used .049 in.; MAWP 1847.4 psi "
       "\u2265 design 150 psi",
       1847.4, 2068.0},
      {"tube type Pshelltext 0\ntube type gagewalltext .004\n",
       "Not acceptable, tube and shell sides: Required .0042 in. > used .004 in.; MAWP 143.5 psi < "
       "design 150 psi",
       143.5, 160.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TubeRun r;
    // The cases that type a shell pressure of 0 expect a status line without the Pa part.
    r.calculate("tube type SaTttext 15000\n" + c.journal);
    const ComponentStatus& status = r.s().status();
    EXPECT_EQ(status.line(), c.line);
    EXPECT_TRUE(status.rating.rated);
    EXPECT_EQ(status.rating.mawp, c.mawp);
    EXPECT_EQ(status.rating.map, c.map);
    EXPECT_EQ(status.rating.designPressure, 150);
    EXPECT_EQ(status.rating.designTemperature, 200);
    EXPECT_EQ(status.rating.Sdesign, 13400);
    EXPECT_EQ(status.rating.Stest, 15000);
    // The external side passes or is absent in these cases, so the tube-side rating alone decides.
    EXPECT_EQ(status.acceptable(), *c.mawp >= 150);
  }
  // No wall holds nothing.
  TubeRun r;
  r.calculate("tube type Pshelltext 0\ntube type gagewalltext 0\n");
  const ComponentStatus& status = r.s().status();
  // Guards the index into checks[1] below.
  ASSERT_EQ(status.checks.size(), 2u);
  EXPECT_EQ(status.checks[1].text, "MAWP: no positive rating");
  EXPECT_FALSE(status.rating.mawp);
  EXPECT_FALSE(status.rating.map);
  EXPECT_FALSE(status.acceptable());
}

// 2000 psi exceeds the 1606 psi allowable, while the tube side still passes; one failing side is
// enough to reject the tube.
TEST(Tube, ShellPressureAboveTheAllowable) {
  TubeRun r;
  r.calculate("tube type Pshelltext 2000\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"External Pressure: Shell pressure greater than tube allowable."});
  EXPECT_FALSE(r.s().status().acceptable());
}

TEST(Tube, AboveTheChartsLimitSaysBComesFromItsHighestBand) {
  TubeRun r;
  // The chart is read at the higher design temperature, the stresses'.
  r.h.run(testing::designConditionsWith({.temperature = "950"}) + "Main menu tubecalc\n");
  r.calculate();
  EXPECT_TRUE(r.s().control("limitnote").visible);
  // The band above 300 °F between A = .0025 and .02, with no multiplier.
  EXPECT_EQ(r.s().text("betatext"), "11,247");
}

// Choosing a menu entry moves the mark and refills the material list; choosing the marked entry
// again clears the mark without a refill.
TEST(Tube, MaterialMenuRefillsTheList) {
  TubeRun r;
  EXPECT_TRUE(r.s().checked("tubes"));
  r.h.run("tube menu pipe\n");
  EXPECT_TRUE(r.s().checked("pipe"));
  EXPECT_FALSE(r.s().checked("tubes"));
  EXPECT_EQ(r.s().control("tubematerial").items.front(), "SA-106-B");
  // Taking the mark away leaves the list as it is.
  r.h.run("tube menu pipe\n");
  EXPECT_EQ(r.s().control("tubematerial").items.front(), "SA-106-B");
}

TEST(Tube, OffersTheLastDiameterWhenItsBoxIsEmpty) {
  testing::Harness h;
  h.designDone();
  // Set before the screen opens, since the diameter is offered on opening. TubeRun would not do
  // here, because it types a diameter of its own.
  h.session.exchanger.tubeOD = 1;
  h.run("Main menu tubecalc\n");
  EXPECT_EQ(h.screen("tube").text("Dtubetext"), "1");
}

}  // namespace
}  // namespace plandor::exchanger
