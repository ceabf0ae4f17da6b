// What every component screen shares: a calculation that cannot go on says
// why and empties the results it owns, results go stale when their inputs
// change, printing stale results asks first, and the status line says
// whether the component passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet.h"
#include "test_support.h"

namespace plandor {
namespace {

using Lines = std::vector<std::string>;

// A 150 psi, 60 in. shell with spot radiography and a .125 in. allowance, entered but not yet
// calculated, so a test that needs results adds the click on calcshell itself. By inside diameter
// the requirement is 150 x 30.125 / (17500 x .85 - .6 x 150) + .125 = .4306 in., the figure looked
// for below; 30.125 is the inside radius with the allowance corroded away.
const std::string kShell =
    testing::designConditions("150", "60") + "Main menu Shellmenu\n"
    "Shellf pick shellmaterial SA-516-70\nShellf type CAstext .125\nShellf click idoption\n"
    "Shellf click radspot\nShellf click radnoneg\n";

// The three dished heads share everything but their geometry: 100 psi, 48 in., 20000 psi, full
// radiography and a .125 in. allowance. The menu item and the screen name are separate arguments
// because they differ, as HD1 opens head1. The journal stops short of headcalc, which the test
// clicks.
std::string headJournal(const std::string& menu, const std::string& id,
                        const std::string& geometry) {
  return testing::designConditions("100", "48") + "Main menu " + menu + "\n" +
         id + " type SaHdtext 20000\n" + id + " click radfull\n" + id +
         " type CAhtext .125\n" + geometry;
}

const std::string kHead1 = headJournal("HD1", "head1", "head1 type headdiatext 48\n");
const std::string kHead2 =
    headJournal("HD2", "head2", "head2 type r 3\nhead2 type L 40\nhead2 leave L\n");
const std::string kHead3 = headJournal("HD3", "HEAD3", "HEAD3 type headdiatext 48\n");
// The dimensions agree with the angle typed: half of 60 - 40 over a length of 27.47 gives a
// tangent of .364, or 20 degrees. No corrosion allowance is entered here, so a case that needs one
// types CActext itself.
const std::string kCone =
    testing::designConditions("100") +
    "Main menu cones\nCone type coneDDtext 60\nCone type conedtext 40\n"
    "Cone type coneLtext 27.47\nCone type conethetatext 20\n"
    "Cone click Command1\nCone type SaCdtext 17500\nCone click radfull\n"
    "Cone click coneid\n";

const char* const kTooLow = "The allowable stress is too low for this pressure: ";
const char* const kNoMetal =
    "No metal is left after corrosion: the thickness used less the corrosion allowance is zero "
    "or less.";

// A calculation that worked, then inputs it cannot go on with: the message,
// and the result box emptied rather than left from the inputs before.
struct FailureCase {
  const char* what;
  std::string setUp;      // ends with a calculation that worked
  const char* screen;
  // Has to name a box on the screen given above, since the test reads it through that screen even
  // when the failing action was made elsewhere.
  const char* box;        // the result that must not survive
  std::string failing;    // the inputs and the action that fails
  std::string message;    // "title: text"
};

TEST(Failures, SayWhyAndEmptyTheResults) {
  // The stresses are picked to bring each denominator to zero or below: the shell has 100 x .85 -
  // .6 x 150 = -5, the F&D head 5 - .1 x 100 = -5, the other two heads 2 x 5 - .2 x 100 = -10. The
  // cone gives 60 - .6 x 100 = 0, so zero itself must be refused. The wall cases leave .5 - .5 = 0
  // and .1 - .125 = -.025 in. of metal.
  const FailureCase cases[] = {
      {"shell by I.D.: S E - 0.6 P below zero", kShell + "Shellf click calcshell\n", "Shellf",
       "Shellthkc", "Shellf type SaSdtext 100\nShellf click calcshell\n",
       std::string("Shell Calculation: ") + kTooLow + "S E - 0.6 P is not positive."},
      {"shell by O.D.: a negative stress is refused on leaving its box", kShell + "Shellf click calcshell\n", "Shellf",
       "Shellthkc", "Shellf click odoption\nShellf type SaSdtext -500\nShellf click calcshell\n",
       "Shell   [UG-27]: Sa @ Design Temp: \"-500\" is out of range: 0 to 200,000 psi."},
      {"shell: no metal left for the external check",
       kShell + "Shellf click calcshell\nShellf type Pext 15\nShellf leave Pext\n", "Shellf",
       "Pastext", "Shellf type CAstext .5\nShellf type shellT .5\nShellf leave shellT\n",
       std::string("Shell Calculation: ") + kNoMetal},
      {"external: no wall", "", "External", "Dottext",
       "External type lngtext 240\nExternal click Command1\n",
       std::string("External Pressure: ") + kNoMetal},
      {"F&D head: S E - 0.1 P", kHead1 + "head1 click headcalc\n", "head1", "headthk",
       "head1 type SaHdtext 5\nhead1 click headcalc\n",
       std::string("F&D Head: ") + kTooLow + "S E - 0.1 P is not positive."},
      {"F&D head: no metal left", kHead1 + "head1 click headcalc\nhead1 type Pextheadtext 15\n",
       "head1", "Paheadtext", "head1 type headT .1\nhead1 leave headT\n",
       std::string("F&D Head: ") + kNoMetal},
      {"Appendix 1-4 head: 2 S E - 0.2 P", kHead2 + "head2 click headcalc\n", "head2", "headthk",
       "head2 type SaHdtext 5\nhead2 click headcalc\n",
       std::string("F&D Head: ") + kTooLow + "2 S E - 0.2 P is not positive."},
      {"2:1 head: 2 S E - 0.2 P", kHead3 + "HEAD3 click headcalc\n", "HEAD3", "headthk",
       "HEAD3 type SaHdtext 5\nHEAD3 click headcalc\n",
       std::string("F&D Head: ") + kTooLow + "2 S E - 0.2 P is not positive."},
      {"cone: S E - 0.6 P", kCone + "Cone click Command2\n", "Cone", "conethk",
       "Cone type SaCdtext 60\nCone click Command2\n",
       std::string("Cone Warning: ") + kTooLow + "2 cos \u00D8 (S E - 0.6 P) is not positive."},
      {"cone: over 30 degrees keeps its own message", kCone + "Cone click Command2\n", "Cone",
       "conethk", "Cone type conethetatext 31\nCone type coneLtext 0\nCone click Command1\n"
       "Cone click Command2\n", "Cone Warning: Cone angle is greater than 30 degrees"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    // This case reaches External directly and not by way of a shell, so the diameter and the zero
    // wall are put into the session by hand and its set-up journal is empty.
    if (std::string(c.screen) == "External") {
      h.session.shell.extDo = 60;
      h.session.shell.extT = 0;
      h.desktop->open("External");
    }
    h.run(c.setUp);
    Screen& screen = h.screen(c.screen);
    // Guards against a case that passes because its box was never filled. The two Pa boxes are
    // left out: their set-ups calculate a thickness but run no external check, so there is no Pa
    // to find yet.
    if (!c.setUp.empty() && std::string(c.box) != "Pastext" && std::string(c.box) != "Paheadtext")
      ASSERT_FALSE(screen.text(c.box).empty());
    // The comparison below is with the whole list of messages, so whatever the set-up reported has
    // to go first. It also makes a second message from the failing action an error.
    h.messages.clear();
    h.run(c.failing);
    EXPECT_EQ(h.messages.lines(), Lines{c.message});
    EXPECT_EQ(screen.text(c.box), "");
    // An emptied box has nothing left to be out of date, so it must not keep a stale mark from the
    // input change that came before the failure.
    EXPECT_FALSE(screen.control(c.box).stale);
    // Not every screen in the table need have a status line, so the verdict is asked for only
    // where there is one.
    if (screen.showsStatus()) EXPECT_FALSE(screen.status().acceptable());
  }
}

// The first calculation succeeds with .4306 in. and the second fails, because a stress of 100 psi
// makes S E - 0.6 P equal to -5. The sheet printed afterwards must carry neither the old thickness
// nor the formula line that led to it.
TEST(Failures, ASheetAfterAFailureShowsNoEarlierThickness) {
  testing::Harness h;
  h.run(kShell + "Shellf click calcshell\nShellf type SaSdtext 100\nShellf click calcshell\n"
        "Shellf menu shellprint\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  const std::string text = renderText(h.printed.sheets.front());
  EXPECT_EQ(text.find(".4306"), std::string::npos);
  EXPECT_EQ(text.find("t  =  (PR)/(SE-0.6P)"), std::string::npos);
}

// The first half runs a complete external check and prints it, which proves that the words
// searched for do appear when there is a wall. The second half raises the allowance to the .5 in.
// used, so nothing is left to check, and the same words must be gone.
TEST(Failures, NoWallLeftPrintsNoExternalCheck) {
  testing::Harness h;
  h.run(kShell + "Shellf click odoption\nShellf click calcshell\nShellf type Pext 15\n"
        "Shellf leave Pext\nShellf type shellT .5\nShellf leave shellT\n"
        "External type lngtext 120\nExternal click Command1\nExternal type TableAtext .0015\n"
        "External enter TableAtext\nExternal click Command2\nShellf menu shellprint\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  EXPECT_NE(renderText(h.printed.sheets[0]).find("Pa > External Design Pressure"), std::string::npos);
  // The whole wall is corrosion allowance now.
  h.run("Shellf type CAstext .5\nShellf click calcshell\nShellf leave shellT\n"
        "Shellf menu shellprint\n");
  ASSERT_EQ(h.printed.sheets.size(), 2u);
  const std::string text = renderText(h.printed.sheets[1]);
  EXPECT_EQ(text.find("External Design Pressure"), std::string::npos);
  // A separate search from the one above, since "External Design Pressure" does not contain these
  // words. It also covers the title of the chart page, which reads "SHELL External Pressure  -
  // Chart" and the chart's name.
  EXPECT_EQ(text.find("External Pressure"), std::string::npos);
  EXPECT_FALSE(h.screen("Shellf").status().acceptable());
}

// Staleness is tracked by what a result depends on, not by whether something was typed: the
// thickness used and the description leave the required thickness current. Each case starts from a
// fresh harness with a calculated shell.
TEST(Stale, ChangedInputsMarkTheResultsUntilTheNextCalculation) {
  struct Case {
    const char* what;
    std::string change;
    bool stale;
  };
  const Case cases[] = {
      {"the corrosion allowance", "Shellf type CAstext .25\n", true},
      {"the allowable stress", "Shellf type SaSdtext 15000\n", true},
      {"a seam", "Shellf click radfull\n", true},
      {"the design pressure", testing::designConditions("200") + "Shellf activate\n", true},
      {"the thickness used is no input of the requirement", "Shellf type shellT .5\n", false},
      {"the description", "Shellf menu shelldes\nshelldesf type shelldescriptiontext X\n"
                          "shelldesf click Command1\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(kShell + "Shellf click calcshell\n");
    Screen& shell = h.screen("Shellf");
    // Without a current result to begin with, the stale cases below would prove nothing.
    ASSERT_FALSE(shell.stale());
    h.run(c.change);
    EXPECT_EQ(shell.control("Shellthkc").stale, c.stale);
    EXPECT_EQ(shell.text("Shellthkc"), ".4306");  // the text stays as it was
    // Calculating again must clear the mark whatever the change was, and must leave it clear where
    // it was never set.
    h.run("Shellf click calcshell\n");
    EXPECT_FALSE(shell.control("Shellthkc").stale);
  }
}

// The first print comes straight after the calculation and must raise no question. Changing the
// allowance then makes the results stale, so the second print asks and the answer decides whether
// there is a second sheet.
TEST(Stale, PrintingStaleResultsAsksFirst) {
  for (std::size_t answer : {0u, 1u}) {
    SCOPED_TRACE(answer == 0 ? "Print" : "Cancel");
    testing::Harness h;
    h.run(kHead1 + "head1 click headcalc\nhead1 menu head1print\n");
    EXPECT_EQ(h.printed.sheets.size(), 1u);
    EXPECT_TRUE(h.messages.all.empty());  // current results print without a question
    // The answer is the position of the button, 0 for Print and 1 for Cancel. It is set before the
    // journal runs because the question comes up in the middle of it.
    h.messages.answer = answer;
    h.run("head1 type CAhtext .25\nhead1 menu head1print\n");
    ASSERT_EQ(h.messages.all.size(), 1u);
    EXPECT_EQ(h.messages.all[0].text,
              "The results are from before the last change of inputs. Print them anyway?");
    // One sheet is already there from the first print, so Print makes two and Cancel leaves one.
    EXPECT_EQ(h.printed.sheets.size(), answer == 0 ? 2u : 1u);
  }
}

// ---------------------------------------------------------------- status

struct StatusCase {
  const char* what;
  std::string journal;
  const char* screen;
  // The whole status line, compared exactly; it is empty while nothing has been calculated.
  std::string line;
  bool acceptable;
  // The name of the box the screen outlines as the one at fault, or empty when none is.
  const char* outlined;
};

TEST(Status, SaysWhetherTheComponentPasses) {
  // The MAWP comes from the corroded wall and is cut, not rounded, to one decimal: a .5 in. shell
  // has 14875 x .375 / (30.125 + .6 x .375) = 183.79 psi, shown as 183.7. The pipe case judges .49
  // x .875 = .42875 in., shown as .4288. The F&D head's Pa is 8000 / (48 / .25) = 41.67 psi. The
  // cone misses by .0031 in., so the comparison has to be made on thickness to that fineness.
  const StatusCase cases[] = {
      {"shell before any calculation", kShell, "Shellf", "", false, ""},
      {"shell, thick enough", kShell + "Shellf click calcshell\nShellf type shellT .5\n",
       "Shellf", "Acceptable: Required .4306 in. \u2264 used .5 in.; MAWP 183.7 psi \u2265 design 150 psi",
       true, ""},
      {"shell, a recalculation with a larger allowance",
       kShell + "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\n"
                "Shellf type CAstext .25\nShellf click calcshell\n",
       "Shellf", "Not acceptable: Required .5569 in. > used .5 in.; MAWP 122.3 psi < design 150 psi",
       false, "shellT"},
      {"shell as pipe: judged by the wall less the under-tolerance",
       kShell + "Shellf click calcshell\nShellf click shellcheck\nShellf type shellT .49\n",
       "Shellf", "Not acceptable: Required .4306 in. > used .4288 in.; MAWP 149.0 psi < design 150 psi",
       false, "shellT"},
      {"F&D head", kHead1 + "head1 click headcalc\nhead1 type headT .375\n", "head1",
       "Acceptable: Required .3375 in. \u2264 used .375 in.; MAWP 117.6 psi \u2265 design 100 psi", true, ""},
      {"F&D head too thin", kHead1 + "head1 click headcalc\nhead1 type headT .25\n", "head1",
       "Not acceptable: Required .3375 in. > used .25 in.; MAWP 58.8 psi < design 100 psi", false,
       "headT"},
      {"F&D head with its external check",
       kHead1 + "head1 click headcalc\nhead1 type Pextheadtext 15\nhead1 type headT .375\n"
                "head1 leave headT\nExthead1 type Bheadtext 8000\nExthead1 click Command1\n",
       "head1",
       "Acceptable: Required .3375 in. \u2264 used .375 in.; MAWP 117.6 psi \u2265 design 100 psi; Pa 41.67 psi \u2265 15 psi",
       true, ""},
      {"cone, used against required",
       kCone + "Cone type CActext .32\nCone click Command2\nCone type coneT .5\n", "Cone",
       "Not acceptable: Required .5031 in. > used .5 in.; MAWP 98.3 psi < design 100 psi", false,
       "coneT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    // Several journals end on a typed thickness without leaving its box, so the verdict must
    // follow the typing itself.
    h.run(c.journal);
    const Screen& screen = h.screen(c.screen);
    // Holds before any calculation too: the first case has a status that is shown but has no words
    // yet.
    ASSERT_TRUE(screen.showsStatus());
    EXPECT_EQ(screen.status().line(), c.line);
    EXPECT_EQ(screen.status().acceptable(), c.acceptable);
    EXPECT_EQ(screen.status().outlined, c.outlined);
  }
}

// Here the shell goes by outside diameter, so the requirement is 150 x 30 / (17500 x .85 + .4 x
// 150) + .125 = .4263 in. and not .4306. Leaving the thickness box with an external pressure
// entered leads to the External screen, where the check is finished.
TEST(Status, TheShellsExternalCheckJoinsTheLine) {
  testing::Harness h;
  h.run(kShell + "Shellf click odoption\nShellf click calcshell\nShellf type Pext 15\n"
        "Shellf leave Pext\nShellf type shellT .5\nShellf leave shellT\n"
        "External type lngtext 120\nExternal click Command1\nExternal type TableAtext .0015\n"
        "External enter TableAtext\nExternal click Command2\n");
  const Screen& shell = h.screen("Shellf");
  // The last click on External has to bring the shell back to the front.
  EXPECT_EQ(h.desktop->active(), "Shellf");
  EXPECT_FALSE(shell.control("Pastext").stale);
  // Only the beginning is compared, up to "Pa ", so the value of Pa is not fixed by this test; the
  // next check sees to it that it was found sufficient against 15 psi.
  EXPECT_EQ(shell.status().line().find("Acceptable: Required .4263 in. \u2264 used .5 in.; MAWP 186.8 psi \u2265 design 150 psi; Pa "), 0u)
      << shell.status().line();
  EXPECT_NE(shell.status().line().find(" psi \u2265 15 psi"), std::string::npos);
  EXPECT_FALSE(shell.status().external.empty());
  // A thinner wall puts Pa out of date until the next check.
  h.run("Shellf type shellT .4\n");
  // The mark belongs to the box, not the screen: the thickness used is no input of the required
  // thickness, but Pa depends on it.
  EXPECT_TRUE(shell.control("Pastext").stale);
}

// The dump is text that other checks can compare, so the verdict, the outlined box and the stale
// mark must all be in it. After the allowance changes, the head's old .3375 stays as text and only
// gains the word "stale".
TEST(Status, TheDumpShowsEachComponentsLine) {
  testing::Harness h;
  h.run(kHead1 + "head1 click headcalc\nhead1 type headT .25\n");
  const std::string dump = h.desktop->dump();
  EXPECT_NE(dump.find("head1 status \"Not acceptable: Required .3375 in. > used .25 in.; MAWP 58.8 psi < design 100 psi\" not acceptable outlined headT\n"),
            std::string::npos);
  h.run("head1 type CAhtext .2\n");
  EXPECT_NE(h.desktop->dump().find("head1 headthk text \".3375\" visible enabled stale\n"),
            std::string::npos);
}

}  // namespace
}  // namespace plandor

namespace plandor {
namespace {

// An external pressure typed after Calculate: until the external check has
// a Pa for the wall shown the component is not acceptable, and Calculate
// goes on to that check (as leaving the thickness box does).
TEST(Status, AnExternalPressureNotYetCheckedIsNeverAcceptable) {
  struct Case {
    const char* what;
    std::string setUp;
    const char* screen;
    const char* pressure;
    const char* calculate;
    const char* opens;
  } cases[] = {
      {"shell", kShell + "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\n",
       "Shellf", "Pext", "Shellf click calcshell\n", "External"},
      {"2:1 head", kHead3 + "HEAD3 click headcalc\nHEAD3 type headT .5\nHEAD3 leave headT\n",
       "HEAD3", "Pextheadtext", "HEAD3 click headcalc\n", "Exthead1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    h.run(c.setUp);
    const Screen& s = h.screen(c.screen);
    // The set-up has no external pressure, so the verdict starts out good; what turns it bad below
    // can then only be the 15 psi.
    ASSERT_TRUE(s.status().acceptable()) << s.status().line();
    h.run(std::string(c.screen) + " type " + c.pressure + " 15\n" + c.screen + " leave " +
          c.pressure + "\n");
    EXPECT_FALSE(s.status().acceptable());
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the beginning of the line: the missing check must come before the other findings.
    EXPECT_EQ(s.status().line().rfind("Not acceptable: External pressure 15 psi not checked yet", 0),
              0u)
        << s.status().line();
    // Leaving the pressure box changes the verdict but must not throw the engineer onto another
    // screen; only Calculate does that.
    EXPECT_FALSE(h.desktop->isShown(c.opens));
    h.run(c.calculate);
    EXPECT_EQ(h.desktop->active(), c.opens);
  }
}

}  // namespace
}  // namespace plandor
