#include "heads/hemihead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/summary.h"
#include "test_support.h"

namespace plandor::heads {
namespace {

using Lines = std::vector<std::string>;

// ---- formulas ---------------------------------------------------------------

TEST(SphereFormulas, ThicknessByInsideAndOutsideRadius) {
  struct Case {
    const char* what;
    bool outside;
    double P, R, S;
    float E;
    double t;
  } cases[] = {
      // 96 in. I.D., .125 allowance: L = 48 + .125 = 48.125 in.;
      // t = 100 x 48.125 / (2 x 17500 x 1 - 0.2 x 100) = 4812.5 / 34980 = .137579.
      {"by I.D., the corroded radius", false, 100, 48.125, 17500, 1.0f, 0.137579},
      // 60 in. O.D.: Ro = 30; t = 150 x 30 / (2 x 20000 x .85 + 0.8 x 150)
      // = 4500 / 34120 = .131887.
      {"by O.D.", true, 150, 30, 20000, 0.85f, 0.131887},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = c.outside ? sphericalThicknessOD(c.P, c.R, c.S, c.E)
                       : sphericalThickness(c.P, c.R, c.S, c.E);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, c.t, 5e-7);
  }
  // A stress too low for the pressure gives no thickness, not a negative one.
  EXPECT_EQ(sphericalThickness(100, 48, 5, 1.0f), std::nullopt);
}

TEST(SphereFormulas, PressureFromTheWallLeft) {
  struct Case {
    const char* what;
    bool outside;
    double t, R, S;
    float E;
    double P;
  } cases[] = {
      // .375 used, .125 allowance: t = .25 on L = 48.125:
      // P = 2 x 17500 x .25 / (48.125 + .05) = 8750 / 48.175 = 181.629.
      {"I.D., hot and corroded", false, 0.25, 48.125, 17500, 1.0f, 181.6295},
      // New and cold: t = .375 on L = 48: 13125 / 48.075 = 273.011.
      {"I.D., new and cold", false, 0.375, 48, 17500, 1.0f, 273.0109},
      // O.D. 60, .25 used, .0625 allowance: t = .1875 on Ro = 30:
      // P = 2 x 20000 x .85 x .1875 / (30 - .15) = 6375 / 29.85 = 213.568.
      {"O.D., hot and corroded", true, 0.1875, 30, 20000, 0.85f, 213.5678},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double P = c.outside ? sphericalPressureOD(c.t, c.R, c.S, c.E)
                               : sphericalPressure(c.t, c.R, c.S, c.E);
    EXPECT_NEAR(P, c.P, 1e-3);
  }
  // No wall left: no pressure at all.
  EXPECT_FALSE(std::isfinite(sphericalPressure(0, 48, 17500, 1.0f)));
  EXPECT_FALSE(std::isfinite(sphericalPressureOD(-0.1, 30, 17500, 1.0f)));
}

TEST(SphereFormulas, ARatingPastTheThinWallLimitsIsTheThickWallSphere) {
  struct Case {
    const char* what;
    double t, R;
    double P;
    bool thick;
  } cases[] = {
      // .25 left on 48.125: 8750 / 48.175 = 181.63 psi, well within both limits.
      {"a thin wall", 0.25, 48.125, 181.6295, false},
      // 30 in. on a 24 in. radius (48 I.D., no allowance), S 17,500, E 1:
      // t/R = 1.25 > .356. Ro = 54, Y = (54 / 24)^3 = 2.25^3 = 11.390625;
      // P = 35,000 x 10.390625 / 13.390625 = 27,158.69 psi (the thin-wall
      // formula would give 35,000 x 30 / 30 = 35,000, past .665 S E = 11,637.5).
      {"30 in. on a 24 in. radius", 30, 24, 27158.69, true},
      // 9 in. on 24: .375 R > .356 R, though P thin = 315,000 / 25.8 =
      // 12,209.3; Y = (33 / 24)^3 = 2.599609; P = 35,000 x 1.599609 /
      // 4.599609 = 12,171.97 psi.
      {"just past .356 R", 9, 24, 12171.97, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SphereRating r = sphereRating(c.t, c.R, 17500, 1.0f);
    EXPECT_NEAR(r.P, c.P, 0.01);
    EXPECT_EQ(r.thickWall, c.thick);
  }
  EXPECT_FALSE(std::isfinite(sphereRating(0, 24, 17500, 1.0f).P));
}

TEST(SphereFormulas, ThinWallLimits) {
  // S = 10000, E = 1: 0.665 S E = 6650 psi.
  auto over = thinWallRefusal(7000, 10000, 1.0f, 0, 0);
  ASSERT_TRUE(over);
  EXPECT_NE(over->find("0.665 S E = 6650"), std::string::npos) << *over;
  // At P = 6650 on L = 48: t = 6650 x 48 / (20000 - 1330) = 17.0969, just
  // above 0.356 x 48 = 17.088: the limit on t names itself.
  auto thick = thinWallRefusal(6650, 10000, 1.0f, 17.0969, 48);
  ASSERT_TRUE(thick);
  EXPECT_NE(thick->find("0.356 R = 17.088"), std::string::npos) << *thick;
  EXPECT_EQ(thinWallRefusal(100, 17500, 1.0f, 0.1376, 48.125), std::nullopt);
}

TEST(SphereExternalPressure, ChartElasticAndRefusals) {
  // Ro = 48.375, t = .25: Ro/t = 193.5, A = .125 / 193.5 = .000646. CS-2
  // at 200 F between (.00001, 145) and (.000765, 11100):
  // B = 145 + (.000646 - .00001) / .000755 x 10955 = 9373.2; Pa = 9373.2 / 193.5 = 48.44.
  auto chart = sphereExternal("CS-2", 200, 48.375, 0.25);
  ASSERT_TRUE(chart.found);
  EXPECT_NEAR(chart.found->A, 0.000645995, 1e-9);
  ASSERT_TRUE(chart.found->B);
  EXPECT_NEAR(*chart.found->B, 9373.24, 0.01);
  EXPECT_NEAR(chart.found->Pa, 48.4405, 1e-3);

  // Ro/t = 13000: A = 9.6e-6, left of the chart's first point (.00001):
  // Pa = 0.0625 x 29,000,000 / 13000^2 = .0107249.
  auto elastic = sphereExternal("CS-2", 200, 1300, 0.1);
  ASSERT_TRUE(elastic.found);
  EXPECT_FALSE(elastic.found->B);
  EXPECT_NEAR(elastic.found->Pa, 0.0107249, 1e-7);

  EXPECT_EQ(sphereExternal("XX-9", 200, 48, 0.25).why, "No External Pressure Chart found.");
  // Ro/t = 1.2: A = .104, beyond the chart's end at .1.
  auto beyond = sphereExternal("CS-2", 200, 1.2, 1);
  EXPECT_FALSE(beyond.found);
  EXPECT_NE(beyond.why.find("beyond the material chart"), std::string::npos);
}

// ---- the screen ---------------------------------------------------------------

// Design conditions of P psi and the screen opened from the Head menu.
struct HemiRun {
  testing::Harness h;
  explicit HemiRun(const std::string& pressure, const std::string& temperature = "200") {
    h.run(testing::designConditions(pressure, "96", temperature) + "Main menu hemihd\n");
    h.messages.clear();
  }
  Screen& s() { return h.screen("Hemihead"); }
  void head(const std::string& stress, const std::string& diameter, const std::string& CA,
            bool outside = false) {
    h.run("Hemihead type SaHdtext " + stress + "\nHemihead type SaHttext " + stress +
          "\nHemihead click radfull\nHemihead type CAhtext " + CA + "\nHemihead click " +
          (outside ? "odoption" : "idoption") + "\nHemihead type headdiatext " + diameter +
          "\nHemihead click headcalc\n");
  }
};

TEST(HemiheadScreen, WorkedExamplesRatingAndTheSummary) {
  struct Case {
    const char* what;
    bool outside;
    std::string P, S, D, CA, used;
    std::string headthk, status;
    std::string summary;  // the summary line
  } cases[] = {
      // t = .137579 + .125 = .2626; MAWP 181.6 (hot, corroded), MAP 273.0
      // (new, cold), as worked out in the formula tests.
      {"96 in. I.D.", false, "100", "17500", "96", ".125", ".375", ".2626",
       "Acceptable: Required .2626 in. \u2264 used .375 in.; MAWP 181.6 psi \u2265 design 100 psi",
       "summary Hemihead \"Hemispherical Head\" MAWP \"181.6\" MAP \"273.0\" acceptable"},
      // 60 in. O.D., S 20000, E 1, .0625: t = 150 x 30 / (40000 + 120) = .112164,
      // + .0625 = .1747. At .15 used, t = .0875: P = 40000 x .0875 / (30 - .07)
      // = 3500 / 29.93 = 116.9 < 150: too thin; new
      // and cold 6000 / (30 - .12) = 200.8.
      {"a sphere by O.D., too thin", true, "150", "20000", "60", ".0625", ".15", ".1747",
       "Not acceptable: Required .1747 in. > used .15 in.; MAWP 116.9 psi < design 150 psi",
       "summary Hemihead \"Hemispherical Head\" MAWP \"116.9\" MAP \"200.8\" not acceptable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HemiRun r(c.P);
    r.head(c.S, c.D, c.CA, c.outside);
    r.h.run("Hemihead type headT " + c.used + "\nHemihead leave headT\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{});
    EXPECT_EQ(r.s().text("headthk"), c.headthk);
    EXPECT_EQ(r.s().status().line(), c.status);
    // The summary lists it, the vessel rating takes it.
    const std::string summary = app::summaryText(*r.h.desktop);
    EXPECT_EQ(testing::linesOf(summary).front(), c.summary);
    EXPECT_NE(summary.find("governed by: Hemispherical Head"), std::string::npos) << summary;
  }
}

TEST(HemiheadScreen, AThickWallIsRatedByTheThickWallSphereAndTheSheetSaysSo) {
  // 30 in. used on 48 in. (I.D. 48, or O.D. 108 with the same 24 in. inside
  // radius), no allowance, S 17,500 hot and cold: Y = (54 / 24)^3 =
  // 11.390625, MAWP = MAP = 35,000 x 10.390625 / 13.390625 = 27,158.69 psi,
  // rated down to the tenth as every rating: 27,158.6.
  for (const auto& [outside, D] : {std::pair<bool, const char*>{false, "48"}, {true, "108"}}) {
    SCOPED_TRACE(D);
    HemiRun r("100");
    r.head("17500", D, "0", outside);
    r.h.run("Hemihead type headT 30\nHemihead leave headT\n");
    const auto& rating = r.s().status().rating;
    ASSERT_TRUE(rating.mawp && rating.map);
    EXPECT_NEAR(*rating.mawp, 27158.6, 1e-6);
    EXPECT_NEAR(*rating.map, 27158.6, 1e-6);
    r.h.run("Hemihead menu hemiprint\n");
    ASSERT_EQ(r.h.printed.sheets.size(), 1u);
    const std::string sheet = renderText(r.h.printed.sheets[0]);
    EXPECT_NE(sheet.find("MAWP past the thin-wall limits, by Appendix 1-3:"), std::string::npos)
        << sheet;
    EXPECT_NE(sheet.find("(Ro / R)^3 = ( 54  /  24 )^3 = 11.3906"), std::string::npos) << sheet;
  }
}

TEST(HemiheadScreen, ThinWallAndMissingDataRefusals) {
  struct Case {
    const char* what;
    std::string P, S;
    bool outside;
    std::string message;  // the start of it
  } cases[] = {
      {"P above 0.665 S E", "7000", "10000", false,
       "Hemispherical Head: The pressure is beyond the thin-wall limit of UG-27(d): P 7000 psi "
       "is above 0.665 S E = 6650 psi."},
      // t = 6650 x 48 / 18670 = 17.0969 > 0.356 x 48 = 17.088.
      {"t above 0.356 R by I.D.", "6650", "10000", false,
       "Hemispherical Head: The thickness is beyond the thin-wall limit of UG-27(d): t 17.0969 "
       "in. is above 0.356 R = 17.088 in."},
      // t = 6650 x 48 / 25320 = 12.6066 on R = 48 - 12.6066 = 35.3934: 0.356 R = 12.6.
      {"t above 0.356 R by O.D.", "6650", "10000", true,
       "Hemispherical Head: The thickness is beyond the thin-wall limit of UG-27(d): t 12.6066 "
       "in. is above 0.356 R = 12.6 in."},
      {"no stress", "100", "> Max Allow", false, "Hemispherical Head: Not Enough Data Entered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HemiRun r(c.P);
    r.head(c.S, "96", "0", c.outside);
    ASSERT_EQ(r.h.messages.lines().size(), 1u);
    EXPECT_EQ(r.h.messages.lines()[0].rfind(c.message, 0), 0u) << r.h.messages.lines()[0];
    EXPECT_EQ(r.s().text("headthk"), "");
    EXPECT_FALSE(r.s().status().calculated);
    // Nothing to rate, as the vessel line says; the head is listed not calculated.
    EXPECT_EQ(app::summaryText(*r.h.desktop),
              "summary Hemihead \"Hemispherical Head\" MAWP \"\" MAP \"\" not calculated\n"
              "vessel Vessel: no rated component\n");
  }
}

TEST(HemiheadScreen, ExternalPressureFromTheMaterialChart) {
  // SA-516-70 (CS-2) at 200 F, 96 in. I.D., .375 used with .125 allowance:
  // Ro = 48 + .375 = 48.375 and t = .25, so Pa = 48.44 as in the chart case.
  HemiRun r("100");
  r.h.run("Hemihead pick headmaterial SA-516-70\nHemihead type Pextheadtext 15\n");
  r.head("17500", "96", ".125");
  r.h.run("Hemihead type headT .375\nHemihead leave headT\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{});
  EXPECT_EQ(r.s().text("Paheadtext"), "48.44");
  EXPECT_NE(r.s().status().line().find("Pa 48.44 psi \u2265 15 psi"), std::string::npos)
      << r.s().status().line();
  EXPECT_EQ(r.h.desktop->active(), "Hemihead");  // no screen to type B into

  // All but .05 in. corroded away: Ro/t = 48.375 / .05 = 967.5, A = .0001292:
  // B = 145 + (.0001292 - .00001) / .000755 x 10955 = 1874.1, Pa = 1.94 < 15.
  r.h.run("Hemihead type CAhtext .325\nHemihead click headcalc\n");
  EXPECT_EQ(r.s().text("Paheadtext"), "1.94");
  EXPECT_FALSE(r.s().status().acceptable());

  // Nothing left after corrosion: refused, no Pa shown.
  r.h.messages.clear();
  r.h.run("Hemihead type headT .3\nHemihead leave headT\n");
  ASSERT_EQ(r.h.messages.lines().size(), 1u);
  EXPECT_EQ(r.h.messages.lines()[0].rfind("Hemispherical Head: No metal is left", 0), 0u);
  EXPECT_EQ(r.s().text("Paheadtext"), "");
}

TEST(HemiheadScreen, ThicknessLeftBeforeCalculateOpensNothing) {
  HemiRun r("100");
  r.h.run("Hemihead type Pextheadtext 15\nHemihead type headT .5\nHemihead leave headT\n");
  // Said as every dished head says it.
  EXPECT_EQ(r.h.messages.lines(), Lines{"Hemispherical Head: Calculate the head first"});
  EXPECT_EQ(r.h.desktop->active(), "Hemihead");
}

TEST(HemiheadScreen, ShellDataIsTheShellsInsideDiameter) {
  // A 48 in. I.D. shell .5 in. thick: the head's inside diameter is 48, not
  // 48 less the wall.
  testing::Harness h;
  h.run(testing::designConditions("100", "48") +
        "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
        "Shellf click idoption\nShellf click radfull\nShellf click radfullg\n"
        "Shellf type CAstext .125\nShellf click calcshell\nShellf type shellT .5\n"
        "Shellf leave shellT\nShellf menu shellclose\nMain menu hemihd\n"
        "Hemihead click odoption\nHemihead click Check1\n");
  Screen& s = h.screen("Hemihead");
  EXPECT_EQ(s.text("headdiatext"), "48");
  EXPECT_EQ(s.text("CAhtext"), ".125");
  EXPECT_TRUE(s.checked("idoption"));
}

TEST(HemiheadScreen, ThruHeadNozzleTakesItsTrAndStress) {
  // 150 psi, SA-516-70 at 17500, 60 in. I.D., .125 allowance, .375 used:
  // the seamless tr = 150 x 30.125 / (2 x 17500 - 0.2 x 150) = 4518.75 / 34970
  // = .129218; the nozzle's vessel wall is .375 - .125 = .25.
  HemiRun r("150");
  r.h.run("Hemihead pick headmaterial SA-516-70\n");
  r.head("17500", "60", ".125");
  r.h.run("Hemihead type headT .375\nHemihead leave headT\nHemihead menu hemiclose\n"
          "Main menu noz\nNozzle click Option2\nNozzle type Santext 17100\n"
          "Nozzle type canozzle .125\nNozzle leave canozzle\nNozzle type Epipetext 1\n"
          "Nozzle leave Epipetext\n");
  auto& p = r.h.session.pipe;
  p.pipeSelOD = 4.5;
  p.pipenomwall = p.pipestdwall = 0.237;
  p.nozzleKind = NozzleKind::Pipe;
  r.h.run("Nozzle click Style1\n");
  const NozzleValues& n = r.h.session.nozzle;
  EXPECT_NEAR(n.tr, 0.129218, 5e-7);
  EXPECT_NEAR(n.t, 0.25, 1e-12);
  EXPECT_EQ(n.Sv, 17500);
}

}  // namespace
}  // namespace plandor::heads

namespace plandor {
namespace {

TEST(ComponentWeights, EveryHeadLeftOutOfTheTotalsSaysWhy) {
  // A 2:1 head and a hemispherical head, each calculated: without a wall
  // used there is no metal to weigh, and a density of 2 lb/in.³ (no metal
  // is that dense) is refused in its box. The totals leave each out and
  // say why, in the same words for both.
  struct Case {
    const char* screen;
    const char* open;
    const char* name;
  } cases[] = {{"HEAD3", "Main menu HD3\n", "2:1 Head"},
               {"Hemihead", "Main menu hemihd\n", "Hemispherical Head"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    testing::Harness h;
    h.run(testing::designConditions("100", "96", "200") + c.open);
    const std::string s = c.screen;
    h.run(s + " pick headmaterial SA-516-70\n" + s + " click radfull\n" + s +
          " type CAhtext .125\n" + s + " type headdiatext 96\n" + s + " click headcalc\n");
    EXPECT_EQ(app::vesselTotals(*h.desktop).missing,
              std::string(c.name) + " (enter the thickness used)");
    h.run(s + " type headT .5\n" + s + " leave headT\n" + s + " type densitytext 2\n" + s +
          " leave densitytext\n");
    EXPECT_EQ(app::vesselTotals(*h.desktop).missing,
              std::string(c.name) + " (the density typed is out of range: 0 to 1 lb/in.\u00B3)");
  }
}

}  // namespace
}  // namespace plandor
