/*
 * Checks the conical section from the typed dimensions to the printed sheet, on figures built
 * around a cone of D 60, d 40 and pressure 100. The screen tests build a ConeRun, send journal
 * lines to the Cone screen, then read its boxes, its warnings and the captured sheets; direct
 * calls to completeGeometry and coneThickness check the arithmetic to more digits than a box
 * shows. Order matters within a run: the inputs go in before Command2 calculates, and coneprint
 * follows the calculation. Every table case starts a run of its own, so no box or message carries
 * over to the next.
 */
#include "heads/cone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_support.h"

namespace plandor::heads {
namespace {

using Lines = std::vector<std::string>;

struct ConeRun {
  testing::Harness h;
  // The design conditions are entered before the cone is opened because the pressure of the
  // calculation comes from them. Messages raised on the way are dropped, so a test that compares
  // the whole list sees only what its own steps caused.
  explicit ConeRun(const std::string& pressure = "100") {
    h.run(testing::designConditions(pressure) + "Main menu cones\n");
    h.messages.clear();
  }
  Screen& s() { return h.screen("Cone"); }
  // Types all four boxes and presses Command1, which completes one missing dimension. An empty
  // argument leaves nothing after the box's name, so the box is emptied and counts as missing.
  void geometry(const std::string& D, const std::string& d, const std::string& L,
                const std::string& alpha) {
    h.run("Cone type coneDDtext " + D + "\nCone type conedtext " + d + "\nCone type coneLtext " +
          L + "\nCone type conethetatext " + alpha + "\nCone click Command1\n");
  }
};

// The cases turn on (D - d) / 2 = L x tan alpha. With D 60 and d 40, L = 10 / .36397 = 27.47;
// going back, D = 40 + 2 x 9.99826 = 59.997 and d = 60 - 2 x 9.99826 = 40.003. When both d and L
// are missing, d counts as 0 and the length is filled: 30 / .36397 = 82.42.
TEST(ConeGeometry, CompletesTheFirstMissingDimension) {
  // tan 20 deg = .36397; 27.47 x tan 20 = 9.99826.
  struct Case {
    const char* what;
    std::string D, d, L, alpha;
    const char* box;
    std::string shown;
  } cases[] = {
      {"the length", "60", "40", "", "20", "coneLtext", "27.47"},
      {"the angle", "60", "40", "27.47", "", "conethetatext", "20."},
      {"the small end", "60", "", "27.47", "20", "conedtext", "40.003"},
      {"the large end", "", "40", "27.47", "20", "coneDDtext", "59.997"},
      {"length first when two are missing", "60", "", "", "20", "coneLtext", "82.42"},
      {"nothing missing: nothing changes", "60", "40", "27", "20", "coneLtext", "27"},
      {"no angle and no length: said, nothing filled", "60", "40", "", "", "coneLtext", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConeRun r;
    r.geometry(c.D, c.d, c.L, c.alpha);
    // With neither length nor angle, the 10 in. step between the radii fits endlessly many cones,
    // so a warning is due. The other cases must stay silent, including the one that lacks two
    // dimensions.
    if (c.L.empty() && c.alpha.empty())
      EXPECT_EQ(r.h.messages.lines(),
                Lines{"Cone Warning: These dimensions do not make a cone: enter any 3 of D, d, L "
                      "and the angle, the angle above 0."});
    else
      EXPECT_TRUE(r.h.messages.lines().empty());
    EXPECT_EQ(r.s().text(c.box), c.shown);
  }
}

TEST(ConeGeometry, TrigonometryInSinglePrecision) {
  // The fields are D, d, L and alpha, and a zero marks the missing one. completeGeometry fills it
  // in place and returns which one it was.
  ConeGeometry g{60, 40, 0, 20};
  ASSERT_EQ(completeGeometry(g), ConeUnknown::L);
  // The conversion to radians and the tangent are done in float, and only the division is in
  // double. Doing it all in double would change the last digits of L, which the EXPECT_NE below
  // guards against.
  float rad = 20.0f * 3.1415926f / 180.0f;
  EXPECT_EQ(g.L, 10.0 / static_cast<double>(std::tan(rad)));
  EXPECT_NE(g.L, 10.0 / std::tan(20.0 * 3.14159265358979 / 180.0));
}

// The 30 degree limit is inclusive: 30 is calculated and 30.1 refused. The basis changes the sign
// and size of the pressure term: 17500 - .6 x 100 = 17440 on the inside diameter, 17500 + .4 x 100
// = 17540 on the outside, hence .1831 against .182.
TEST(Cone, ThicknessUpToThirtyDegrees) {
  struct Case {
    const char* what;
    std::string alpha;
    const char* basis;
    Lines messages;
    std::string conethk;
  } cases[] = {
      // 6000 / (2 x .93969 x 17440)
      {"20 degrees on the inside diameter", "20", "coneid", {}, ".1831"},
      {"30 degrees is calculated", "30", "coneid", {}, ".1986"},
      {"30.1 degrees is refused", "30.1", "coneid",
       {"Cone Warning: Cone angle is greater than 30 degrees"}, ""},
      // 6000 / (2 x .93969 x 17540)
      {"outside-diameter form", "20", "coneod", {}, ".182"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConeRun r;
    // All four boxes are filled, so Command1 changes none of them. The angle stays as typed even
    // where it does not agree with the other three, as 30 degrees does not with L 27.47.
    r.geometry("60", "40", "27.47", c.alpha);
    r.h.run("Cone type SaCdtext 17500\nCone click radfull\nCone click " + std::string(c.basis) +
            "\nCone type CActext 0\nCone click Command2\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s().text("conethk"), c.conethk);
  }
  auto t = coneThickness(100, 60, 20, 17500, 1.0f, true);
  ASSERT_TRUE(t);
  // The direct call shows a fifth decimal that the box rounds away, and its result carries no
  // corrosion allowance.
  EXPECT_NEAR(*t, 0.18306, 5e-6);
}

TEST(Cone, AZeroDivisorIsSaidAndEmptiesTheResult) {
  ConeRun r;
  r.geometry("60", "40", "27.47", "20");
  r.h.run("Cone type SaCdtext 17500\nCone click radfull\nCone click coneid\n"
          "Cone click Command2\n");
  ASSERT_EQ(r.s().text("conethk"), ".1831");
  // S E - .6 P = 60 - 60: no thickness, and the old one must not stay.
  r.h.run("Cone type SaCdtext 60\nCone type CActext .5\nCone click Command2\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Cone Warning: The allowable stress is too low for this pressure: 2 cos \u00D8 "
                  "(S E - 0.6 P) is not positive."});
  // Were the allowance still added to a missing thickness, the box would read .5 and pass for a
  // result.
  EXPECT_EQ(r.s().text("conethk"), "");
  EXPECT_EQ(static_cast<ConeScreen&>(r.s()).requiredThickness(), 0);
}

TEST(Cone, SheetSectionTitleBoldAndItsCodeReferenceRegular) {
  ConeRun r;
  // L is left empty, so the sheet is printed for a cone whose length was completed by the program.
  r.geometry("60", "40", "", "20");
  r.h.run("Cone type SaCdtext 17500\nCone click radfull\nCone click coneid\n"
          "Cone click Command2\nCone menu coneprint\n");
  ASSERT_EQ(r.h.printed.sheets.size(), 1u);
  // Both pointers reach into the captured sheet held by r.h, so they are good only while r lives
  // and no further sheet is captured.
  const plandor::Run* title = nullptr;
  const plandor::Run* reference = nullptr;
  for (const auto& line : r.h.printed.sheets.front().pages.front().lines)
    for (const auto& run : line.runs) {
      if (run.text == "CONICAL SECTION - Internal Pressure") title = &run;
      if (run.text == "[UG-32 (g)]") reference = &run;
    }
  ASSERT_TRUE(title && reference);
  EXPECT_EQ(title->font, (Font{10, true, false}));
  EXPECT_EQ(reference->font, (Font{8, false, false}));
  EXPECT_EQ(reference->column, 20);
}

TEST(Cone, ShellDataFillsAndEmptiesTheSixBoxes) {
  ConeRun r;
  // The shell values are put straight into the session after the cone screen has opened, so they
  // can reach the boxes only through the click on Check1.
  auto& shell = r.h.session.shell;
  shell.shellMatName = "SA-516-70";
  shell.shellStext = "17500";
  shell.shellSttext = "17500";
  shell.shellCAtext = ".125";
  shell.shellPe = 15;
  shell.shellTused = 0.375;
  EXPECT_EQ(r.s().text("Pextconetext"), ".");  // an unset pressure at load
  r.h.run("Cone click Check1\n");
  const std::pair<const char*, const char*> filled[] = {
      {"conematerial", "SA-516-70"}, {"SaCdtext", "17500"}, {"SaCttext", "17500"},
      {"CActext", ".125"},           {"Pextconetext", "15."}, {"coneT", ".375"}};
  for (const auto& [box, text] : filled) EXPECT_EQ(r.s().text(box), text) << box;

  // Calculate, then clear the take-over: with no stress there is no
  // thickness, and the last one does not stay.
  r.geometry("60", "40", "27.47", "20");
  // No stress or allowance is typed here: 17500 and .125 are the ones Check1 copied from the
  // shell.
  r.h.run("Cone click radfull\nCone click coneid\nCone click Command2\n");
  EXPECT_EQ(r.s().text("conethk"), ".3081");  // .18306 + .125
  r.h.run("Cone click Check1\nCone click Command2\n");
  for (const auto& [box, text] : filled) EXPECT_EQ(r.s().text(box), "") << box;
  // One message in all: filling the boxes, the first calculation and clearing the boxes say
  // nothing, and only the second Calculate is refused.
  EXPECT_EQ(r.h.messages.lines().size(), 1u);
  EXPECT_EQ(r.s().text("conethk"), "");
}

// The sheet names the diameter the thickness was worked out on and prints
// that basis's formula: on the inside diameter S E - .6 P, on the outside
// S E + .4 P (UG-32(g) and its outside-diameter form).
TEST(Cone, TheSheetPrintsTheBasisOfItsFormula) {
  struct Case {
    const char* option;
    // The rival basis's formula is searched for as well and must be absent, so a sheet that
    // printed both would fail.
    const char *diameter, *formula, *other;
  } cases[] = {
      {"coneid", "in. ID", "( S E  - .6 P )", "( S E  + .4 P )"},
      {"coneod", "in. OD", "( S E  + .4 P )", "( S E  - .6 P )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    ConeRun r;
    r.geometry("60", "40", "27.47", "20");
    r.h.run(std::string("Cone type SaCdtext 17500\nCone click radfull\nCone click ") + c.option +
            "\nCone type CActext 0\nCone click Command2\nCone menu coneprint\n");
    ASSERT_EQ(r.h.printed.sheets.size(), 1u);
    const std::string sheet = renderText(r.h.printed.sheets.front());
    EXPECT_NE(sheet.find("Large Diameter:         60    " + std::string(c.diameter)),
              std::string::npos)
        << sheet;
    EXPECT_NE(sheet.find(c.formula), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find(c.other), std::string::npos) << sheet;
  }
}

// "Calculate" works on the four boxes as they stand, without "Calc
// Geometry" first: a missing dimension is completed as that button would,
// the 30 degree limit is on the angle used, and the sheet prints these.
TEST(Cone, CalculateTakesTheDimensionsInTheBoxes) {
  struct Case {
    const char* what;
    const char *D, *d, *L, *alpha;
    Lines messages;
    std::string conethk;
    std::pair<const char*, const char*> completed;  // box and its text, or none
    const char* largeDiameter;                      // on the sheet, or none
  } cases[] = {
      {"all four typed", "60", "40", "27.47", "20", {}, ".1831", {}, "60"},
      {"L completed", "60", "40", "", "20", {}, ".1831", {"coneLtext", "27.47"}, "60"},
      {"the angle completed", "60", "40", "27.47", "0", {}, ".1831", {"conethetatext", "20."}, "60"},
      // D = 40 + 2 x 27.47 x tan 20 = 59.99652; t = 100 x 59.99652 / 32776.5
      {"D completed", "", "40", "27.47", "20", {}, ".183", {"coneDDtext", "59.997"}, "59.9965"},
      {"the angle typed is the one checked", "60", "40", "27.47", "35",
       {"Cone Warning: Cone angle is greater than 30 degrees"}, "", {}, nullptr},
      // atan(10 / 15) = 33.7 degrees
      {"a completed angle is checked too", "60", "40", "15", "", 
       {"Cone Warning: Cone angle is greater than 30 degrees"}, "", {"conethetatext", "33.7"}, nullptr},
      {"two dimensions missing", "60", "40", "", "",
       {"Cone Warning: Enter any 3 of D, d, L and the angle"}, "", {}, nullptr},
      {"the small end larger", "40", "60", "", "20",
       {"Cone Warning: These dimensions do not form a cone: D must be larger than d, and L and "
        "the angle above 0"},
       "", {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConeRun r;
    r.h.run(std::string("Cone type coneDDtext ") + c.D + "\nCone type conedtext " + c.d +
            "\nCone type coneLtext " + c.L + "\nCone type conethetatext " + c.alpha +
            "\nCone type SaCdtext 17500\nCone click radfull\nCone click coneid\n"
            "Cone type CActext 0\nCone click Command2\nCone menu coneprint\n");
    // The print item is chosen in the refused cases too. As the whole list is compared, it must
    // add no message of its own.
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_EQ(r.s().text("conethk"), c.conethk);
    // An empty pair in the table has a null first member, which marks a case where no box needs
    // completing.
    if (c.completed.first) {
      EXPECT_EQ(r.s().text(c.completed.first), c.completed.second);
    }
    if (!c.largeDiameter) continue;
    ASSERT_EQ(r.h.printed.sheets.size(), 1u);
    const std::string sheet = renderText(r.h.printed.sheets.front());
    EXPECT_NE(sheet.find("Large Diameter:         " + std::string(c.largeDiameter)),
              std::string::npos)
        << sheet;
  }
}

}  // namespace
}  // namespace plandor::heads
