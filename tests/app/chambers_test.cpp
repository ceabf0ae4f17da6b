// A heat exchanger rated by chamber: a shell side at 250 psi and 675 F with
// its shell, cone and 2:1 head; a tube side at 150 psi and 500 F with an F&D
// head, the channel flange, the tubesheet and the tubes, which stand in
// both. Every figure below is worked by hand from the sample material file:
// SA-516-70 17,500 psi at 100 to 650 F and 16,600 at 700 F, so 17,050 at
// 675 F (interpolated) and 17,500 at 500 F; SA-179 13,400 to 650 F, 12,800
// at 700 F, so 13,100 at 675 F, the higher of the two design temperatures
// the tubes take.
#include <gtest/gtest.h>

#include "app/nameplate.h"
#include "app/package.h"
#include "app/summary.h"
#include "golden.h"
#include "test_support.h"

namespace plandor {
namespace {

const std::string kExchanger = R"(Main menu jobname
job type customer Acme Refining
job type order E-21
job type byname R. Engineer
job type Desc Feed preheater E-21
job menu Close
)" + testing::designConditionsWith({.pressure = "250",
                                    .diameter = "60",
                                    .temperature = "675",
                                    .exchanger = true,
                                    .tubePressure = "150",
                                    .tubeTemperature = "500"});

// Shell: 60 in. I.D., spot radiography (E = .85), CA .125, .75 in. used.
//   MAWP = S E t / (R + .6 t) = 17,050 x .85 x .625 / (30.125 + .375) = 296.9
//   MAP  = 17,500 x .85 x .75 / (30 + .45)                             = 366.3
// Cone: D 60, d 48, 30 degrees, I.D., E .85, CA .125, .75 in. used.
//   MAWP = 2 cos a S E t / (D + 1.2 cos a t)
//        = 2 x .86603 x 17,050 x .85 x .625 / (60 + .64952)           = 258.6
//   MAP  = 2 x .86603 x 17,500 x .85 x .75 / (60 + .77942)            = 317.9
// 2:1 head: D 60, E 1, CA .125, .625 in. used.
//   MAWP = 2 S E t / (D + 2 CA + .2 t) = 2 x 17,050 x .5 / 60.35      = 282.5
//   MAP  = 2 x 17,500 x .625 / 60.125                                 = 363.8
const char* const kShellSide = R"(Main menu Shellmenu
Shellf pick shellmaterial SA-516-70
Shellf click idoption
Shellf click radspot
Shellf click radspotg
Shellf type CAstext .125
Shellf click calcshell
Shellf type shellT .75
Shellf leave shellT
Main menu cones
Cone pick conematerial SA-516-70
Cone click radspot
Cone type CActext .125
Cone click coneid
Cone type coneDDtext 60
Cone type conedtext 48
Cone type conethetatext 30
Cone click Command1
Cone click Command2
Cone type coneT .75
Cone leave coneT
Main menu HD3
HEAD3 pick headmaterial SA-516-70
HEAD3 click radfull
HEAD3 type CAhtext .125
HEAD3 type headdiatext 60
HEAD3 click headcalc
HEAD3 type headT .625
HEAD3 leave headT
)";

// F&D head on the tube side: crown radius 60, E 1, CA .125, .875 in. used,
// at 500 F.
//   MAWP = S E t / (.885 L + .1 t) = 17,500 x .75 / (53.1 + .075)     = 246.8
//   MAP  = 17,500 x .875 / (53.1 + .0875)                             = 287.8
// Tubes, 3/4 in. 16 gauge (.065 in.):
//   tube side MAWP = S t / (Ro - .4 t) = 13,100 x .065 / .349         = 2439.8
//   MAP            = 13,400 x .065 / .349                             = 2495.7
const char* const kTubeSide = R"(Main menu HD1
head1 menu tubeside
head1 pick headmaterial SA-516-70
head1 click radfull
head1 type CAhtext .125
head1 type headdiatext 60
head1 click headcalc
head1 type headT .875
head1 leave headT
Main menu Flange1
flange menu tubeside
flange menu loose
flange pick flangematerial SA-516-70
flange pick boltmaterial SA-193-B7
flange click Command5
stdflg click flg10
stdflg click Command2
flange click Command1
bolts click course
bolts click Command1
flange click Command3
Gasket click gasket5
Gasket click Command3
flange type Btext 10.02
flange leave Btext
flange type CAflangetext .125
flange leave CAflangetext
flange type weldtext .375
flange click update
flange type tflangetext 2.25
flange leave tflangetext
flange click Command2
Main menu tubefloat
tubesht1 click TStype1
tubesht1 type CATSstext .0625
tubesht1 type CATSttext .125
tubesht1 click tri
tubesht1 type tubepitchtext .9375
tubesht1 type tubeodtext .75
tubesht1 pick tubeshtmaterial SA-516-70
tubesht1 click Command1
tubesht1 type TSusedtext 3
Main menu tubecalc
tube pick tubematerial SA-179
tube type Dtubetext .75
tube type gagewalltext 16
tube type Ltubetext 120
tube click Command1
)";

struct ExchangerJob {
  testing::Harness h;
  ExchangerJob() {
    h.run(kExchanger);
    h.run(kShellSide);
    h.run(kTubeSide);
  }
  const ComponentStatus& status(const char* screen) { return h.screen(screen).status(); }
};

TEST(Chambers, EachSideIsRatedOverItsOwnComponents) {
  ExchangerJob job;
  struct Case {
    const char* screen;
    Side side;
    double designPressure;
    const char* mawp;
  } cases[] = {
      {"Shellf", Side::Shell, 250, "296.9"}, {"Cone", Side::Shell, 250, "258.6"},
      {"HEAD3", Side::Shell, 250, "282.5"},  {"head1", Side::Tube, 150, "246.8"},
      {"tube", Side::Tube, 150, "2439.8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    const ComponentStatus& st = job.status(c.screen);
    ASSERT_TRUE(st.calculated);
    EXPECT_EQ(st.side, c.side);
    EXPECT_EQ(st.rating.designPressure, c.designPressure);
    EXPECT_EQ(ratingText(st.rating.mawp), c.mawp);
  }
  // The cone takes its stress at the shell side's 675 F, the F&D head at
  // the tube side's 500 F.
  EXPECT_EQ(job.h.screen("Cone").text("SaCdtext"), "17050");
  EXPECT_EQ(job.h.screen("head1").text("SaHdtext"), "17500");
  EXPECT_EQ(job.status("flange").side, Side::Tube);
  // Not bolted, the tubesheet takes the larger side's pressure: the shell's 250.
  EXPECT_EQ(job.status("tubesht1").side, Side::Shell);
  EXPECT_EQ(job.status("tubesht1").line().rfind("Acceptable, shell side: ", 0), 0u)
      << job.status("tubesht1").line();
  EXPECT_FALSE(job.status("tubesht1").rating.rated);
  EXPECT_EQ(job.status("head1").line().rfind("Acceptable, tube side: ", 0), 0u);
  // On the shell side the tubes hold their allowable external pressure.
  const ComponentRating& outside = job.status("tube").shellRating;
  ASSERT_TRUE(outside.rated && outside.mawp);
  EXPECT_EQ(outside.mawp, outside.map);
  EXPECT_GT(*outside.mawp, 258.6);  // far above what the cone holds
  EXPECT_EQ(outside.designPressure, 250);

  // Shell side: the cone governs both ratings. The lowest St/S there is the
  // tubes' 13,400 / 13,100 (SA-516-70 gives 17,500 / 17,050, higher):
  //   test = 1.5 x 258.6 x 13,400 / 13,100 = 396.7
  // Tube side: the F&D head governs; St/S is 1 for SA-516-70 at 500 F:
  //   test = 1.5 x 246.8 x 1 = 370.2
  EXPECT_EQ(app::vesselLines(*job.h.desktop),
            (std::vector<std::string>{
                "Shell side: MAWP  258.6 psi at 675 F  (governed by: Cone)",
                "Shell side: MAP (new and cold)  317.9 psi  (governed by: Cone)",
                "Shell side: Hydrostatic test pressure [UG-99(b)]  396.7 psi",
                "Tube side: MAWP  246.8 psi at 500 F  (governed by: F&D Head)",
                "Tube side: MAP (new and cold)  287.8 psi  (governed by: F&D Head)",
                "Tube side: Hydrostatic test pressure [UG-99(b)]  370.2 psi",
            }));

  // The summary names each row's side; the dump's summary lines too.
  for (const app::SummaryRow& row : app::summarize(*job.h.desktop)) {
    SCOPED_TRACE(row.screen);
    const std::string want = row.screen == "tube"                                  ? "both"
                             : row.screen == "head1" || row.screen == "flange"     ? "tube"
                             : row.screen == "tubesht1" || row.screen == "Shellf" ||
                                     row.screen == "Cone" || row.screen == "HEAD3" ? "shell"
                                                                                   : "?";
    EXPECT_EQ(row.side, want);
  }
  EXPECT_NE(app::summaryText(*job.h.desktop).find("summary Cone \"Cone\" side \"shell\" MAWP \"258.6\""),
            std::string::npos);
}

// Putting the 2:1 head on the tube side changes that head alone: its stress
// is looked up again at 500 F (17,500 psi), its results go stale, and the
// next calculation takes 150 psi; no other component's pressure, side or
// freshness moves, and the shell side no longer counts the head.
TEST(Chambers, ASideSwitchOnOneScreenLeavesEveryOtherComponentAlone) {
  ExchangerJob job;
  const char* others[] = {"Shellf", "Cone", "head1", "flange", "tubesht1", "tube"};
  std::map<std::string, std::pair<Side, double>> before;
  for (const char* id : others)
    before[id] = {job.status(id).side, job.status(id).rating.designPressure};

  job.h.run("Main menu HD3\nHEAD3 menu tubeside\n");
  Screen& head = job.h.screen("HEAD3");
  EXPECT_EQ(head.text("SaHdtext"), "17500");
  EXPECT_TRUE(head.control("headthk").stale);

  // Every other screen recalculated now works at its own side's pressure.
  job.h.run("Main menu Shellmenu\nShellf click calcshell\nMain menu cones\nCone click Command2\n"
            "Main menu HD1\nhead1 click headcalc\nMain menu tubecalc\ntube click Command1\n");
  for (const char* id : others) {
    SCOPED_TRACE(id);
    EXPECT_EQ(job.status(id).side, before[id].first);
    EXPECT_EQ(job.status(id).rating.designPressure, before[id].second);
    EXPECT_FALSE(job.h.screen(id).stale());
  }
  EXPECT_EQ(job.h.screen("Cone").text("SaCdtext"), "17050");

  job.h.run("Main menu HD3\nHEAD3 click headcalc\n");
  EXPECT_EQ(head.status().rating.designPressure, 150);
  EXPECT_FALSE(head.control("headthk").stale);
  // MAWP = 2 x 17,500 x .5 / 60.35 = 289.9, now on the tube side.
  EXPECT_EQ(ratingText(head.status().rating.mawp), "289.9");
  EXPECT_EQ(head.status().line().rfind("Acceptable, tube side: ", 0), 0u);
}

// The F&D head moved from the tube side to the shell side: until it is
// calculated again its tube-side figures (MAWP 246.8 psi at 500 F, checked
// against 150 psi) belong to no side; the shell side must not take them as
// its own, where they would govern under the cone's 258.6 at 675 F.
// Calculated again at 250 psi and 675 F with the stress looked up again
// (17,050 psi), crown radius 60, E 1, CA .125, .875 in. used:
//   t = .885 x 250 x 60 / (17,050 - .1 x 250) + .125 = 13,275 / 17,025 + .125
//     = .7797 + .125 = .9047 in. > .875 used: not acceptable
//   MAWP = 17,050 x .75 / (53.1 + .075) = 240.4 psi, now the shell side's.
TEST(Chambers, ResultsOfTheOtherSideAreNotRatedOnTheNewOne) {
  ExchangerJob job;
  job.h.run("Main menu HD1\nhead1 menu shellside\n");
  const ComponentStatus& head = job.status("head1");
  EXPECT_FALSE(head.calculated) << head.line();
  EXPECT_FALSE(head.rating.rated);
  std::vector<std::string> lines = app::vesselLines(*job.h.desktop);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Shell side: MAWP  258.6 psi at 675 F  (governed by: Cone)");
  EXPECT_EQ(lines[3], "Tube side: MAWP  2439.8 psi at 675 F  (governed by: Tubes)");
  // Typing the thickness used again rates nothing from the old side either.
  job.h.run("head1 type headT .875\nhead1 leave headT\n");
  EXPECT_FALSE(job.status("head1").rating.rated) << job.status("head1").line();

  job.h.run("head1 click headcalc\n");
  EXPECT_EQ(job.h.screen("head1").text("SaHdtext"), "17050");
  EXPECT_EQ(job.h.screen("head1").text("headthk"), ".9047");
  EXPECT_FALSE(job.status("head1").acceptable());
  lines = app::vesselLines(*job.h.desktop);
  EXPECT_EQ(lines[0], "Shell side: MAWP  240.4 psi at 675 F  (governed by: F&D Head)");
}

TEST(Chambers, ASideWithNoRatedComponentSaysSo) {
  testing::Harness h;
  h.run(kExchanger);
  h.run(kShellSide);
  const std::vector<std::string> lines = app::vesselLines(*h.desktop);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Shell side: MAWP  258.6 psi at 675 F  (governed by: Cone)");
  EXPECT_EQ(lines[3], "Tube side: no rated component");
}

// The nameplate page closes the package; its text is kept as a golden file.
// Besides the ratings above: the largest allowances are the shell side's
// .125 (shell, cone, 2:1 head) and the tube side's .125 (F&D head, flange,
// the tubesheet's tube face); the tubesheet's shell face has .0625.
TEST(Chambers, TheNameplatePage) {
  ExchangerJob job;
  job.h.run("Main menu printcover\ncoverpage click heattreat1\ncoverpage click Command1\n");
  std::vector<const ComponentStatus*> statuses;
  for (const Screen* s : app::components(*job.h.desktop)) statuses.push_back(&s->status());
  EXPECT_EQ(app::largestAllowance(statuses, Side::Shell), 0.125);
  EXPECT_EQ(app::largestAllowance(statuses, Side::Tube), 0.125);
  const app::Package package = app::buildPackage(*job.h.desktop, job.h.session);
  const std::string last = renderText(Sheet{"", {package.sheet.pages.back()}});
  testing::expectGolden("app/golden/nameplate.txt", last);
}

// Allowances by chamber: a part with a face in each brings each face's.
TEST(Chambers, LargestAllowanceOfEachChamber) {
  auto part = [](Side side, double ca) {
    ComponentStatus c;
    c.calculated = true;
    c.side = side;
    c.allowance = ca;
    return c;
  };
  ComponentStatus shell = part(Side::Shell, 0.0625), head = part(Side::Tube, 0.125);
  ComponentStatus sheet = part(Side::Shell, 0.375);
  sheet.shellAllowance = 0.1875;
  sheet.tubeAllowance = 0.1875;
  ComponentStatus notYet = part(Side::Tube, 0.5);
  notYet.calculated = false;
  const std::vector<const ComponentStatus*> all{&shell, &head, &sheet, &notYet};
  EXPECT_EQ(app::largestAllowance(all, Side::Shell), 0.1875);
  EXPECT_EQ(app::largestAllowance(all, Side::Tube), 0.1875);
  EXPECT_EQ(app::largestAllowance(all, std::nullopt), 0.375);
  EXPECT_FALSE(app::largestAllowance({&notYet}, Side::Tube));
}

}  // namespace
}  // namespace plandor

namespace plandor {
namespace {

// Every component with a side of its own offers the menu on an exchanger,
// starts on the shell side (the channel's mono cap on the tube side) and
// takes the chosen side's pressure; the nozzle follows its host instead.
TEST(Chambers, EveryComponentScreenHasItsSideMenu) {
  struct Case {
    const char* opener;
    const char* screen;
    Side starts;
  } cases[] = {
      {"Shellmenu", "Shellf", Side::Shell}, {"cones", "Cone", Side::Shell},
      {"HD1", "head1", Side::Shell},        {"HD2", "head2", Side::Shell},
      {"HD3", "HEAD3", Side::Shell},        {"hemihd", "Hemihead", Side::Shell},
      {"bolthd", "head4", Side::Shell},     {"flathead", "head5", Side::Shell},
      {"monohead", "Monocap1", Side::Tube}, {"Flange1", "flange", Side::Shell},
      {"largeopen", "app14", Side::Shell},  {"lockring", "Vornak", Side::Shell},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    testing::Harness h;
    h.run(kExchanger);
    h.run(std::string("Main menu ") + c.opener + "\n");
    Screen& s = h.screen(c.screen);
    ASSERT_TRUE(s.usable("tubeside"));
    EXPECT_EQ(s.side(), c.starts);
    EXPECT_EQ(s.checked("shellside"), c.starts == Side::Shell);
    h.run(std::string(c.screen) + " menu tubeside\n");
    EXPECT_EQ(s.side(), Side::Tube);
    EXPECT_TRUE(s.checked("tubeside"));
    EXPECT_EQ(s.sidePressure(), 150);
    EXPECT_EQ(s.sideTemperature(), 500);
    h.run(std::string(c.screen) + " menu shellside\n");
    EXPECT_EQ(s.sidePressure(), 250);
  }
}

}  // namespace
}  // namespace plandor
