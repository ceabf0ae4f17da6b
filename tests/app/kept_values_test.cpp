// What a component leaves for the other screens (the shell's tr, S and CA
// for the nozzles and heads, a head's tr, S, CA and kind, the tube's
// diameter for the tubesheet) is the whole set of its last calculation that
// finished: a refused calculation, whether a box, a limit or missing data
// refuses it, writes none of it, so no screen takes a new S beside an old
// tr, or a tr of nothing.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "heads/cover_flange.h"
#include "test_support.h"

namespace plandor {
namespace {

// Every value another screen takes from the shells, the heads and the tubes.
struct Taken {
  ShellValues shell;
  HeadValues head;
  double tubeOD = 0;
  explicit Taken(const Session& s) : shell(s.shell), head(s.head), tubeOD(s.exchanger.tubeOD) {}
};

// The names of the values that differ, with both sides; "" when none does.
std::string differences(const Taken& was, const Taken& now) {
  std::ostringstream out;
  auto same = [&out](const char* name, const auto& a, const auto& b) {
    if (!(a == b)) out << name << ": " << a << " then " << b << "\n";
  };
  same("shellTr", was.shell.shellTr, now.shell.shellTr);
  same("shellS", was.shell.shellS, now.shell.shellS);
  same("shellCA", was.shell.shellCA, now.shell.shellCA);
  same("shellPe", was.shell.shellPe, now.shell.shellPe);
  same("shellStext", was.shell.shellStext, now.shell.shellStext);
  same("shellSttext", was.shell.shellSttext, now.shell.shellSttext);
  same("shellCAtext", was.shell.shellCAtext, now.shell.shellCAtext);
  same("shellDiaBasis", static_cast<int>(was.shell.shellDiaBasis), static_cast<int>(now.shell.shellDiaBasis));
  same("shellRi", was.shell.shellRi, now.shell.shellRi);
  same("shellOD", was.shell.shellOD, now.shell.shellOD);
  same("headKind", static_cast<int>(was.head.headKind), static_cast<int>(now.head.headKind));
  same("headFor", was.head.headFor, now.head.headFor);
  same("headTr", was.head.headTr, now.head.headTr);
  same("headS", was.head.headS, now.head.headS);
  same("headCA", was.head.headCA, now.head.headCA);
  same("headExtL", was.head.headExtL, now.head.headExtL);
  same("tubeOD", was.tubeOD, now.tubeOD);
  return out.str();
}

// A 60 in. shell at 150 psi by its inside diameter, SA-516-70, .125 in.
// allowance, spot-radiographed seams.
const std::string kShell =
    "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf type CAstext .125\n"
    "Shellf click idoption\nShellf click radspot\nShellf click radnoneg\nShellf click calcshell\n";
const std::string kHead1 =
    "Main menu HD1\nhead1 type SaHdtext 20000\nhead1 click radfull\nhead1 type CAhtext .125\n"
    "head1 type headdiatext 48\nhead1 click headcalc\n";
const std::string kHead2 =
    "Main menu HD2\nhead2 type SaHdtext 20000\nhead2 click radfull\nhead2 type CAhtext .125\n"
    "head2 type r 6\nhead2 type L 54\nhead2 leave L\nhead2 click headcalc\n";
const std::string kHead3 =
    "Main menu HD3\nHEAD3 type SaHdtext 17500\nHEAD3 click radspot\nHEAD3 type CAhtext .125\n"
    "HEAD3 type headdiatext 60\nHEAD3 click headcalc\n";
const std::string kHemihead =
    "Main menu hemihd\nHemihead type SaHdtext 17500\nHemihead type SaHttext 17500\n"
    "Hemihead click radfull\nHemihead type CAhtext .125\nHemihead click idoption\n"
    "Hemihead type headdiatext 60\nHemihead click headcalc\n";
const std::string kCover =
    "Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\nhead4 click Command1\n";
const std::string kFlatHead =
    "Main menu flathead\nhead5 pick headmaterial SA-516-70\nhead5 click radfull\n"
    "head5 type CAhtext .125\nhead5 type shelldiatext 24\nhead5 click Command1\n";
const std::string kMonocap =
    "Main menu monohead\nMonocap1 click Check2\nMonocap1 type SaMdtext 17500\n"
    "Monocap1 type SaMttext 17500\nMonocap1 type CAMtext .125\nMonocap1 click Command1\n";
const std::string kTube =
    "Main menu tubecalc\ntube pick tubematerial SA-179\ntube type Dtubetext .75\n"
    "tube type gagewalltext 16\ntube type Ltubetext 120\ntube click Command1\n";

TEST(KeptValues, ARefusedCalculationLeavesTheWholeSetOfTheLastThatFinished) {
  struct Case {
    const char* what;
    const char* screen;
    std::string finished;  // the calculation that finishes
    std::string refused;   // new inputs, then the press that is refused
    std::function<void(Session&)> before = nullptr;  // a change behind the screen
  } cases[] = {
      // The shell: S E - 0.6 P = 42.5 - 90 is negative at 50 psi.
      {"shell, a box refused", "Shellf", kShell,
       "Shellf type CAstext .25\nShellf type SaSdtext 17o50\nShellf click calcshell\n"},
      {"shell, the stress too low for the pressure", "Shellf", kShell,
       "Shellf type CAstext .25\nShellf type SaSdtext 50\nShellf click calcshell\n"},
      {"shell, no diameter", "Shellf", kShell, "Shellf type CAstext .25\nShellf click calcshell\n",
       [](Session& s) { s.design.vesseldia = 0; }},
      // The F&D head: S E - 0.1 P = 10 - 15 is negative.
      {"F&D head, a box refused", "head1", kHead1,
       "head1 type CAhtext .25\nhead1 type SaHdtext 2.0.0\nhead1 click headcalc\n"},
      {"F&D head, the stress too low", "head1", kHead1,
       "head1 type CAhtext .25\nhead1 type SaHdtext 10\nhead1 click headcalc\n"},
      {"F&D head, no stress", "head1", kHead1,
       "head1 type CAhtext .25\nhead1 type SaHdtext > Max Allow\nhead1 click headcalc\n"},
      // By Appendix 1-4(d): 2 S E - 0.2 P = 20 - 30 is negative.
      {"App. 1-4 head, the stress too low", "head2", kHead2,
       "head2 type CAhtext .25\nhead2 type SaHdtext 10\nhead2 click headcalc\n"},
      {"App. 1-4 head, no M", "head2", kHead2,
       "head2 type CAhtext .25\nhead2 type M \nhead2 click headcalc\n"},
      {"2:1 head, the stress too low", "HEAD3", kHead3,
       "HEAD3 type CAhtext .25\nHEAD3 type SaHdtext 10\nHEAD3 click headcalc\n"},
      {"2:1 head, no diameter", "HEAD3", kHead3,
       "HEAD3 type CAhtext .25\nHEAD3 type headdiatext 0\nHEAD3 click headcalc\n"},
      // 150 psi is above .665 S E = 66.5 psi: no thin wall carries it.
      {"hemispherical head, beyond the thin-wall limit", "Hemihead", kHemihead,
       "Hemihead type CAhtext .25\nHemihead type SaHdtext 100\nHemihead click headcalc\n"},
      {"bolted cover, a box refused", "head4", kCover,
       "head4 type CAhd4text .25\nhead4 type SaHdtext 17o50\nhead4 click Command1\n"},
      {"bolted cover, no moment arm", "head4", kCover,
       "head4 type CAhd4text .25\nhead4 type hglhtext 0\nhead4 click Command1\n"},
      // A dished head finished after the flat head: the refused flat head
      // and its sheet name no kind of their own over that head's tr.
      {"flat head behind a dished head, no diameter, then printed", "head5", kFlatHead + kHead1,
       "head5 activate\nhead5 type CAhtext .25\nhead5 type shelldiatext 0\nhead5 click Command1\n"
       "head5 menu printcover\n"},
      {"flat head, a box refused", "head5", kFlatHead,
       "head5 type CAhtext .25\nhead5 type shelldiatext 2.4.0\nhead5 click Command1\n"},
      {"mono cap behind a dished head, no stress", "Monocap1", kMonocap + kHead3,
       "Monocap1 activate\nMonocap1 type CAMtext .25\nMonocap1 type SaMdtext 0\n"
       "Monocap1 click Command1\n"},
      {"tube, no stress", "tube", kTube,
       "tube type Dtubetext 1\ntube type SaTdtext 0\ntube click Command1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(testing::designConditionsWith({.pressure = "150", .diameter = "60", .temperature = "200",
                                         .exchanger = std::string(c.screen) == "tube",
                                         .tubePressure = "150"}));
    heads::twentyInchCoverFlange(h.session.flange);
    h.run(c.finished);
    ASSERT_TRUE(h.screen(c.screen).status().calculated) << h.messages.lines().size();
    const Taken finished(h.session);
    if (c.before) c.before(h.session);
    h.messages.clear();
    h.run(c.refused);
    EXPECT_FALSE(h.messages.lines().empty());
    EXPECT_FALSE(h.screen(c.screen).status().calculated);
    EXPECT_EQ(differences(finished, Taken(h.session)), "");
  }
}

// The 4 in. nozzle through the shell of 60 in. at 150 psi, after the shell
// is refused with a new allowance and a stress too low: it takes the tr and
// S of the shell that finished, together. By the inside radius with the
// .125 in. allowance, E = 1: tr = 150 x 30.125 / (17500 - .6 x 150) =
// 4518.75 / 17410 = .25955 in.
TEST(KeptValues, TheNozzleThroughARefusedShellTakesTheOldTrAndSTogether) {
  testing::Harness h;
  h.run(testing::designConditions("150", "60", "200") + kShell +
        "Shellf type shellT .5\nShellf leave shellT\n");
  testing::handFourInchPipe(h);
  const std::string chooseStyle = "Nozzle click Style1\nNozz1 click Command1\n";
  h.messages.clear();
  h.run("Main menu noz\nNozzle click Option1\nNozzle type Santext 17100\n"
        "Nozzle type canozzle .125\nNozzle leave canozzle\nNozzle type Epipetext 1\n"
        "Nozzle leave Epipetext\n" + chooseStyle);
  ASSERT_NE(h.session.nozzle.calcState, NozzleCalcState::None);
  const std::vector<std::string> said = h.messages.lines();  // the same areas, the same words

  h.messages.clear();
  h.run("Shellf activate\nShellf type CAstext .25\nShellf type SaSdtext 50\nShellf click calcshell\n");
  ASSERT_FALSE(h.screen("Shellf").status().calculated);
  // The style chosen again takes the shell's values anew.
  h.session.nozzle.tr = h.session.nozzle.Sv = h.session.nozzle.CAv = 0;
  h.messages.clear();
  h.run("Nozzle activate\n" + chooseStyle);
  EXPECT_EQ(h.messages.lines(), said);
  EXPECT_NE(h.session.nozzle.calcState, NozzleCalcState::None);
  EXPECT_NEAR(h.session.nozzle.tr, 0.25955, 5e-6);
  EXPECT_EQ(h.session.nozzle.Sv, 17500);
  EXPECT_EQ(h.session.nozzle.CAv, 0.125);
}

}  // namespace
}  // namespace plandor
