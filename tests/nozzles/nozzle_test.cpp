#include "nozzles/nozzle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/numbers.h"
#include "file_faults.h"
#include "nozzles/nozzle_file.h"
#include "nozzles/styles.h"
#include "app/summary.h"
#include "test_support.h"

// Style inputs are written with designated initializers, naming only the
// sizes a case types.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace plandor::nozzles {
namespace {

using Lines = std::vector<std::string>;

// A 60 in. shell at 150 psi (SA-516-70, 17500 psi), .5 in. thick with a
// .125 in. allowance: tr = 150 x 30.125 / (17500 - 90) = .25955, t = .375.
const std::string kShell = testing::designConditions("150", "60", "200") + R"(Main menu Shellmenu
Shellf pick shellmaterial SA-516-70
Shellf click idoption
Shellf click radspot
Shellf click radspotg
Shellf type CAstext .125
Shellf click calcshell
Shellf type shellT .5
Shellf leave shellT
Shellf menu shellclose
)";

struct NozzleRun {
  testing::Harness h;
  explicit NozzleRun(bool shell = true) {
    if (shell) h.run(kShell);
    else h.designDone();
    h.run("Main menu noz\n");
    h.messages.clear();
  }
  Screen& s() { return h.screen("Nozzle"); }
  NozzleValues& n() { return h.session.nozzle; }
  // A pipe as the pipe table leaves it.
  void pipe(double od, double wall, double stdWall = 0.237) {
    auto& p = h.session.pipe;
    p.pipeSelOD = od;
    p.pipenomwall = wall;
    p.pipestdwall = stdWall;
    p.nozzleKind = NozzleKind::Pipe;
    p.pipesize = "4";
    p.pipesched = "40";
  }
  void inputs(const std::string& Sn = "17100", const std::string& CA = ".125",
              const std::string& E = "1") {
    h.run("Nozzle click Option1\nNozzle type Santext " + Sn + "\nNozzle type canozzle " + CA +
          "\nNozzle leave canozzle\nNozzle type Epipetext " + E + "\nNozzle leave Epipetext\n");
  }
};

TEST(NozzleWall, AFourInchPipeAt150Psi) {
  auto w = nozzleWall(150, 4.5, 0.237, 0.125, 17100, 1);
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->tn, 0.112, 1e-12);
  EXPECT_NEAR(w->d, 4.276, 1e-12);
  EXPECT_NEAR(w->trn, 320.7 / 17010, 1e-12);
  EXPECT_NEAR(w->trn, 0.01885, 5e-6);
  EXPECT_NEAR(w->trnCA, 0.14385, 5e-6);
  // With a joint efficiency the wall required grows.
  auto spot = nozzleWall(150, 4.5, 0.237, 0.125, 17100, 0.85);
  ASSERT_TRUE(spot);
  EXPECT_NEAR(spot->trnE, 320.7 / (17100 * 0.85 - 90), 1e-12);
  // Sn E not above 0.6 P gives no wall at all.
  EXPECT_FALSE(nozzleWall(150, 4.5, 0.237, 0.125, 90, 1));
  EXPECT_FALSE(nozzleWall(150, 4.5, 0.237, 0.125, 17100, 0));
}

// A plate neck of .3 in. against t UG-45 = ta = trn + CA of the nozzle (tb1
// = .1 + .125 = .225 is less): .17 + .13 in. is the wall itself and passes,
// though the sum in binary lies a bit above .3; .17 + .13001 is short, and
// shows the place that says so.
TEST(NozzleWall, Ug45SignReadsTrueOfItsFigures) {
  struct Case {
    double CAn;
    const char* status;
    const char* message;
  } cases[] = {
      {0.13, "UG-45 neck: required .3 in. \u2264 available .3 in.",
       "Nozzle wall Passes UG-45: t UG-45 .3 in. \u2264 available .3 in."},
      {0.13001, "UG-45 neck: required .30001 in. > available .3 in.",
       "Nozzle wall is less then Required per UG-45: t UG-45 .30001 in. > available .3 in."},
  };
  for (const auto& c : cases) {
    NeckWallInputs in;
    in.trn = 0.17;
    in.CAn = c.CAn;
    in.tr = 0.1;
    in.CAv = 0.125;
    in.nominal = 0.3;
    in.pipe = false;
    const NeckWall w = neckWall(in);
    EXPECT_EQ(neckWallCheck(w).text, c.status);
    EXPECT_EQ(neckWallMessage(w), c.message);
  }
}

TEST(NozzleScreen, AFourInchPipeAt150PsiOnTheScreen) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Style1\n");
  EXPECT_NEAR(r.n().trn, 0.01885, 5e-6);
  EXPECT_EQ(r.s().text("tnrtext"), ".019");  // style 1 shows trn
  EXPECT_EQ(r.h.desktop->active(), "Nozz1");
  r.h.run("Nozz1 click Command1\nNozzle click STYLE2\n");
  EXPECT_EQ(r.s().text("tnrtext"), ".144");  // style 2 shows trnCA
  EXPECT_EQ(r.s().text("pointer"), "2");
}

TEST(NozzleScreen, RefusesWhatItCannotCalculate) {
  struct Case {
    const char* what;
    double od;
    std::string Sn, CA, E;
    bool location;
    bool hill;
    std::string X;
    std::string message;
  } cases[] = {
      {"no nozzle pipe", 0, "17100", ".125", "1", true, false, "", "Nozzle Check: Nozzle Data not entered"},
      {"no stress", 4.5, "", ".125", "1", true, false, "", "Nozzle Check: Sa for Nozzle not entered"},
      {"no efficiency", 4.5, "17100", ".125", "0", true, false, "",
       "Nozzle Check: Joint efficiency of the nozzle pipe (Eff) must be greater than 0"},
      {"no location", 4.5, "17100", ".125", "1", false, false, "",
       "Nozzle Check: Choose the Nozzle Location: Thru Shell or Thru Head"},
      {"stress too low for the pressure", 4.5, "90", ".125", "1", true, false, "",
       "Nozzle Check: Sa for Nozzle x Eff must be greater than 0.6 P (90 psi): the required "
       "nozzle wall cannot be worked out"},
      {"corrosion eats the wall", 4.5, "17100", ".3", "1", true, false, "",
       "Nozzle Check: The nozzle corrosion allowance must be less than the nozzle wall"},
      // Rm = 30 + .25955/2; |X| + d/2 = 28 + 2.138 is beyond it.
      {"hill side outside the vessel", 4.5, "17100", ".125", "1", true, true, "28",
       "Nozzle Check: The hill-side nozzle does not lie within the vessel: |X| + d/2 = 30.138 "
       "must be less than Rm = 30.1298 in."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleRun r;
    // An earlier good calculation, whose results must not survive the refusal.
    r.pipe(4.5, 0.237);
    r.inputs();
    r.h.run("Nozzle click Style1\nNozz1 click Command1\n");
    const double oldA = r.n().A;
    r.h.messages.clear();
    r.pipe(c.od, 0.237);
    if (!c.location) r.s().setChecked("Option1", false);
    r.h.run("Nozzle type Santext " + c.Sn + "\nNozzle type canozzle " + c.CA +
            "\nNozzle type Epipetext " + c.E + "\n");
    if (c.hill) r.h.run("Nozzle click hillside\nNozzle type hillxtext " + c.X + "\n");
    r.h.run("Nozzle click Style1\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    EXPECT_EQ(r.n().calcState, NozzleCalcState::None);
    EXPECT_EQ(r.n().A, oldA);  // nothing was recomputed
    EXPECT_EQ(r.s().text("atext"), "");
    EXPECT_EQ(r.s().text("Aatext"), "");
    EXPECT_EQ(r.s().text("pointer"), "");
    EXPECT_EQ(r.h.desktop->active(), "Nozzle");  // no style screen shown
    // Nothing to print for a refused calculation.
    r.h.messages.clear();
    r.h.run("Nozzle menu Nozprint\n");
    EXPECT_TRUE(r.h.printed.sheets.empty());
  }
}

TEST(NozzleScreen, VesselNotCalculatedIsRefused) {
  NozzleRun r(false);
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Style1\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Nozzle Check: The shell has not been calculated: calculate the shell first "
                  "(its allowable stress and required thickness are missing)"});
  r.h.messages.clear();
  r.h.run("Nozzle click Option2\nNozzle click Style1\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Nozzle Check: The head has not been calculated: calculate the head first "
                  "(its allowable stress and required thickness are missing)"});
}

TEST(HillSide, CentredNozzleChordIsTheDiameter) {
  // X = 0: theta2 - theta1 = 2 arcsin(d / 2Rm), so d' = d up to single precision.
  for (double d : {2.0, 4.276, 10.0, 30.0}) {
    auto dp = hillSideChord(0, d, 30.13);
    ASSERT_TRUE(dp);
    EXPECT_NEAR(*dp, d, 2e-3 * d) << d;
  }
  // Off centre the chord grows.
  EXPECT_GT(*hillSideChord(20, 4.276, 30.13), 4.276 * 1.2);
  EXPECT_FALSE(hillSideChord(28, 4.276, 30.13));   // 28 + 2.138 > Rm
  EXPECT_FALSE(hillSideChord(-28, 4.276, 30.13));
  EXPECT_FALSE(hillSideChord(0, 4, 0));
}

TEST(HillSide, ArccosInSinglePrecision) {
  auto a = arccosSingle(0.5);
  ASSERT_TRUE(a);
  const float x = 0.5f;
  EXPECT_EQ(*a, std::atan(-x / std::sqrt(1.0f - x * x)) + 1.5708f);
  EXPECT_NEAR(*a, std::acos(0.5), 1e-4);
  EXPECT_FALSE(arccosSingle(1));
  EXPECT_FALSE(arccosSingle(-1.5));
}

TEST(HillSide, ScreenShowsTheChordAndThePerpendicularPlane) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  EXPECT_FALSE(r.s().control("aptext").visible);
  r.h.run("Nozzle click hillside\nNozzle type hillxtext 0\nNozzle click Style1\n");
  EXPECT_TRUE(r.s().control("aptext").visible);
  EXPECT_NEAR(r.n().dprime, 4.276, 0.01);
  EXPECT_TRUE(r.n().hillSide);
  // A' = d' tr .5 + 2 tn tr .5 (1 - fr1), fr1 = 1 (17100 > 17500? no: .977).
  const double fr1 = 17100.0 / 17500;
  EXPECT_NEAR(r.n().Aprime,
              r.n().dprime * r.n().tr * 0.5 + 2 * 0.112 * r.n().tr * 0.5 * (1 - fr1), 1e-12);
}

TEST(RequiredArea, FlatHeadUsesHalfTheOpening) {
  auto flat = requiredArea(4.276, 0.5, 0.112, 1, 0.8, 0, 0.5, true, 7, 8);
  EXPECT_DOUBLE_EQ(flat.A, 0.5 * 4.276 * 0.5);
  EXPECT_EQ(flat.Aprime, 7);  // not worked out in a flat head
  EXPECT_EQ(flat.A23, 8);
  auto shell = requiredArea(4.276, 0.5, 0.112, 1, 0.8, 4.3, 0.5, false, 0, 0);
  EXPECT_DOUBLE_EQ(shell.A, 4.276 * 0.5 + 2 * 0.112 * 0.5 * 0.2);
  EXPECT_DOUBLE_EQ(shell.A23, 2 * shell.A / 3);
  EXPECT_DOUBLE_EQ(shell.Aprime, 4.3 * 0.5 * 0.5 + 2 * 0.112 * 0.5 * 0.5 * 0.2);
}

TEST(NozzleScreen, FlatHeadAreaAndItsSheetLine) {
  NozzleRun r;
  auto& head = r.h.session.head;
  head.headKind = HeadKind::Flat;
  head.headTr = 0.8;
  head.headTused = 1.125;
  head.headCA = 0.125;
  head.headS = 17500;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Option2\nNozzle click Style1\nNozz1 type weld41 .375\nNozz1 click Command1\n");
  EXPECT_DOUBLE_EQ(r.n().A, 0.5 * 4.276 * 0.8);
  r.h.messages.clear();
  r.h.run("Nozzle menu Nozprint\n");
  ASSERT_EQ(r.h.printed.sheets.size(), 1u);
  EXPECT_NE(renderText(r.h.printed.sheets[0]).find("A  = 0.5 x d x tr"), std::string::npos);
}

TEST(NozzleScreen, ExemptionComesBeforeTheShortageAndTheShortageOnce) {
  NozzleRun r;
  // A 2 in. nozzle (OD 2.375) in the .375 in. corroded shell: exempt, and
  // with no welds its areas fall short.
  r.pipe(2.375, 0.154);
  r.inputs("17100", "0");
  r.h.run("Nozzle click STYLE2\n");
  r.h.run("nozz2 click Command1\n");
  EXPECT_EQ(r.h.messages.lines(),
            (Lines{"Nozzle Reinforcement: Reinforcement not required per [UG-36 (3)a]",
                   "Nozzle Reinforcement: Areq of reinforcement req'd is greater than area "
                   "available."}));
  EXPECT_EQ(r.n().calcState, NozzleCalcState::ShortageShown);
  // Closing a message is no activation; a real one brings the exemption only.
  r.h.messages.clear();
  r.h.run("Main activate\nNozzle activate\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Nozzle Reinforcement: Reinforcement not required per [UG-36 (3)a]"});
  EXPECT_EQ(r.n().exemptText, "Reinforcement not required per [UG-36 (3)a]");
  // The next style choice tests the shortage again.
  r.h.messages.clear();
  r.h.run("Nozzle click STYLE2\nnozz2 click Command1\n");
  EXPECT_EQ(r.h.messages.lines(),
            (Lines{"Nozzle Reinforcement: Reinforcement not required per [UG-36 (3)a]",
                   "Nozzle Reinforcement: Areq of reinforcement req'd is greater than area "
                   "available."}));
}

TEST(NozzleScreen, NewNozzleKeepsTheEfficiencyShown) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs("17100", ".125", ".7");
  r.h.run("Nozzle click Style1\nNozz1 type weld41 .25\nNozz1 click Command1\nNozzle menu newnozz\n");
  EXPECT_EQ(r.s().text("Epipetext"), ".7");
  EXPECT_EQ(r.s().text("NozzleID"), "");
  EXPECT_EQ(r.s().text("pointer"), "");
  EXPECT_EQ(r.h.screen("Nozz1").text("weld41"), "");
  EXPECT_FALSE(r.s().checked("Option1"));
  EXPECT_EQ(r.n().styleNo, 1);  // the record keeps its values
  EXPECT_FALSE(r.h.desktop->isShown("Nozz1"));
}

// UG-45: t UG-45 = max(ta, min(tb1, tb2)) against the wall available, with
// ta = trn + CA of the nozzle (its own joint efficiency), tb1 = tr (at least
// 1/16 in.) + the shell's allowance, tb2 = 0.875 x standard wall + CA of the
// nozzle. The shell here: P 150, CA .125; Sn 17100, E 1.
//   12 in. SCH 40 (12.75 x .406), CA .05, tr .3476: d = 12.75 - 2 x .356 =
//     12.038, trn = 150 x 6.019 / 17010 = .0531, ta = .1031; tb1 = .4726;
//     tb2 = .875 x .375 + .05 = .3781; t UG-45 = .3781 > .875 x .406 = .3553:
//     fails (the wall less its allowance, .356, is above tr and was passed).
//   12 in. SCH 80 (.687): .875 x .687 = .6011 holds .3781.
//   Fabricated 12.75 x .375 plate: the 12 in. standard wall, .3781 > .375
//     (no pipe picked used to mean a standard wall of 0: always passed).
//   Fabricated 40 x .5 plate, beyond the table: tb1 = .4726 <= .5 holds;
//     .4375 plate does not.
//   4 in. SCH 40 (4.5 x .237), CA .125, tr .01: tb1 = 1/16 + .125 = .1875,
//     ta = .0189 + .125 = .1439: t UG-45 = .1875 <= .2074 holds; with Sn 2000
//     the nozzle's own wall governs: trn = 320.7 / 1910 = .1679, ta = .2929
//     > .2074 fails.
TEST(NozzleScreen, Ug45) {
  struct Case {
    const char* what;
    double od, wall, stdWall;
    NozzleKind kind;
    std::string CA, Sn;
    double tr, required, available;
    bool ok;
  } cases[] = {
      {"12 in. SCH 40", 12.75, 0.406, 0.375, NozzleKind::Pipe, ".05", "17100", 0.3476, 0.378125,
       0.35525, false},
      {"12 in. SCH 80", 12.75, 0.687, 0.375, NozzleKind::Pipe, ".05", "17100", 0.3476, 0.378125,
       0.601125, true},
      {"fabricated 12.75 in.", 12.75, 0.375, 0, NozzleKind::Fabricated, ".05", "17100", 0.3476,
       0.378125, 0.375, false},
      {"fabricated beyond the table", 40, 0.5, 0, NozzleKind::Fabricated, ".05", "17100", 0.3476,
       0.4726, 0.5, true},
      {"fabricated beyond the table, thinner", 40, 0.4375, 0, NozzleKind::Fabricated, ".05",
       "17100", 0.3476, 0.4726, 0.4375, false},
      {"a thin shell: 1/16 in. at least", 4.5, 0.237, 0.237, NozzleKind::Pipe, ".125", "17100", 0.01,
       0.1875, 0.207375, true},
      {"the nozzle's own wall governs", 4.5, 0.237, 0.237, NozzleKind::Pipe, ".125", "2000", 0.01,
       0.125 + 320.7 / 1910, 0.207375, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleRun r;
    r.pipe(c.od, c.wall, c.stdWall);
    r.h.session.pipe.nozzleKind = c.kind;
    r.h.session.shell.shellTr = c.tr;
    r.inputs(c.Sn, c.CA);
    r.h.run("Nozzle click Style1\nNozz1 type weld41 .375\nNozz1 click Command1\n");
    const NeckWall& neck = static_cast<NozzleScreen&>(r.s()).neckWall();
    EXPECT_NEAR(neck.required, c.required, 5e-5);
    EXPECT_NEAR(neck.available, c.available, 1e-9);
    EXPECT_EQ(neck.ok, c.ok);
    r.h.messages.clear();
    r.h.run("Nozzle click Command4\n");
    ASSERT_EQ(r.h.messages.lines().size(), 1u);
    EXPECT_EQ(r.h.messages.lines().front().rfind(
                  c.ok ? "UG-45 Check: Nozzle wall Passes UG-45: t UG-45 "
                       : "UG-45 Check: Nozzle wall is less then Required per UG-45: t UG-45 ",
                  0),
              0u)
        << r.h.messages.lines().front();
    // The status line carries the same verdict, and a failing neck makes the
    // nozzle not acceptable whatever its areas.
    bool said = false;
    for (const auto& check : r.s().status().checks)
      if (check.text.rfind("UG-45 neck: required ", 0) == 0) {
        said = true;
        EXPECT_EQ(check.ok, c.ok);
      }
    EXPECT_TRUE(said);
    if (!c.ok) EXPECT_FALSE(r.s().status().acceptable());
  }
  // The issue's numbers as the message prints them.
  NozzleRun r;
  r.pipe(12.75, 0.406, 0.375);
  r.h.session.shell.shellTr = 0.3476;
  r.inputs("17100", ".05");
  r.h.run("Nozzle click Style1\nNozz1 click Command1\n");
  r.h.messages.clear();
  r.h.run("Nozzle click Command4\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"UG-45 Check: Nozzle wall is less then Required per UG-45: t UG-45 .3781 in. > "
                  "available " + numbers::format(0.875 * 0.406, "#.####") + " in."});
}

// ---- styles ---------------------------------------------------------------------

NozzleValues record(double d, double tn, double t, double tr = 0.2) {
  NozzleValues n;
  n.d = n.d0 = d;
  n.tn = tn;
  n.t = t;
  n.tr = tr;
  n.F = 1;
  n.Sn = 15000;
  n.Sv = 17500;
  n.fr1 = n.fr2 = 15000.0 / 17500;
  n.trn = 0.05;
  n.CA = 0.0625;
  n.CAv = 0.125;
  n.vesselID = 60;
  return n;
}

TEST(Styles, ReinforcementLimitReplacesASmallOpening) {
  NozzleValues n = record(1.0, 0.2, 0.5);
  n.vesselID = 1.5;  // a large opening too: d > D/2
  continueStyle(n, {.style = 1}, 1.4, 0.2625, false);
  EXPECT_DOUBLE_EQ(n.d, 1.2);
  EXPECT_EQ(n.limitFlag, 1);
  EXPECT_TRUE(n.largeFlag);
  EXPECT_EQ(n.A1prime, 0);  // no A1' once the limit replaced d
  // Continuing again starts from the opening of the style choice.
  continueStyle(n, {.style = 1}, 1.4, 0.2625, false);
  EXPECT_DOUBLE_EQ(n.d, 1.2);
  NozzleValues wide = record(4.0, 0.2, 0.5);
  continueStyle(wide, {.style = 1}, 4.4, 0.2625, false);
  EXPECT_EQ(wide.d, 4.0);
  EXPECT_EQ(wide.limitFlag, 0);
}

TEST(Styles, InwardProjectionIsLimited) {
  struct Case {
    double t, tn, h, expected;
  } cases[] = {
      {0.3, 0.4, 1.0, 0.75},  // 2.5 t
      {0.5, 0.2, 1.0, 0.5},   // 2.5 tn
      {0.5, 0.4, 0.3, 0.3},   // as typed
  };
  for (const auto& c : cases) {
    NozzleValues n = record(6, c.tn, c.t);
    continueStyle(n, {.style = 1, .h = c.h}, 6.8, c.tn + 0.0625, false);
    EXPECT_DOUBLE_EQ(n.h, c.expected);
  }
  NozzleValues flush = record(6, 0.4, 0.3);
  continueStyle(flush, {.style = 4, .h = 1.0}, 6.8, 0.4625, false);
  EXPECT_EQ(flush.h, 0);
}

TEST(Styles, LargeOpeningLimitsByVesselDiameter) {
  struct Case {
    double D, d;
    bool large;
  } cases[] = {
      {30, 14.9, false}, {30, 15.1, true},                  // D/2
      {60, 20, false},   {60, 20.2, true},                  // 20 in. at 60 exactly
      {61, 20.2, false}, {61, 20.34, true},                 // D/3 = 20.331 from 61 on
      {150, 40.5, true}, {150, 39.9, false},                // 40 in.
  };
  for (const auto& c : cases) {
    NozzleValues n = record(c.d, 0.3, 0.5);
    n.vesselID = c.D;
    continueStyle(n, {.style = 2}, c.d + 0.6, 0.3625, false);
    EXPECT_EQ(n.largeFlag, c.large) << c.D << " " << c.d;
  }
}

TEST(Styles, PadDiameterLimitAndStrengthRatio) {
  // d = 4, tn = .3, t = .5: Dmax = max(8, 2 (2 + .8)) = 8.
  EXPECT_DOUBLE_EQ(maxPadDiameter(4, 0.3, 0.5), 8);
  EXPECT_DOUBLE_EQ(maxPadDiameter(1, 0.3, 0.5), 2.6);
  for (int style : {4, 5}) {
    NozzleValues n = record(4, 0.3, 0.5);
    // Sp 20000 over Sv 17500: both pad styles take fr4 = 1.
    continueStyle(n, {.style = style, .leg42 = 0.25, .te = 0.5, .Dp = 12, .Sp = 20000}, 4.6,
                  0.3625, false);
    EXPECT_EQ(n.Dp, 8);
    EXPECT_EQ(n.fr4, 1);
    EXPECT_DOUBLE_EQ(n.A5, ((8 - 4) - 0.6) * 0.5);
    EXPECT_EQ(n.Fp, 1);
    NozzleValues weak = record(4, 0.3, 0.5);
    continueStyle(weak, {.style = style, .te = 0.5, .Dp = 6, .Sp = 14000}, 4.6, 0.3625, false);
    EXPECT_DOUBLE_EQ(weak.fr4, 0.8);
    EXPECT_DOUBLE_EQ(weak.A5, ((6 - 4) - 0.6) * 0.5 * 0.8);
  }
}

TEST(Styles, PadDiameterMessageOnLeaving) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Style4\nnozz4 type Dptext 20\nnozz4 leave Dptext\n");
  // d = 4.276, tn = .112, t = .375: Dmax = max(8.552, 2 (2.138 + .487)) = 8.552.
  EXPECT_EQ(r.h.messages.lines(), Lines{"Pad Diameter: Pad OD is greater than Max Effective of 8.552"});
  EXPECT_EQ(r.h.screen("nozz4").text("Dptext"), "20");
}

TEST(Styles, FlushStyleAbuttingTakesNoReduction) {
  NozzleValues n = record(4, 0.3, 0.5);
  n.fr1 = 0.2;  // whatever the last nozzle left
  continueStyle(n, {.style = 2, .leg41 = 0.25, .abutting = true}, 4.6, 0.3625, false);
  EXPECT_EQ(n.fr1, 1);
  EXPECT_DOUBLE_EQ(n.A, 4 * 0.2);  // no 2 tn tr F (1 - fr1) term
  NozzleValues through = record(4, 0.3, 0.5);
  continueStyle(through, {.style = 2, .leg41 = 0.25}, 4.6, 0.3625, false);
  EXPECT_DOUBLE_EQ(through.fr1, 15000.0 / 17500);
  EXPECT_DOUBLE_EQ(through.A, 4 * 0.2 + 2 * 0.3 * 0.2 * (1 - 15000.0 / 17500));
  EXPECT_EQ(through.a1Form, "first");
  // A full-penetration groove weld with no pad needs no strength check.
  EXPECT_TRUE(through.weldPaths.empty());
  EXPECT_NE(through.weldExempt.find("[UW-15(b)(1)]"), std::string::npos);
}

// The weld paths of UG-41(b) on a 4.6 in. OD nozzle, tn .3 (corroded), in a
// wall t .5 with tr .45; Sn 15000, Sv 17500, fr1 = fr2 = 6/7, trn .05, CA
// .0625, CAv .125. A = 4 x .45 + 2 x .3 x .45 x (1/7) = 1.838571 in²;
// E1 t - F tr = .05, A1 = 4 x .05 - 2 x .3 x .05 / 7 = .195714;
// W = (A - A1 + 2 tn fr1 (E1 t - F tr)) Sv = (1.642857 + .025714) x 17500
//   = 29,200 lb.
// Strengths (pi/2 = 1.570795) x D x size x factor x S:
//   outer fillet .375 on 4.6, 0.49 x 15000: 19,915.7; inner fillet .25:
//   13,277.1; nozzle wall (4.6 - .3) x .3 x 0.70 x 15000: 21,276.4.
struct PathCase {
  const char* name;
  double load, strength;
  bool ok;
};
void expectPaths(const NozzleValues& n, const std::vector<PathCase>& cases) {
  ASSERT_EQ(n.weldPaths.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(n.weldPaths[i].name, cases[i].name);
    EXPECT_NEAR(n.weldPaths[i].load, cases[i].load, 0.5);
    EXPECT_NEAR(n.weldPaths[i].strength, cases[i].strength, 0.5);
    EXPECT_EQ(n.weldPaths[i].ok, cases[i].ok);
  }
}
NozzleValues weldRecord() {
  NozzleValues n = record(4, 0.3, 0.5, 0.45);
  n.A = 1.8 + 2 * 0.3 * 0.45 / 7;
  return n;
}

TEST(WeldPaths, FilletWeldsOnly) {
  // h = min(1, 2.5 x .5, 2.5 x .3) = .75. A2 = 5 x .25 x 6/7 x .3 = .321429;
  // A3 = 2 x .2375 x 6/7 x .75 = .305357; A41 = .375² x 6/7 = .120536;
  // A43 = (.25 - .125)² x 6/7 = .013393; 2 tn t fr1 = .257143.
  // W1-1 = (A2 + A41) Sv = 7,734.4; W2-2 = (A2 + A3 + A41 + A43 + .257143) Sv
  // = 17,812.5, both under W. 1-1 = outer fillet + wall = 41,192.1; 2-2 =
  // outer + inner fillet, both 0.49 = 33,192.8.
  NozzleValues n = weldRecord();
  continueStyle(n, {.style = 1, .h = 1, .leg41 = 0.375, .leg43 = 0.25}, 4.6, 0.3625, false);
  EXPECT_NEAR(n.weldW, 29200, 0.5);
  expectPaths(n, {{"1-1", 7734.4, 41192.1, true}, {"2-2", 17812.5, 33192.8, true}});
  // Tenth-inch welds: A41 = .00857, A43 = 0 (the leg is under the allowance);
  // W2-2 = (.321429 + .305357 + .008571 + .257143) x 17500 = 15,618.75 against
  // 2 x (1.570795 x 4.6 x .1 x .49 x 15000) = 10,621.7: NOT OK. (Counting the
  // outer fillet twice with a groove factor made it 18,642 and passed it.)
  NozzleValues thin = weldRecord();
  continueStyle(thin, {.style = 1, .h = 1, .leg41 = 0.1, .leg43 = 0.1}, 4.6, 0.3625, false);
  ASSERT_EQ(thin.weldPaths.size(), 2u);
  EXPECT_NEAR(thin.weldPaths[1].load, 15618.75, 0.5);
  EXPECT_NEAR(thin.weldPaths[1].strength, 10621.7, 0.5);
  EXPECT_FALSE(thin.weldPaths[1].ok);
}

TEST(WeldPaths, WithAPad) {
  // Style 4, pad 8 in. x .5 of Sp 12000: fr3 = min(15000, 12000) / 17500 =
  // .685714 = fr4; A41 = A42 = .375² x .685714 = .096429; A5 = (8 - 4 - .6)
  // x .5 x .685714 = 1.165714; A3 = A43 = 0.
  // W1-1 = (A2 + A5 + A41 + A42) Sv = 1.68 x 17500 = 29,400 > W: 29,200;
  // W2-2 = (A2 + A41 + .257143) Sv = .675 x 17500 = 11,812.5;
  // W3-3 = (A2 + A5 + A41 + A42 + .257143) Sv = 33,900 > W: 29,200.
  // Pad edge fillet on 8 in., 0.49 x min(12000, 17500): 27,708.8; outer
  // fillet nozzle to pad 0.49 x min(15000, 12000): 15,932.6; groove weld
  // depth .5 on 4.6, 0.74 x 15000: 40,102.4; wall 21,276.4.
  NozzleValues n = weldRecord();
  continueStyle(n, {.style = 4, .leg41 = 0.375, .leg42 = 0.375, .te = 0.5, .Dp = 8, .Sp = 12000},
                4.6, 0.3625, false);
  EXPECT_NEAR(n.fr3, 12000.0 / 17500, 1e-12);
  EXPECT_NEAR(n.A41, 0.140625 * 12000 / 17500, 1e-9);  // fr3, not fr2 = 6/7
  expectPaths(n, {{"1-1", 29200, 48985.2, true},
                  {"2-2", 11812.5, 56035.0, true},
                  {"3-3", 29200, 67811.2, true}});
  // Style 5 has the same three paths; a nozzle exempt from reinforcement
  // (3.5 in. OD or less in a wall up to 3/8 in.) needs none of them.
  NozzleValues small = record(2.5, 0.2, 0.375, 0.3);
  small.A = 1;
  continueStyle(small, {.style = 5, .leg41 = 0.25, .leg42 = 0.25, .te = 0.375, .Dp = 5,
                        .Sp = 17500},
                2.875, 0.2625, false);
  EXPECT_TRUE(small.weldPaths.empty());
  EXPECT_NE(small.weldExempt.find("[UW-15(b)(2)]"), std::string::npos);
  for (int style : {2, 3}) {
    NozzleValues groove = weldRecord();
    continueStyle(groove, {.style = style, .leg41 = 0.375}, 4.6, 0.3625, false);
    EXPECT_TRUE(groove.weldPaths.empty()) << style;
    EXPECT_NE(groove.weldExempt.find("[UW-15(b)(1)]"), std::string::npos) << style;
  }
}

// Through the screens: the grid shows the compared loads and strengths, or
// that the welds need no check; a failing path makes the nozzle not
// acceptable. 4.5 x .237 in the 60 in. shell (t .375, tr .25955).
TEST(WeldPaths, GridAndStatus) {
  struct Case {
    const char* what;
    std::string journal;
    std::vector<std::string> statuses;  // column 3 of rows 1 to 3
    bool pathsOk;
  } cases[] = {
      {"style 1 without welds: path 2-2 has no strength",
       "Nozzle click Style1\nNozz1 click Command1\n", {"OK", "NOT OK", ""}, false},
      {"style 1 with welds", "Nozzle click Style1\nNozz1 type weld41 .375\n"
                             "Nozz1 type weld43 .375\nNozz1 click Command1\n",
       {"OK", "OK", ""}, true},
      {"style 3: groove weld", "Nozzle click style3\nNozz3 click Command1\n",
       {"Not required [UW-15(b)]", "", ""}, true},
      {"style 5: three paths", "Nozzle click style5\nnozz5 type weld41 .375\n"
                               "nozz5 type weld42 .375\nnozz5 type tetext .375\n"
                               "nozz5 type Dptext 8\nnozz5 type SaPdtext 17500\n"
                               "nozz5 click Command1\n",
       {"OK", "OK", "OK"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleRun r;
    r.pipe(4.5, 0.237);
    r.inputs();
    r.h.run(c.journal);
    for (int row = 1; row <= 3; ++row)
      EXPECT_EQ(r.s().text("grid1_" + std::to_string(row) + "_3"), c.statuses[row - 1]) << row;
    bool pathsOk = true, any = false;
    for (const auto& check : r.s().status().checks)
      if (check.text.rfind("Weld ", 0) == 0) {
        any = true;
        pathsOk = pathsOk && check.ok;
      }
    EXPECT_TRUE(any);
    EXPECT_EQ(pathsOk, c.pathsOk);
  }
}

TEST(Styles, WeldSmallerThanTheAllowanceCountsNothing) {
  NozzleValues n = record(4, 0.3, 0.5);
  continueStyle(n, {.style = 1, .leg43 = 0}, 4.6, 0.3625, false);
  EXPECT_EQ(n.A43, 0);  // not (0 - .125)^2
  continueStyle(n, {.style = 1, .leg43 = 0.375}, 4.6, 0.3625, false);
  EXPECT_DOUBLE_EQ(n.A43, 0.25 * 0.25 * n.fr2);
}

TEST(Styles, ContinueWithoutAChoiceIsRefused) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Style1\nNozzle click STYLE2\n");
  EXPECT_FALSE(r.h.desktop->isShown("Nozz1"));  // one style screen at a time
  r.h.run("nozz2 click Command1\n");
  EXPECT_EQ(r.n().styleNo, 2);
}

TEST(FabricatedNozzle, PipeWallUnderToleranceAndMissingData) {
  struct Case {
    std::string od, wall, option;
    double stored;
    Lines messages;
  } cases[] = {
      {"8.625", ".5", "pipeopt", 0.4375, {}},
      {"8.625", ".5", "fabopt", 0.5, {}},
      {"8.625", "", "fabopt", 0, {"Fabricated Nozzle: Not Enough Data Entered"}},
      {"", ".5", "pipeopt", 0, {"Fabricated Nozzle: Not Enough Data Entered"}},
  };
  for (const auto& c : cases) {
    NozzleRun r;
    r.h.run("Nozzle click Command2\nFabnoz type odpipetext " + c.od + "\nFabnoz type pwalltext " +
            c.wall + "\nFabnoz click " + c.option + "\nFabnoz click Command1\n");
    EXPECT_EQ(r.h.messages.lines(), c.messages);
    EXPECT_DOUBLE_EQ(r.h.session.pipe.pipenomwall, c.stored);
    EXPECT_EQ(r.h.session.pipe.nozzleKind, NozzleKind::Fabricated);
    EXPECT_EQ(r.h.desktop->isShown("Fabnoz"), !c.messages.empty());
  }
}

// ---- the nozzle file ----------------------------------------------------------------

TEST(NozzleFile, NameStaysInTheJobFolder) {
  struct Case {
    std::string contract, name;
  } cases[] = {
      {"ab-12", "Nab-12.dat"},     {"K_101", "NK_101.dat"},   {"", "N.dat"},
      {"../etc/x", "N___etc_x.dat"}, {"a\\b", "Na_b.dat"},    {"12 34", "N12_34.dat"},
      {"J\xC3\x89" "1", "NJ_1.dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(nozzleFileName(c.contract), c.name) << c.contract;
}

TEST(NozzleFile, RecordReadsBack) {
  NozzleRecord r{"N1", "4.5", true, false, 3, ".125", "SA-106-B", "4", 4.5, 0.237, "17100"};
  const std::string line = formatNozzleRecord(r);
  EXPECT_EQ(line, "\"N1\",\"4.5\",-1,0,3,\".125\",\"SA-106-B\",\"4\",4.5,.237,\"17100\"");
  NozzleRecord back;
  ASSERT_TRUE(parseNozzleRecord(line, back));
  EXPECT_EQ(formatNozzleRecord(back), line);
  for (const char* bad : {"\"N1\",\"4.5\",-1,0,3", "\"N1\",\"4.5\",-1,0,3,\".125\",\"A\",\"4\",x,.237,\"1\"",
                          "\"N1,\"4.5\",-1,0,3,\".125\",\"A\",\"4\",4.5,.237,\"1\""})
    EXPECT_FALSE(parseNozzleRecord(bad, back)) << bad;
  r.nozzleID = "N\"1";
  EXPECT_EQ(nozzleRecordProblem(r), "The Nozzle Identification may not contain a double quote (\")");
}

struct InFolder {
  std::filesystem::path old = std::filesystem::current_path();
  explicit InFolder(const std::filesystem::path& p) { std::filesystem::current_path(p); }
  ~InFolder() { std::filesystem::current_path(old); }
};

TEST(NozzleFile, SavingTwiceAndOpeningGivesTheSecond) {
  InFolder here(testing::tempFolder());
  NozzleRun r;
  r.h.session.job.contractno = "ab/12";
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle type NozzleID First\nNozzle click Style1\nNozz1 click Command1\nNozzle menu Savenozz\n");
  r.pipe(6.625, 0.28);
  r.h.run("Nozzle type NozzleID Second\nNozzle click Option2\nNozzle menu Savenozz\n");
  EXPECT_TRUE(std::filesystem::exists("Nab_12.dat"));
  EXPECT_EQ(testing::linesOf(testing::readFile("Nab_12.dat")).size(), 2u);
  r.h.run("Nozzle menu newnozz\nNozzle menu opennozzle\n");
  EXPECT_EQ(r.s().text("NozzleID"), "Second");
  EXPECT_TRUE(r.s().checked("Option2"));
  EXPECT_FALSE(r.s().checked("Option1"));
  EXPECT_EQ(r.s().text("pointer"), "1");
  EXPECT_EQ(r.s().text("canozzle"), ".125");
  EXPECT_EQ(r.s().text("Santext"), "17100");
  EXPECT_EQ(r.s().text("pipewall"), ".28");
  EXPECT_DOUBLE_EQ(r.h.session.pipe.pipeSelOD, 6.625);
}

TEST(NozzleFile, ARecordReadBackIsNotCalculatedAndANewNozzleHasNoPipe) {
  InFolder here(testing::tempFolder());
  NozzleRun r;
  r.h.session.job.contractno = "rb1";
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle type NozzleID N1\nNozzle click Style1\nNozz1 click Command1\nNozzle menu Savenozz\n");
  ASSERT_TRUE(r.s().status().calculated);
  // New Nozzle: no pipe of the last nozzle stays to be taken.
  r.h.run("Nozzle menu newnozz\n");
  EXPECT_EQ(r.s().text("pipeod"), "");
  EXPECT_EQ(r.s().text("pipewall"), "");
  EXPECT_EQ(r.s().text("pipedesc"), "");
  EXPECT_EQ(r.h.session.pipe.pipeSelOD, 0);
  // Read back: the inputs, and a status that says it is not calculated,
  // in the status line and in the summary, until a style's Continue.
  r.h.run("Nozzle menu opennozzle\n");
  EXPECT_EQ(r.s().text("NozzleID"), "N1");
  EXPECT_FALSE(r.s().status().calculated);
  EXPECT_EQ(r.s().status().line().rfind("Not calculated", 0), 0u) << r.s().status().line();
  auto nozzleRow = [&r] {
    for (const auto& row : app::summarize(*r.h.desktop))
      if (row.screen == "Nozzle") return row;
    return app::SummaryRow{};
  };
  EXPECT_EQ(nozzleRow().status, "not calculated");
  EXPECT_EQ(nozzleRow().description, "N1");
  r.h.run("Nozzle click Style1\nNozz1 click Command1\n");
  EXPECT_TRUE(r.s().status().calculated);
  EXPECT_NE(nozzleRow().status, "not calculated");
  EXPECT_NE(nozzleRow().status, "");
}

TEST(NozzleFile, MissingOrBadFileChangesNothing) {
  InFolder here(testing::tempFolder());
  NozzleRun r;
  r.h.session.job.contractno = "X1";
  r.h.run("Nozzle type NozzleID Kept\n");
  r.h.messages.clear();
  r.h.run("Nozzle menu opennozzle\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Open Nozzle File: There is no nozzle file NX1.dat for this job"});
  EXPECT_EQ(r.s().text("NozzleID"), "Kept");
  testing::writeFile("NX1.dat",
                     "\"A\",\"4.5\",-1,0,1,\".125\",\"SA-106-B\",\"4\",4.5,.237,\"17100\"\r\n"
                     "\"B\",\"4.5\",-1,0\r\n");
  r.h.messages.clear();
  r.h.run("Nozzle menu opennozzle\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Open Nozzle File: Line 2 of the nozzle file NX1.dat is not a nozzle record; "
                  "nothing was read"});
  EXPECT_EQ(r.s().text("NozzleID"), "Kept");
}

TEST(NozzleFile, QuoteInTheNameIsRefusedAndNothingWritten) {
  InFolder here(testing::tempFolder());
  NozzleRun r;
  r.h.session.job.contractno = "Q";
  r.h.run("Nozzle type NozzleID 4\" inlet\nNozzle menu Savenozz\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Save This Nozzle: The nozzle file " +
                  (std::filesystem::current_path() / "NQ.dat").string() +
                  " was not written: The Nozzle Identification may not contain a double quote "
                  "(\")"});
  EXPECT_FALSE(std::filesystem::exists("NQ.dat"));
}

// The messages name the file with its folder, and on failure the system's
// reason.
TEST(NozzleFile, SavingSaysWhereAndAFailureWhy) {
  const std::filesystem::path folder = testing::tempFolder();
  InFolder here(folder);
  NozzleRun r;
  r.h.session.job.contractno = "NC-77";
  r.inputs();
  r.h.run("Nozzle type NozzleID N1\nNozzle menu Savenozz\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Save This Nozzle: Nozzle saved to " + (folder / "NNC-77.dat").string()});
  r.h.messages.clear();
  r.h.session.job.contractno = "NZ";
  std::filesystem::create_directory("NNZ.dat");  // a folder where the file should go
  r.h.run("Nozzle menu Savenozz\n");
  EXPECT_EQ(r.h.messages.lines(), Lines{"Save This Nozzle: Could not write " +
                                        (folder / "NNZ.dat").string() + ": is a directory"});
}

TEST(NozzleFile, AWriteThatFailsAtAnyByteLeavesTheFileAsItWas) {
  const std::filesystem::path folder = testing::tempFolder();
  const NozzleRecord r{"N2", "6.625", true, false, 2, ".125", "SA-106-B", "6", 6.625, 0.28, "17100"};
  const std::string first = "\"N1\",\"4.5\",-1,0,1,\".125\",\"SA-106-B\",\"4\",4.5,.237,\"17100\"";
  const std::size_t line = formatNozzleRecord(r).size() + 2;
  struct Case {
    std::string before;  // the file's bytes, or "-" for no file
    long failAt;
    int err;
    const char* why;
  } cases[] = {
      {first + "\r\n", 0, ENOSPC, "no space left on device"},
      {first + "\r\n", static_cast<long>(line) - 1, ENOSPC, "no space left on device"},
      {first, 1, EIO, "input/output error"},  // after the line end it had to add
      {"-", 5, EDQUOT, "disk quota exceeded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    const std::string path = (folder / "NK.dat").string();
    std::filesystem::remove(path);
    if (c.before != "-") testing::writeFile(path, c.before);
    testing::FailingWrites faults;
    faults.failAt = c.failAt;
    faults.err = c.err;
    EXPECT_EQ(appendNozzleRecord(path, r, &faults), "Could not write " + path + ": " + c.why);
    if (c.before == "-")
      EXPECT_FALSE(std::filesystem::exists(path));
    else
      EXPECT_EQ(testing::readFile(path), c.before);
  }
}

// Two programs saving nozzles of one job at once: every record whole, on its
// own line.
TEST(NozzleFile, ProgramsSavingAtOnceKeepEveryRecordWhole) {
  const std::string path = (testing::tempFolder() / "NJ.dat").string();
  constexpr int programs = 4, each = 25;
  std::vector<pid_t> children;
  std::fflush(nullptr);
  for (int p = 0; p < programs; ++p) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int k = 0; k < each; ++k) {
        const NozzleRecord r{"P" + std::to_string(p) + "-" + std::to_string(k), "4.5", true, false,
                             1, ".125", "SA-106-B", "4", 4.5, 0.237, "17100"};
        if (!appendNozzleRecord(path, r).empty()) ::_exit(2);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto lines = testing::linesOf(testing::readFile(path));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(programs * each));
  std::set<std::string> ids;
  for (const auto& l : lines) {
    NozzleRecord back;
    std::string text = l;
    while (!text.empty() && text.back() == '\r') text.pop_back();
    ASSERT_TRUE(parseNozzleRecord(text, back)) << l;
    ids.insert(back.nozzleID);
  }
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(programs * each));
}

}  // namespace
}  // namespace plandor::nozzles

namespace plandor::nozzles {
namespace {

TEST(NozzleScreen, StatusSaysWhetherTheAreasSuffice) {
  struct Case {
    const char* what;
    std::string leg;
    bool acceptable;
  } cases[] = {
      {"no weld: short of area", "0", false},
      {"a large weld makes up for it", "1.25", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleRun r;
    r.pipe(4.5, 0.237);
    r.inputs();
    r.h.run("Nozzle click STYLE2\nnozz2 type weld41 " + c.leg + "\nnozz2 click Command1\n");
    EXPECT_TRUE(r.s().status().calculated);
    // The first check is the areas'; the 4 in. SCH 40 neck (.875 x .237 =
    // .2074 in.) fails UG-45 (.3324 in.), so the nozzle is not acceptable
    // either way.
    EXPECT_EQ(r.s().status().checks.front().ok, c.acceptable);
    EXPECT_FALSE(r.s().status().acceptable());
    EXPECT_EQ(r.s().status().required, numbers::format(r.n().A, "#.####"));
  }
}

TEST(NozzleScreen, ContinuingWithNewWeldsChecksTheAreasAgain) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click STYLE2\nnozz2 click Command1\n");
  ASSERT_EQ(r.n().calcState, NozzleCalcState::ShortageShown);
  r.h.messages.clear();
  r.h.run("Nozzle click STYLE2\nnozz2 type weld41 .1\nnozz2 click Command1\n");
  EXPECT_EQ(r.h.messages.lines(),
            Lines{"Nozzle Reinforcement: Areq of reinforcement req'd is greater than area available."});
}

TEST(NozzleScreen, StaleAfterAnInputChangesAndAfterANewPipe) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Style1\nNozz1 click Command1\n");
  EXPECT_FALSE(r.s().stale());
  r.h.run("Nozzle type Santext 16000\n");
  EXPECT_TRUE(r.s().control("atext").stale);
  r.h.run("Nozzle click Style1\nNozz1 click Command1\n");
  EXPECT_FALSE(r.s().stale());
  r.h.run("Nozzle click Command1\nPipes click p6\nPipes click sch40\nPipes click Command1\n");
  EXPECT_TRUE(r.s().control("Aatext").stale);
}

}  // namespace
}  // namespace plandor::nozzles

namespace plandor::nozzles {
namespace {

TEST(NozzleScreen, LargeOpeningInAFlatHeadPointsToAppendix14) {
  NozzleRun r;
  auto& head = r.h.session.head;
  head.headKind = HeadKind::Flat;
  head.headTr = 1.5;
  head.headTused = 2.125;
  head.headCA = 0.125;
  head.headS = 17500;
  r.pipe(24, 0.375);
  r.inputs();
  r.h.run("Nozzle click Option2\nNozzle click Style1\nNozz1 type weld41 .5\nNozz1 click Command1\n");
  EXPECT_TRUE(r.n().largeFlag);  // d = 23.5 > 20 in a 60 in. vessel
  const Lines lines = r.h.messages.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Wrong Calculation for this configuration: Use Large opening in Flat head "
                      "[App 14] Calculation");
  EXPECT_EQ(r.h.messages.all[0].icon, Icon::Critical);
  EXPECT_TRUE(r.s().control("AreqUG36text").visible);
}

TEST(NozzleScreen, NewNozzleEmptiesTheGridAndThePointer) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Style1\nNozz1 type weld41 .25\nNozz1 click Command1\n");
  ASSERT_FALSE(r.s().text("grid1_1_1").empty());
  r.h.run("Nozzle menu newnozz\n");
  EXPECT_EQ(r.s().text("grid1_1_1"), "");
  EXPECT_EQ(r.s().text("grid1_1_0"), "Path 1");
  EXPECT_EQ(r.s().text("a1text"), "");
  r.h.messages.clear();
  r.h.run("Nozzle menu Nozprint\n");
  EXPECT_TRUE(r.h.printed.sheets.empty());  // a reloaded screen has nothing to print
}

}  // namespace
}  // namespace plandor::nozzles

namespace plandor::nozzles {
namespace {

TEST(HillSide, InsideRadiusFromTheOutsideDiameterWhenTheShellLeftNone) {
  NozzleRun r(false);
  auto& head = r.h.session.head;
  head.headTr = 0.3;
  head.headTused = 0.625;
  head.headCA = 0.125;
  head.headS = 17500;
  r.h.session.shell.shellOD = 61;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click Option2\nNozzle click hillside\nNozzle type hillxtext 0\nNozzle click Style1\n");
  EXPECT_DOUBLE_EQ(r.h.session.shell.shellRi, 30.5 - 0.5);  // OD/2 - t
  EXPECT_NEAR(r.n().dprime, 4.276, 0.01);
  // Without an outside diameter either, no radius is invented.
  NozzleRun none(false);
  none.h.session.head = head;
  none.pipe(4.5, 0.237);
  none.inputs();
  none.h.run("Nozzle click Option2\nNozzle click Style1\n");
  EXPECT_EQ(none.h.session.shell.shellRi, 0);
  EXPECT_EQ(none.n().calcState, NozzleCalcState::Calculated);  // a nozzle in the head needs no shell radius
}

}  // namespace
}  // namespace plandor::nozzles

namespace plandor::nozzles {
namespace {

// A nozzle through the shell stands on the shell's side: its menu shows the
// side and offers no choice of its own.
TEST(NozzleScreen, TheNozzleFollowsTheShellItGoesThrough) {
  NozzleRun r;
  EXPECT_FALSE(r.s().control("shelltube").visible);
  auto& d = r.h.session.design;
  d.vesseltype = VesselType::Exchanger;
  d.designpresstube = 300;
  r.h.run("Main activate\nNozzle activate\n");
  EXPECT_TRUE(r.s().control("shelltube").visible);
  EXPECT_FALSE(r.s().usable("tubeside"));
  r.pipe(4.5, 0.237);
  r.inputs();
  EXPECT_TRUE(r.s().checked("shellside"));
  r.h.run("Main menu Shellmenu\nShellf menu tubeside\nMain menu noz\n");
  EXPECT_EQ(r.s().side(), Side::Tube);
  EXPECT_TRUE(r.s().checked("tubeside"));
  EXPECT_FALSE(r.s().checked("shellside"));
  // The wall required follows the tube-side pressure: 300 x 4.276 / 2 /
  // (17,100 - 0.6 x 300).
  r.h.run("Nozzle click Style1\n");
  EXPECT_NEAR(r.n().trn, 300 * 4.276 / 2 / (17100 - 180), 1e-12);
}

TEST(NozzleScreen, MaterialMenusRefillTheList) {
  NozzleRun r;
  const auto pipes = r.s().control("nozmat").items;
  EXPECT_FALSE(pipes.empty());
  r.h.run("Nozzle menu plate\n");
  EXPECT_TRUE(r.s().checked("plate"));
  EXPECT_NE(r.s().control("nozmat").items, pipes);
  r.h.run("Nozzle menu plate\n");  // clearing the mark leaves the list
  EXPECT_FALSE(r.s().checked("plate"));
  r.h.run("Nozzle menu pipess\n");
  EXPECT_EQ(r.s().control("nozmat").items, pipes);
  r.h.run("Nozzle pick nozmat SA-106-B\n");
  EXPECT_EQ(r.s().text("Santext"), "15000");
}

}  // namespace
}  // namespace plandor::nozzles

namespace plandor::nozzles {
namespace {

// A negative size, allowance or stress is refused where it is typed and
// again by the command that would use it: a negative leg squared into area
// (-.375 gives A41 = .1205 in² of weld that is not there) and a negative
// allowance thickening the wall (.337 + .1 = .437 in.) are never worked
// with.
TEST(NegativeSizes, RefusedOnLeavingAndByTheCommand) {
  struct Case {
    const char* what;
    const char* screen;   // where the box is
    const char* open;     // how that screen comes up
    const char* box;
    const char* message;  // on leaving, and again on the command
    const char* command;  // the command refused while the value stands
  } cases[] = {
      {"outward leg, style 1", "Nozz1", "Nozzle click Style1\n", "weld41",
       "Nozzle Style 1: Weld leg (outward): the size cannot be negative.", "Command1"},
      {"inward leg, style 3", "Nozz3", "Nozzle click style3\n", "weld43",
       "Nozzle Style 3: Weld leg (inward): the size cannot be negative.", "Command1"},
      {"projection, style 5", "nozz5", "Nozzle click style5\n", "htext",
       "Nozzle Style 5: Inward projection: the size cannot be negative.", "Command1"},
      {"pad edge leg, style 4", "nozz4", "Nozzle click Style4\n", "weld42",
       "Nozzle Style 4: Weld leg (pad edge): the size cannot be negative.", "Command1"},
      {"pad thickness, style 4", "nozz4", "Nozzle click Style4\n", "tetext",
       "Nozzle Style 4: Pad thickness: the size cannot be negative.", "Command1"},
      {"pad stress, style 5", "nozz5", "Nozzle click style5\n", "SaPdtext",
       "Nozzle Style 5: Sa for Pad: the stress cannot be negative.", "Command1"},
      {"groove weld, style 3", "Nozz3", "Nozzle click style3\n", "grweldtext",
       "Nozzle Style 3: Groove weld: the size cannot be negative.", "Command1"},
      {"fabricated wall", "Fabnoz", "Nozzle click Command2\nFabnoz type odpipetext 8.625\n",
       "pwalltext", "Fabricated Nozzle: Wall thickness: the size cannot be negative.",
       "Command1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleRun r;
    r.pipe(4.5, 0.337);
    r.inputs();
    r.h.run(c.open);
    r.h.messages.clear();
    r.h.run(std::string(c.screen) + " type " + c.box + " -.375\n" + c.screen + " leave " + c.box +
            "\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    r.h.messages.clear();
    const int before = r.n().styleNo;
    r.h.run(std::string(c.screen) + " click " + c.command + "\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    EXPECT_TRUE(r.h.desktop->isShown(c.screen));  // the screen stays for the mend
    EXPECT_EQ(r.n().styleNo, before);
    // Mended, leaving the box says nothing.
    r.h.messages.clear();
    r.h.run(std::string(c.screen) + " type " + c.box + " .375\n" + c.screen + " leave " + c.box +
            "\n");
    EXPECT_TRUE(r.h.messages.lines().empty());
  }
}

TEST(NegativeSizes, TheNozzleScreensOwnBoxesStopTheStyleChoice) {
  struct Case {
    const char* box;
    const char* message;
  } cases[] = {
      {"canozzle", "Nozzle Check: Nozzle C.A.: the allowance cannot be negative."},
      {"Santext", "Nozzle Check: Sa for Nozzle: the stress cannot be negative."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    NozzleRun r;
    r.pipe(4.5, 0.337);
    r.inputs();
    r.h.run(std::string("Nozzle type ") + c.box + " -.1\nNozzle leave " + c.box + "\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    r.h.messages.clear();
    r.h.run("Nozzle click Style1\n");
    EXPECT_EQ(r.h.messages.lines(), Lines{c.message});
    EXPECT_FALSE(r.h.desktop->isShown("Nozz1"));
    EXPECT_EQ(r.n().calcState, NozzleCalcState::None);
  }
}

}  // namespace
}  // namespace plandor::nozzles

namespace plandor::nozzles {
namespace {

// App 1-7: two thirds of the area within the larger of 3/4 d and
// Without a pad there is no pad-to-nozzle or pad-to-vessel strength ratio:
// fr3 and fr4 are nought and the sheet says "0", never a lone decimal point.
// With a pad of Sp 17500 on a nozzle of Sn 17100 in a shell of Sv 17500:
// fr3 = min(17100, 17500) / 17500 = .977, fr4 = 17500 / 17500 = 1.
TEST(NozzleScreen, TheSheetShowsEveryStrengthRatio) {
  struct Case {
    const char* what;
    std::string style;
    std::string fr3, fr4;
  } cases[] = {
      {"fillet welds, no pad",
       "Nozzle click Style1\nNozz1 type weld41 .375\nNozz1 click Command1\n", "0", "0"},
      {"with a pad",
       "Nozzle click Style4\nnozz4 type weld41 .375\nnozz4 type weld42 .375\n"
       "nozz4 type tetext .5\nnozz4 type Dptext 8\nnozz4 type SaPdtext 17500\n"
       "nozz4 click Command1\n",
       ".977", "1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NozzleRun r;
    r.pipe(4.5, 0.237);
    r.inputs();
    r.h.run(c.style + "Nozzle menu Nozprint\n");
    ASSERT_EQ(r.h.printed.sheets.size(), 1u);
    const std::string text = renderText(r.h.printed.sheets[0]);
    EXPECT_NE(text.find("fr3: " + c.fr3 + " "), std::string::npos) << text;
    EXPECT_NE(text.find("fr4: " + c.fr4 + "\n"), std::string::npos) << text;
  }
}

// A weld with no leg adds no area: A41 = 0² x fr2 = 0, printed "0" in its own
// line and in the total, never a lone decimal point.
TEST(NozzleScreen, TheSheetPrintsANoughtWeldAreaAsZero) {
  NozzleRun r;
  r.pipe(4.5, 0.237);
  r.inputs();
  r.h.run("Nozzle click STYLE2\nnozz2 click Command1\nNozzle menu Nozprint\n");
  ASSERT_EQ(r.h.printed.sheets.size(), 1u);
  const std::string text = renderText(r.h.printed.sheets[0]);
  EXPECT_NE(text.find("A41 = 0  in²"), std::string::npos) << text;
  EXPECT_EQ(text.find("= .  in²"), std::string::npos) << text;
  EXPECT_EQ(text.find("+ . "), std::string::npos) << text;
  EXPECT_EQ(text.find(" + .\n"), std::string::npos) << text;
}

// Under water (SG 1) 100 in. above it the nozzle works at 150 + 0.0361 x 100
// = 153.61 psi; printed twice in the trn line that pressure would run past
// the paper, so the divisor goes on the line below. Without liquid the
// formula stays on one line.
TEST(NozzleScreen, TheRequiredWallFormulaUnderLiquidTakesTwoLines) {
  for (const bool liquid : {false, true}) {
    SCOPED_TRACE(liquid ? "under liquid" : "no liquid");
    NozzleRun r;
    if (liquid)
      r.h.run("Main menu designc\ndesign type liquidsg 1\ndesign leave liquidsg\n"
              "design type liquidlevel 100\ndesign leave liquidlevel\ndesign menu close\n"
              "Main menu noz\n");
    r.pipe(4.5, 0.237);
    r.inputs();
    r.h.run("Nozzle click STYLE2\nnozz2 click Command1\nNozzle menu Nozprint\n");
    ASSERT_EQ(r.h.printed.sheets.size(), 1u);
    const std::vector<std::string> lines =
        testing::linesOf(renderText(r.h.printed.sheets[0]));
    const std::string P = liquid ? "153.61" : "150";
    std::size_t at = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find("trn  =  ( " + P + " ") != std::string::npos) at = i;
    ASSERT_LT(at + 1, lines.size());
    const std::string divisor = "-  0.6  x   " + P + " )";
    if (liquid) {
      EXPECT_EQ(lines[at].find(divisor), std::string::npos) << lines[at];
      EXPECT_NE(lines[at + 1].find("Nozzle I.D. (d):"), std::string::npos) << lines[at + 1];
      EXPECT_NE(lines[at + 1].find("( 17100 x"), std::string::npos) << lines[at + 1];
      EXPECT_NE(lines[at + 1].find(divisor), std::string::npos) << lines[at + 1];
    } else {
      EXPECT_NE(lines[at].find(divisor), std::string::npos) << lines[at];
    }
  }
}

// Rn + tn + t from the nozzle axis. A 23.5 in. opening (tn .3, t .5, tr .2,
// fr1 = fr2 = 6/7) in a 60 in. vessel is large (over 20 in.); the limit is
// the larger of .75 x 23.5 = 17.625 and 11.75 + .3 + .5 = 12.55: 17.625 in.
// Style 4 with a .625 in. pad of fr4 = 1 (Sp 17500 = Sv), legs .375:
//   40 in. pad (under Dmax = 47): A5 = (40 - 23.5 - .6) x .625 = 9.9375, but
//   within the limit only (35.25 - 23.5 - .6) x .625 = 6.9688; its edge weld
//   at 20 in. lies outside: A42' = 0 (A42 = .1406 counted before).
//   35 in. pad: all of it within (10.9 x .625 = 6.8125); the edge weld at
//   17.5 in. is cut at 17.625: a = .125, A42' = 2 x .375 x .125 - .125² =
//   .078125.
// A1' = (2 x .75 x 23.5 - 23.5)(.5 - .2) - 2 x .3 x .3 x (1/7) = 3.499286;
// A2 = 5 x .25 x 6/7 x .3 = .321429; A41 = .375² x fr3 (15000 / 17500) =
// .120536; Aa' = A1' + A2 + A41 + A42' + A5' = 10.910 for the 40 in. pad
// (14.019 with the whole pad and A42: 3.109 in² less, as a 40 in. pad on a
// 23.5 in. opening should lose).
TEST(LargeOpening17, OnlyThePadWithinTheLimitCounts) {
  struct Case {
    double Dp, A5prime, A42prime;
  } cases[] = {{40, 6.96875, 0}, {35, 6.8125, 0.078125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Dp);
    NozzleValues n = record(23.5, 0.3, 0.5);
    continueStyle(n, {.style = 4, .leg41 = 0.375, .leg42 = 0.375, .te = 0.625, .Dp = c.Dp,
                      .Sp = 17500},
                  24.1, 0.3625, false);
    ASSERT_TRUE(n.largeFlag);
    EXPECT_DOUBLE_EQ(n.largeLimit, 17.625);
    EXPECT_NEAR(n.A5prime, c.A5prime, 1e-9);
    EXPECT_NEAR(n.A42prime, c.A42prime, 1e-9);
    EXPECT_NEAR(n.A1prime, 3.499286, 5e-7);
  }
  EXPECT_DOUBLE_EQ(largeOpeningLimit(23.5, 0.3, 0.5), 17.625);
  // A thick wall puts the limit at Rn + tn + t: 5 + 1 + 3 = 9 over 7.5.
  EXPECT_DOUBLE_EQ(largeOpeningLimit(10, 1, 3), 9);
}

// Through the screen: the 24 in. standard-wall nozzle with a 40 in. pad of
// the journal sheet; the total within the limit is the box Aa'.
TEST(LargeOpening17, TheScreenTotalsWithinTheLimit) {
  NozzleRun r;
  r.pipe(24, 0.375, 0.375);
  r.inputs("15000", ".125");
  r.h.run("Nozzle click style5\nnozz5 type weld41 .375\nnozz5 type weld42 .375\n"
          "nozz5 type weld43 .375\nnozz5 type htext 1\nnozz5 type tetext .625\n"
          "nozz5 type Dptext 40\nnozz5 type SaPdtext 17500\nnozz5 click Command1\n");
  const auto& n = r.n();
  ASSERT_TRUE(n.largeFlag);
  // d = 24 - 2 x .25 = 23.5; limit 17.625; A5' = (35.25 - 23.5 - .5) x .625
  // = 7.03125 in place of A5 = (40 - 23.5 - .5) x .625 = 10; A42' = 0.
  EXPECT_NEAR(n.A5prime, 7.03125, 1e-9);
  EXPECT_EQ(n.A42prime, 0);
  const double expected = n.A1prime + n.A2 + n.A3 + n.A41 + n.A43 + 7.03125;
  EXPECT_EQ(r.s().text("AaUG36text"), numbers::format(expected, "###.####"));
  EXPECT_NEAR(r.s().number("AaUG36text") - (n.A1prime + n.A2 + n.A3 + n.A41 + n.A42 + n.A43 + n.A5),
              -(10 - 7.03125) - 0.140625, 5e-5);
}

}  // namespace
}  // namespace plandor::nozzles
