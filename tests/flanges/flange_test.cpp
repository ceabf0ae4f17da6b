/*
 * Exercises the flange screen from outside: text commands go through a test harness, and the
 * outcome is read back from boxes, session values, messages, status and the printed sheet. The
 * usual path is to fill the boxes, press Update for loads and moments, then Command2 for the
 * stresses of a loose flange at the thickness used. FlangeRun holds the harness and a known good
 * set of inputs, and tests change a few of them and look at what follows. Inputs live both in the
 * boxes and in the session values shared with other screens, so some tests write to the session
 * directly.
 */
#include "flanges/flange.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "test_support.h"

namespace plandor::flanges {
namespace {

using Lines = std::vector<std::string>;

// The flange screen opened on design conditions of `pressure` psi at
// 650 F, with the type chosen.
struct FlangeRun {
  // The harness is a member, so a new FlangeRun brings its own session, screens and message log.
  // Table tests build one inside the loop for that reason.
  testing::Harness h;
  // An empty type skips the menu command and leaves the flange without a kind. The log is cleared
  // last, so whatever opening the screen reported is not counted against a test.
  explicit FlangeRun(const std::string& type = "loose", const std::string& pressure = "150") {
    h.run(testing::designConditions(pressure, "", "650") + "Main menu Flange1\n");
    if (!type.empty()) h.run("flange menu " + type + "\n");
    h.messages.clear();
  }
  Screen& s() { return h.screen("flange"); }
  // Hands out a reference, so a name bound to it shows the results of a later Update as well. The
  // cast is unchecked and relies on the screen called "flange" being a FlangeScreen.
  const FlangeCalc& calc() { return static_cast<FlangeScreen&>(s()).calc(); }
  // Writable access to the session values. A value set here reaches the calculation without
  // passing the checks of its box, and the box keeps its old text until something refills it.
  FlangeValues& v() { return h.session.flange; }
  // Changes the text without leaving the box. Quantity and stress boxes are taken on this change
  // alone, while the numeric checks of A, B, C and N are tested through leaving.
  void type(const std::string& box, const std::string& value) {
    h.run("flange type " + box + " " + value + "\n");
  }
  // Typing followed by leaving, as a user moves on to the next box. Use this one when the check,
  // the preview or the gasket cut on leaving matters.
  void enter(const std::string& box, const std::string& value) {
    type(box, value);
    h.run("flange leave " + box + "\n");
  }
  // 3/4 in. coarse bolts as the bolt table leaves them.
  void bolts() {
    v().boltRootArea = 0.302;
    v().boltDia = 0.75;
    v().boltMinSpacing = 1.75;
    v().boltRadialR = 1.125;
    v().boltEdgeE = 0.8125;
    v().nutCorners = 1.383;
    v().boltSizeText = "3/4";
    v().boltThreadText = " - 10";
  }
  // Materials, allowables and a 19 x 12 flange on a 17 in. circle with
  // twelve 3/4 in. bolts and a 1/16 in. compressed fibre gasket.
  void loose19() {
    // The bolts have to come before the quantity is typed below, because typing it works out Ab
    // from the root area in the session: 12 x .302 = 3.624.
    bolts();
    // The picks also supply the allowable stresses the expected numbers rest on, 17500 for the
    // flange and 25000 for the bolts at the design temperature.
    h.run("flange pick flangematerial SA-516-70\nflange pick boltmaterial SA-193-B7\n");
    // The allowance makes every diameter inside the flange larger at Update: a bore typed as 12 is
    // worked with as 12 + 2 x .125 = 12.25.
    type("CAflangetext", ".125");
    enter("Atext", "19");
    enter("Ctext", "17");
    enter("Btext", "12");
    enter("ytext", "3700");
    enter("mtext", "2.75");
    enter("Ntext", ".75");
    // Left after B and N, since leaving it compares the gasket with the bore. Here there is room
    // for (14.25 - 12) / 2 = 1.125, so the width of .75 stands.
    enter("gasketODtext", "14.25");
    type("bqtytext", "12");
    type("weldtext", ".375");
    h.messages.clear();
  }
  // Takes sizes before corrosion. With the .125 allowance a g0 of .5 is worked with as .375 and a
  // g1 of 1 as .875. The boxes are typed but not left, so Update is the first to judge them.
  void hub(const std::string& g0, const std::string& g1, const std::string& hub,
           const std::string& t) {
    type("gotext", g0);
    type("g1text", g1);
    type("htext", hub);
    type("tassumedtext", t);
  }
  void update() { h.run("flange click update\n"); }
  Lines messages() { return h.messages.lines(); }
  // Earlier sheets are dropped first, so the text returned can only come from this print. It is
  // empty if nothing was printed, and a check that some piece is absent passes on empty text, so
  // pair it with a check that something is present.
  std::string sheetText() {
    h.printed.sheets.clear();
    h.run("flange menu printflange\n");
    return h.printed.sheets.empty() ? "" : renderText(h.printed.sheets.back());
  }
};

// Matches a whole message exactly, double spaces included. Use find on the message where only part
// of the wording matters.
bool contains(const Lines& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

bool sheetHas(const std::string& sheet, const std::string& piece) {
  return sheet.find(piece) != std::string::npos;
}

// N is halved to b0 first. At b0 = .25 both rules give .25, so the step is only visible just above
// it: N = .52 gives .5 x sqrt(.26) = .25495, not .26.
TEST(GasketWidth, FlatRingRule) {
  struct Case {
    double N, b;
  } cases[] = {
      {0.5, 0.25},                      // b0 = .25 exactly: b = b0
      {0.52, 0.5 * std::sqrt(0.26)},    // b0 = .26: b = .5 sqrt(b0)
      {0.25, 0.125},
      {1.0, 0.5 * std::sqrt(0.5)},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(seatingWidth(c.N), c.b) << c.N;
}

// The box shows b to three decimals without trailing zeros, so .25495 reads .255. The single
// message expected at the end also proves that the two good widths were accepted silently.
TEST(GasketWidth, LeavingNShowsB) {
  FlangeRun r;
  r.enter("Ntext", ".5");
  EXPECT_EQ(r.s().text("bbtext"), ".25");
  r.enter("Ntext", ".52");
  EXPECT_EQ(r.s().text("bbtext"), ".255");
  EXPECT_EQ(r.v().gasketN, 0.52);
  // A width that is no number leaves N and b as they were.
  r.enter("Ntext", "wide");
  EXPECT_EQ(r.messages(), Lines{"Flange: Invalid Input  - Input value must be NUMERIC"});
  EXPECT_EQ(r.v().gasketN, 0.52);
}

TEST(BoltSpacing, EightBoltsOnTwentyInches) {
  // The chord between neighbouring bolts is C sin(180 / n), here 20 sin 22.5 = 7.6537. The
  // tolerance is tight enough to pin pi at 3.14159: a fuller pi would move the result by several
  // millionths.
  EXPECT_NEAR(boltSpacing(20, 8), 20 * std::sin(22.5 * 3.14159 / 180), 1e-12);
  FlangeRun r;
  r.loose19();
  r.enter("Ctext", "20");
  r.enter("Atext", "23");
  r.enter("gasketODtext", "16");
  r.type("bqtytext", "8");
  r.update();
  EXPECT_EQ(r.v().boltSpacingText, "7.6537");
}

// Follows one set of inputs by hand through Update. The tolerances are small, so a change of
// rounding or of pi anywhere along the chain shows up here.
TEST(Update, LooseFlangeLoadsAndThickness) {
  FlangeRun r;
  r.loose19();
  r.update();
  EXPECT_EQ(r.messages(), Lines{});
  const auto& c = r.calc();
  // b = .5 sqrt(.375) = .30619, G = 14.25 - .61237 = 13.638 (as shown).
  EXPECT_EQ(r.s().text("Gtext"), "13.638");
  // Update carries on with G as shown, rounded to three decimals, and not with 13.637628. The
  // loads and arms below depend on that rounding.
  EXPECT_EQ(c.G, 13.638);
  EXPECT_EQ(r.v().flgG, 13.638);
  // Wm2 = b pi G y = .30619 pi 13.638 x 3700; H = pi / 4 x 13.638² x 150;
  // Wm1 = H + 2 b pi G m P (m 2.75).
  EXPECT_NEAR(c.Wm2, 48538.68, 0.02);
  EXPECT_NEAR(c.H, 21912.02, 0.02);
  EXPECT_NEAR(c.Wm1, 32734.84, 0.03);
  EXPECT_EQ(r.v().flgWm1, c.Wm1);
  // Ab = 12 x .302 = 3.624 > Am = Wm2 / 25000.
  EXPECT_NEAR(c.Ab, 3.624, 1e-12);
  // Seating governs because Wm2 / Sa = 1.9415 is larger than Wm1 / Sb = 32734.84 / 25000 = 1.309.
  EXPECT_EQ(c.amBy, AreaBy::Seating);
  EXPECT_NEAR(c.Am, 1.941547, 2e-6);
  EXPECT_NEAR(r.v().flgW, 69569.34, 0.01);  // (1.94155 + 3.624) 25000 / 2
  // The corroded bore: B = 12.25; hD = (17 - 12.25) / 2.
  EXPECT_EQ(c.B, 12.25);
  EXPECT_EQ(r.s().text("hDltext"), "2.375");
  // The arm hG is (17 - 13.638) / 2 = 1.681, and hT is the mean of the other two: (2.375 + 1.681)
  // / 2 = 2.028.
  EXPECT_EQ(r.s().text("hGltext"), "1.681");
  EXPECT_NEAR(r.v().flghG, 1.681, 1e-12);
  // Mo = HD hD + HG hG + HT hT = 17678.82 x 2.375 + 10822.81 x 1.681 +
  // 4233.20 x 2.028; Mg = W hG = 69569.34 x 1.681.
  EXPECT_NEAR(r.v().flgMo, 68765.29, 0.02);
  EXPECT_NEAR(r.v().flgMg, 116946.06, 0.02);
  // K = 19 / 12.25 gives Y 4.59773; t = sqrt(M Y / 17500) with M2 =
  // 116946.06 / 12.25 = 9546.62 above M1 = 5613.49: 1.5837.
  EXPECT_EQ(r.v().flgK, 19 / 12.25);
  EXPECT_NEAR(r.v().flgTreq, 1.583716, 2e-6);
  EXPECT_EQ(r.s().text("tfreqtext"), "1.5837");
  EXPECT_EQ(r.v().boltDescText, "( 12)  3/4\" - 10  BOLTS");
  EXPECT_EQ(r.s().text("boltdesc"), r.v().boltDescText);
  EXPECT_EQ(r.v().boltMaterialName, "SA-193-B7");
  EXPECT_EQ(r.v().flgA, 19);
  EXPECT_EQ(r.v().flgC, 17);
}

// Wm1 is made of H = pi / 4 x 100 x 100 = 2500 pi and the gasket part 2 x .25 x pi x 10 x 1 x 100
// = 500 pi, which meets Wm2 = .25 x pi x 10 x 1200. The round inputs are chosen so that both areas
// come out as the same double; other numbers could differ in the last bit and miss the tie.
TEST(Update, AmTieTakesWm1AndPrintsNoAmLine) {
  // b = .25, G = 10, y = 1200, m = 1, P = 100: Wm2 = Wm1 = 3000 pi.
  FlangeRun r("loose", "100");
  r.loose19();
  // Both bolt allowables are made equal, so equal loads give equal areas.
  r.type("SaBdtext", "25000");
  r.type("SaBttext", "25000");
  r.enter("Ntext", ".5");
  r.enter("gasketODtext", "10.5");
  r.enter("ytext", "1200");
  r.enter("mtext", "1");
  r.enter("Btext", "8");
  // Drops what was reported on the way here: the gasket OD of 10.5 was left while the bore was
  // still 12, which counts as missing data.
  r.h.messages.clear();
  r.update();
  const auto& c = r.calc();
  ASSERT_TRUE(c.loads);
  EXPECT_EQ(c.Wm2 / c.Sa, c.Wm1 / c.Sb);
  EXPECT_EQ(c.amBy, AreaBy::Equal);
  EXPECT_NEAR(c.Am, 0.3769911, 1e-7);  // 3000 pi / 25000
  const std::string sheet = r.sheetText();
  EXPECT_FALSE(sheetHas(sheet, "Am   =   Wm"));
  // Shows that a sheet was printed at all, without which the check above would prove nothing.
  EXPECT_TRUE(sheetHas(sheet, "Ab   =   "));
}

// With y = 0 the minimum width formula would divide by zero. Nmin is given as 0 instead, and no
// gasket warning follows.
TEST(Update, SelfEnergizingGasket) {
  FlangeRun r;
  r.loose19();
  r.enter("ytext", "0");
  r.update();
  EXPECT_EQ(r.calc().Wm2, 0);
  EXPECT_EQ(r.calc().NminText, "0");
  for (const auto& m : r.messages()) EXPECT_EQ(m.find("Gasket:"), std::string::npos) << m;
  EXPECT_TRUE(sheetHas(r.sheetText(), "Nmin =  AbSa / 2y pi G   =  0"));
}

TEST(Update, NarrowGasketWarns) {
  FlangeRun r;
  r.loose19();
  r.enter("Ntext", ".125");
  r.update();
  // b = N / 2 = .0625, G = 14.25 - .125 = 14.125: Nmin = Ab Sa / (2 y pi G) =
  // 3.624 x 25000 / (2 x 3700 pi 14.125) = .2759.
  EXPECT_TRUE(contains(r.messages(), "Gasket: WARNING - Gasket width < min of .276"));
}

// A root area of 0 with bolts present is a shortage, not missing data: the loads are still worked
// out and the status turns unacceptable. The quantity is typed again so that Ab follows the new
// root area. Zero bolts, by contrast, is refused outright in the table below.
TEST(Update, BoltAreaShortWarns) {
  FlangeRun r;
  r.loose19();
  r.v().boltRootArea = 0;  // 3/4 in. with 8 TPI: no root area
  r.type("bqtytext", "12");
  r.update();
  EXPECT_TRUE(contains(r.messages(), "Bolting: Bolt Area < req'd Area Am"));
  EXPECT_TRUE(r.calc().loads);
  EXPECT_FALSE(r.s().status().acceptable());
}

// Starts each case from a finished Update and then spoils it, so the empty boxes at the end prove
// that old results were removed and not that they were never there.
TEST(Update, RefusalsAndTheirMessages) {
  const std::string missing = "Flange: Data Missing - Can not perform calculation";
  struct Case {
    const char* what;
    std::function<void(FlangeRun&)> change;
    std::string message;
  } cases[] = {
      {"no bolts", [](FlangeRun& r) { r.type("bqtytext", "0"); }, missing},
      {"no bolt stress at design (> Max Allow)", [](FlangeRun& r) { r.type("SaBdtext", "> Max Allow"); },
       missing},
      {"no bolt stress at atmospheric", [](FlangeRun& r) { r.type("SaBttext", ""); }, missing},
      {"no bore", [](FlangeRun& r) { r.type("Btext", "0"); }, missing},
      {"no outside diameter",
       [](FlangeRun& r) { r.v().flgA = 0; }, missing},
      {"no gasket found: N and OD 0",
       [](FlangeRun& r) {
         r.v().gasketN = 0;
         r.type("gasketODtext", "0");
       },
       missing},
      {"a negative gasket factor", [](FlangeRun& r) { r.enter("mtext", "-2"); }, missing},
      {"A below C", [](FlangeRun& r) { r.v().flgA = 16; }, "Flange: Flange OD is less than Bolt Circle."},
      {"B above C", [](FlangeRun& r) { r.type("Btext", "17.5"); r.type("gasketODtext", "19"); },
       "Flange: Flange ID is greater than Bolt Circle."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlangeRun r("weldneck");
    r.loose19();
    r.hub(".5", "1", "3", "2");
    r.update();
    ASSERT_TRUE(r.calc().loads);
    r.h.messages.clear();
    c.change(r);
    // The change itself may already have reported something, so the log is emptied again to leave
    // just what Update says.
    r.h.messages.clear();
    r.update();
    ASSERT_FALSE(r.messages().empty());
    EXPECT_EQ(r.messages().back(), c.message);
    EXPECT_EQ(r.h.messages.all.back().icon, Icon::Critical);
    // The results of the refused data are gone, on screen and on the sheet.
    EXPECT_FALSE(r.calc().loads);
    for (const char* box : {"Wm1text", "Wtext", "Mo1text", "SHotext", "SfoSHtext"})
      EXPECT_EQ(r.s().text(box), "") << box;
    EXPECT_FALSE(r.s().status().calculated);
  }
}

// Both limits are inclusive: an outside diameter or a corroded bore that just reaches the bolt
// circle is worked out, and only going past it is refused.
TEST(Update, AEqualToCProceeds) {
  FlangeRun r("weldneck");
  r.loose19();
  r.enter("Atext", "17");
  r.hub(".5", "1", "3", "2");
  r.update();
  EXPECT_TRUE(r.calc().loads);
  EXPECT_TRUE(r.calc().flange);
  // B equal to C on a weld neck proceeds too.
  r.type("Btext", "16.75");  // corroded 17 = C
  // Gives the gasket (19 - 17) / 2 = 1 of room outside the new bore, enough for its width of .75.
  r.enter("gasketODtext", "19");
  r.h.messages.clear();
  r.update();
  EXPECT_TRUE(r.calc().loads);
  EXPECT_EQ(r.calc().B, 17);
}

TEST(Update, NoTypeFillsLoadsOnly) {
  FlangeRun r("");
  r.loose19();
  // A marker text: if Update wrote to or emptied the thickness box without a type chosen, it would
  // be gone.
  r.s().control("tfreqtext").text = "kept";
  r.update();
  EXPECT_TRUE(r.calc().loads);
  EXPECT_EQ(r.s().text("hDltext"), "0.000");
  EXPECT_EQ(r.s().text("hTltext"), "0.000");
  EXPECT_EQ(r.s().text("tfreqtext"), "kept");
  EXPECT_EQ(r.s().text("SHotext"), "");
  EXPECT_FALSE(r.s().status().acceptable());
  // No title and no flange part on the sheet.
  const std::string sheet = r.sheetText();
  EXPECT_FALSE(sheetHas(sheet, "Flange Design"));
  EXPECT_FALSE(sheetHas(sheet, "Shape Constants"));
  EXPECT_TRUE(sheetHas(sheet, "Loads and Moments:"));
}

TEST(GasketCut, TooWideGasketIsCutOnLeavingAndAtUpdate) {
  FlangeRun r;
  r.loose19();
  // (14.25 - 12) / 2 = 1.125 before any Update.
  r.enter("Ntext", "1.5");
  r.enter("gasketODtext", "14.25");
  EXPECT_TRUE(contains(r.messages(), "Flange: Specified gasket Width (N) is not possible."));
  EXPECT_EQ(r.h.messages.all.back().icon, Icon::Critical);
  EXPECT_EQ(r.v().gasketN, 1.125);
  EXPECT_EQ(r.s().text("Ntext"), "1.125");
  // At Update the corroded bore 12.25 leaves 1.0.
  r.h.messages.clear();
  r.update();
  EXPECT_TRUE(contains(r.messages(), "Flange: Specified gasket Width (N) is not possible."));
  EXPECT_EQ(r.v().gasketN, 1.0);
  // A whole number keeps its decimal point in this box format.
  EXPECT_EQ(r.s().text("Ntext"), "1.");
}

// The room is (11 - 12) / 2 = -.5, so cutting the gasket to fit would store a negative width. The
// typed .75 has to survive both the leaving and the Update.
TEST(GasketCut, GasketWithinTheBoreIsRefusedNotCut) {
  FlangeRun r;
  r.loose19();
  r.enter("gasketODtext", "11");
  EXPECT_TRUE(contains(r.messages(), "Flange: Data Missing - Can not perform calculation"));
  EXPECT_EQ(r.v().gasketN, 0.75);
  EXPECT_EQ(r.s().text("Ntext"), ".75");
  r.h.messages.clear();
  r.update();
  EXPECT_EQ(r.messages().back(), "Flange: Data Missing - Can not perform calculation");
  EXPECT_EQ(r.v().gasketN, 0.75);
  EXPECT_FALSE(r.calc().loads);
}

// The same inputs as the loose case, with 1.5 asked for where 1.125 fits, leave N untouched for a
// weld neck. The test stops before any Update.
TEST(GasketCut, OnlyTheLooseFlangeCutsOnLeaving) {
  FlangeRun r("weldneck");
  r.loose19();
  r.enter("Ntext", "1.5");
  r.enter("gasketODtext", "14.25");
  EXPECT_FALSE(contains(r.messages(), "Flange: Specified gasket Width (N) is not possible."));
  EXPECT_EQ(r.v().gasketN, 1.5);
}

TEST(Preview, LeavingTheGasketODShowsTheBoltLoads) {
  FlangeRun r;
  r.loose19();
  r.type("gasketODtext", "15");
  r.h.run("flange leave gasketODtext\n");
  // The preview puts the unrounded G into the loads, 14.387628 here, whereas Update goes on from
  // the rounded one. With G = 14.388 Wm2 would read 51,208 and not 51,207.
  const double b = 0.5 * std::sqrt(0.375), G = 15 - 2 * b, P = 150;
  EXPECT_EQ(r.s().text("Gtext"), numbers::format(G, "###.###"));
  EXPECT_EQ(r.s().text("Wm2text"), numbers::format(kFlangePi * b * G * 3700, "#,###,###"));
  EXPECT_EQ(r.s().text("Wm1text"),
            numbers::format(2 * b * kFlangePi * G * 2.75 * P + G * G * kFlangePi * P / 4, "#,###,###"));
}

// Writes the session as another screen would and then activates the flange screen. The boxes must
// be refilled before the preview runs, or it would work from the old gasket. Here b = .3423 and G
// = 8.5 - .6847 = 7.815.
TEST(Preview, ActivationRefillsAndPreviewsAfterTheRingTable) {
  FlangeRun r;
  r.loose19();
  // What the gasket table's "ANSI Std Ring" leaves for a 6 in. 300# flange.
  r.v().gasketN = 0.9375;
  r.v().gasketOD = 8.5;
  r.v().gasketRecalc = true;
  r.v().flgC = 10.625;
  r.v().flgA = 12.5;
  r.v().flgB = 6;
  r.v().boltCount = 12;
  r.h.designDone();
  r.h.run("flange activate\n");
  EXPECT_EQ(r.s().text("Ntext"), ".9375");
  EXPECT_EQ(r.s().text("gasketODtext"), "8.5");
  EXPECT_EQ(r.s().text("Ctext"), "10.625");
  EXPECT_EQ(r.s().text("Atext"), "12.5");
  EXPECT_EQ(r.s().text("Abtext"), numbers::format(12 * 0.302, "###.###"));
  const double b = 0.5 * std::sqrt(0.9375 / 2);
  EXPECT_EQ(r.s().text("bbtext"), numbers::format(b, "#.###"));
  EXPECT_EQ(r.s().text("Gtext"), numbers::format(8.5 - 2 * b, "###.###"));
  EXPECT_EQ(r.s().text("Wm2text"), numbers::format(kFlangePi * b * (8.5 - 2 * b) * 3700, "#,###,###"));
  // The flag stays: every activation previews again, until Enter Geometry.
  EXPECT_TRUE(r.v().gasketRecalc);
}

// With the recalculation flag set and no gasket, the room would come out as (0 - 12) / 2 = -6.
// That figure must not be stored as the width.
TEST(Preview, NoGasketFoundIsMissingDataNotANegativeWidth) {
  FlangeRun r;
  r.loose19();
  r.v().gasketN = 0;
  r.v().gasketOD = 0;
  r.v().gasketRecalc = true;
  r.h.designDone();
  r.h.run("flange activate\n");
  EXPECT_TRUE(contains(r.messages(), "Flange: Data Missing - Can not perform calculation"));
  EXPECT_EQ(r.v().gasketN, 0);
  EXPECT_GE(r.v().gasketN, 0);
}

// The text has to be a number as a whole: "12in" is refused, not read as 12. Zero is refused along
// with negative values.
TEST(FieldChecks, NumericAndGreaterThanZero) {
  struct Case {
    const char* box;
    std::string typed;
    Lines messages;
  } cases[] = {
      {"Atext", "19", {}},
      {"Atext", "-2", {"Flange: Invalid Input  - Value must be greater than 0"}},
      {"Ctext", "0", {"Flange: Invalid Input  - Value must be greater than 0"}},
      {"Btext", "12in", {"Flange: Invalid Input  - Input value must be NUMERIC"}},
      {"tflangetext", "abc", {"Flange: Invalid Input  - Input value must be NUMERIC"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    FlangeRun r;
    r.enter(c.box, c.typed);
    EXPECT_EQ(r.messages(), c.messages);
  }
}

TEST(FieldChecks, QuantityAndItsScrollBar) {
  FlangeRun r;
  r.bolts();
  r.type("bqtytext", "16");
  EXPECT_EQ(r.v().boltCount, 16);
  EXPECT_EQ(r.s().text("Abtext"), "4.832");
  EXPECT_EQ(r.s().text("qtyscroll"), "16");
  r.type("qtyscroll", "17");
  EXPECT_EQ(r.s().text("bqtytext"), "17");
  EXPECT_EQ(r.v().boltCount, 17);
  // Below, above and not a number at all: the scroll bar must bring each of them to a count from 2
  // to 200, since this path goes round the quantity box.
  for (const char* wild : {"1", "-40", "900", "junk"}) {
    r.type("qtyscroll", wild);
    const double n = r.v().boltCount;
    EXPECT_GE(n, 2) << wild;
    EXPECT_LE(n, 200) << wild;
  }
  // The box changes on every keystroke; an empty box says so and Ab follows.
  r.h.messages.clear();
  r.type("bqtytext", "");
  EXPECT_EQ(r.messages(), Lines{"Flange: Invalid Input  - Input value must be NUMERIC"});
}

// The suffixes pair up as design and atmospheric: SaBdtext feeds flgSb, which divides Wm1, and
// SaBttext feeds flgSa, which divides Wm2. Text that is no number is stored as 0, which Update
// then treats as missing.
TEST(FieldChecks, StressBoxesAreTakenOnEveryChange) {
  FlangeRun r;
  r.type("SaFdtext", "20000");
  r.type("SaFttext", "21000");
  r.type("SaBdtext", "25000");
  r.type("SaBttext", "> Max Allow");
  EXPECT_EQ(r.v().flgSfo, 20000);
  EXPECT_EQ(r.v().flgSfa, 21000);
  EXPECT_EQ(r.v().flgSb, 25000);
  EXPECT_EQ(r.v().flgSa, 0);
}

TEST(FinalCalc, BelowTheRequirementWarnsThenCorrects) {
  FlangeRun r;
  r.loose19();
  r.update();
  // Copied now, because Command2 overwrites flgTreq with the corrected thickness. The warning
  // still quotes this uncorrected value.
  const double treq = r.v().flgTreq;
  ASSERT_GT(treq, 1.0);
  r.enter("tflangetext", "1");
  r.h.messages.clear();
  r.h.run("flange click Command2\n");
  // 17 sin 15 = 4.3999 > 2 x .75 + 1: the moments grow by sqrt(4.3999 / 2.5).
  const Lines expected = {"Flange: WARNING - thickness < required " +
                              numbers::format(treq, "#.####"),
                          "Flange: Bolt spacing exceeds 2a + t, Moments modified."};
  EXPECT_EQ(r.messages(), expected);
  const auto& c = r.calc();
  // CF = sqrt(4.3999 / 2.5) = 1.3266. Moments grow by CF, but thickness goes with the square root
  // of the moment, so the requirement grows by sqrt(CF) only: 1.5837 x 1.1518 = 1.8241.
  const double CF = std::sqrt(boltSpacing(17, 12) / 2.5);
  EXPECT_TRUE(r.v().spaceCorrected);
  EXPECT_EQ(r.v().spaceFactorText, numbers::format(CF, "##.####"));
  EXPECT_DOUBLE_EQ(r.v().flgM1, c.Mo * CF / 12.25);
  EXPECT_DOUBLE_EQ(r.v().flgTreq, treq * std::sqrt(CF));
  EXPECT_EQ(r.s().text("tfreqtext"), numbers::format(treq * std::sqrt(CF), "#.####"));
  // The stress is M1 Y / t squared. With t = 1 the divisor drops out, leaving about 34,240.
  EXPECT_EQ(r.v().stOperText, numbers::format(c.M1 * c.Y, "###,###"));
  EXPECT_TRUE(r.s().control("Command4").visible);
  EXPECT_FALSE(r.s().status().acceptable());
  EXPECT_EQ(r.s().status().outlined, "tflangetext");
}

// The rule chosen in the menu sets the spacing limit, with m + .5 = 2.75 + .5 = 3.25 as its
// divisor. The 2.5 in. flange also exceeds the 1.5837 required, so nothing is reported.
TEST(FinalCalc, TemaRuleAndAcceptableThickness) {
  FlangeRun r;
  r.loose19();
  r.h.run("flange menu temaspace\n");
  EXPECT_EQ(r.v().boltSpaceRule, BoltSpaceRule::Tema);
  EXPECT_FALSE(r.s().checked("checkspace"));
  r.update();
  r.enter("tflangetext", "2.5");
  r.h.messages.clear();
  r.h.run("flange click Command2\n");
  // 2 x .75 + 6 x 2.5 / 3.25 = 6.115 > 4.3999: no correction.
  EXPECT_EQ(r.messages(), Lines{});
  EXPECT_FALSE(r.v().spaceCorrected);
  EXPECT_TRUE(r.s().status().acceptable());
  // A thinner flange: 2 x .75 + 6 x .5 / 3.25 = 2.42.
  r.enter("tflangetext", ".5");
  r.h.messages.clear();
  r.h.run("flange click Command2\n");
  // Searched for among the messages and not compared with the full list, since .5 is also below
  // the required thickness and warns about that too.
  EXPECT_TRUE(contains(r.messages(), "Flange: Bolt spacing exceeds 2a + (6t/(m+.5)) , Moments modified."));
}

TEST(FinalCalc, NoThicknessNoStresses) {
  struct Case {
    const char* typed;
    Lines messages;
  } cases[] = {
      {"0", {"Flange: Invalid Input  - Value must be greater than 0",
             "Flange: You must enter the Flange Thickness Used"}},
      {"-1.5", {"Flange: Invalid Input  - Value must be greater than 0"}},
      {"thick", {"Flange: Invalid Input  - Input value must be NUMERIC"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    FlangeRun r;
    r.loose19();
    r.update();
    // A good thickness first, so that there are stresses for the bad one to empty. The bad text is
    // then typed without leaving, which shows that Command2 checks the box itself.
    r.enter("tflangetext", "2");
    r.h.run("flange click Command2\n");
    ASSERT_FALSE(r.v().stOperText.empty());
    r.type("tflangetext", c.typed);
    r.h.messages.clear();
    r.h.run("flange click Command2\n");
    EXPECT_EQ(r.messages(), c.messages);
    EXPECT_EQ(r.v().stOperText, "");
    EXPECT_EQ(r.v().stGasketText, "");
    EXPECT_FALSE(r.s().status().acceptable());
  }
}

// The thickness is fine but there are no moments to use it with. One message is expected, its
// wording left open, and no stress text.
TEST(FinalCalc, BeforeAnyUpdateThereIsNothingToCheck) {
  FlangeRun r;
  r.loose19();
  r.enter("tflangetext", "2");
  r.h.messages.clear();
  r.h.run("flange click Command2\n");
  EXPECT_EQ(r.messages().size(), 1u);
  EXPECT_EQ(r.v().stOperText, "");
}

// The required thickness divides by the flange allowable, which is 0 here. Loads and moments do
// not depend on it, so they stay on screen while the thickness stays empty.
TEST(LooseFlange, MissingAllowableSaysSoAndKeepsTheLoads) {
  FlangeRun r;
  r.loose19();
  r.type("SaFdtext", "> Max Allow");
  r.update();
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_NE(r.messages()[0].find("Flange allowable stress missing"), std::string::npos);
  EXPECT_TRUE(r.calc().loads);
  EXPECT_NE(r.s().text("Mo1text"), "");
  EXPECT_EQ(r.s().text("tfreqtext"), "");
  EXPECT_EQ(r.calc().treqText, "");
  EXPECT_FALSE(r.s().status().acceptable());
}

TEST(WeldNeck, StressesAgainstAllowables) {
  FlangeRun r("weldneck");
  r.loose19();
  r.hub(".5", "1", "3", "2");
  r.update();
  const auto& c = r.calc();
  ASSERT_TRUE(c.flange);
  // Corroded hub .375 / .875 on B = 12.25: h0 = sqrt(12.25 x .375) = 2.14330;
  // F .673583, V .098890 (g1 / g0 2.333, h / h0 1.3997), f 1. The arms
  // 1.9375, 1.681, 2.028 give Mo 61030.80; corrected by sqrt(4.39992 / 3.5)
  // and taken per inch of B, M1 = 5586.01: worked out by hand (as in
  // flange_calc_test.cpp) SH 4916.6, SR 1729.7, ST 2229.9, SC 3573.2.
  EXPECT_NEAR(c.h0, 2.143304, 1e-6);
  EXPECT_NEAR(c.hub.F, 0.673583, 1e-6);
  EXPECT_NEAR(c.M1, 5586.01, 0.01);
  // Index 0 is operation and index 1 gasket seating.
  EXPECT_NEAR(c.hubStress[0].stress, 4916.60, 0.05);
  EXPECT_NEAR(c.radial[0].stress, 1729.74, 0.05);
  EXPECT_NEAR(c.tangential[0].stress, 2229.89, 0.05);
  // The larger mean of the hub stress with one of the other two: (4916.60 + 2229.89) / 2 = 3573.25
  // against (4916.60 + 1729.74) / 2 = 3323.17.
  EXPECT_NEAR(c.combined[0].stress, 3573.25, 0.05);
  // Gasket seating: M2 = 116946.06 x 1.12121 / 12.25 = 10703.80.
  EXPECT_NEAR(c.hubStress[1].stress, 9421.10, 0.1);
  EXPECT_EQ(r.s().text("SHotext"), "4,917");
  // The hub stress is allowed one and a half times the flange allowable, 1.5 x 17500. The combined
  // stress is held to the allowable itself.
  EXPECT_EQ(r.s().text("SfoSHtext"), "26,250");
  EXPECT_EQ(r.s().text("SfaSCtext"), "17,500");
  EXPECT_EQ(r.s().control("SHotext").colour, "green");
  EXPECT_TRUE(r.s().status().acceptable());
  // 17 sin 15 = 4.3999 > 2 x .75 + 2: corrected without a message.
  EXPECT_EQ(r.messages(), Lines{});
  EXPECT_TRUE(r.v().spaceCorrected);
  EXPECT_NEAR(c.CF, 1.121214, 2e-6);
}

TEST(WeldNeck, ThinFlangeTurnsRed) {
  FlangeRun r("weldneck");
  r.loose19();
  r.hub(".5", "1", "3", ".75");
  r.update();
  ASSERT_TRUE(r.calc().flange);
  EXPECT_EQ(r.s().control("SRotext").colour, "red");
  EXPECT_EQ(r.s().control("STotext").colour, "green");
  EXPECT_FALSE(r.s().status().acceptable());
  // A weld neck is judged by its assumed thickness, so that box is marked, where a loose flange
  // marks tflangetext.
  EXPECT_EQ(r.s().status().outlined, "tassumedtext");
}

// With g1 equal to g0 the hub has no taper. The factors are compared exactly, so they have to be
// the fixed limiting values and not a formula that merely comes close.
TEST(WeldNeck, StraightHubUsesTheLimitingFactors) {
  FlangeRun r("weldneck");
  r.loose19();
  r.hub(".5", ".5", "3", "2");
  r.update();
  EXPECT_EQ(r.calc().hub.F, 0.90892);
  EXPECT_EQ(r.calc().hub.V, 0.550103);
  EXPECT_EQ(r.calc().hub.f, 1);
}

// The value as worked out is kept in fRaw beside the one used, which is never less than 1 in this
// case.
TEST(WeldNeck, FBelowOneIsRaised) {
  FlangeRun r("weldneck");
  r.loose19();
  r.hub(".5", "1", "3", "2");
  r.update();
  EXPECT_LT(r.calc().hub.fRaw, 1);
  EXPECT_EQ(r.calc().hub.f, 1);
}

TEST(StressColour, EqualIsGreen) {
  EXPECT_STREQ(stressColour(17500, 17500), "green");
  EXPECT_STREQ(stressColour(17500.01, 17500), "red");
  EXPECT_STREQ(stressColour(0, 17500), "green");
}

TEST(WeldNeck, MissingHubDataSaysWhatAndKeepsTheLoads) {
  struct Case {
    const char* what;
    std::string g0, g1, h, t, Sfo;
    std::string expected;
  } cases[] = {
      {"no g0", "", "1", "3", "2", "17500", "Hub thickness g0 and g1"},
      {"g0 all corrosion", ".125", "1", "3", "2", "17500", "Hub thickness g0 and g1"},
      {"no h", ".5", "1", "0", "2", "17500", "Hub length (h) missing"},
      {"no t", ".5", "1", "3", "", "17500", "Flange Thickness (after corrosion) missing"},
      {"no allowable", ".5", "1", "3", "2", "0", "Flange allowable stress missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlangeRun r("weldneck");
    r.loose19();
    r.hub(c.g0, c.g1, c.h, c.t);
    r.type("SaFdtext", c.Sfo);
    r.update();
    // One message per case: the first thing found missing stops the stresses, and the loads
    // already worked out remain.
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_NE(r.messages()[0].find(c.expected), std::string::npos) << r.messages()[0];
    EXPECT_TRUE(r.calc().loads);
    EXPECT_NE(r.s().text("Mo1text"), "");
    EXPECT_EQ(r.s().text("SHotext"), "");
    EXPECT_EQ(r.s().text("SfoSHtext"), "");
    EXPECT_FALSE(r.s().status().acceptable());
    // The sheet prints no stresses of data that were not there.
    const std::string sheet = r.sheetText();
    EXPECT_FALSE(sheetHas(sheet, "Long Hub         Sh   =   (f x M) / (Lambda x g1\u00B2)     =    1"));
  }
}

TEST(WeldNeck, KOfOneSaysSo) {
  FlangeRun r("weldneck");
  r.loose19();
  r.hub(".5", "1", "3", "2");
  // Brings A down to the corroded bore, K = 12.25 / 12.25 = 1, where the shape constants would
  // divide by K - 1 = 0. The bolt circle is set to the same diameter so that the check of A
  // against C does not refuse first.
  r.v().flgA = 12.25;
  r.enter("Ctext", "12.25");
  r.enter("Btext", "12");
  r.enter("gasketODtext", "12.25");
  r.enter("Ntext", ".1");
  r.h.messages.clear();
  r.update();
  ASSERT_TRUE(r.calc().loads);
  ASSERT_FALSE(r.messages().empty());
  EXPECT_NE(r.messages().back().find("must be larger than the corroded flange ID"), std::string::npos);
  EXPECT_EQ(r.s().text("SHotext"), "");
}

// A reverse flange: a 30 in. nozzle bore on a ring reaching in to B' = 20.
struct ReverseRun : FlangeRun {
  ReverseRun() : FlangeRun("reverse") {
    // Borrowed for the materials, the corrosion allowance and the gasket factors; the sizes are
    // then replaced. Only root area and diameter change to the larger bolt, so the minimum
    // spacing, edge distance and description remain those of the 3/4 in. one.
    loose19();
    enter("Atext", "40");
    enter("Ctext", "36");
    enter("Btext", "30");
    enter("gasketODtext", "34");
    enter("Ntext", "1");
    // 1-1/2 in. bolts.
    v().boltRootArea = 1.294;
    v().boltDia = 1.5;
    type("bqtytext", "16");
    hub(".5", "1", "3", "3");
    type("Bprimetext", "20");
    h.messages.clear();
  }
};

TEST(Reverse, StressesOfA40InchRingByHand) {
  ReverseRun r;
  r.update();
  const auto& c = r.calc();
  ASSERT_TRUE(c.flange);
  // K of the ring's own bore, corroded: 40 / 20.25.
  EXPECT_EQ(c.K, 40 / 20.25);
  EXPECT_EQ(r.v().flgK, c.K);
  EXPECT_EQ(c.KText, "1.9753");
  // h0 = sqrt(40 x .375) = 3.87298; h and t corroded to 2.875. Worked out
  // by hand (as in flange_calc_test.cpp): alphaR .425211, Tr .922966; G
  // 33.293, Mo 406126.76 corrected by sqrt(7.02325 / 5.875) = 1.09337;
  // SH 4605.2, SR 747.7, ST2 6419.8 above ST1 2407.7.
  EXPECT_NEAR(c.h0, 3.872983, 1e-6);
  EXPECT_EQ(c.h, 2.875);
  EXPECT_EQ(c.t, 2.875);
  EXPECT_NEAR(c.alphaR, 0.425211, 2e-6);
  EXPECT_NEAR(c.Tr, 0.922966, 2e-6);
  EXPECT_NEAR(c.Mo, 406126.76, 0.05);
  EXPECT_TRUE(r.v().spaceCorrected);
  EXPECT_NEAR(c.hubStress[0].stress, 4605.20, 0.2);
  EXPECT_NEAR(c.radial[0].stress, 747.70, 0.05);
  EXPECT_NEAR(c.tangential[0].stress, 6419.76, 0.3);
  // The larger of two tangential stresses is kept, and this flag tells whether it was the first.
  // Here the second governs.
  EXPECT_FALSE(c.firstTangential[0]);
}

// The bore of 38 lies beyond the bolt circle of 36 and outside the gasket, both of which would
// stop the other types. A reverse flange goes on, and the sign of the total is dropped, since a
// negative moment would give negative stresses that pass their limits.
TEST(Reverse, NegativeMomentIsUsedAsItsSize) {
  ReverseRun r;
  // A nozzle bore beyond the bolt circle puts the end load's arm negative.
  r.enter("Btext", "38");
  r.enter("Atext", "44");
  r.enter("gasketODtext", "35");
  r.h.messages.clear();
  r.update();
  const auto& c = r.calc();
  ASSERT_TRUE(c.loads);
  ASSERT_LT(c.MD + c.MG + c.MT, 0);
  EXPECT_EQ(c.Mo, std::fabs(c.MD + c.MG + c.MT));
  EXPECT_EQ(r.v().flgMo, c.Mo);
  EXPECT_EQ(r.s().text("Mo1text"), numbers::format(c.Mo, "#,###,###"));
}

TEST(Reverse, KAboveTwoIsConservativeAndGoesOn) {
  ReverseRun r;
  r.type("Bprimetext", "15.75");  // corroded 16: K = 40 / 16 = 2.5
  r.update();
  EXPECT_EQ(r.calc().K, 2.5);
  EXPECT_TRUE(contains(r.messages(), "Flange: K value is greater than 2, results are conservative"));
  EXPECT_TRUE(r.calc().flange);
  EXPECT_NE(r.s().text("SHotext"), "");
}

// A length typed but lost to corrosion is reported differently from one not given. The small floor
// keeps h above zero, and the stresses are still refused.
TEST(Reverse, HubCorrodedAwayIsRefusedNotGarbage) {
  ReverseRun r;
  r.type("htext", ".1");  // .1 - .125 leaves nothing: held at .00001
  r.update();
  EXPECT_EQ(r.calc().h, 0.00001);
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_NE(r.messages()[0].find("too short"), std::string::npos);
  EXPECT_TRUE(r.calc().loads);
  EXPECT_EQ(r.s().text("SHotext"), "");
  // No hub length typed at all is missing data.
  r.type("htext", "0");
  r.h.messages.clear();
  r.update();
  ASSERT_EQ(r.messages().size(), 1u);
  EXPECT_NE(r.messages()[0].find("Hub length (h) missing"), std::string::npos);
}

TEST(Reverse, NoCorrectionPrintsOnlyItsLine) {
  ReverseRun r;
  // 24 bolts: 36 sin 7.5 = 4.699, within 2 x 1.5 + 2.875.
  r.type("bqtytext", "24");
  r.update();
  ASSERT_TRUE(r.calc().flange);
  EXPECT_FALSE(r.v().spaceCorrected);
  const std::string sheet = r.sheetText();
  EXPECT_TRUE(sheetHas(sheet, "No bolt space correction required."));
  // The reverse sheet leaves out the line for moment per inch when nothing is corrected, while the
  // weld neck sheet prints it, as the next test shows.
  EXPECT_FALSE(sheetHas(sheet, "M1  =  Mo / B"));
  EXPECT_FALSE(sheetHas(sheet, "M1 =  Mo  x  sqrt"));
  EXPECT_TRUE(sheetHas(sheet, "Reverse type Flange Design pg. 2"));
}

TEST(WeldNeck, NoCorrectionPrintsTheMomentsAndItsLine) {
  FlangeRun r("weldneck");
  r.loose19();
  r.hub(".5", "1", "3", "3");  // 2 x .75 + 3 = 4.5 > 4.3999
  r.update();
  EXPECT_FALSE(r.v().spaceCorrected);
  const std::string sheet = r.sheetText();
  EXPECT_TRUE(sheetHas(sheet, "M1  =  Mo / B   =   " + r.s().text("Mo1text") + " /  12.25   =   "));
  EXPECT_TRUE(sheetHas(sheet, "No bolt space correction required."));
}

// Whatever is typed into any box, no box and no sheet shows nan or inf.
TEST(Screen, NoBoxOrSheetShowsNanOrInf) {
  // Works on its own copy of the text. The cast to unsigned char is needed because tolower is
  // undefined for negative values, which the superscript characters on a sheet can give. Any word
  // containing these letters counts as a hit, so a label such as "info" would fail too.
  auto bad = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
  };
  const char* boxes[] = {"CAflangetext", "Atext", "Ctext", "Btext", "ytext", "mtext", "Ntext",
                         "gasketODtext", "bqtytext", "SaFdtext", "SaFttext", "SaBdtext",
                         "SaBttext", "weldtext", "gotext", "g1text", "htext", "Bprimetext",
                         "tassumedtext", "tflangetext"};
  // Chosen for the edges of the arithmetic: 1e308 overflows when multiplied, 1e-300 vanishes when
  // squared, and 12.25 is the corroded bore, which as A gives K = 1.
  const char* values[] = {"0", "-1", "1e308", "-1e308", "1e-300", "abc", ".", "12.25", "0.00001"};
  for (const char* type : {"loose", "weldneck", "reverse"}) {
    FlangeRun r(type);
    r.loose19();
    r.hub(".5", "1", "3", "2");
    r.type("Bprimetext", "8");
    for (const char* box : boxes)
      for (const char* value : values) {
        SCOPED_TRACE(std::string(type) + " " + box + " " + value);
        // Put back after each value, so one bad box at a time is tried against good neighbours.
        // That makes 20 boxes x 9 values, 180 rounds for each type.
        const std::string before = r.s().text(box);
        r.enter(box, value);
        r.h.run("flange click update\nflange click Command2\n");
        for (const auto& c : r.s().controls())
          ASSERT_FALSE(bad(c->text)) << c->name << " shows " << c->text;
        ASSERT_FALSE(bad(r.sheetText()));
        r.enter(box, before);
      }
  }
}

TEST(Screen, TypeMenuShowsItsParts) {
  FlangeRun r("");
  Screen& s = r.s();
  EXPECT_FALSE(s.control("Picture1").visible);
  EXPECT_FALSE(s.control("gotext").visible);
  EXPECT_FALSE(s.control("Command4").visible);
  r.h.run("flange menu weldneck\n");
  EXPECT_TRUE(s.control("Picture2").visible);
  EXPECT_TRUE(s.control("gotext").visible);
  EXPECT_FALSE(s.control("Bprimetext").visible);
  EXPECT_FALSE(s.control("tflangetext").visible);
  EXPECT_FALSE(s.control("weldtext").visible);
  EXPECT_FALSE(s.control("Command2").visible);
  r.h.run("flange menu reverse\n");
  EXPECT_TRUE(s.control("Picture3").visible);
  EXPECT_FALSE(s.control("Picture2").visible);
  EXPECT_TRUE(s.control("Bprimetext").visible);
  EXPECT_FALSE(s.control("weldtext").visible);  // keeps its state
  r.h.run("flange menu loose\n");
  EXPECT_TRUE(s.control("Picture1").visible);
  EXPECT_TRUE(s.control("weldtext").visible);
  EXPECT_TRUE(s.control("Command2").visible);
  EXPECT_FALSE(s.control("SHotext").visible);
  EXPECT_EQ(r.v().flangeType, FlangeKind::Loose);
  EXPECT_EQ(s.title(), "Loose Type Flange - No Hub");
  EXPECT_EQ(s.mainButton(), "update");
}

// An opener must be enabled exactly when the registry knows its screen, so the test holds
// whichever screens are linked in. The names are wrapped in std::string because comparing two char
// pointers would compare addresses.
TEST(Screen, SmallScreensNotBuiltStayDisabled) {
  FlangeRun r;
  for (const char* opener : {"Command5", "Command3", "Command1", "Command6", "flgdesc", "rib"})
    EXPECT_EQ(r.s().control(opener).enabled, r.h.registry.knows(opener == std::string("Command5") ? "stdflg"
                                                       : opener == std::string("Command3") ? "Gasket"
                                                       : opener == std::string("Command1") ? "bolts"
                                                       : opener == std::string("Command6") ? "flangedwg"
                                                       : opener == std::string("flgdesc") ? "flangedes"
                                                                                           : "flgpassrib"))
        << opener;
}

TEST(Screen, ShellOrTubeFollowsAHeatExchanger) {
  FlangeRun r;
  EXPECT_FALSE(r.s().control("shelltube").enabled);
  r.h.session.design.vesseltype = VesselType::Exchanger;
  r.h.designDone();
  r.h.run("flange activate\n");
  EXPECT_TRUE(r.s().control("shelltube").enabled);
  EXPECT_TRUE(r.s().checked("shellside"));
  r.h.run("flange menu tubeside\n");
  EXPECT_EQ(r.s().side(), Side::Tube);
  EXPECT_TRUE(r.s().checked("tubeside"));
  EXPECT_FALSE(r.s().checked("shellside"));
}

TEST(Screen, ResultsGoStaleWithTheirInputs) {
  FlangeRun r;
  r.loose19();
  r.update();
  EXPECT_FALSE(r.s().stale());
  r.type("CAflangetext", ".0625");
  EXPECT_TRUE(r.s().control("Wm1text").stale);
  EXPECT_TRUE(r.s().control("tfreqtext").stale);
  r.update();
  EXPECT_FALSE(r.s().stale());
  // Coming back to the screen rewrites a value in its own format only.
  r.enter("Ntext", "0.75");
  r.update();
  r.h.designDone();
  r.h.run("flange activate\n");
  EXPECT_EQ(r.s().text("Ntext"), ".75");
  EXPECT_FALSE(r.s().stale());
  // Bolts chosen on another screen put the results out of date too.
  r.v().boltRootArea = 0.419;
  r.h.designDone();
  r.h.run("flange activate\n");
  EXPECT_TRUE(r.s().stale());
}

TEST(Screen, NewFlangeStartsEmptyAndKeepsTheProgramValues) {
  FlangeRun r;
  r.loose19();
  r.update();
  r.h.run("flange menu newflg\n");
  Screen& s = r.s();
  EXPECT_EQ(r.v().flangeType, FlangeKind::None);
  EXPECT_FALSE(s.checked("loose"));
  EXPECT_FALSE(s.control("Picture1").visible);
  EXPECT_EQ(s.text("Wm1text"), "");
  EXPECT_EQ(s.text("CAflangetext"), "");
  EXPECT_EQ(s.text("flangematerial"), "");
  // The choice is emptied but the list of materials to pick from must remain.
  EXPECT_FALSE(s.control("flangematerial").items.empty());
  // Refilled from what stays program-wide.
  EXPECT_EQ(s.text("Atext"), "19");
  EXPECT_EQ(s.text("Ntext"), ".75");
  EXPECT_EQ(s.text("bqtytext"), "12");
  EXPECT_EQ(r.v().flgWm1, r.v().flgWm1);
  EXPECT_FALSE(r.calc().loads);
  EXPECT_FALSE(s.status().calculated);
}

// A stand-in for the bolt table: an option that stays set between openings.
class StandInBolts : public Screen {
 public:
  static constexpr std::string_view id = "bolts";
  explicit StandInBolts(Session& s) : Screen(s, "bolts", "Bolts") {
    addFrame("Frame1", " Thread Pitch");
    addOption("tpi8", "8 TPI", "Frame1");
    addButton("Command1", "OK");
    onLoad([this] { ++loads; });
    // Hides the screen without destroying it, which is how the option survives to the next
    // opening.
    on(Verb::Click, "Command1", [this] { navigator().hide("bolts"); });
  }
  int loads = 0;
};

TEST(Screen, NewFlangeStartsTheBoltTableAfresh) {
  testing::Harness h;
  // Registered before the flange screen is opened, so that its button finds the bolt table and is
  // enabled.
  h.registry.add<StandInBolts>();
  h.designDone();
  h.run("Main menu Flange1\n");
  Screen& flange = h.screen("flange");
  EXPECT_TRUE(flange.control("Command1").enabled);  // the bolt table is built
  EXPECT_EQ(flange.control("Command5").enabled, h.registry.knows("stdflg"));
  h.run("flange click Command1\nbolts click tpi8\nbolts click Command1\n");
  auto& bolts = static_cast<StandInBolts&>(h.screen("bolts"));
  ASSERT_TRUE(bolts.checked("tpi8"));
  h.run("flange click Command1\n");
  ASSERT_TRUE(h.desktop->isShown("bolts"));
  h.run("flange menu newflg\n");
  // The reference was taken before New flange and is used again after it, so the screen has to be
  // reset in place and not replaced by a new object.
  EXPECT_FALSE(bolts.checked("tpi8"));
  EXPECT_FALSE(h.desktop->isShown("bolts"));
  EXPECT_EQ(bolts.loads, 2);
}

TEST(Sheet, LooseFlangePrintsTheCorrodedBore) {
  FlangeRun r;
  r.loose19();
  r.update();
  r.enter("tflangetext", "1.75");
  r.h.run("flange click Command2\n");
  const std::string sheet = r.sheetText();
  EXPECT_TRUE(sheetHas(sheet, "K  =  A / B   =   19 /  12.25    =    1.551"));
  // Accepts the bore with one or two spaces after the slash, while the next check rules out the
  // uncorroded 12.
  EXPECT_TRUE(sheetHas(sheet, " / 12.25 ") || sheetHas(sheet, "/  12.25 "));
  EXPECT_FALSE(sheetHas(sheet, "/ 12  ="));
}

TEST(Sheet, PrintsAskWhenStale) {
  FlangeRun r;
  r.loose19();
  r.update();
  r.type("CAflangetext", "0");
  r.h.messages.clear();
  // Called just for its print command; the text is not used. The question must be the first
  // message raised.
  r.sheetText();
  ASSERT_FALSE(r.h.messages.all.empty());
  EXPECT_EQ(r.h.messages.all[0].icon, Icon::Question);
}

}  // namespace

}  // namespace plandor::flanges

namespace plandor::flanges {
namespace {

// Opening the scale drawing and coming back is no change of inputs: the
// loads and the sheet of the last Update stay as they were, digit for digit,
// even when the gasket was taken from the gasket table (whose preview works
// the loads out again on activation).
TEST(Draw, ChangesNoResult) {
  FlangeRun r;
  r.loose19();
  // This flag is what puts the results at risk: a preview on return would use the unrounded G =
  // 13.6376 and show Wm2 as 48,537 where Update left 48,539.
  r.v().gasketRecalc = true;  // as a gasket picked from the table leaves it
  r.update();
  r.enter("tflangetext", "2");
  r.h.run("flange click Command2\n");
  const std::vector<std::string> boxes = {"Wm1text", "Wm2text", "Wtext", "Amtext", "Gtext"};
  std::vector<std::string> before;
  for (const auto& b : boxes) before.push_back(r.s().text(b));
  const std::string sheet = r.sheetText();
  r.h.run("flange click Command6\nflangedwg click Command2\n");
  // Without being back on the flange screen, the comparisons below would pass without testing the
  // return.
  ASSERT_EQ(r.h.desktop->active(), "flange");
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(r.s().text(boxes[i]), before[i]) << boxes[i];
    EXPECT_FALSE(r.s().control(boxes[i]).stale) << boxes[i];
  }
  EXPECT_EQ(r.sheetText(), sheet);
  // A changed gasket width is a change: the preview then follows it.
  r.enter("Ntext", ".5");
  EXPECT_TRUE(r.s().control("Wm2text").stale);
}

}  // namespace
}  // namespace plandor::flanges

namespace plandor::flanges {
namespace {

// Update works the loads out afresh: the stresses of an earlier Final Calc
// go with it, so no sheet prints a stress beside a thickness or a moment it
// was not worked out from.
TEST(Update, EmptiesWhatFinalCalcOwns) {
  FlangeRun r;
  r.loose19();
  r.update();
  r.enter("tflangetext", "2");
  r.h.run("flange click Command2\n");
  ASSERT_FALSE(r.v().stOperText.empty());
  // A new outside diameter changes K and with it Y, so the stresses from the earlier thickness
  // check no longer belong to these inputs.
  r.type("Atext", "19.5");
  r.update();
  EXPECT_EQ(r.v().stOperText, "");
  EXPECT_EQ(r.v().stGasketText, "");
  const std::string sheet = r.sheetText();
  EXPECT_EQ(sheet.find("ST = M1"), std::string::npos) << sheet;
  // Final Calc again gives them for the new loads.
  r.h.run("flange click Command2\n");
  EXPECT_FALSE(r.v().stOperText.empty());
}

}  // namespace
}  // namespace plandor::flanges

namespace plandor::flanges {
namespace {

// The covers and the tubesheet take G with the loads it gave: a refused
// Update leaves them the whole set of the last one that finished.
TEST(Update, ARefusedOneLeavesTheTakenValuesOfTheLastAsTheyWere) {
  FlangeRun r;
  r.loose19();
  r.update();
  ASSERT_TRUE(r.calc().loads);
  // Copies, since the session values are reached by reference and would otherwise be compared with
  // themselves.
  const double G = r.v().flgG, Wm1 = r.v().flgWm1, W = r.v().flgW, hG = r.v().flghG;
  ASSERT_GT(G, 0);
  // A wider gasket (a new G) with a flange OD inside the bolt circle.
  r.enter("gasketODtext", "14.5");
  r.enter("Atext", "16");
  r.h.messages.clear();
  r.update();
  ASSERT_FALSE(r.messages().empty());
  EXPECT_EQ(r.messages().back(), "Flange: Flange OD is less than Bolt Circle.");
  // The screen's own calculation is emptied by the refusal, but the session values other screens
  // read are written only by an Update that finishes.
  EXPECT_FALSE(r.calc().loads);
  EXPECT_EQ(r.v().flgG, G);
  EXPECT_EQ(r.v().flgWm1, Wm1);
  EXPECT_EQ(r.v().flgW, W);
  EXPECT_EQ(r.v().flghG, hG);
}

}  // namespace
}  // namespace plandor::flanges
