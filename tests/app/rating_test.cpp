#include "app/rating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "heads/cone.h"
#include "heads/dished_head.h"
#include "app/package.h"
#include "app/summary.h"
#include "shells/shell.h"
#include "test_support.h"

namespace plandor {
namespace {

// Each rating put back into its screen's own thickness formula gives the
// wall it was rated for.
TEST(Ratings, PutBackIntoTheirFormulaGiveTheWallLeft) {
  struct ShellCase {
    bool od;
    double D, S, CA;
    float E, Ec;
    double tn;
  } shells[] = {
      {false, 60, 17500, 0.125, 0.85f, 0.7f, 0.5},
      {false, 60, 17500, 0, 1.0f, 1.0f, 0.375},
      {false, 12, 20000, 0.0625, 0.7f, 0.7f, 1.5},   // thick: the longitudinal may govern
      {true, 60, 17500, 0.125, 0.85f, 0.7f, 0.5},
      {true, 24, 15000, 0.0625, 1.0f, 0.7f, 0.25},
  };
  for (const auto& c : shells) {
    const double t = c.tn - c.CA;
    const double P = shells::shellPressure(c.od, c.D, c.S, c.CA, c.E, c.Ec, c.tn, t);
    ASSERT_TRUE(std::isfinite(P) && P > 0);
    double governing = 0;
    if (c.od) {
      auto r = shells::thicknessByOutsideDiameter(P, c.D, c.S, c.CA, c.E, c.Ec);
      auto l = shells::longitudinalWithThicknessUsed(P, c.D, c.S, c.CA, c.Ec, c.tn);
      ASSERT_TRUE(r && l);
      governing = std::max(r->tc, l->tl);
    } else {
      auto r = shells::thicknessByInsideDiameter(P, c.D, c.S, c.CA, c.E, c.Ec);
      ASSERT_TRUE(r);
      governing = std::max(r->tc, r->tl);
    }
    EXPECT_NEAR(governing, t, 1e-9) << "shell D " << c.D << " tn " << c.tn;
  }

  struct HeadCase {
    double t, L, S;
    float E;
  } heads[] = {{0.375, 60, 17500, 0.85f}, {1.25, 96, 20000, 1.0f}, {0.1, 12, 13800, 0.7f}};
  for (const auto& c : heads) {
    double P = heads::torisphericalPressure(c.t, c.L, c.S, c.E);
    EXPECT_NEAR(*heads::torisphericalThickness(P, c.L, c.S, c.E), c.t, 1e-9);
    P = heads::appendixPressure(c.t, c.L, 1.54, c.S, c.E);
    EXPECT_NEAR(*heads::appendixThickness(P, c.L, 1.54, c.S, c.E), c.t, 1e-9);
    P = heads::ellipsoidalPressure(c.t, c.L, 0.125, c.S, c.E);
    EXPECT_NEAR(*heads::ellipsoidalThickness(P, c.L, 0.125, c.S, c.E), c.t, 1e-9);
    for (bool inside : {true, false})
      for (double alpha : {0.0, 20.0, 30.0}) {
        P = heads::conePressure(c.t, c.L, alpha, c.S, c.E, inside);
        EXPECT_NEAR(*heads::coneThickness(P, c.L, alpha, c.S, c.E, inside), c.t, 1e-9)
            << alpha << (inside ? " ID" : " OD");
      }
  }
}

TEST(Ratings, A60InchShellRatesAtItsDesignPressure) {
  // 150 psi, 60 in. I.D., CA .125, S 17500, E .85 / .7: t required .30563,
  // shown .4306 with the allowance. Used at exactly the requirement it rates
  // at the design pressure; the shown .4306 is a hair below the requirement
  // (.43063), and a rating never rounds up.
  const double t = 4518.75 / 14785;
  EXPECT_EQ(*positiveRating(shells::shellPressure(false, 60, 17500, 0.125, 0.85f, 0.7f,
                                                  t + 0.125, t)),
            150.0);
  EXPECT_EQ(*positiveRating(shells::shellPressure(false, 60, 17500, 0.125, 0.85f, 0.7f, 0.4306,
                                                  0.4306 - 0.125)),
            149.9);
  // A pipe of 0.375 nominal holds its net wall 0.328125 less the allowance.
  const double P = shells::shellPressure(false, 60, 17500, 0.125, 1.0f, 1.0f, 0.375,
                                         0.375 * 0.875 - 0.125);
  EXPECT_NEAR(shells::thicknessByInsideDiameter(P, 60, 17500, 0.125, 1.0f, 1.0f)->tc,
              0.203125, 1e-9);
}

TEST(Ratings, RoundDownAndRefuseWhatHoldsNothing) {
  EXPECT_EQ(ratingText(positiveRating(412.79)), "412.7");
  EXPECT_EQ(ratingText(positiveRating(149.99999999999)), "150.0");
  EXPECT_EQ(ratingText(positiveRating(0.05)), "no positive rating");
  // A thickness used at the allowance leaves no wall.
  EXPECT_FALSE(positiveRating(shells::shellPressure(false, 60, 17500, 0.125, 1, 1, 0.125, 0)));
  EXPECT_FALSE(positiveRating(heads::torisphericalPressure(-0.01, 60, 17500, 1)));
  EXPECT_EQ(mawpCheck(412.7, 250).text, "MAWP 412.7 psi \u2265 design 250 psi");
  EXPECT_FALSE(mawpCheck(97.3, 250).ok);
  EXPECT_FALSE(mawpCheck(std::nullopt, 250).ok);
}

TEST(VesselRating, TheWeakestComponentGovernsAndTheLowestRatioSetsTheTest) {
  auto rated = [](std::string name, std::optional<double> mawp, std::optional<double> map,
                  double S, double St) {
    ComponentStatus c;
    c.calculated = true;
    c.component = std::move(name);
    c.rating.rated = true;
    c.rating.mawp = mawp;
    c.rating.map = map;
    c.rating.designTemperature = 650;
    c.rating.Sdesign = S;
    c.rating.Stest = St;
    return c;
  };
  ComponentStatus shell = rated("Shell", 151.3, 210.4, 11300, 20000);
  ComponentStatus head = rated("2:1 Head", 180.2, 203.9, 15000, 20000);
  ComponentStatus flange;  // not rated here: ignored
  flange.calculated = true;
  flange.component = "Flange";
  app::VesselRating v = app::rateVessel({&shell, &head, &flange});
  // 1.5 x 151.3 x 20000/15000 = 302.6: the head's ratio is the lowest.
  ASSERT_EQ(v.lines().size(), 3u);
  EXPECT_EQ(v.lines()[0], "Vessel MAWP:  151.3 psi at 650 F  (governed by: Shell)");
  EXPECT_EQ(v.lines()[1], "Vessel MAP (new and cold):  203.9 psi  (governed by: 2:1 Head)");
  EXPECT_EQ(v.lines()[2], "Hydrostatic test pressure [UG-99(b)]:  302.6 psi");

  head.rating.mawp.reset();
  v = app::rateVessel({&shell, &head});
  EXPECT_EQ(v.lines()[0], "Vessel MAWP:  no positive rating  (governed by: 2:1 Head)");
  // No rated component is said, not left out.
  EXPECT_EQ(app::rateVessel({&flange}).lines(),
            std::vector<std::string>{"Vessel: no rated component"});
}

// A 60 in. SA-516-70 shell at 150 psi and 650 F with a .5 in. wall: the summary rows and
// the package's contents page carry its ratings and the vessel's.
TEST(VesselRating, TheSummaryAndThePackageShowIt) {
  testing::Harness h;
  h.run(testing::designConditions("150", "60", "650") +
        "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
        "Shellf click idoption\nShellf click radspot\nShellf click radspotg\n"
        "Shellf type CAstext .125\nShellf click calcshell\nShellf type shellT .5\n"
        "Shellf leave shellT\n");
  const auto rows = app::summarize(*h.desktop);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].mawp, "183.7");
  EXPECT_EQ(rows[0].map, "245.4");  // 17500 x .85 x .5 / (30 + .3), no allowance
  const std::vector<std::string> lines = app::vesselLines(*h.desktop);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Vessel MAWP:  183.7 psi at 650 F  (governed by: Shell)");
  EXPECT_EQ(lines[2], "Hydrostatic test pressure [UG-99(b)]:  275.5 psi");  // 1.5 x 183.7 x 1
  const app::Package package = app::buildPackage(*h.desktop, h.session);
  const std::string contents = renderText(Sheet{"", {package.sheet.pages.at(1)}});
  for (const auto& line : lines) EXPECT_NE(contents.find(line), std::string::npos) << contents;
}

}  // namespace
}  // namespace plandor
