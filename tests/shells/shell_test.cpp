/*
 * Tests the shell thickness formulas on their own and then the shell screen that uses them. The
 * formula tests compare against hand calculations and probe divisors that reach zero or below. The
 * screen tests drive a harness with journal text, then look at three places: the controls, the
 * values left in the session for other screens, and the messages raised. Order matters in the
 * journals, because design conditions come before the shell screen is opened, and material, type
 * and seams before a calculation. Tests that need several independent starts build a new harness
 * for each case.
 */
#include "shells/shell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "materials/material_file.h"
#include "test_support.h"

namespace plandor::shells {
namespace {

// The formulas take E and Ec as float, so the tests hold them in single precision too; a double
// 0.85 would give a slightly different divisor.
const float k085 = numbers::single(0.85);
const float k070 = numbers::single(0.7);

// ------------------------------------------------------------ the formulas

struct FormulaCase {
  const char* what;
  bool outside;
  double P, D, S, CA;
  float E, Ec;
  // tc uses the long seam efficiency E, tl the girth efficiency Ec, and tr is tc worked with an
  // efficiency of 1. R is the radius that goes into tl.
  double tc, tl, tr, R;
  const char* treq;  // tc + CA as the screen shows it
};

TEST(ShellFormulas, ShellsByHand) {
  // SE + 0.4P = 17500 x .85 + 60 = 14935. This is named because the O.D. case needs it again: its
  // longitudinal radius is 30 - tc + CA.
  const double odTc = 4500 / 14935.0;
  const FormulaCase cases[] = {
      {"by I.D.: R = D/2 + CA", false, 150, 60, 17500, 0.125, k085, k070, 4518.75 / 14785,
       4518.75 / 24560, 4518.75 / 17410, 30.125, ".4306"},
      {"by O.D.: the longitudinal radius takes tc off", true, 150, 60, 17500, 0.125, k085, k070,
       odTc, 150 * (30 - odTc + 0.125) / 24560, 4500 / 17560.0, 30 - odTc + 0.125, ".4263"},
      {"full radiography, no corrosion", false, 100, 48, 20000, 0, 1.0f, 1.0f, 2400 / 19940.0,
       2400 / 40040.0, 2400 / 19940.0, 24, ".1204"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = c.outside ? thicknessByOutsideDiameter(c.P, c.D, c.S, c.CA, c.E, c.Ec)
                       : thicknessByInsideDiameter(c.P, c.D, c.S, c.CA, c.E, c.Ec);
    ASSERT_TRUE(r.has_value());
    // The denominators above are rounded as a hand calculation writes them;
    // single-precision E moves them by 0.0005.
    EXPECT_NEAR(r->tc, c.tc, 2e-8);
    EXPECT_NEAR(r->tl, c.tl, 2e-8);
    // No single-precision efficiency enters tr, so it can be held to a much tighter tolerance than
    // tc and tl.
    EXPECT_NEAR(r->tr, c.tr, 1e-12);
    // By O.D. the radius is derived from tc and inherits its small single-precision shift, hence
    // the looser bound.
    EXPECT_NEAR(r->R, c.R, 1e-8);
    // Checks the rounded sum, not the sum of rounded parts: by I.D. .305631 + .125 gives .4306.
    EXPECT_EQ(numbers::format(r->tc + c.CA, "#.####"), c.treq);
  }
}

TEST(ShellFormulas, SingleEfficienciesAreWidenedNotRetyped) {
  // 0.85 held as float is 0.85000002384...; the divisor must carry that.
  auto r = thicknessByInsideDiameter(150, 60, 17500, 0.125, k085, k070);
  ASSERT_TRUE(r.has_value());
  EXPECT_DOUBLE_EQ(r->tc, 150 * 30.125 / (17500 * static_cast<double>(k085) - 90));
  // Guards the test itself: if both expressions gave the same double, the check above could not
  // tell a widened float from a retyped 0.85.
  EXPECT_NE(r->tc, 150 * 30.125 / (17500 * 0.85 - 90));
}

TEST(ShellFormulas, CircumferentialGovernsForEveryOfferedPair) {
  // The least favourable pairing is E = 1 with Ec = .7. At 150 psi by I.D. both thicknesses share
  // R, and the divisors are 17410 for tc against 24560 for tl, so tc is still about 1.4 times
  // larger.
  const float efficiencies[] = {1.0f, k085, k070};
  for (bool outside : {false, true})
    for (double P : {15.0, 150.0, 1500.0})
      for (float E : efficiencies)
        for (float Ec : efficiencies) {
          SCOPED_TRACE(::testing::Message()
                       << (outside ? "O.D." : "I.D.") << " P=" << P << " E=" << E << " Ec=" << Ec);
          auto r = outside ? thicknessByOutsideDiameter(P, 60, 17500, 0.125, E, Ec)
                           : thicknessByInsideDiameter(P, 60, 17500, 0.125, E, Ec);
          ASSERT_TRUE(r.has_value());
          // At 15 psi by O.D. tc is only .0257, less than the corrosion allowance, so the
          // longitudinal radius becomes 30.099 and exceeds the outside radius. tc must govern
          // there as well.
          EXPECT_GT(r->tc, r->tl);
        }
}

TEST(ShellFormulas, ADivisorThatIsNotPositiveGivesNoThickness) {
  // By I.D. the divisor S E - 0.6 P vanishes at P = S E / 0.6.
  EXPECT_FALSE(thicknessByInsideDiameter(30000, 60, 17500, 0, 1.0f, 1.0f).has_value());
  // The exact boundary, where the divisor is zero apart from rounding; it has to be refused like
  // the negative one, not turned into a huge thickness.
  EXPECT_FALSE(thicknessByInsideDiameter(17500 / 0.6, 60, 17500, 0, 1.0f, 1.0f).has_value());
  // By O.D. the pressure term is added, so only a negative pressure can bring the divisor down:
  // 17500 - 20000 = -2500.
  EXPECT_FALSE(thicknessByOutsideDiameter(-50000, 60, 17500, 0, 1.0f, 1.0f).has_value());
  // With neither stress nor pressure the divisor is exactly zero.
  EXPECT_FALSE(longitudinalWithThicknessUsed(0, 60, 0, 0, k070, 0.5).has_value());
  // Here the divisor is 17500 - 17400 = 100. The thickness is absurdly large, but the formula
  // judges only the sign of the divisor, not whether the result is practical.
  EXPECT_TRUE(thicknessByInsideDiameter(29000, 60, 17500, 0, 1.0f, 1.0f).has_value());
}

TEST(ShellFormulas, LongitudinalWithTheThicknessUsed) {
  auto r = longitudinalWithThicknessUsed(150, 60, 17500, 0.125, k070, 0.5);
  ASSERT_TRUE(r.has_value());
  // The wall chosen by the user replaces the calculated one in the radius: 60/2 - .5 + .125 =
  // 29.625.
  EXPECT_DOUBLE_EQ(r->R, 29.625);
  EXPECT_NEAR(r->tl, 150 * 29.625 / 24560, 1e-8);
}

TEST(ShellFormulas, PipeUnderTolerance) {
  // The tolerance is one eighth of the nominal wall, so .375 loses .046875 and keeps .328125.
  const UnderTolerance u = pipeUnderTolerance(0.375);
  EXPECT_DOUBLE_EQ(u.ut, 0.046875);
  EXPECT_EQ(numbers::format(u.ut, ".####"), ".0469");
  EXPECT_EQ(numbers::format(u.tnet, "#.####"), ".3281");
}

// ------------------------------------------------------------- the screen

// The shell screen with its material, corrosion allowance and seams (long
// spot, girth none).
const std::string kShellInputs =
    "Main menu Shellmenu\n"
    "Shellf pick shellmaterial SA-516-70\n"
    "Shellf type CAstext .125\n"
    "Shellf click idoption\n"
    "Shellf click radspot\n"
    "Shellf click radnoneg\n";
// A 60 in. shell at 150 psi, then the shell screen.
const std::string kShellByID = plandor::testing::designConditions("150", "60") + kShellInputs;

// Fixture for the screen tests. Each test has its own harness, and the two accessors look at the
// same harness from the screen side and the session side.
struct ShellScreenTest : ::testing::Test {
  plandor::testing::Harness h;
  Screen& shell() { return h.screen("Shellf"); }
  ShellValues& values() { return h.session.shell; }
  // Runs the journal and returns the messages it raised.
  std::vector<std::string> run(const std::string& journal) {
    // Cleared first, so the returned list holds only what this journal raised and not messages
    // left by an earlier step.
    h.messages.clear();
    h.run(journal);
    return h.messages.lines();
  }
};

TEST_F(ShellScreenTest, CalculatesByInsideDiameterAndLeavesItsValues) {
  EXPECT_TRUE(run(kShellByID + "Shellf click calcshell\n").empty());
  EXPECT_EQ(shell().text("Shellthkc"), ".4306");
  EXPECT_EQ(shell().text("SaSdtext"), "17500");
  EXPECT_EQ(shell().text("shelldiatext"), "60.");
  // The required thickness at efficiency 1 is stored without the corrosion allowance, although the
  // radius of 30.125 includes it.
  EXPECT_DOUBLE_EQ(values().shellTr, 150 * 30.125 / (17500 - 90));
  EXPECT_EQ(values().shellDiaBasis, DiameterBasis::Inside);
  // The stored inside radius is the plain D/2 of 30; the corroded 30.125 belongs to the formula
  // alone.
  EXPECT_DOUBLE_EQ(values().shellRi, 30);
  EXPECT_DOUBLE_EQ(values().shellS, 17500);
  EXPECT_DOUBLE_EQ(values().shellCA, 0.125);
  EXPECT_EQ(values().shellStext, "17500");
  EXPECT_EQ(values().shellSttext, "17500");
  EXPECT_EQ(values().shellCAtext, ".125");
  EXPECT_EQ(values().shellMatName, "SA-516-70");
  EXPECT_EQ(values().matchart, "CS-2");
  EXPECT_EQ(values().shellOD, 0.0f);  // only an O.D. calculation sets it
}

TEST_F(ShellScreenTest, ByOutsideDiameterHandsTheDiameterOver) {
  run(kShellByID + "Shellf click odoption\nShellf click calcshell\n");
  EXPECT_EQ(shell().text("Shellthkc"), ".4263");
  EXPECT_EQ(values().shellDiaBasis, DiameterBasis::Outside);
  EXPECT_EQ(values().shellOD, 60.0f);
  // By O.D. the entered diameter is already the outside one, so it is handed to the external check
  // without adding any wall.
  EXPECT_DOUBLE_EQ(values().extDo, 60);
  EXPECT_DOUBLE_EQ(values().shellTr, 4500 / (17500 + 60.0));
}

TEST_F(ShellScreenTest, MissingDataIsRefusedAndTheResultsStay) {
  struct Case {
    const char* what;
    // A case removes its datum either through the screen, by journal, or directly in the session
    // through the callback, which may be null.
    std::string journal;
    std::function<void(Session&)> before;
  };
  const Case cases[] = {
      {"no allowable stress", "Shellf type SaSdtext > Max Allow\n", nullptr},
      {"no pressure", "", [](Session& s) { s.design.calcpress = 0; }},
      {"no diameter", "", [](Session& s) { s.design.vesseldia = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plandor::testing::Harness fresh;
    // A finished calculation comes first, so there are results that the refused one could
    // overwrite.
    fresh.run(kShellByID + "Shellf click calcshell\n");
    Screen& screen = fresh.screen("Shellf");
    const double tr = fresh.session.shell.shellTr;
    // Must come after the first calculation and before the second; earlier, there would be no
    // finished result to compare with.
    if (c.before) c.before(fresh.session);
    fresh.messages.clear();
    fresh.run(c.journal + "Shellf click calcshell\n");
    EXPECT_EQ(fresh.messages.lines(),
              std::vector<std::string>{"Shell Calculation: Not Enough Data Entered"});
    // A refusal leaves the displayed .4306 in place, matching the session values checked below, so
    // screen and session do not drift apart.
    EXPECT_EQ(screen.text("Shellthkc"), ".4306");
    EXPECT_DOUBLE_EQ(fresh.session.shell.shellTr, tr);
    // The radius, as tr, is the one of the calculation that finished (60 in.).
    EXPECT_DOUBLE_EQ(fresh.session.shell.shellRi, 30);
  }
}

TEST_F(ShellScreenTest, AMissingSeamChoiceIsMissingData) {
  // Each case makes only one of the two seam choices, which shows that both the long and the girth
  // seam are required.
  const char* seams[] = {"Shellf click radspot\n", "Shellf click radnoneg\n"};
  for (const char* only : seams) {
    SCOPED_TRACE(only);
    plandor::testing::Harness fresh;
    fresh.run(
        plandor::testing::designConditions("150", "60") +
        "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
        "Shellf click idoption\n" +
        std::string(only));
    fresh.messages.clear();
    fresh.run("Shellf click calcshell\n");
    EXPECT_EQ(fresh.messages.lines(),
              std::vector<std::string>{"Shell Calculation: Not Enough Data Entered"});
    // Nothing was calculated before the refusal, so the result box is still blank and tr still
    // zero.
    EXPECT_EQ(fresh.screen("Shellf").text("Shellthkc"), "");
    EXPECT_EQ(fresh.session.shell.shellTr, 0);
  }
}

TEST_F(ShellScreenTest, NoTypeChoiceIsSaidAndComputesNothing) {
  const std::string noType =
      plandor::testing::designConditions("150", "60") +
      "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
      "Shellf click radspot\nShellf click radnoneg\nShellf click calcshell\n";
  EXPECT_EQ(run(noType), std::vector<std::string>{
                             "Shell Calculation: Choose \"Calc by O.D.\" or \"Calc by I.D.\" "
                             "under Type."});
  EXPECT_EQ(shell().text("Shellthkc"), "");
  EXPECT_EQ(values().shellTr, 0);
  // Without a type the basis must stay None; a default of inside or outside would let later
  // readers take an uncalculated shell for a real one.
  EXPECT_EQ(values().shellDiaBasis, DiameterBasis::None);
  EXPECT_EQ(values().shellRi, 0);
}

TEST_F(ShellScreenTest, ThePressureFollowsTheSide) {
  // An exchanger is needed here because it has two design pressures, 150 on the shell side and 50
  // on the tube side.
  run(plandor::testing::designConditionsWith(
          {.pressure = "150", .diameter = "60", .exchanger = true, .tubePressure = "50"}) +
      kShellInputs);
  EXPECT_TRUE(shell().usable("shellside"));
  struct Step {
    const char* menu;
    double calcpress;
    bool shellChecked, tubeChecked;
  };
  const Step steps[] = {
      {nullptr, 150, true, false},  // a shell starts on the shell side
      {"tubeside", 50, false, true},
      {"shellside", 150, true, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.menu ? step.menu : "none");
    // The side is switched before recalculating, and the null first step skips this to show the
    // side the screen starts with.
    if (step.menu) run(std::string("Shellf menu ") + step.menu + "\n");
    run("Shellf click calcshell\n");
    EXPECT_DOUBLE_EQ(h.session.design.calcpress, step.calcpress);
    const double R = 30.125;
    const double tc =
        step.calcpress * R / (17500 * static_cast<double>(k085) - 0.6 * step.calcpress);
    // On the tube side 50 x 30.125 / (14875 - 30) = .1015, and with .125 added the box shows
    // .2265.
    EXPECT_EQ(shell().text("Shellthkc"), numbers::format(tc + 0.125, "#.####"));
    EXPECT_EQ(shell().checked("shellside"), step.shellChecked);
    EXPECT_EQ(shell().checked("tubeside"), step.tubeChecked);
  }
}

TEST_F(ShellScreenTest, ATankHasNoSideMenu) {
  run(kShellByID);
  EXPECT_FALSE(shell().usable("tubeside"));
  auto said = run("Shellf menu tubeside\n");
  ASSERT_EQ(said.size(), 1u);
  // rfind with position 0 matches only at the start of the text, so this is a prefix test that
  // leaves the rest of the message free.
  EXPECT_EQ(said[0].rfind("Not available: ", 0), 0u);
  EXPECT_EQ(shell().side(), Side::Shell);
  EXPECT_EQ(shell().status().sideText(), "");
}

TEST_F(ShellScreenTest, TheThicknessUsedIsCheckedOnLeaving) {
  struct Case {
    const char* tn;
    bool pipe;
    bool tooThin;
    const char* net;  // the under-tolerance box, for a pipe
  };
  // The calculated requirement is .4306. A plate of .5 passes and .375 does not, while a blank box
  // raises no message. The .49 pipe is the telling case: its nominal wall is enough, but 7/8 of it
  // is .4288, which is too thin.
  const Case cases[] = {
      {".5", false, false, ""},     {".375", false, true, ""},    {"", false, false, ""},
      {".5", true, false, ".4375"}, {".49", true, true, ".4288"}, {".375", true, true, ".3281"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tn) + (c.pipe ? " pipe" : " plate"));
    plandor::testing::Harness fresh;
    fresh.run(kShellByID + "Shellf click calcshell\n" +
              (c.pipe ? "Shellf click shellcheck\n" : ""));
    fresh.messages.clear();
    fresh.run(std::string("Shellf type shellT ") + c.tn + "\nShellf leave shellT\n");
    const std::vector<std::string> tooThin{"Shell: Shell thickness used is less than required."};
    EXPECT_EQ(fresh.messages.lines(), c.tooThin ? tooThin : std::vector<std::string>{});
    Screen& screen = fresh.screen("Shellf");
    EXPECT_EQ(screen.control("wallacttext").visible, c.pipe);
    EXPECT_EQ(screen.control("pipedesc").visible, c.pipe);
    if (c.pipe) {
      EXPECT_EQ(screen.text("wallacttext"), c.net);
    }
    // A blank box reads as 0, so the corroded thickness expected below is -.125; the value is
    // stored as it comes and not held at zero.
    const double tn = numbers::leading(c.tn);
    EXPECT_DOUBLE_EQ(fresh.session.shell.shellTused, tn);
    EXPECT_EQ(fresh.session.shell.shellTusedText, c.tn);
    EXPECT_DOUBLE_EQ(fresh.session.shell.shellTcorr, tn - 0.125);
    EXPECT_FALSE(fresh.desktop->isShown("External"));  // no external pressure
  }
}

TEST_F(ShellScreenTest, ClearingShellIsPipeHidesTheRowsAtTheNextRefresh) {
  run(kShellByID + "Shellf click calcshell\nShellf click shellcheck\n");
  // One message is expected because the net wall of a .49 pipe, .4288, is below the required
  // .4306.
  EXPECT_EQ(run("Shellf type shellT .49\nShellf leave shellT\n").size(), 1u);
  // Cleared: the check compares the nominal wall only, the rows stay for now.
  EXPECT_TRUE(run("Shellf click shellcheck\n").empty());
  EXPECT_TRUE(shell().control("wallacttext").visible);
  // A mouse move over the form background is what triggers the refresh that brings the rows in
  // line with the check box.
  run("Shellf mouse background\n");
  EXPECT_FALSE(shell().control("wallacttext").visible);
  EXPECT_FALSE(shell().control("pipedesc").visible);
  // Checked again: the net wall is too thin, whatever the screen shows.
  EXPECT_EQ(run("Shellf click shellcheck\n").size(), 1u);
  // The click ran the thickness check at once, but showing the rows again waits, just as hiding
  // them did.
  EXPECT_FALSE(shell().control("wallacttext").visible);
}

TEST_F(ShellScreenTest, AnExternalPressureOpensTheCheckWithCurrentGeometry) {
  // The pressure is entered before the thickness, because leaving the thickness box is what opens
  // the external check below.
  run(kShellByID + "Shellf click calcshell\nShellf type Pext 15\nShellf leave Pext\n");
  EXPECT_DOUBLE_EQ(values().shellPe, 15);
  run("Shellf type shellT .5\nShellf leave shellT\n");
  EXPECT_EQ(h.desktop->active(), "External");
  EXPECT_DOUBLE_EQ(values().extDo, 61);  // by I.D.: D + 2 tn
  // The check works on the corroded wall: .5 - .125 = .375.
  EXPECT_DOUBLE_EQ(values().extT, 0.375);
  // A new corrosion allowance is handed over before the check uses it.
  run("Shellf type CAstext .25\n");
  EXPECT_DOUBLE_EQ(values().extT, 0.25);
  EXPECT_DOUBLE_EQ(values().shellTcorr, 0.25);
  run("Shellf click odoption\n");
  // Switching the type alone updates the outside diameter, from the 61 derived by I.D. to the
  // entered 60, with no recalculation in between.
  EXPECT_DOUBLE_EQ(values().extDo, 60);
}

TEST_F(ShellScreenTest, UsePipeForShellTakesTheChosenWall) {
  run(kShellByID + "Shellf click calcshell\nShellf click Command1\n");
  EXPECT_EQ(h.desktop->active(), "Pipes");
  // The pipe table records who opened it, so the chosen wall can go back to the shell.
  EXPECT_EQ(h.session.pipe.pipecaller, "shell");
  // Nothing changes on the shell until a pipe comes back.
  EXPECT_FALSE(shell().checked("shellcheck"));
  run("Pipes click p8\nPipes click sch40\nPipes click Command1\n");
  EXPECT_EQ(h.desktop->active(), "Shellf");
  EXPECT_EQ(h.session.pipe.pipemode, "pipe");
  EXPECT_TRUE(shell().checked("shellcheck"));
  EXPECT_EQ(shell().text("shellT"), ".322");
  EXPECT_EQ(shell().text("pipedesc"), "8 in. SCH 40");
  EXPECT_TRUE(shell().control("pipedesc").visible);
  // The external check receives the nominal wall less corrosion, .197; the under-tolerance is not
  // taken off here.
  EXPECT_DOUBLE_EQ(values().extT, 0.322 - 0.125);
  // A typed thickness is plate from then on and survives the next activation.
  run("Shellf type shellT .5\nMain activate\nShellf activate\n");
  // Activation can bring a pipe's wall into the shell, so the mode has to change to plate when a
  // thickness is typed. Otherwise coming back from Main could put .322 over the typed .5.
  EXPECT_EQ(h.session.pipe.pipemode, "plate");
  EXPECT_EQ(shell().text("shellT"), ".5");
}

TEST_F(ShellScreenTest, CancelInThePipeTableChangesNothingOnTheShell) {
  struct Case {
    const char* what;
    std::string inPipes;
  };
  const Case cases[] = {
      {"Cancel with nothing chosen", "Pipes click Command2\n"},
      {"Cancel after choosing", "Pipes click p8\nPipes click sch40\nPipes click Command2\n"},
      {"a refused Finished, then Cancel",
       "Pipes click p2q\nPipes click sch40\nPipes click Command1\nPipes click Command2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plandor::testing::Harness fresh;
    fresh.run(kShellByID + "Shellf click calcshell\nShellf type shellT .5\n"
              "Shellf click Command1\n" + c.inPipes);
    Screen& screen = fresh.screen("Shellf");
    EXPECT_EQ(fresh.desktop->active(), "Shellf");
    EXPECT_EQ(screen.text("shellT"), ".5");
    EXPECT_EQ(screen.text("pipedesc"), "");
    EXPECT_FALSE(screen.checked("shellcheck"));
    // The mode is checked as well as the boxes, since a leftover "pipe" could take effect later,
    // when the shell is activated again.
    EXPECT_NE(fresh.session.pipe.pipemode, "pipe");
    // Nor at any later activation.
    fresh.run("Main activate\nShellf activate\n");
    EXPECT_EQ(screen.text("shellT"), ".5");
  }
}

TEST_F(ShellScreenTest, MaterialMenusRefillTheListWithOneType) {
  run(kShellByID);
  // The expected lists are built from the same material file the session names, so the test does
  // not depend on which materials it holds.
  const auto records = materials::readFile(h.session.global.materialFile).records;
  // Held by reference, so each comparison below sees the list as the latest menu command left it.
  Control& list = shell().control("shellmaterial");
  EXPECT_EQ(list.items, materials::namesOfTypes(records, "PS"));
  run("Shellf menu plates\n");
  EXPECT_EQ(list.items, materials::namesOfTypes(records, "S"));
  run("Shellf menu tube\n");
  EXPECT_EQ(list.items, materials::namesOfTypes(records, "T"));
  EXPECT_TRUE(shell().checked("tube"));
  // The two menu choices exclude each other: checking tube has cleared plates.
  EXPECT_FALSE(shell().checked("plates"));
  // Unchecking leaves the list as it is.
  run("Shellf menu tube\n");
  EXPECT_FALSE(shell().checked("tube"));
  EXPECT_EQ(list.items, materials::namesOfTypes(records, "T"));
}

TEST_F(ShellScreenTest, PickingOrLeavingTheListLooksTheMaterialUp) {
  struct Case {
    const char* journal;
    const char* design;
    const char* test;
    const char* chart;
    const char* shellMatName;  // only a pick names the material
  };
  const Case cases[] = {
      {"Shellf pick shellmaterial SA-240-304\n", "11100", "18800", "HA-1", "SA-240-304"},
      {"Shellf pick shellmaterial SA-240-304\nShellf type shellmaterial SA-285-C\n"
       "Shellf leave shellmaterial\n",
       "13300", "13800", "CS-1", "SA-240-304"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.journal);
    plandor::testing::Harness fresh;
    // At 700 F the two materials differ in both stresses and chart, so a lookup that did not
    // happen would show up in the values.
    fresh.run(plandor::testing::designConditionsWith({.temperature = "700"}) +
              "Main menu Shellmenu\n" + c.journal);
    Screen& screen = fresh.screen("Shellf");
    EXPECT_EQ(screen.text("SaSdtext"), c.design);
    EXPECT_EQ(screen.text("SaSttext"), c.test);
    EXPECT_EQ(fresh.session.shell.matchart, c.chart);
    // In the second case the stresses and chart are those of SA-285-C, while the stored name is
    // still the SA-240-304 picked before it.
    EXPECT_EQ(fresh.session.shell.shellMatName, c.shellMatName);
  }
}

// A lookup, by a pick or on leaving the list, is at the temperature of the
// shell's own side, whatever another screen left in use; a side switch
// looks the stress up again, but a stress typed over it stays.
TEST_F(ShellScreenTest, LookupsTakeTheShellsOwnSideTemperature) {
  h.run(plandor::testing::designConditionsWith(
            {.temperature = "700", .exchanger = true, .tubeTemperature = "100"}) +
        "Main menu Shellmenu\nShellf menu tubeside\n");
  // Written straight into the session to create a mismatch: the shell is on its 100 F tube side
  // while the shared temperature says 700. A lookup using the shared value would give 16600
  // instead of 17500.
  h.session.design.calctemp = 700;  // as another screen on the shell side left it
  h.run("Shellf type shellmaterial SA-516-70\nShellf leave shellmaterial\n");
  EXPECT_EQ(shell().text("SaSdtext"), "17500");  // SA-516-70 at 100 F
  // Back on the shell side: 16,600 psi at 700 F, with no pick.
  h.run("Shellf menu shellside\n");
  EXPECT_EQ(shell().text("SaSdtext"), "16600");
  h.run("Shellf type SaSdtext 15000\nShellf menu tubeside\n");
  // The typed 15000 survives the switch, where the looked-up 16600 would have been replaced by the
  // tube side's 17500.
  EXPECT_EQ(shell().text("SaSdtext"), "15000");
  EXPECT_EQ(shell().text("SaSttext"), "17500");
}

TEST(ShellDescription, CloseKeepsTheDescriptionForTheSheet) {
  plandor::testing::Harness h;
  h.designDone();
  h.run(
      "Main menu Shellmenu\nShellf menu shelldes\n"
      "shelldesf type shelldescriptiontext Main shell\nshelldesf click Command1\n");
  // The text has to reach the session when the window closes, because the window itself is gone by
  // the time a sheet is printed.
  EXPECT_EQ(h.session.shell.shelldesc, "Main shell");
  EXPECT_FALSE(h.desktop->isShown("shelldesf"));
  EXPECT_EQ(h.desktop->active(), "Shellf");
}

}  // namespace
}  // namespace plandor::shells
