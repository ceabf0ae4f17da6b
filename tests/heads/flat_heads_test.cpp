// The flat heads and covers: the UG-34 formulas, the bolted flat head with
// its imports from the flange calculation, the unstayed flat head and the
// mono cap.
#include "heads/flat_heads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/status.h"
#include "heads/cover_flange.h"
#include "heads/bolted_cover.h"
#include "heads/flat_head.h"
#include "heads/monocap.h"
#include "test_support.h"

namespace plandor::heads {
namespace {

using Lines = std::vector<std::string>;

// ---- formulas ---------------------------------------------------------------

TEST(FlatHeadFormulas, ATwentyInchBoltedCoverByHand) {
  // G 20, hG 1.5, Wm1 60000, W 80000, P 150, S = St = 17500.
  auto tp = boltedCoverPressureThickness(150, 17500, 60000, 1.5, 20);
  ASSERT_TRUE(tp);
  EXPECT_NEAR(*tp, 1.2317, 5e-5);
  // The sum under the root is held in single precision first.
  const double sum = 0.3 * 150 / 17500 + 1.9 * 60000 * 1.5 / (17500 * 8000.0);
  EXPECT_EQ(*tp, 20 * std::sqrt(static_cast<double>(static_cast<float>(sum))));
  EXPECT_NE(*tp, 20 * std::sqrt(sum));
  auto th = boltedCoverSeatingThickness(80000, 1.5, 17500, 20);
  ASSERT_TRUE(th);
  EXPECT_NEAR(*th, 0.8071, 5e-5);
  // A negative moment arm seats the gasket all the same.
  EXPECT_EQ(boltedCoverSeatingThickness(80000, -1.5, 17500, 20), th);

  auto t = unstayedFlatHeadThickness(24, 0.125, 0.33, 100, 17500, 1);
  ASSERT_TRUE(t);
  EXPECT_NEAR(*t, 1.0530, 1e-4);
  auto te = shellSideCoverThickness(20, 100, 17500);
  ASSERT_TRUE(te);
  EXPECT_NEAR(*te, 0.6761, 5e-5);
}

TEST(FlatHeadFormulas, NoThicknessFromANegativeRootOrANothing) {
  EXPECT_EQ(boltedCoverPressureThickness(150, 0, 60000, 1.5, 20), std::nullopt);
  EXPECT_EQ(boltedCoverPressureThickness(150, 17500, 60000, 1.5, 0), std::nullopt);
  EXPECT_EQ(boltedCoverPressureThickness(150, 17500, 60000, -100, 20), std::nullopt);
  EXPECT_EQ(boltedCoverSeatingThickness(80000, 1.5, 0, 20), std::nullopt);
  EXPECT_EQ(boltedCoverSeatingThickness(-80000, 1.5, 17500, 20), std::nullopt);
  EXPECT_EQ(unstayedFlatHeadThickness(24, 0.125, 0.33, 100, 0, 1), std::nullopt);
  EXPECT_EQ(unstayedFlatHeadThickness(24, 0.125, 0.33, -100, 17500, 1), std::nullopt);
  EXPECT_EQ(unstayedFlatHeadThickness(-1, 0.125, 0.33, 100, 17500, 1), std::nullopt);
  EXPECT_EQ(shellSideCoverThickness(20, -100, 17500), std::nullopt);
  EXPECT_EQ(shellSideCoverThickness(20, 100, 0), std::nullopt);
}

// ---- ratings -----------------------------------------------------------------

// The screens hold the quantity under the root in single precision, so the
// exact pressure put back into them gives the wall to half a part in 2^24;
// put back into the same formula in double precision it gives it to 1e-9.
constexpr double kSingleRoot = 0x1p-25;

TEST(FlatHeadRatings, UnstayedHeadPutBackGivesTheWallLeft) {
  struct Case {
    double t, d, CA, C, S, E;
  } cases[] = {
      {1.125, 24, 0.125, 0.33, 17500, 1},     // the 24 in. head, 1.25 used
      {0.5, 12, 0, 0.2, 20000, 0.85},          // no allowance
      {2.75, 60, 0.25, 0.33, 13800, 0.7},
      {0.0625, 4, 0.0625, 0.17, 17500, 1},      // a thin cap on a small diameter
      {3, 36, 0.125, 0.3, 11300, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "t " << c.t << " d " << c.d << " E " << c.E);
    const double P = unstayedFlatHeadPressure(c.t, c.d, c.CA, c.C, c.S, c.E);
    ASSERT_TRUE(std::isfinite(P) && P > 0);
    auto screen = unstayedFlatHeadThickness(c.d, c.CA, c.C, P, c.S, c.E);
    ASSERT_TRUE(screen);
    EXPECT_NEAR(*screen, c.t, c.t * kSingleRoot);
    EXPECT_NEAR((c.d + 2 * c.CA) * std::sqrt(c.C * P / (c.S * c.E)), c.t, 1e-9);
  }
  // The 24 in. head's requirement at 100 psi rates at 100 psi, to the
  // single-precision rounding under the screen's root.
  EXPECT_NEAR(unstayedFlatHeadPressure(*unstayedFlatHeadThickness(24, 0.125, 0.33, 100, 17500, 1),
                                       24, 0.125, 0.33, 17500, 1),
              100, 1e-4);
}

TEST(FlatHeadRatings, BoltedCoverPutBackGivesTheWallLeft) {
  struct Case {
    double t, S, Wm1, hG, G;
  } cases[] = {
      {1.2317, 17500, 60000, 1.5, 20},  // the 20 in. cover at its requirement
      {1.375, 17500, 60000, 1.5, 20},
      {0.75, 20000, 12000, 0.75, 10},
      {2.5, 15000, 250000, 2.25, 36},
      {1, 17500, 0, 1.5, 20},           // no bolt moment: the plate alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "t " << c.t << " G " << c.G);
    const double P = boltedCoverPressure(c.t, c.S, c.Wm1, c.hG, c.G);
    ASSERT_TRUE(std::isfinite(P) && P > 0);
    auto screen = boltedCoverPressureThickness(P, c.S, c.Wm1, c.hG, c.G);
    ASSERT_TRUE(screen);
    EXPECT_NEAR(*screen, c.t, c.t * kSingleRoot);
    EXPECT_NEAR(c.G * std::sqrt(0.3 * P / c.S + 1.9 * c.Wm1 * c.hG / (c.S * std::pow(c.G, 3))),
                c.t, 1e-9);
  }
  // The 20 in. cover needs 1.2317 at 150 psi, so it rates there, to the
  // single-precision rounding of the sum under the screen's root.
  EXPECT_NEAR(boltedCoverPressure(*boltedCoverPressureThickness(150, 17500, 60000, 1.5, 20),
                                  17500, 60000, 1.5, 20),
              150, 1e-4);
}

TEST(FlatHeadRatings, NoPositiveRatingWithoutAWallToHoldIt) {
  // A thickness used at its allowance leaves no wall.
  EXPECT_FALSE(positiveRating(unstayedFlatHeadPressure(0.125 - 0.125, 24, 0.125, 0.33, 17500, 1)));
  EXPECT_FALSE(positiveRating(unstayedFlatHeadPressure(-0.01, 24, 0.125, 0.33, 17500, 1)));
  EXPECT_FALSE(positiveRating(boltedCoverPressure(0.125 - 0.125, 17500, 60000, 1.5, 20)));
  // No factor, stress or diameter: no pressure gives the wall.
  EXPECT_FALSE(positiveRating(unstayedFlatHeadPressure(1, 24, 0.125, 0, 17500, 1)));
  EXPECT_FALSE(positiveRating(unstayedFlatHeadPressure(1, 24, 0.125, 0.33, 0, 1)));
  EXPECT_FALSE(positiveRating(unstayedFlatHeadPressure(1, -1, 0.125, 0.33, 17500, 1)));
  EXPECT_FALSE(positiveRating(boltedCoverPressure(1, 0, 60000, 1.5, 20)));
  EXPECT_FALSE(positiveRating(boltedCoverPressure(1, 17500, 60000, 1.5, 0)));
  // A wall the bolt moment alone needs more than: 17500 (0.675/20)^2 is
  // 19.93 against 1.9 x 60000 x 1.5 / 8000 = 21.375.
  EXPECT_LT(boltedCoverPressure(0.675, 17500, 60000, 1.5, 20), 0);
  EXPECT_FALSE(positiveRating(boltedCoverPressure(0.675, 17500, 60000, 1.5, 20)));
}

// ---- screens ------------------------------------------------------------------

TEST(FlatAndExchangerScreens, TheirMenuItemsAreEnabled) {
  testing::Harness h;
  for (const char* item : {"bolthd", "flathead", "monohead", "tubefloat", "tubecalc"})
    EXPECT_TRUE(h.screen("Main").control(item).enabled) << item;
}

// Design conditions typed, the flange values of a calculation set, and the
// screen opened from its menu item.
struct FlatRun {
  testing::Harness h;
  explicit FlatRun(const std::string& pressure = "150") {
    h.run(testing::designConditions(pressure, "", "200"));
    h.messages.clear();
  }
  // A 20 in. gasket flange with its bolt loads, as a flange screen leaves it.
  void flange() { twentyInchCoverFlange(h.session.flange); }
  Screen& s(const std::string& id) { return h.screen(id); }
};

// Loads taken from the flange are inputs like typed ones: when the flange
// changes them behind the cover, the cover's thicknesses are out of date
// until it is calculated again; the same loads taken again change nothing.
TEST(BoltedCover, ThicknessesFromEarlierFlangeLoadsAreMarkedStale) {
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
          "head4 click Command1\n");
  Screen& s = r.s("head4");
  ASSERT_FALSE(s.control("thd4otext").stale);
  r.h.designDone();
  r.h.run("head4 activate\n");
  EXPECT_FALSE(s.control("thd4otext").stale);  // the same loads again
  r.h.session.flange.flgWm1 = 70000;            // a new Update of the flange
  r.h.designDone();
  r.h.run("head4 activate\n");
  EXPECT_EQ(s.text("Wm1htext"), "70000");
  EXPECT_TRUE(s.control("thd4otext").stale);
  EXPECT_TRUE(s.control("thd4gtext").stale);
  r.h.run("head4 click Command1\n");
  EXPECT_FALSE(s.control("thd4otext").stale);
}

TEST(BoltedCover, TakesTheFlangeOnEveryActivationAndSizesTheCover) {
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\n");
  Screen& s = r.s("head4");
  EXPECT_EQ(s.text("Wm1htext"), "60000");
  EXPECT_EQ(s.text("Whtext"), "80000");
  EXPECT_EQ(s.text("Ghtext"), "20.");
  EXPECT_EQ(s.text("hglhtext"), "1.5");
  EXPECT_EQ(s.text("CAhd4text"), ".125");
  r.h.run("head4 type SaHdtext 17500\nhead4 type SaHttext 17500\nhead4 click Command1\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(s.text("thd4otext"), "1.357");
  EXPECT_EQ(s.text("thd4gtext"), ".932");
  auto& head4 = static_cast<BoltedCoverScreen&>(s);
  EXPECT_NEAR(head4.pressureThickness(), 1.2317, 5e-5);
  EXPECT_NEAR(head4.seatingThickness(), 0.8071, 5e-5);
  EXPECT_EQ(r.h.session.head.headKind, HeadKind::Flat);

  // A W typed here gives way to the flange's on the next activation, and
  // the results worked out from it are marked out of date.
  r.h.run("head4 type Whtext 99999\nMain menu flathead\nMain menu bolthd\n");
  EXPECT_EQ(s.text("Whtext"), "80000");
  EXPECT_TRUE(s.control("thd4otext").stale);
}

TEST(BoltedCover, AnEditedAllowanceStaysWhateverTheFlangeSays) {
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\nhead4 type CAhd4text .25\n");
  r.h.session.flange.flgCA = 0.0625;
  r.h.session.flange.flgW = 90000;
  r.h.run("Main menu flathead\nMain menu bolthd\n");
  EXPECT_EQ(r.s("head4").text("CAhd4text"), ".25");
  EXPECT_EQ(r.s("head4").text("Whtext"), "90000");
}

TEST(BoltedCover, RefusalsSayWhyAndEmptyTheResults) {
  struct Case {
    const char* what;
    std::string journal;  // after a good calculation
    Lines messages;
  } cases[] = {
      {"no stress at the design temperature", "head4 type SaHdtext > Max Allow\n",
       {"Flat Head: Data Missing - Can not perform calculation"}},
      {"no moment arm", "head4 type hglhtext 0\n",
       {"Flat Head: Data Missing - Can not perform calculation"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlatRun r;
    r.flange();
    r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
            "head4 click Command1\n");
    const HeadValues kept = r.h.session.head;
    r.h.run(c.journal + "head4 click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s("head4").text("thd4otext"), "");
    EXPECT_EQ(r.s("head4").text("thd4gtext"), "");
    EXPECT_FALSE(r.s("head4").status().calculated);
    // The nozzles keep the cover of the press that finished: its kind
    // with its own tr, S and CA.
    EXPECT_EQ(r.h.session.head.headKind, kept.headKind);
    EXPECT_EQ(r.h.session.head.headTr, kept.headTr);
    EXPECT_EQ(r.h.session.head.headS, kept.headS);
    EXPECT_EQ(r.h.session.head.headCA, kept.headCA);
  }
  // A negative moment arm is refused on leaving its box; no press is made.
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
          "head4 click Command1\n");
  r.h.messages.clear();
  r.h.run("head4 type hglhtext -100\nhead4 click Command1\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Bolted Flat Head : hg: \"-100\" is out of range: 0 to 10,000 in."});
  EXPECT_EQ(r.s("head4").text("thd4otext"), "");
  EXPECT_FALSE(r.s("head4").status().calculated);
}

// A flange never calculated has no loads to give: the boxes stay empty (hG
// not "."), Calculate says what is missing, and loads typed by hand still
// calculate.
TEST(BoltedCover, BeforeAnyFlangeTheLoadsAreEmptyAndCalculateRefuses) {
  FlatRun r;
  r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
          "head4 click Command1\n");
  for (const char* box : {"Wm1htext", "Whtext", "Ghtext", "hglhtext"}) EXPECT_EQ(r.s("head4").text(box), "") << box;
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Calculate the flange first"});
  EXPECT_EQ(r.s("head4").text("thd4otext"), "");
  // G 20, hG 1.5, Wm1 60000, W 80000 typed: 1.2317 + .125 by pressure (the
  // hand numbers above), and bringing the screen to the front again leaves
  // them standing.
  r.h.run("head4 type Wm1htext 60000\nhead4 type Whtext 80000\nhead4 type Ghtext 20\n"
          "head4 type hglhtext 1.5\nhead4 type CAhd4text .125\nMain menu bolthd\nhead4 click Command1\n");
  EXPECT_EQ(r.s("head4").text("hglhtext"), "1.5");
  EXPECT_EQ(r.s("head4").text("thd4otext"), "1.357");
  EXPECT_EQ(r.h.messages.lines().size(), 1u);
}

TEST(BoltedCover, StatusComparesTheLargerRequirementWithTheThicknessUsed) {
  FlatRun r;
  r.flange();
  r.h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
          "head4 click Command1\nhead4 type thead4 1.25\n");
  const Screen& s = r.s("head4");
  EXPECT_FALSE(s.status().acceptable());
  EXPECT_EQ(s.status().line(), "Not acceptable: Required 1.3567 in. > used 1.25 in.");
  EXPECT_EQ(s.status().outlined, "thead4");
  EXPECT_EQ(r.h.session.head.headTused, 1.25);
  r.h.run("head4 type thead4 1.375\n");
  EXPECT_TRUE(s.status().acceptable());
  EXPECT_EQ(s.status().outlined, "");
  // The screen itself never warns about the thickness used.
  EXPECT_TRUE(r.h.messages.lines().empty());
}

TEST(BoltedCover, AboutTellsToCalculateTheFlangeFirst) {
  FlatRun r;
  r.h.run("Main menu bolthd\nhead4 menu head4about\n");
  Screen& about = r.s("abouthead4");
  EXPECT_EQ(about.title(), "Bolted Flat Head Information");
  EXPECT_EQ(about.text("Label1"),
            "Perform a flange calculation first to  import all the required values.");
  r.h.run("abouthead4 click Command1\n");
  EXPECT_FALSE(r.h.desktop->isShown("abouthead4"));
}

TEST(FlatHead, A24InchHeadAt100PsiAndTheFactorPreset) {
  FlatRun r("100");
  r.h.run("Main menu flathead\n");
  Screen& s = r.s("head5");
  EXPECT_EQ(s.text("cfactortext"), ".33");
  r.h.run("head5 pick headmaterial SA-516-70\nhead5 click radfull\nhead5 type CAhtext .125\n"
          "head5 type shelldiatext 24\nhead5 click Command1\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  EXPECT_EQ(s.text("theadreqtext"), "1.178");
  EXPECT_NEAR(static_cast<FlatHeadScreen&>(s).requiredThickness(), 1.0530, 1e-4);
  const HeadValues& head = r.h.session.head;
  EXPECT_EQ(head.headKind, HeadKind::Flat);
  EXPECT_EQ(head.headCA, 0.125);
  EXPECT_NEAR(head.headTused, 1.1780, 1e-4);

  // An emptied factor comes back on the next activation.
  r.h.run("head5 type cfactortext \nMain menu bolthd\nMain menu flathead\n");
  EXPECT_EQ(s.text("cfactortext"), ".33");
}

TEST(FlatHead, StatusLineRatesTheThicknessUsedAgainstTheDesignPressure) {
  // The 24 in. head at 100 psi needs 1.17805 in.; each thickness typed after
  // the Calculate is rechecked and rated: P = S E ((tused - CA) / 24.25)^2 / C
  // hot and corroded, P = St E (tused / 24)^2 / C new and cold.
  struct Case {
    const char* used;
    std::string line;
    std::optional<double> mawp, map;
  } cases[] = {
      {"1.25",
       "Acceptable: Required 1.1781 in. \u2264 used 1.25 in.; MAWP 114.1 psi \u2265 design 100 psi",
       114.1, 143.8},
      // The requirement as shown holds the design pressure; a thousandth
      // less holds a hair under it, and a rating never rounds up.
      {"1.1781",
       "Acceptable: Required 1.1781 in. \u2264 used 1.1781 in.; MAWP 100.0 psi \u2265 design 100 psi",
       100.0, 127.7},
      {"1.178",
       "Not acceptable: Required 1.1781 in. > used 1.178 in.; MAWP 99.9 psi < design 100 psi",
       99.9, 127.7},
      {"1.125",
       "Not acceptable: Required 1.1781 in. > used 1.125 in.; MAWP 90.1 psi < design 100 psi",
       90.1, 116.5},
      // At the allowance no wall is left to hold a pressure; new it still holds one.
      {".125", "Not acceptable: Required 1.1781 in. > used .125 in.; MAWP: no positive rating",
       std::nullopt, 1.4},
  };
  FlatRun r("100");
  r.h.run("Main menu flathead\nhead5 pick headmaterial SA-516-70\nhead5 click radfull\n"
          "head5 type CAhtext .125\nhead5 type shelldiatext 24\nhead5 click Command1\n");
  const Screen& s = r.s("head5");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.used);
    r.h.run(std::string("head5 type thead5usedtext ") + c.used + "\n");
    EXPECT_EQ(s.status().line(), c.line);
    const ComponentRating& rating = s.status().rating;
    EXPECT_TRUE(rating.rated);
    EXPECT_EQ(rating.mawp, c.mawp);
    EXPECT_EQ(rating.map, c.map);
    EXPECT_EQ(rating.designPressure, 100);
    EXPECT_EQ(rating.designTemperature, 200);
    EXPECT_EQ(rating.Sdesign, 17500);
    EXPECT_EQ(rating.Stest, 17500);
    const bool ok = c.mawp && *c.mawp >= 100;
    EXPECT_EQ(s.status().acceptable(), ok);
    EXPECT_EQ(s.status().outlined, ok ? "" : "thead5usedtext");
  }
}

TEST(FlatHead, RatesOnTheDesignPressureOfItsSide) {
  FlatRun r("100");
  r.h.session.design.vesseltype = VesselType::Exchanger;
  r.h.session.design.designpresstube = 60;
  r.h.run("Main menu flathead\nhead5 menu tubeside\nhead5 pick headmaterial SA-516-70\n"
          "head5 click radfull\nhead5 type CAhtext .125\nhead5 type shelldiatext 24\n"
          "head5 click Command1\nhead5 type thead5usedtext 1.125\n");
  EXPECT_EQ(r.s("head5").status().line(),
            "Acceptable, tube side: Required .9407 in. \u2264 used 1.125 in.; MAWP 90.1 psi \u2265 "
            "design 60 psi");
  // A refused Calculate leaves no rating behind.
  r.h.run("head5 type SaHdtext 0\nhead5 click Command1\n");
  EXPECT_FALSE(r.s("head5").status().rating.rated);
  EXPECT_EQ(r.s("head5").status().line(), "");
}

TEST(FlatHead, RefusalsSayWhyAndEmptyTheRequirement) {
  struct Case {
    const char* what;
    std::string journal;  // after a good calculation
    std::string message;
  } cases[] = {
      {"no allowable stress", "head5 type SaHdtext > Max Allow\n",
       "Flat Head: Not Enough Data Entered"},
      {"no diameter (the allowance alone is no requirement)", "head5 type shelldiatext 0\n",
       "Flat Head: Not Enough Data Entered"},
      {"a negative stress, refused on leaving its box", "head5 type SaHdtext -17500\n",
       "Unstayed Flat Head  [UG-34]: Sa @ Design Temp: \"-17500\" is out of range: 0 to 200,000 "
       "psi."},
      {"no attachment factor", "head5 type cfactortext 0\n", "Flat Head: Not Enough Data Entered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlatRun r("100");
    r.h.run("Main menu flathead\nhead5 pick headmaterial SA-516-70\nhead5 click radfull\n"
            "head5 type CAhtext .125\nhead5 type shelldiatext 24\nhead5 click Command1\n");
    r.h.run(c.journal + "head5 click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    EXPECT_EQ(r.s("head5").text("theadreqtext"), "");
    EXPECT_EQ(static_cast<FlatHeadScreen&>(r.s("head5")).requiredThickness(), 0);
  }
  FlatRun r("100");
  r.h.run("Main menu flathead\nhead5 type SaHdtext 17500\nhead5 type shelldiatext 24\n"
          "head5 click Command1\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Select Quality Factor"});
}

TEST(FlatHead, WarnsOfAThinHeadOnLeavingAndWhenPrinting) {
  FlatRun r("100");
  // Before any Calculate no thickness is too thin.
  r.h.run("Main menu flathead\nhead5 type thead5usedtext 0\nhead5 leave thead5usedtext\n");
  EXPECT_TRUE(r.h.messages.lines().empty());
  r.h.run("head5 pick headmaterial SA-516-70\nhead5 click radfull\nhead5 type CAhtext .125\n"
          "head5 type shelldiatext 24\nhead5 click Command1\n"
          "head5 type thead5usedtext 1\nhead5 leave thead5usedtext\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Thickness used less than required!"});
  EXPECT_EQ(r.h.session.head.headTused, 1);
  EXPECT_FALSE(r.s("head5").status().acceptable());
  r.h.run("head5 type thead5usedtext 0\nhead5 leave thead5usedtext\n");
  r.h.messages.clear();
  r.h.run("head5 menu printcover\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Flat Head: Thickness used less than required!"});
  EXPECT_EQ(r.h.printed.sheets.size(), 1u);
}

TEST(FlatHead, TakesTheShellDataOnTheShellsBasis) {
  struct Case {
    DiameterBasis basis;
    std::string diameter;
  } cases[] = {{DiameterBasis::Inside, "24"}, {DiameterBasis::Outside, "23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(basisName(c.basis));
    FlatRun r;
    r.h.run(testing::designConditionsWith({.diameter = "24"}));
    ShellValues& shell = r.h.session.shell;
    shell.shellCAtext = ".125";
    shell.shellDiaBasis = c.basis;
    shell.shellRi = 12;
    shell.shellTused = 0.5;
    r.h.run("Main menu flathead\nhead5 click Check1\n");
    Screen& s = r.s("head5");
    EXPECT_EQ(s.text("CAhtext"), ".125");
    EXPECT_EQ(s.text("shelldiatext"), c.diameter);
    EXPECT_EQ(s.text("tstext"), ".5");
    r.h.run("head5 click Check1\n");
    EXPECT_EQ(s.text("CAhtext"), "");
    EXPECT_EQ(s.text("shelldiatext"), "");
    EXPECT_EQ(s.text("tstext"), ".5");
  }
}

TEST(FlatHead, SideMenuOnAnExchanger) {
  FlatRun r;
  r.h.session.design.vesseltype = VesselType::Exchanger;
  r.h.run("Main menu flathead\n");
  Screen& s = r.s("head5");
  EXPECT_TRUE(s.control("shelltube").visible);
  EXPECT_TRUE(s.checked("shellside"));
  r.h.run("head5 menu tubeside\n");
  EXPECT_EQ(s.side(), Side::Tube);
  EXPECT_TRUE(s.checked("tubeside"));
  EXPECT_FALSE(s.checked("shellside"));
}

// The mono cap with the flange's loads taken over and the tube-side pressure.
struct MonoRun : FlatRun {
  MonoRun() {
    flange();
    h.session.design.designpresstube = 150;
    h.run("Main menu monohead\nMonocap1 click Check2\nMonocap1 type SaMdtext 17500\n"
          "Monocap1 type SaMttext 17500\nMonocap1 type CAMtext .125\n");
  }
  Screen& mono() { return s("Monocap1"); }
};

// Ticking "Use Values from Flange Calculation" before any flange was
// calculated takes nothing (no "." in hG) and says so; Calculate says it again.
TEST(Monocap, NoFlangeCalculatedGivesNoLoads) {
  FlatRun r;
  r.h.session.design.designpresstube = 150;
  r.h.run("Main menu monohead\nMonocap1 click Check2\nMonocap1 type SaMdtext 17500\n"
          "Monocap1 type SaMttext 17500\nMonocap1 click Command1\n");
  for (const char* box : {"Wm1Mtext", "WMtext", "GMtext", "hglMtext"}) EXPECT_EQ(r.s("Monocap1").text(box), "") << box;
  EXPECT_EQ(r.h.messages.lines(),
            (Lines{"Flat Head: Calculate the flange first", "Flat Head: Calculate the flange first"}));
  EXPECT_EQ(r.s("Monocap1").text("thd4otext"), "");
}

TEST(Monocap, BoltedCoverOnTheTubeSidePressureWhateverTheSide) {
  MonoRun r;
  EXPECT_EQ(r.mono().text("Wm1Mtext"), "60000");
  EXPECT_EQ(r.mono().text("GMtext"), "20.");
  // The shell side would have 150 psi too, but a shell-side pick or menu
  // changes only the temperature.
  r.h.session.design.designpress = 500;
  r.h.session.design.vesseltype = VesselType::Exchanger;
  r.h.run("Main activate\nMonocap1 activate\nMonocap1 menu shellside\nMonocap1 click Command1\n");
  EXPECT_EQ(r.mono().side(), Side::Shell);
  EXPECT_TRUE(r.h.messages.lines().empty());
  auto& mono = static_cast<MonocapScreen&>(r.mono());
  EXPECT_NEAR(mono.pressureThickness(), 1.2317, 5e-5);
  EXPECT_EQ(r.mono().text("thd4otext"), "1.357");
  EXPECT_EQ(r.mono().text("thd4gtext"), ".932");
  EXPECT_EQ(r.h.session.head.headKind, HeadKind::Flat);
  EXPECT_NEAR(r.h.session.head.headTused, 1.3567, 5e-5);
  // Clearing the import empties the four boxes.
  r.h.run("Monocap1 click Check2\n");
  EXPECT_EQ(r.mono().text("WMtext"), "");
}

TEST(Monocap, ShellSidePlateReplacesTheCoverWhenLarger) {
  struct Case {
    const char* d;
    double te;
    std::string shown;
    bool governs;
  } cases[] = {
      // te 0.6761, tec 0.9261 stays below tp + CA + CAs = 1.4817.
      {"20", 0.6761, "1.482", false},
      // d 60: te 2.0284, tec 2.2784 governs.
      {"60", 2.0284, "2.278", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    MonoRun r;
    EXPECT_FALSE(r.mono().control("PMStext").visible);
    r.h.run(std::string("Monocap1 click Check1\nMonocap1 type PMStext 100\n"
                        "Monocap1 type Monoddtext ") +
            c.d + "\nMonocap1 type CAMStext .125\nMonocap1 click Command1\n");
    EXPECT_TRUE(r.mono().control("PMStext").visible);
    EXPECT_TRUE(r.h.messages.lines().empty());
    EXPECT_NEAR(static_cast<MonocapScreen&>(r.mono()).shellSideThickness(), c.te, 5e-5);
    EXPECT_EQ(r.mono().text("thd4otext"), c.shown);
    EXPECT_EQ(r.mono().text("thd4gtext"), "1.057");
    EXPECT_EQ(r.mono().status().warnings.empty(), !c.governs);
  }
}

TEST(Monocap, StatusLineRatesTheTubeSidePressure) {
  // The 20 in. cover needs 1.3567 in. at 150 psi on the tube side. Rated by
  // P = (S ((tused - CA) / 20)^2 - 1.9 x 60000 x 1.5 / 20^3) / 0.3, and new
  // and cold on tused itself.
  struct Case {
    const char* used;
    std::string line;
    std::optional<double> mawp, map;
  } cases[] = {
      {"1.5",
       "Acceptable: Required 1.3567 in. \u2264 used 1.5 in.; MAWP 204.4 psi \u2265 design 150 psi",
       204.4, 256.8},
      {"1.357",
       "Acceptable: Required 1.3567 in. \u2264 used 1.357 in.; MAWP 150.0 psi \u2265 design 150 psi",
       150.0, 197.2},
      {"1.25",
       "Not acceptable: Required 1.3567 in. > used 1.25 in.; MAWP 113.3 psi < design 150 psi",
       113.3, 156.6},
      // The bolt moment alone needs more than the .675 left.
      {".8", "Not acceptable: Required 1.3567 in. > used .8 in.; MAWP: no positive rating",
       std::nullopt, 22.0},
      {".125", "Not acceptable: Required 1.3567 in. > used .125 in.; MAWP: no positive rating",
       std::nullopt, std::nullopt},
  };
  MonoRun r;
  r.h.run("Monocap1 click Command1\n");
  const Screen& s = r.mono();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.used);
    r.h.run(std::string("Monocap1 type thead4 ") + c.used + "\n");
    EXPECT_EQ(s.status().line(), c.line);
    const ComponentRating& rating = s.status().rating;
    EXPECT_TRUE(rating.rated);
    EXPECT_EQ(rating.mawp, c.mawp);
    EXPECT_EQ(rating.map, c.map);
    EXPECT_EQ(rating.designPressure, 150);
    const bool ok = c.mawp && *c.mawp >= 150;
    EXPECT_EQ(s.status().acceptable(), ok);
    EXPECT_EQ(s.status().outlined, ok ? "" : "thead4");
  }
}

TEST(Monocap, WhenTheShellSideGovernsTheRatingIsStillTheTubeSides) {
  // d 60: tec 2.2784 governs. Both allowances come off the 2.5 used:
  // (17500 (2.25 / 20)^2 - 21.375) / 0.3 = 667.0; new, on 2.5: 840.2.
  MonoRun r;
  r.h.session.design.designpress = 100;
  r.h.run("Monocap1 click Check1\nMonocap1 type PMStext 100\nMonocap1 type Monoddtext 60\n"
          "Monocap1 type CAMStext .125\nMonocap1 click Command1\nMonocap1 type thead4 2.5\n");
  const ComponentStatus& status = r.mono().status();
  EXPECT_EQ(status.line(),
            "Acceptable: Required 2.2784 in. \u2264 used 2.5 in.; MAWP 667.0 psi \u2265 design 150 psi");
  EXPECT_EQ(status.rating.map, 840.2);
  EXPECT_EQ(status.warnings, (Lines{"te governs: shell-side external pressure",
                                    "MAWP rated on the tube-side pressure formula"}));
  EXPECT_EQ(status.shellAllowance, 0.125);
  // Without the shell-side check the tube side governs again: neither its
  // warnings nor its allowance stay behind.
  r.h.run("Monocap1 click Check1\nMonocap1 click Command1\n");
  ASSERT_TRUE(status.calculated);
  EXPECT_EQ(status.warnings, Lines{});
  EXPECT_EQ(status.shellAllowance, std::nullopt);
}

TEST(Monocap, RefusalsSayWhyAndEmptyTheResults) {
  struct Case {
    const char* what;
    std::string journal;
    Lines messages;
  } cases[] = {
      {"no loads from the flange", "Monocap1 click Check2\n",
       {"Flat Head: Data Missing - Can not perform calculation"}},
      {"the shell side without its dimension",
       "Monocap1 click Check1\nMonocap1 type PMStext 100\n",
       {"Flat Head: Data Missing - Can not perform calculation"}},
      // Said on leaving the box, and again by the Calculate it refuses.
      {"a shell pressure below full vacuum, refused on leaving its box",
       "Monocap1 click Check1\nMonocap1 type PMStext -100\nMonocap1 type Monoddtext 20\n",
       {"Mono Cap: Shell Pressure: \"-100\" is out of range: -15 to 100,000 psi.",
        "Mono Cap: Shell Pressure: \"-100\" is out of range: -15 to 100,000 psi."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MonoRun r;
    r.h.run("Monocap1 click Command1\n" + c.journal + "Monocap1 click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.mono().text("thd4otext"), "");
    EXPECT_EQ(r.mono().text("thd4gtext"), "");
  }
}

}  // namespace
}  // namespace plandor::heads
