/*
 * Checks the three dished-head screens (head1, head2 and HEAD3), the external pressure check
 * Exthead1 that they open, and the tables and formulas beneath them. The formula tests call the
 * functions directly, while the screen tests build a HeadRun, send journal lines and read boxes,
 * messages and the session's head record. That record is the link between screens: a head leaves
 * its length and corroded wall there, and Exthead1 works from them and puts the allowable pressure
 * Pa back. The usual order is inputs, Calculate, the thickness used in headT, then leaving headT
 * with an external pressure entered.
 */
#include "heads/dished_head.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "test_support.h"

namespace plandor::heads {
namespace {

using Lines = std::vector<std::string>;

// ---- tables and formulas ----------------------------------------------------

TEST(FactorM, BandsOfTheTable) {
  // A bound belongs to its own row, so 1.375 still gives 1.03 and the very next float, which
  // nextafter returns, gives 1.06. The ratio is a float because the table is compared in single
  // precision: 16.66667 need not be the same number in float and in double, and a mixed comparison
  // could lose the last row.
  struct Case {
    const char* what;
    float LoverR;
    std::optional<double> M;
  } cases[] = {
      {"the first row", 1.0f, 1.00},
      {"1 to 1.375 all take 1.03", 1.1f, 1.03},
      {"exactly on the 1.375 bound", 1.375f, 1.03},
      {"just above 1.375", std::nextafter(1.375f, 2.0f), 1.06},
      {"a Code value between two bounds", 10.0f, 1.54},
      {"the last bound, compared in single precision", 16.66667f, 1.77},
      {"beyond the table", 17.0f, std::nullopt},
      {"just beyond the last bound", std::nextafter(16.66667f, 17.0f), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(factorM(c.LoverR), c.M);
  }
}

// A ratio between two rows takes the value of the higher one: 2.0001 gives .99 rather than .90,
// and 2.9 gives the 1.36 of 3.0. Ratios below 1 take .50. Above 3 the result is 0.0, not an empty
// optional as factorM returns beyond its table, so a caller has to test for zero.
TEST(FactorK1, StepsOfTheRatio) {
  struct Case {
    double ratio, K1;
  } cases[] = {{2.0, 0.90}, {2.0001, 0.99}, {3.0, 1.36}, {3.0001, 0.0},
               {1.0, 0.50}, {0.4, 0.50},    {1.1, 0.57}, {2.9, 1.36}};
  for (const auto& c : cases) EXPECT_EQ(factorK1(c.ratio), c.K1) << "ratio " << c.ratio;
  // h = D/4 always gives the ratio 2.
  EXPECT_EQ(ellipsoidalK1(60), 0.90);
  // A zero diameter gives no ratio at all, and that is reported as no value rather than as the
  // factor of some row.
  EXPECT_EQ(ellipsoidalK1(0), std::nullopt);
}

TEST(HeadFormulas, NoThicknessFromAFailedOrNegativeDivisor) {
  // S E - 0.1 P below zero, exactly zero, and a negative numerator.
  EXPECT_EQ(torisphericalThickness(100, 48, 5, 1.0f), std::nullopt);
  // Here S E - 0.1 P is 10 - 10, so a test for a negative divisor alone would let a division by
  // zero through.
  EXPECT_EQ(torisphericalThickness(100, 48, 10, 1.0f), std::nullopt);
  EXPECT_EQ(torisphericalThickness(100, -48, 20000, 1.0f), std::nullopt);
  // With no stress the divisor 2 S E - 0.2 P is 0 - 20.
  EXPECT_EQ(appendixThickness(100, 60, 1.54, 0, 1.0f), std::nullopt);
  // Zero pressure over zero stress would be 0 / 0. It must come back as no value, since a NaN
  // would pass unnoticed through later comparisons.
  EXPECT_EQ(seamlessThickness(0, 48, 0), std::nullopt);
  // E in single precision: 2 x 17500 x 0.85f - 30 is 29720.0008, not 29720.
  auto t = ellipsoidalThickness(150, 60, 0.125, 17500, 0.85f);
  ASSERT_TRUE(t);
  // Dividing P (D + 2 CA) = 150 x 60.25 by t recovers the divisor that was used. It also shows
  // that t is returned without the corrosion allowance added.
  EXPECT_NEAR(150 * 60.25 / *t, 29720.0008, 1e-4);
  // Fails if E is ever taken as an exact .85, which would bring the difference down to about zero.
  EXPECT_GT(150 * 60.25 / *t - 29720.0, 5e-4);
}

TEST(PlainNumber, AsABoxShowsAnUnformattedNumber) {
  EXPECT_EQ(numbers::plainForm(48), "48");
  EXPECT_EQ(numbers::plainForm(0.125), ".125");
  // 0.2f widened to double is .20000000298, and the form keeps 15 significant digits, so the
  // float's error shows. The leading zero of a fraction is dropped, as in .125 above.
  EXPECT_EQ(numbers::plainForm(60 - 1 - double(0.2f)), "58.7999999970198");
  EXPECT_EQ(numbers::plainForm(-2.5), "-2.5");
}

// ---- the screens -------------------------------------------------------------

// A harness with the design conditions typed and the screen opened.
struct HeadRun {
  testing::Harness h;
  // The design conditions come first because the heads take their pressure and vessel diameter
  // from them. The menu item decides which screen opens, so a test can also start on the shell
  // with Shellmenu. Messages raised up to here are dropped, leaving each test only its own.
  HeadRun(const std::string& menuItem, const std::string& pressure, const std::string& diameter) {
    h.run(testing::designConditions(pressure, diameter) + "Main menu " + menuItem + "\n");
    h.messages.clear();
  }
  Screen& s(const std::string& id) { return h.screen(id); }
  // Reads the record through which the head screens and Exthead1 exchange values, so a test can
  // check a hand-over that no box shows.
  const HeadValues& head() const { return h.session.head; }
};

// The good case is t = .885 x 100 x 48 / (20000 - 10) = .21251, and with the allowance .125 the
// box shows .3375. When data is missing before anything was calculated, t is still 0 and the box
// shows the allowance alone, .125.
TEST(Head1, A48InchHeadAndTheRefusals) {
  struct Case {
    const char* what;
    std::string diameter;  // vesseldia
    std::string stress;
    const char* option;  // quality factor, or none
    Lines messages;
    std::string headthk;
  } cases[] = {
      {"a 48 in. head at 20000 psi", "48", "20000", "radfull", {}, ".3375"},
      {"no allowable stress at the temperature", "48", "> Max Allow", "radfull",
       {"F&D Head: Not Enough Data Entered"}, ".125"},
      {"no vessel diameter", "0", "20000", "radfull", {"F&D Head: Not Enough Data Entered"},
       ".125"},
      {"no quality factor chosen", "48", "20000", nullptr,
       {"F&D Head: Not Enough Data Entered"}, ".125"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadRun r("HD1", "100", c.diameter);
    // headdiatext is 48 in every case, so the case without a vessel diameter is refused because of
    // the design conditions and not because of this box.
    std::string journal = "head1 type SaHdtext " + c.stress +
                          "\nhead1 type CAhtext .125\nhead1 type headdiatext 48\n";
    if (c.option) journal += std::string("head1 click ") + c.option + "\n";
    r.h.run(journal + "head1 click headcalc\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s("head1").text("headthk"), c.headthk);
    if (c.messages.empty()) {
      EXPECT_NEAR(static_cast<DishedHeadScreen&>(r.s("head1")).requiredThickness(), 0.21251,
                  5e-6);
      // headTr leaves out the .885: P L / (2 S - 0.2 P) = 100 x 48 / (40000 - 20). A refused
      // calculation must not write it.
      EXPECT_NEAR(r.head().headTr, 4800.0 / 39980.0, 1e-12);
      EXPECT_EQ(r.head().headKind, HeadKind::AsmeFD);
      EXPECT_EQ(r.head().headExtL, 48);
    } else {
      EXPECT_EQ(r.head().headTr, 0);
    }
  }
}

// Missing data does not discard the last good t; the box is rebuilt from it with the allowance now
// typed. HEAD3 differs: there the box stays exactly as it was.
TEST(Head1, ARefusedCalculateShowsTheLastThicknessWithTheCurrentAllowance) {
  HeadRun r("HD1", "100", "48");
  r.h.run("head1 type SaHdtext 20000\nhead1 click radfull\nhead1 type CAhtext .125\n"
          "head1 type headdiatext 48\nhead1 click headcalc\n"
          "head1 type SaHdtext \nhead1 type CAhtext .25\nhead1 click headcalc\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"F&D Head: Not Enough Data Entered"});
  EXPECT_EQ(r.s("head1").text("headthk"), ".4625");  // .21251 + .25
}

// With S 5 and P 100 the divisor is 5 - 10 = -5. Unlike missing data, this discards the earlier t,
// so neither the old .2125 nor the new allowance of .5 may stay in the box.
TEST(Head1, AFailedDivisorIsSaidAndEmptiesTheResult) {
  HeadRun r("HD1", "100", "48");
  r.h.run("head1 type SaHdtext 20000\nhead1 click radfull\nhead1 type headdiatext 48\n"
          "head1 click headcalc\nhead1 type SaHdtext 5\nhead1 type CAhtext .5\n"
          "head1 click headcalc\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"F&D Head: The allowable stress is too low for this pressure: S E - 0.1 P is "
                  "not positive."});
  EXPECT_EQ(r.s("head1").text("headthk"), "");
  EXPECT_EQ(static_cast<DishedHeadScreen&>(r.s("head1")).requiredThickness(), 0);
}

TEST(Head1, LeavingTheThicknessOpensTheExternalCheckEveryTimeWithAPressure) {
  HeadRun r("HD1", "100", "48");
  r.h.run("head1 type SaHdtext 20000\nhead1 click radfull\nhead1 type CAhtext .125\n"
          "head1 type headdiatext 48\nhead1 click headcalc\nhead1 type headT .375\n"
          "head1 leave headT\n");
  EXPECT_EQ(r.h.desktop->active(), "head1");  // no external pressure: nothing opens
  // The external check works on the corroded wall, .375 - .125 = .25, while headTused keeps the
  // full .375. Both are stored even though no external check opens.
  EXPECT_DOUBLE_EQ(r.head().headExtT, 0.25);
  EXPECT_EQ(r.head().headTused, 0.375);

  r.h.run("head1 type Pextheadtext 15\nhead1 leave headT\n");
  ASSERT_EQ(r.h.desktop->active(), "Exthead1");
  // A = 0.125 / (48 / .25)
  EXPECT_EQ(r.s("Exthead1").text("Aheadtext"), ".00065");
  EXPECT_EQ(r.head().headExtAText, ".00065");
  // Finished divides the typed B by L / t = 48 / .25 = 192, so 8000 gives 41.67. It stores both
  // the number and its text, closes the screen, and the head shows the text on becoming active
  // again.
  r.h.run("Exthead1 type Bheadtext 8000\nExthead1 click Command1\n");
  EXPECT_FALSE(r.h.desktop->isShown("Exthead1"));
  EXPECT_NEAR(r.head().headPa, 8000.0 / 192.0, 1e-9);
  EXPECT_EQ(r.head().headPaText, "41.67");
  EXPECT_EQ(r.s("head1").text("Paheadtext"), "41.67");  // shown on the return

  // Nothing was retyped since the last check, so the hand-over does not depend on a change in the
  // box.
  r.h.run("head1 leave headT\n");
  EXPECT_EQ(r.h.desktop->active(), "Exthead1");
  EXPECT_TRUE(r.h.messages.lines().empty());
}

TEST(Exthead1, WithoutAThicknessItSaysSoAndFinishedCannotDivide) {
  HeadRun r("HD1", "100", "48");
  r.h.run("head1 type Pextheadtext 15\nhead1 leave headT\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Head External  : No External Pressure entered for Head"});
  // There is no wall to divide by, so Finished leaves the screen open and Pa at 0. The typed B is
  // stored in the session all the same.
  r.h.run("Exthead1 type Bheadtext 8000\nExthead1 click Command1\n");
  EXPECT_TRUE(r.h.desktop->isShown("Exthead1"));  // stays open, Pa as it was
  EXPECT_EQ(r.head().headPa, 0);
  EXPECT_EQ(r.head().headExtB, 8000);
}

TEST(Exthead1, AThicknessNotAboveTheAllowanceIsRefused) {
  // The two values give walls of .1 - .125 = -.025 and .125 - .125 = 0. Zero has to be refused as
  // well, because L / t would divide by it.
  for (const char* tn : {".1", ".125"}) {
    SCOPED_TRACE(tn);
    HeadRun r("HD1", "100", "48");
    r.h.run("head1 type SaHdtext 20000\nhead1 click radfull\nhead1 type CAhtext .125\n"
            "head1 type headdiatext 48\nhead1 click headcalc\nhead1 type Pextheadtext 15\n"
            "head1 type headT " + std::string(tn) + "\nhead1 leave headT\n");
    EXPECT_EQ(r.h.desktop->active(), "head1");  // no external check without a wall
    EXPECT_EQ(r.h.messages.lines(),
              Lines{"F&D Head: No metal is left after corrosion: the thickness used less the "
                    "corrosion allowance is zero or less."});
    // Pa stays empty and the head does not count as checked, so nothing suggests that an external
    // check was passed.
    EXPECT_EQ(r.s("head1").text("Paheadtext"), "");
    EXPECT_FALSE(static_cast<DishedHeadScreen&>(r.s("head1")).externalChecked());
  }
  // Handed over by other means, the check itself refuses a negative wall.
  HeadRun r("HD1", "100", "48");
  // Writing the session directly goes round the refusal in head1, which leaves Exthead1's own
  // check as the only guard.
  r.h.session.head.headExtL = 48;
  r.h.session.head.headExtT = -0.025;
  r.h.desktop->open("Exthead1");
  EXPECT_EQ(r.s("Exthead1").text("Aheadtext"), "");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Head External  : No metal is left after corrosion: the thickness used less "
                  "the corrosion allowance is zero or less."});
  r.h.run("Exthead1 type Bheadtext 8000\nExthead1 click Command1\n");
  EXPECT_TRUE(r.h.desktop->isShown("Exthead1"));
  EXPECT_EQ(r.head().headPa, 0);
}

TEST(Head1, ShellDataFillsAndEmptiesTheFourBoxes) {
  HeadRun r("HD1", "100", "48");
  auto& shell = r.h.session.shell;
  shell.shellCAtext = ".125";
  shell.shellPe = 15;
  // Pa is kept in the head's own record and not in the shell's, so Check1 gathers its four values
  // from more than one place.
  r.h.session.head.headPa = 20.5;
  r.h.run("head1 click Check1\n");
  Screen& s = r.s("head1");
  EXPECT_EQ(s.text("CAhtext"), ".125");
  EXPECT_EQ(s.text("Paheadtext"), "20.5");
  EXPECT_EQ(s.text("headdiatext"), "48");
  EXPECT_EQ(s.text("Pextheadtext"), "15");
  // The copied diameter counts as typed: the calculation uses it.
  r.h.run("head1 type SaHdtext 20000\nhead1 click radfull\nhead1 click headcalc\n");
  // The copied diameter and allowance give the same figure as typed ones: .21251 + .125.
  EXPECT_EQ(s.text("headthk"), ".3375");
  r.h.run("head1 click Check1\n");
  for (const char* box : {"CAhtext", "Paheadtext", "headdiatext", "Pextheadtext"})
    EXPECT_EQ(s.text(box), "") << box;
  r.h.run("head1 type headT .5\nhead1 leave headT\n");
  EXPECT_EQ(r.h.desktop->active(), "head1");  // the external pressure went with the box
}

// The vessel diameter is 72 here, so L 72 is already too large: L has to be strictly less. L/r 11
// / 8 = 1.375 is still in the 1.03 row and 11.01 / 8 = 1.37625 falls in the next. Beyond the table
// the box shows ERROR without any message, while the two refusals do raise one.
TEST(Head2, FactorMWhenTheDishedRadiusIsLeft) {
  struct Case {
    const char* what;
    std::string r, L;
    Lines messages;
    std::string M;
  } cases[] = {
      {"L/r = 10", "6", "60", {}, "1.54"},
      {"L/r exactly 1.375", "8", "11", {}, "1.03"},
      {"L/r just above 1.375", "8", "11.01", {}, "1.06"},
      {"L/r = 1.1", "10", "11", {}, "1.03"},
      {"L/r = 17, beyond the table", "2", "34", {}, "ERROR"},
      {"L equal to the diameter", "6", "72", {"Appendix 1-4: L must be less than Diameter"}, ""},
      {"no knuckle radius", "0", "60", {"Appendix 1-4: You MUST enter a value for r"}, "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadRun r("HD2", "100", "72");
    r.h.run("head2 type r " + c.r + "\nhead2 type L " + c.L + "\nhead2 leave L\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s("head2").text("M"), c.M);
  }
}

TEST(Head2, ThicknessWithTheFactorShownAndNoneWithoutOne) {
  struct Case {
    const char* what;
    // An empty string keeps the M that leaving L looked up, 1.54 for 60 / 6. A single blank
    // empties the box, which counts as missing data, whereas other text is refused as not being a
    // number.
    std::string Mbox;  // typed over the lookup, or kept
    bool refused;
    std::string message = "F&D Head: Not Enough Data Entered";
  } cases[] = {
      {"the looked-up M", "", false},
      {"an emptied box", " ", true},
      {"ERROR typed into the box", "ERROR", true,
       "ASME F&D Head DR<OD  [App 1-4 (d)]: Factor M: \"ERROR\" is not a number."},
      {"text typed into the box", "abc", true,
       "ASME F&D Head DR<OD  [App 1-4 (d)]: Factor M: \"abc\" is not a number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadRun r("HD2", "100", "72");
    std::string journal =
        "head2 type SaHdtext 20000\nhead2 click radfull\nhead2 type r 6\nhead2 type L 60\n"
        "head2 leave L\n";
    // M is typed after leaving L, because the lookup on leaving would overwrite it.
    if (!c.Mbox.empty()) journal += "head2 type M " + c.Mbox + "\n";
    r.h.run(journal + "head2 click headcalc\n");
    auto& s = static_cast<DishedHeadScreen&>(r.s("head2"));
    if (c.refused) {
      EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
      EXPECT_EQ(s.requiredThickness(), 0);
      // No t yet, no allowance; a refused box leaves the result empty.
      EXPECT_EQ(s.text("headthk"), c.Mbox == " " ? "." : "");
    } else {
      EXPECT_TRUE(r.h.messages.lines().empty());
      // t = P L M / (2 S E - 0.2 P) = 9240 / 39980 = .23112. No allowance was typed, so the box
      // shows t itself. headTr below is the same quotient without M.
      EXPECT_NEAR(s.requiredThickness(), 100 * 60 * 1.54 / 39980.0, 1e-12);
      EXPECT_NEAR(s.requiredThickness(), 0.23112, 5e-6);
      EXPECT_EQ(s.text("headthk"), ".2311");
      EXPECT_EQ(r.head().headExtL, 60);
      EXPECT_NEAR(r.head().headTr, 100 * 60 / 39980.0, 1e-12);
    }
  }
}

// Opening head2 sets r to .06 x 72 = 4.32. Closing Exthead1 makes head2 active again, and that
// sets r once more, over the 6 typed in between. A journal that needs another radius has to type
// it after each return.
TEST(Head2, EveryActivationPutsTheKnuckleRadiusBack) {
  HeadRun r("HD2", "100", "72");
  Screen& s = r.s("head2");
  EXPECT_EQ(s.text("r"), "4.32");  // 0.06 x 72
  r.h.run("head2 type r 6\nhead2 type L 54\nhead2 leave L\nhead2 type CAhtext .125\n"
          "head2 type SaHdtext 20000\nhead2 click radfull\n"
          "head2 click headcalc\nhead2 type headT .5\n"
          "head2 type Pextheadtext 15\nhead2 leave headT\n");
  ASSERT_EQ(r.h.desktop->active(), "Exthead1");
  r.h.run("Exthead1 type Bheadtext 9000\nExthead1 click Command1\n");
  EXPECT_EQ(r.h.desktop->active(), "head2");
  EXPECT_EQ(s.text("r"), "4.32");
}

TEST(Head3, A60InchHeadAt150PsiAndTheOutsideRadiusAfterTheThickness) {
  HeadRun r("HD3", "150", "60");
  r.h.run("HEAD3 type SaHdtext 17500\nHEAD3 click radspot\nHEAD3 type CAhtext .125\n"
          "HEAD3 type headdiatext 60\nHEAD3 click headcalc\n");
  auto& s = static_cast<DishedHeadScreen&>(r.s("HEAD3"));
  EXPECT_TRUE(r.h.messages.lines().empty());
  // t = 150 x 60.25 / (2 x 17500 x .85 - 30) = 9037.5 / 29720 = .30409, and the allowance makes it
  // .4291.
  EXPECT_NEAR(s.requiredThickness(), 0.30409, 5e-6);
  EXPECT_EQ(s.text("headthk"), ".4291");
  EXPECT_DOUBLE_EQ(r.head().headExtL, 54);  // K1 0.90 x 60
  // The divisor 35000 - 30 = 34970 has E at 1, although spot radiography was chosen for the
  // thickness itself.
  EXPECT_NEAR(r.head().headTr, 150 * 54 / 34970.0, 1e-12);
  EXPECT_NEAR(r.head().headTr, 0.23163, 5e-6);
  EXPECT_EQ(r.head().headKind, HeadKind::Elliptical);

  r.h.run("HEAD3 type headT .5\nHEAD3 leave headT\n");
  // Once the thickness used is known, the outside diameter replaces the typed one: 60 + 2 x .5 =
  // 61, so the length grows from 54 to 54.9. headTr is worked out again with it, so it has to be
  // read after headT is left.
  EXPECT_DOUBLE_EQ(r.head().headExtL, 0.9 * 61);
  EXPECT_NEAR(r.head().headTr, 150 * 0.9 * 61 / 34970.0, 1e-12);
  EXPECT_DOUBLE_EQ(r.head().headExtT, 0.375);
  EXPECT_EQ(r.h.desktop->active(), "HEAD3");
}

// The box keeps .4291, although with the new allowance of .25 the last t would give .5541. Compare
// head1, which rebuilds the box in the same situation.
TEST(Head3, ARefusedCalculateLeavesTheThicknessBoxAlone) {
  HeadRun r("HD3", "150", "60");
  r.h.run("HEAD3 type SaHdtext 17500\nHEAD3 click radspot\nHEAD3 type CAhtext .125\n"
          "HEAD3 type headdiatext 60\nHEAD3 click headcalc\n"
          "HEAD3 type headdiatext \nHEAD3 type CAhtext .25\nHEAD3 click headcalc\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"F&D Head: Not Enough Data Entered"});
  EXPECT_EQ(r.s("HEAD3").text("headthk"), ".4291");
}

// The shell worked out through its own screen, 48 in. diameter, thickness
// used .5, allowance .125, on either basis; then "Use Data from shell".
//   2:1 head, inside diameter: I.D. shell 48 (its inside diameter itself);
//     O.D. shell 48 - 2 x .5 = 47. (Taking the wall and twice the allowance
//     off the vessel diameter gave 46.75 for both, too small a head.)
//     t = P (D + 2 CA) / (2 S E - 0.2 P), P 150, S 17500, E 1:
//     I.D.: 150 x 48.25 / 34970 = .20696 + .125 = .3320
//     O.D.: 150 x 47.25 / 34970 = .20268 + .125 = .3277
//   F&D head, crown radius = outside diameter of the skirt: I.D. shell
//     48 + 2 x .5 = 49, O.D. shell 48.
//     t = .885 P L / (S E - 0.1 P) + CA: I.D.: .885 x 150 x 49 / 17485 =
//     .37202 + .125 = .4970; O.D.: .885 x 150 x 48 / 17485 = .36443 + .125 =
//     .4894
TEST(DishedHeads, ShellDataDiameterByTheShellsBasis) {
  struct Case {
    const char *basis, *item, *id;
    std::string diameter, thickness;
  } cases[] = {
      {"idoption", "HD3", "HEAD3", "48", ".332"},
      {"odoption", "HD3", "HEAD3", "47", ".3277"},
      {"idoption", "HD1", "head1", "49", ".497"},
      {"odoption", "HD1", "head1", "48", ".4894"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.basis);
    // The run starts on the shell screen, not on a head, so the shell has its diameter basis,
    // thickness used and allowance before the head asks for them.
    HeadRun r("Shellmenu", "150", "48");
    // Check1 brings over the diameter and the allowance only, as far as this calculation goes; the
    // stress and the quality factor are still entered on the head. The expected texts drop
    // trailing zeros, so .3320 is shown as .332.
    r.h.run(std::string("Shellf pick shellmaterial SA-516-70\nShellf click ") + c.basis +
            "\nShellf click radfull\nShellf click radfullg\nShellf type CAstext .125\n"
            "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\n"
            "Shellf menu shellclose\nMain menu " + c.item + "\n" + c.id + " click Check1\n" +
            c.id + " type SaHdtext 17500\n" + c.id + " click radfull\n" + c.id +
            " click headcalc\n");
    EXPECT_EQ(r.s(c.id).text("headdiatext"), c.diameter);
    EXPECT_EQ(r.s(c.id).text("CAhtext"), ".125");
    EXPECT_EQ(r.s(c.id).text("headthk"), c.thickness);
  }
}

// Without a stress Calculate is refused, and leaving the thickness with an
// external pressure then opens no external check on any dished head: its
// length and radius would come from no calculation of these inputs.
TEST(DishedHeads, TheExternalHandOffWaitsForTheHeadsCalculation) {
  struct Case {
    const char *item, *id;
    // The length expected once the head is calculated: the diameter 60 for head1, the typed L for
    // head2, and .9 x (60 + 2 x .5) = 54.9 for HEAD3.
    double headExtL;
  } cases[] = {
      {"HD1", "head1", 60},
      {"HD2", "head2", 54},
      {"HD3", "HEAD3", 0.9 * 61},  // K1 x (D + 2 tused)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    HeadRun r(c.item, "150", "60");
    const std::string id = c.id;
    // Acts as a marker: neither the refused Calculate nor leaving headT may overwrite it, as the
    // check further down confirms.
    r.h.session.head.headTr = 0.25;  // what an earlier head left
    // head2 takes its length from L, and leaving that box looks up the M its thickness needs.
    if (id == "head2") r.h.run("head2 type L 54\nhead2 leave L\n");
    // The screen is asked for the box first because not every head has one.
    if (r.s(id).has("headdiatext")) r.h.run(id + " type headdiatext 60\n");
    r.h.run(id + " type CAhtext .125\n" + id + " type Pextheadtext 15\n" + id +
            " click headcalc\n" + id + " type headT .5\n" + id + " leave headT\n");
    EXPECT_EQ(r.h.messages.lines(),
              (Lines{"F&D Head: Not Enough Data Entered", "F&D Head: Calculate the head first"}));
    EXPECT_EQ(r.h.desktop->active(), id);
    EXPECT_FALSE(r.h.desktop->isShown("Exthead1"));
    EXPECT_EQ(r.head().headTr, 0.25);
    // With a stress, Calculate goes on to the external check itself.
    r.h.messages.clear();
    // headT and the external pressure are still in their boxes from before, so a successful
    // Calculate has all the check needs and headT need not be left again.
    r.h.run(id + " type SaHdtext 17500\n" + id + " click radfull\n" + id + " click headcalc\n");
    EXPECT_EQ(r.h.desktop->active(), "Exthead1");
    EXPECT_DOUBLE_EQ(r.head().headExtT, 0.375);
    EXPECT_DOUBLE_EQ(r.head().headExtL, c.headExtL);
  }
}

TEST(Head3, SideMenuForAHeatExchangerOnly) {
  HeadRun tank("HD3", "150", "60");
  EXPECT_FALSE(tank.s("HEAD3").control("shelltube").visible);

  HeadRun hx("HD3", "150", "60");
  hx.h.session.design.vesseltype = VesselType::Exchanger;
  // The vessel type was changed behind an open screen. Going to Main and back activates HEAD3
  // again, so that it can show the side menu.
  hx.h.run("Main activate\nHEAD3 activate\n");
  Screen& s = hx.s("HEAD3");
  EXPECT_TRUE(s.control("shelltube").visible);
  // A head starts on the shell side.
  EXPECT_TRUE(s.checked("shellside"));
  EXPECT_FALSE(s.checked("tubeside"));
  hx.h.run("HEAD3 menu tubeside\n");
  EXPECT_TRUE(s.checked("tubeside"));
  EXPECT_FALSE(s.checked("shellside"));
  // Choosing the checked side again keeps it, check mark and all.
  hx.h.run("HEAD3 menu tubeside\n");
  EXPECT_TRUE(s.checked("tubeside"));
  EXPECT_EQ(s.side(), Side::Tube);
  // The side chosen here sets the pressure of the next calculation.
  hx.h.session.design.designpresstube = 88;
  // No stress or head diameter was typed, so no thickness can come of this; the pressure for the
  // chosen side is set nevertheless.
  hx.h.run("HEAD3 click headcalc\n");
  EXPECT_EQ(hx.h.session.design.calcpress, 88);
}

// The click on an option writes the word into the session at once: nominal is there before
// Command1 is pressed, which then closes the window.
TEST(Headset, TheChosenBasisIsTheWordTheSheetsPrint) {
  HeadRun r("HD1", "100", "48");
  EXPECT_EQ(r.head().headThicknessBasis, "");
  r.h.run("head1 menu head1set\nHeadset click Option1\n");
  EXPECT_EQ(r.head().headThicknessBasis, "nominal");
  r.h.run("Headset click Option2\nHeadset click Command1\n");
  EXPECT_EQ(r.head().headThicknessBasis, "minimum");
  EXPECT_FALSE(r.h.desktop->isShown("Headset"));
}

TEST(DishedHeads, MenusCarryTheirShortcuts) {
  HeadRun r("HD1", "100", "48");
  r.h.run("Main menu HD2\nMain menu HD3\n");
  struct Case {
    const char* screen;
    const char* item;
    const char* shortcut;
  } cases[] = {{"head1", "head1print", "Ctrl+P"}, {"head1", "head1close", "Ctrl+C"},
               {"head2", "head2print", "Ctrl+P"}, {"head2", "head2close", ""},
               {"HEAD3", "printhead3", ""},       {"HEAD3", "closehead3", ""}};
  // An empty string stands for an item without a shortcut, so a shortcut added to one of those by
  // mistake fails too.
  for (const auto& c : cases)
    EXPECT_EQ(r.s(c.screen).control(c.item).shortcut, c.shortcut) << c.item;
  // HEAD3 was opened last, yet the line reaches head2, because a journal line names its screen.
  r.h.run("head2 menu head2close\n");
  EXPECT_FALSE(r.h.desktop->isShown("head2"));
}

}  // namespace
}  // namespace plandor::heads
