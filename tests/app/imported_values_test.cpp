// Values a screen takes from another (a flange's loads, a shell's or head's
// wall, the design pressure) are compared with their source after every
// action: a source changed since marks the boxes that show them stale and
// puts its name first in the status line and the summary, until the screen
// takes them again; the same values again are no change.
#include <gtest/gtest.h>

#include <string>

#include "app/summary.h"
#include "core/sheet.h"
#include "heads/cover_flange.h"
#include "test_support.h"

namespace plandor {
namespace {

constexpr const char* kCoverLoads[] = {"Wm1htext", "Ghtext", "Whtext", "hglhtext"};
constexpr const char* kMonoLoads[] = {"Wm1Mtext", "GMtext", "WMtext", "hglMtext"};

// Whether the status line begins with "Not acceptable" (and the side on an
// exchanger), then the words given.
::testing::AssertionResult saysFirst(const Screen& s, const std::string& words) {
  const std::string line = s.status().line();
  const std::string side = s.status().sideText();
  const std::string want = "Not acceptable" + (side.empty() ? "" : ", " + side) + ": " + words;
  if (line.compare(0, want.size(), want) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "status line: " << line;
}

bool mentions(const Screen& s, const std::string& words) {
  return s.status().fullLine().find(words) != std::string::npos;
}

// The 20 in. gasket flange (Wm1 60000 lb, W 80000 lb, G 20, hG 1.5) at
// 150 psi, 200 °F, under a bolted flat head of 17500 psi plate, 1.5 in.
// thick: t = 20 sqrt(.3 x 150 / 17500 + 1.9 x 60000 x 1.5 / (17500 x 8000))
// = 1.2317 in., 1.3567 in. with the .125 in. allowance, so acceptable.
struct CoverRun {
  testing::Harness h;
  CoverRun() {
    h.run(testing::designConditions("150", "", "200"));
    heads::twentyInchCoverFlange(h.session.flange);
    h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
          "head4 click Command1\nhead4 type thead4 1.5\nhead4 leave thead4\n");
  }
  Screen& cover() { return h.screen("head4"); }
};

TEST(ImportedValues, TheBoltedCoverBehindAChangedFlangeSaysSoUntilItComesToTheFront) {
  CoverRun r;
  ASSERT_TRUE(r.cover().status().acceptable()) << r.cover().status().line();
  const std::string flange =
      "The flange has changed since these loads were taken: bring this screen to the front to "
      "take them again";

  // The flange calculated again with the same loads changes nothing.
  r.h.session.flange.flgW = 80000.0001;
  r.h.run("Main activate\n");
  EXPECT_TRUE(r.cover().status().acceptable()) << r.cover().status().line();
  for (const char* box : kCoverLoads) EXPECT_FALSE(r.cover().control(box).stale) << box;

  // A new operating load while the main window is in front.
  r.h.session.flange.flgWm1 = 70000;
  r.h.run("Main activate\n");
  EXPECT_EQ(r.cover().text("Wm1htext"), "60000");  // nothing taken behind the engineer's back
  for (const char* box : kCoverLoads) EXPECT_TRUE(r.cover().control(box).stale) << box;
  EXPECT_FALSE(r.cover().status().acceptable());
  EXPECT_TRUE(saysFirst(r.cover(), flange));
  EXPECT_TRUE(mentions(r.cover(), "Required 1.3567 in."));  // what it checked stays said
  const app::SummaryRow row = app::summaryRow(r.cover());
  EXPECT_EQ(row.status, "not acceptable");
  EXPECT_NE(row.reason.find(flange), std::string::npos) << row.reason;

  // Brought to the front it takes the new loads: nothing names the flange;
  // its thicknesses are of the old loads until it is calculated again.
  r.h.run("head4 activate\n");
  EXPECT_EQ(r.cover().text("Wm1htext"), "70000");
  for (const char* box : kCoverLoads) EXPECT_FALSE(r.cover().control(box).stale) << box;
  EXPECT_FALSE(mentions(r.cover(), "flange"));
  EXPECT_TRUE(r.cover().control("thd4otext").stale);
  r.h.run("head4 click Command1\n");
  EXPECT_FALSE(r.cover().stale());
  EXPECT_EQ(r.cover().status().changedSources.size(), 0u);
}

// The mono cap takes the loads only when its check box is ticked, so coming
// to the front is no new taking; clearing and ticking it again is. Loads
// typed over the flange's are the engineer's own.
TEST(ImportedValues, TheMonoCapTakesTheFlangeAgainOnlyByItsCheckBox) {
  testing::Harness h;
  h.run(testing::designConditions("150", "", "200"));
  heads::twentyInchCoverFlange(h.session.flange);
  h.session.design.designpresstube = 150;
  h.run("Main menu monohead\nMonocap1 click Check2\nMonocap1 type SaMdtext 17500\n"
        "Monocap1 type SaMttext 17500\nMonocap1 type CAMtext .125\nMonocap1 click Command1\n"
        "Monocap1 type thead4 1.5\nMain activate\n");
  Screen& mono = h.screen("Monocap1");
  ASSERT_TRUE(mono.status().acceptable()) << mono.status().line();
  const std::string flange =
      "The flange has changed since these loads were taken: clear and tick \"Use Values from "
      "Flange Calculation\" to take them again";

  h.session.flange.flgG = 21;
  h.run("Main activate\n");
  EXPECT_TRUE(saysFirst(mono, flange));
  for (const char* box : kMonoLoads) EXPECT_TRUE(mono.control(box).stale) << box;
  h.run("Monocap1 activate\n");
  EXPECT_EQ(mono.text("GMtext"), "20.");
  EXPECT_TRUE(saysFirst(mono, flange));

  h.run("Monocap1 click Check2\n");  // cleared: the boxes hold no loads at all
  EXPECT_TRUE(mono.status().changedSources.empty());
  for (const char* box : kMonoLoads) EXPECT_FALSE(mono.control(box).stale) << box;
  h.run("Monocap1 click Check2\n");
  EXPECT_EQ(mono.text("GMtext"), "21.");
  EXPECT_TRUE(mono.status().changedSources.empty());

  // A W of the engineer's own, then a new flange: only the boxes the
  // flange filled would speak, and typing made the set the engineer's.
  h.run("Monocap1 type WMtext 90000\n");
  h.session.flange.flgWm1 = 65000;
  h.run("Main activate\n");
  EXPECT_TRUE(mono.status().changedSources.empty()) << mono.status().line();
  for (const char* box : kMonoLoads) EXPECT_FALSE(mono.control(box).stale) << box;
}

// A 60 in. shell at 150 psi (SA-516-70, 17500 psi, spot radiography),
// .5 in. thick with a .125 in. allowance: tr = 150 x 30.125 / (17500 x .85
// - 90) = .3058 in.; and a 48 in. seamless torispherical head of 20000 psi
// with a .125 in. allowance, .5 in. thick.
const std::string kVessel = testing::designConditions("150", "60", "200") + R"(Main menu Shellmenu
Shellf pick shellmaterial SA-516-70
Shellf click idoption
Shellf click radspot
Shellf click radspotg
Shellf type CAstext .125
Shellf click calcshell
Shellf type shellT .5
Shellf leave shellT
Main menu HD1
head1 type SaHdtext 20000
head1 click radfull
head1 type CAhtext .125
head1 type headdiatext 48
head1 click headcalc
head1 type headT .5
head1 leave headT
)";

// The 4 in. SCH 40 nozzle of 17100 psi through the shell or the head, its
// style 1 chosen and continued.
std::string nozzleThrough(const char* option) {
  return std::string("Main menu noz\nNozzle click ") + option +
         "\nNozzle type Santext 17100\nNozzle type canozzle .125\nNozzle leave canozzle\n"
         "Nozzle type Epipetext 1\nNozzle leave Epipetext\nNozzle click Style1\n"
         "Nozz1 click Command1\n";
}

// The shell and the head calculated again with a .25 in. allowance.
constexpr const char* kShellAgain =
    "Shellf activate\nShellf type CAstext .25\nShellf click calcshell\n";
constexpr const char* kHeadAgain = "head1 activate\nhead1 type CAhtext .25\nhead1 click headcalc\n";

TEST(ImportedValues, TheNozzleNamesTheShellOrHeadItGoesThroughWhenThatChanges) {
  struct Case {
    const char* what;
    const char* option;
    const char* change;  // the part it goes through calculated again
    const char* other;   // the other part calculated again: no business of this nozzle
    std::string says;
  } cases[] = {
      {"through the shell", "Option1", kShellAgain, kHeadAgain,
       "The shell has changed since its required and used thicknesses were taken: choose "
       "the nozzle style again to take the new ones"},
      {"through the head", "Option2", kHeadAgain, kShellAgain,
       "The head has changed since its required and used thicknesses were taken: choose "
       "the nozzle style again to take the new ones"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(kVessel);
    testing::handFourInchPipe(h);
    h.run(nozzleThrough(c.option));
    Screen& nozzle = h.screen("Nozzle");
    ASSERT_TRUE(nozzle.status().calculated);
    ASSERT_TRUE(nozzle.status().changedSources.empty()) << nozzle.status().line();

    h.run(c.other);
    EXPECT_TRUE(nozzle.status().changedSources.empty()) << nozzle.status().line();
    EXPECT_FALSE(nozzle.control("atext").stale);

    h.run(c.change);
    EXPECT_TRUE(saysFirst(nozzle, c.says));
    EXPECT_TRUE(nozzle.control("atext").stale);  // the areas were worked out from that wall
    // Coming to the front takes no wall: the style choice does.
    h.run("Nozzle activate\n");
    EXPECT_TRUE(saysFirst(nozzle, c.says));
    // Its sheet gives the same reason under its verdict.
    h.run("Nozzle menu Nozprint\n");
    ASSERT_EQ(h.printed.sheets.size(), 1u);
    const std::string sheet = renderText(h.printed.sheets[0]);
    const std::size_t verdict = sheet.find("Result:   Not acceptable");
    EXPECT_NE(verdict, std::string::npos) << sheet;
    EXPECT_NE(sheet.find(std::string(c.says).substr(0, 40), verdict), std::string::npos) << sheet;
    h.run("Nozzle click Style1\nNozz1 click Command1\n");
    EXPECT_TRUE(nozzle.status().changedSources.empty()) << nozzle.status().line();
    EXPECT_FALSE(nozzle.control("atext").stale);
  }
}

// Results worked out under another design pressure say so until they are
// worked out again: coming to the front alone does not make them true.
TEST(ImportedValues, ANewDesignPressureIsNamedUntilTheComponentIsCalculatedAgain) {
  testing::Harness h;
  h.run(kVessel);
  Screen& shell = h.screen("Shellf");
  Screen& head = h.screen("head1");
  ASSERT_TRUE(shell.status().acceptable()) << shell.status().line();
  const std::string pressure =
      "The design pressure has changed since these results were worked out: calculate again to "
      "take it";

  h.run("Main menu designc\ndesign type Pressure 160\ndesign leave Pressure\n");
  EXPECT_TRUE(saysFirst(shell, pressure));
  EXPECT_TRUE(saysFirst(head, pressure));
  EXPECT_TRUE(shell.control("Shellthkc").stale);
  h.run("design type Pressure 150\ndesign leave Pressure\n");  // as it was
  EXPECT_TRUE(shell.status().changedSources.empty()) << shell.status().line();

  h.run("design type Pressure 160\ndesign leave Pressure\ndesign menu close\n"
        "Shellf activate\n");
  EXPECT_TRUE(saysFirst(shell, pressure));
  h.run("Shellf click calcshell\n");
  EXPECT_TRUE(shell.status().changedSources.empty()) << shell.status().line();
  EXPECT_TRUE(saysFirst(head, pressure));  // not calculated yet
}

// The tubesheet takes the flange's G when first loaded and its moments when
// "Tube Sheet Bolted" is ticked; each changed says what takes it again.
TEST(ImportedValues, TheTubesheetNamesTheFlangeGAndMomentsApart) {
  testing::Harness h;
  h.run(testing::designConditionsWith(
      {.pressure = "100", .temperature = "200", .exchanger = true}));
  h.session.flange.flgG = 30;
  h.session.flange.flgMo = 250000;
  h.session.flange.flgMg = 300000;
  h.run("Main menu tubefloat\ntubesht1 type TSPtubetext 150\ntubesht1 type TSPshelltext 100\n"
        "tubesht1 click TStype1\ntubesht1 type CATSstext .125\ntubesht1 type CATSttext .125\n"
        "tubesht1 click tri\ntubesht1 type tubeodtext .75\ntubesht1 type tubepitchtext .9375\n"
        "tubesht1 pick tubeshtmaterial SA-516-70\ntubesht1 click Check1\n"
        "tubesht1 click Command1\ntubesht1 type TSusedtext 2\nMain activate\n");
  Screen& sheet = h.screen("tubesht1");
  ASSERT_EQ(sheet.text("tubeshtGtext"), "30.");
  ASSERT_TRUE(sheet.status().changedSources.empty()) << sheet.status().line();

  h.session.flange.flgMo = 260000;
  h.run("Main activate\n");
  EXPECT_TRUE(saysFirst(sheet,
                        "The flange has changed since its moments were taken: clear and tick "
                        "\"Tube Sheet Bolted\" to take them again"));
  EXPECT_TRUE(sheet.control("MO1TStext").stale);
  EXPECT_FALSE(sheet.control("tubeshtGtext").stale);
  h.run("tubesht1 click Check1\ntubesht1 click Check1\n");
  EXPECT_EQ(sheet.text("MO1TStext"), "260000");
  EXPECT_TRUE(sheet.status().changedSources.empty()) << sheet.status().line();

  h.session.flange.flgG = 31;
  h.run("Main activate\n");
  EXPECT_TRUE(saysFirst(sheet,
                        "The flange has changed since its gasket diameter was taken: type the "
                        "flange's G into \"Mean Gasket Dia\" to take it again"));
  EXPECT_TRUE(sheet.control("tubeshtGtext").stale);
  h.run("tubesht1 type tubeshtGtext 31\n");
  EXPECT_TRUE(sheet.status().changedSources.empty()) << sheet.status().line();
  EXPECT_FALSE(sheet.control("tubeshtGtext").stale);
}

}  // namespace
}  // namespace plandor
