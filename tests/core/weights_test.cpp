#include "core/weights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/summary.h"
#include "test_support.h"

namespace plandor::weights {
namespace {

using Lines = std::vector<std::string>;

TEST(Volumes, EachShapeByHand) {
  struct Case {
    const char* what;
    double volume, expected;
  } cases[] = {
      // pi x 96² x 120 / 4 = 868,587.5 in³ (502.65 ft³).
      {"cylinder", cylinderVolume(96, 120), 868587.5},
      // pi x 96³ / 24 = 115,811.7 in³.
      {"2:1 ellipsoidal head", ellipsoidalVolume(96), 115811.7},
      // The same head's outside with a .5 in. wall: 2/3 pi 48.5² x 24.5 =
      // 2/3 pi x 57,630.1 = 120,700.3 in³.
      {"2:1 head's outside", halfEllipsoidVolume(48.5, 24.5), 120700.3},
      // pi x 96³ / 12 = 231,623.3 in³.
      {"hemisphere", hemisphereVolume(96), 231623.3},
      // pi x 26 x (60² + 60 x 30 + 30²) / 12 = pi x 26 x 6300 / 12 = 42,882.7 in³.
      {"cone frustum", frustumVolume(60, 30, 26), 42882.7},
      // A knuckle of half the diameter is the hemisphere whatever the crown.
      {"torispherical with r = D/2", *torisphericalVolume(96, 200, 48), 231623.3},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.volume, c.expected, 0.1) << c.what;

  // The ASME F&D head (crown radius D, knuckle .06 D) holds about .0809 D³
  // and is about .169 D deep, the figures of the head makers' tables.
  const double D = 96;
  EXPECT_NEAR(*torisphericalVolume(D, D, 0.06 * D) / (D * D * D), 0.0809, 0.0005);
  EXPECT_NEAR(*torisphericalDepth(D, D, 0.06 * D) / D, 0.169, 0.001);
  // No head: a knuckle larger than the radius, or a crown smaller than it.
  EXPECT_EQ(torisphericalVolume(96, 200, 50), std::nullopt);
  EXPECT_EQ(torisphericalVolume(96, 40, 6), std::nullopt);
}

TEST(Weights, DensityByChartAndTheTotals) {
  EXPECT_EQ(densityOfChart("CS-2"), 0.2836);
  EXPECT_EQ(densityOfChart("HA-1"), 0.289);
  EXPECT_EQ(densityOfChart("NFC-2"), std::nullopt);
  EXPECT_EQ(density(0.3, "CS-2"), 0.3);  // typed beats the chart
  EXPECT_EQ(density(0, ""), std::nullopt);
  EXPECT_EQ(density(-0.28, "CS-2"), std::nullopt);  // not silently the chart's
  // No metal is denser than 1 lb/in.³ (tungsten .70): a density typed above
  // it, refused in its box, weighs nothing rather than a part of a million
  // pounds, and the totals say the density is at fault, not the dimensions.
  EXPECT_EQ(density(5, "CS-2"), std::nullopt);
  EXPECT_EQ(density(1e308, ""), std::nullopt);
  for (double typed : {-0.28, 5.0})
    EXPECT_EQ(weigh(Shape{true, 1, 1, 1, 1, {}}, density(typed, "CS-2"), "CS-2", 0).missing,
              "the density typed is out of range: 0 to 1 lb/in.\u00B3")
        << typed;

  // A 1000 lb part holding 10,000 in³ from 50 to 150 in., liquid of SG .8
  // up to 100 in.: half its height below the level, so 5000 in³ x .8 x
  // .0361 = 144.4 lb of liquid in operation; full of water for the test,
  // 10,000 x .0361 = 361 lb.
  Shape part{true, 1000 / 0.2836, 9990, 10000, 100, {}};
  Mass m = weigh(part, 0.2836, "CS-2", 50);
  ASSERT_TRUE(m.known);
  Totals t;
  add(t, m, "Shell", 0.8, 100);
  add(t, weigh(part, std::nullopt, "NFC-2", 0), "Cone", 0.8, 100);
  EXPECT_NEAR(t.empty, 1000, 1e-9);
  EXPECT_NEAR(t.operating, 1144.4, 1e-9);
  EXPECT_NEAR(t.test, 1361, 1e-9);
  EXPECT_EQ(t.missing, "Cone");
  EXPECT_EQ(weigh(part, std::nullopt, "NFC-2", 0).missing,
            "enter the density: chart NFC-2 gives none");
}

// An exchanger's shell holding 100,000 in³ from 0 to 100 in. (2000 lb) and
// its tubes over the same height (500 lb), their bores 10,000 in³ on the
// tube side and their outsides taking up 15,000 in³ of the shell; liquid of
// SG 1 up to 50 in., on the shell side only:
//  - in operation half the shell's height is below the level: .5 x (100,000
//    - 15,000) x .0361 = 1534.25 lb of liquid, none in the bores;
//  - for the test water fills the shell round the tubes and the bores:
//    (100,000 - 15,000 + 10,000) x .0361 = 3429.5 lb;
//  - the vessel holds 100,000 - 15,000 + 10,000 = 95,000 in³.
// Without the shell weighed the tubes take up nothing of the totals: they
// hold their bores, never less than nothing.
TEST(Weights, TubesStandInTheShellAndTheirBoresHoldNoLiquid) {
  Mass shell{true, 2000, 100000, 100000, 0, 100, {}};
  Mass tubes{true, 500, 10000, 10000, 0, 100, {}};
  tubes.displaced = 15000;
  tubes.holdsLiquid = false;
  for (bool shellFirst : {true, false}) {
    SCOPED_TRACE(shellFirst ? "shell first" : "tubes first");
    Totals t;
    if (shellFirst) add(t, shell, "Shell", 1, 50);
    add(t, tubes, "Tubes", 1, 50);
    if (!shellFirst) add(t, shell, "Shell", 1, 50);
    EXPECT_NEAR(t.empty, 2500, 1e-9);
    EXPECT_NEAR(t.operating, 2500 + 1534.25, 1e-9);
    EXPECT_NEAR(t.test, 2500 + 3429.5, 1e-9);
    EXPECT_NEAR(t.volume, 95000, 1e-9);
    EXPECT_NEAR(t.volumeCorroded, 95000, 1e-9);
  }
  Totals alone;
  add(alone, tubes, "Tubes", 1, 50);
  EXPECT_NEAR(alone.volume, 10000, 1e-9);
  EXPECT_NEAR(alone.operating, 500, 1e-9);
  EXPECT_NEAR(alone.test, 500 + 361, 1e-9);
}

// The 2:1 head of the vessel below (1386.4 lb, 117,022.0 in³ corroded) at
// the bottom of an exchanger with water up to 200 in. on the shell side: on
// the shell side it holds 117,022.0 x .0361 = 4224.5 lb of it in operation,
// on the tube side none; the test fills it either way.
TEST(Weights, ATubeSidePartHoldsNoLiquidInOperation) {
  struct Case {
    const char* side;
    const char* operating;
  } cases[] = {{"shellside", "Operating weight:  5611 lb"},
               {"tubeside", "Operating weight:  1386 lb"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    testing::Harness h;
    h.run(std::string("Main menu designc\ndesign click Option4\ndesign type Pressure 100\n"
                      "design leave Pressure\ndesign type pressuretube 100\n"
                      "design leave pressuretube\ndesign type Diameter 96\n"
                      "design type liquidsg 1\ndesign leave liquidsg\n"
                      "design type liquidlevel 200\ndesign leave liquidlevel\ndesign menu close\n"
                      "Main menu HD3\nHEAD3 menu ") +
          c.side +
          "\nHEAD3 pick headmaterial SA-516-70\nHEAD3 click radfull\nHEAD3 type CAhtext .125\n"
          "HEAD3 type headdiatext 96\nHEAD3 click headcalc\nHEAD3 type headT .5\n"
          "HEAD3 leave headT\n");
    const Lines lines = app::massLines(*h.desktop);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Empty weight:  1386 lb");
    EXPECT_EQ(lines[1].substr(0, lines[1].find(" with")), c.operating);
    EXPECT_EQ(lines[3], "Test weight (full of water):  5611 lb");
  }
}

// A vertical vessel of SA-516-70 (CS: .2836 lb/in.³), 96 in. I.D., water
// (SG 1) up to 200 in.; allowance .125 in.:
//  - bottom hemispherical head, .375 thick: pi/12 (96.75³ - 96³) x .2836
//    = 1551.6 lb; corroded inside pi x 96.25³ / 12 = 233,437.6 in³;
//  - shell 120 in. long from 48 in., .5 thick: pi/4 (97² - 96²) 120 x .2836
//    = 5158.6 lb; corroded inside pi x 96.25² x 120 / 4 = 873,117.3 in³;
//  - 2:1 top head at 240 in., .5 thick all round: its outside half an
//    ellipsoid of radius 48.5 and depth 24.5, 2/3 pi (48.5² x 24.5 - 48² x 24)
//    = 4888.6 in³ x .2836 = 1386.4 lb; corroded inside 2/3 pi 48.125² x
//    24.125 = 117,022.0 in³.
// Empty 1551.6 + 5158.6 + 1386.4 = 8097 lb; in operation
// the head and the shell lie below the level: + (233,437.6 + 873,117.3) x
// .0361 = 48,043 lb; full of water + 117,022.0 x .0361 more = 52,268 lb.
// Volume new pi x 96³ (1/12 + 1/24) + 868,587.5 = 1,216,022.5 in³ = 703.72
// ft³ = 5264.2 US gallons; corroded 233,437.6 + 873,117.3 + 117,022.0 =
// 1,223,576.9 in³ = 708.09 ft³ = 5296.9 US gallons.
TEST(Weights, VerticalVesselTotals) {
  testing::Harness h;
  h.run(testing::designConditionsWith({.pressure = "100",
                                       .diameter = "96",
                                       .temperature = "200",
                                       .liquidGravity = "1",
                                       .liquidLevel = "200"}) +
        "Main menu hemihd\nHemihead pick headmaterial SA-516-70\nHemihead click radfull\n"
        "Hemihead type CAhtext .125\nHemihead type headdiatext 96\nHemihead click headcalc\n"
        "Hemihead type headT .375\nHemihead leave headT\n"
        "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf click idoption\n"
        "Shellf click radfull\nShellf click radfullg\nShellf type CAstext .125\n"
        "Shellf type elevationtext 48\nShellf type shelllengthtext 120\n"
        "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\n"
        "Main menu HD3\nHEAD3 pick headmaterial SA-516-70\nHEAD3 click radfull\n"
        "HEAD3 type CAhtext .125\nHEAD3 type headdiatext 96\nHEAD3 type elevationtext 240\n"
        "HEAD3 click headcalc\nHEAD3 type headT .5\nHEAD3 leave headT\n");
  EXPECT_NEAR(h.screen("Hemihead").status().mass.weight, 1551.6, 0.05);
  EXPECT_NEAR(h.screen("Shellf").status().mass.weight, 5158.6, 0.05);
  EXPECT_NEAR(h.screen("HEAD3").status().mass.weight, 1386.4, 0.05);
  EXPECT_EQ(app::massLines(*h.desktop),
            (Lines{"Empty weight:  8097 lb",
                   "Operating weight:  48043 lb with liquid of specific gravity 1 up to 200 in.",
                   "    (a part partly below the level counted by the fraction of its height "
                   "below it)",
                   "Test weight (full of water):  52268 lb",
                   "Volume:  703.72 ft\u00B3 (5264.2 US gallons);  corroded 708.09 ft\u00B3 "
                   "(5296.9 US gallons)",
                   "    (liquid and test water fill the corroded volume; the metal is weighed as built)",
                   // In the main menu's order: pi 96² 120 / 4 = 868,588 in³ =
                   // 502.65 ft³; pi 96³ / 24 = 115,812 in³ = 67.02 ft³;
                   // pi 96³ / 12 = 231,623 in³ = 134.04 ft³.
                   "    Shell:  5159 lb,  502.65 ft\u00B3 inside",
                   "    2:1 Head:  1386 lb,  67.02 ft\u00B3 inside",
                   "    Hemispherical Head:  1552 lb,  134.04 ft\u00B3 inside"}));

  // Without a length the shell has no weight, and the totals say so rather
  // than leave it out unseen; a density typed where the chart is unknown
  // weighs a part of a material the file does not hold.
  h.run("Shellf type shelllengthtext \nShellf leave shelllengthtext\n"
        "HEAD3 type headmaterial Titanium plate\nHEAD3 leave headmaterial\n"
        "HEAD3 type SaHdtext 17500\nHEAD3 click headcalc\n");
  const Lines lines = app::massLines(*h.desktop);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(),
            "Not in these weights:  Shell (enter the shell's length), 2:1 Head (enter the "
            "density: the material names no chart)");
  // Titanium at .163 lb/in.³: 4888.6 in³ x .163 = 796.8 lb.
  h.run("HEAD3 type densitytext .163\n");
  EXPECT_NEAR(h.screen("HEAD3").status().mass.weight, 796.8, 0.05);
  // A density refused on leaving its box weighs nothing.
  h.run("Hemihead type densitytext 5\nHemihead leave densitytext\n");
  EXPECT_FALSE(h.screen("Hemihead").status().mass.known);
}

// The weld-neck flange of its journal, SA-105 (CS: .2836 lb/in.³): A 20.5,
// B 12, t 2.25, hub g0 .5, g1 1.125, h 3. Ring pi/4 (20.5² - 12²) x 2.25 =
// 488.17 in³; hub of mean thickness .8125 on the mean diameter 12.8125 over
// 3 in.: pi x 12.8125 x .8125 x 3 = 98.11 in³; (488.17 + 98.11) x .2836 = 166.27 lb.
TEST(Weights, WeldNeckFlangeRingAndHub) {
  testing::Harness h;
  h.run(testing::readFile(PLANDOR_SOURCE_DIR "/tests/journals/flange_weldneck.jnl"));
  const Mass& m = h.screen("flange").status().mass;
  ASSERT_TRUE(m.known) << m.missing;
  EXPECT_NEAR(m.weight, 166.27, 0.01);
  EXPECT_EQ(m.volume, 0);  // a ring holds nothing of its own
}

// SA-516-70 (CS: .2836 lb/in.³) parts by hand:
//  - a cone of 60 and 30 in. I.D., 26 in. long, .5 thick: slant sqrt(26² +
//    15²) = 30.017 in. on the mean diameters 60.5 and 30.5:
//    pi x 45.5 x 30.017 x .5 = 2145.3 in³ = 608.4 lb, holding the frustum
//    pi x 26 (60² + 60 x 30 + 30²) / 12 = 42,882.7 in³;
//  - an unstayed flat head 24 in. across, 1.5 thick: pi x 24² / 4 x 1.5 =
//    678.58 in³ = 192.4 lb, holding nothing of its own: the weight lines say
//    its inside is the shell's.
TEST(Weights, ConeAndFlatHeadByHand) {
  struct Case {
    const char* what;
    std::string journal, screen;
    double weight, volume;
    std::string note;
  } cases[] = {
      {"cone",
       "Main menu cones\nCone pick conematerial SA-516-70\nCone type SaCdtext 17500\n"
       "Cone click radfull\nCone click coneid\nCone type CActext .125\n"
       "Cone type coneDDtext 60\nCone type conedtext 30\nCone type coneLtext 26\n"
       "Cone click Command1\nCone click Command2\nCone type coneT .5\n",
       "Cone", 608.41, 42882.7, ""},
      {"unstayed flat head",
       "Main menu flathead\nhead5 pick headmaterial SA-516-70\nhead5 click radfull\n"
       "head5 type CAhtext .125\nhead5 type shelldiatext 24\nhead5 click Command1\n"
       "head5 type thead5usedtext 1.5\n",
       "head5", 192.45, 0, "no volume beyond the shell's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(testing::designConditions("100", "60") + c.journal);
    const Mass& m = h.screen(c.screen).status().mass;
    ASSERT_TRUE(m.known) << m.missing;
    EXPECT_NEAR(m.weight, c.weight, 0.01);
    EXPECT_NEAR(m.volume, c.volume, 0.1);
    EXPECT_EQ(m.note, c.note);
  }
}

// A 4 in. nozzle of SA-106-B (CS: .2836 lb/in.³), 4.5 O.D. with a .237 wall,
// projecting 8 in.: pi/4 (4.5² - 4.026²) x 8 = 25.392 in³ = 7.201 lb; inside
// pi x 4.026² x 8 / 4 = 101.84 in³.
TEST(Weights, NozzleByItsProjection) {
  testing::Harness h;
  h.run(testing::designConditions("150", "60") + "Main menu Shellmenu\n"
        "Shellf pick shellmaterial SA-516-70\nShellf click idoption\nShellf click radfull\n"
        "Shellf click radfullg\nShellf type CAstext .125\nShellf click calcshell\n"
        "Shellf type shellT .5\nShellf leave shellT\nMain menu noz\n"
        "Nozzle pick nozmat SA-106-B\nNozzle click Option1\nNozzle type Santext 15000\n"
        "Nozzle type canozzle .125\nNozzle leave canozzle\nNozzle type Epipetext 1\n"
        "Nozzle leave Epipetext\nNozzle type projectiontext 8\n");
  testing::handFourInchPipe(h);
  h.run("Nozzle click Style1\nNozz1 type weld41 .375\nNozz1 click Command1\n");
  const Mass& m = h.screen("Nozzle").status().mass;
  ASSERT_TRUE(m.known) << m.missing;
  EXPECT_NEAR(m.weight, 7.201, 0.001);
  EXPECT_NEAR(m.volume, 101.84, 0.01);
}

}  // namespace
}  // namespace plandor::weights
