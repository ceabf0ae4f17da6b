// Exchanger tubes: the gauge table, factor A of long tubes, the wall for
// internal pressure and the external check through the screen.
#include "exchanger/tube.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace plandor::exchanger {
namespace {

using Lines = std::vector<std::string>;

TEST(TubeTables, GaugesAndFactorA) {
  EXPECT_EQ(bwgTable().size(), 15u);
  EXPECT_EQ(gaugeWall(16), 0.065);
  EXPECT_EQ(gaugeWall(7), 0.180);
  EXPECT_EQ(gaugeWall(27), 0.016);
  for (double bad : {9.0, 16.5, 28.0, 1.0, 0.0}) EXPECT_EQ(gaugeWall(bad), std::nullopt) << bad;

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
    ASSERT_EQ(A.has_value(), c.A.has_value());
    if (A) {
      EXPECT_NEAR(*A, *c.A, 1e-15);
    }
  }
  EXPECT_NEAR(*longTubeFactorA(0.75 / 0.065), 0.009193, 1e-6);
}

TEST(TubeTables, WallForInternalPressure) {
  auto t = tubeRequiredWall(150, 0.75, 13700);
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 56.25 / 13760, 1e-15);
  EXPECT_EQ(tubeRequiredWall(150, 0.75, -60), std::nullopt);
  EXPECT_EQ(tubeRequiredWall(-150, 0.75, 13700), std::nullopt);
}

// Design conditions with 100 psi on the shell and 150 psi in the tubes, the
// tube screen open with an SA-179 tube 0.75 in., BWG 16, 120 in. long.
struct TubeRun {
  testing::Harness h;
  TubeRun() {
    h.run("Main menu designc\ndesign click Option4\ndesign type Pressure 100\n"
          "design leave Pressure\ndesign type pressuretube 150\ndesign leave pressuretube\n"
          "design type Temp 200\ndesign menu close\nMain menu tubecalc\n"
          "tube pick tubematerial SA-179\ntube type Dtubetext .75\n"
          "tube type gagewalltext 16\ntube type Ltubetext 120\n");
    h.messages.clear();
  }
  TubeScreen& s() { return static_cast<TubeScreen&>(h.screen("tube")); }
  void calculate(const std::string& extra = {}) { h.run(extra + "tube click Command1\n"); }
};

TEST(Tube, WorkedExample) {
  TubeRun r;
  EXPECT_EQ(r.s().text("Pshelltext"), "100");
  EXPECT_EQ(r.s().text("Ptubetext"), "150");
  r.calculate();
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(r.s().text("tubeWtext"), ".065");
  EXPECT_EQ(r.s().text("tubeWreqtext"), ".0042");  // 56.25 / 13460
  EXPECT_EQ(r.s().text("Dottubetext"), "11.538");
  EXPECT_EQ(r.s().text("LDotubetext"), "160.");
  EXPECT_EQ(r.s().text("charttext"), "CS-1");
  EXPECT_EQ(r.s().text("Atubetext"), ".00919");
  // CS-1 at 200 °F is flat at 13900 from A = 0.009 on.
  EXPECT_EQ(r.s().text("betatext"), "13,900");
  EXPECT_EQ(r.s().text("Pextext"), "1606");
  EXPECT_NEAR(r.s().allowablePressure(), 4 * 13900 / (3 * (0.75 / 0.065)), 1e-9);
  EXPECT_EQ(r.h.session.exchanger.tubeOD, 0.75);
  EXPECT_TRUE(r.s().status().acceptable());
}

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
    EXPECT_EQ(r.s().allowablePressure(), 0);
    EXPECT_FALSE(r.s().status().acceptable());
  }
}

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

TEST(Tube, EnterInTheBBoxRecomputesPa) {
  TubeRun r;
  r.calculate();
  r.h.run("tube type betatext 10000\ntube enter betatext\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  // 4 x 10000 / (3 x 11.538) = 1155.6
  EXPECT_EQ(r.s().text("Pextext"), "1156");
  EXPECT_FALSE(r.s().control("Pextext").stale);
}

TEST(Tube, ShellPressureAboveTheAllowable) {
  TubeRun r;
  r.calculate("tube type Pshelltext 2000\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"External Pressure: Shell pressure greater than tube allowable."});
  EXPECT_FALSE(r.s().status().acceptable());
}

TEST(Tube, AboveTheChartsLimitSaysBComesFromItsHighestBand) {
  TubeRun r;
  r.h.session.design.calctemp = 950;
  r.calculate();
  EXPECT_TRUE(r.s().control("limitnote").visible);
  // The band above 300 °F between A = .0025 and .02, with no multiplier.
  EXPECT_EQ(r.s().text("betatext"), "11,247");
}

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
  h.session.exchanger.tubeOD = 1;
  h.run("Main menu tubecalc\n");
  EXPECT_EQ(h.screen("tube").text("Dtubetext"), "1");
}

}  // namespace
}  // namespace plandor::exchanger
