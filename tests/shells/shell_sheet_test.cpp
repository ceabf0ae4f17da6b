/*
 * Checks the printed shell sheet, both as rendered text and as runs with a font and column. The
 * fixture tests replay one shared journal through the harness and read the sheet it printed. The
 * others replay a short journal of their own, fill a ShellSheetData by hand, or call the external
 * pressure section on a fresh Session. Expected lines are mostly compared with their exact
 * spacing, so a shift in layout fails just as a changed figure does.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "shells/shell.h"
#include "golden.h"
#include "test_support.h"

namespace plandor::shells {
namespace {

const std::string kJournal = std::string(PLANDOR_SOURCE_DIR) + "/tests/journals/shell_external.jnl";

// Splits on newlines and drops them. A final newline adds no empty entry, and empty text gives an
// empty vector.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Compares the whole line, leading spaces included; use mentions() when only a fragment matters.
bool hasLine(const std::string& text, const std::string& line) {
  for (const auto& l : linesOf(text))
    if (l == line) return true;
  return false;
}

bool mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The run's text must match exactly, so a title split over two runs is not found. The first match
// in page order wins, and the pointer is good only while the sheet lives.
const Run* findRun(const Sheet& sheet, const std::string& text) {
  for (const auto& page : sheet.pages)
    for (const auto& line : page.lines)
      for (const auto& run : line.runs)
        if (run.text == text) return &run;
  return nullptr;
}

// The journal shared with the replay: job, design conditions, a shell by
// I.D. with an external pressure of 15, its UG-28 check and the print.
struct PrintedShell : ::testing::Test {
  plandor::testing::Harness h;
  // Google Test builds a new fixture for each test, so the journal is replayed from a fresh
  // harness and one test's edits cannot reach the next.
  void SetUp() override { h.run(plandor::testing::readFile(kJournal)); }
  std::string lastSheet() {
    // back() on an empty vector is undefined, so a run that printed nothing yields empty text and
    // fails in the comparisons instead.
    if (h.printed.sheets.empty()) return {};
    return renderText(h.printed.sheets.back());
  }
};

TEST_F(PrintedShell, MatchesTheGoldenSheet) {
  // The streamed part is evaluated only when the expectation fails, so front() is not reached
  // while the list is empty.
  EXPECT_TRUE(h.messages.all.empty()) << h.messages.lines().front();
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  plandor::testing::expectGolden("shells/golden/shell_sheet.txt", lastSheet());
}

TEST_F(PrintedShell, SectionTitlesAndReferencesTakeTheirFonts) {
  const Sheet& sheet = h.printed.sheets.at(0);
  struct Case {
    const char* text;
    Font font;
    int column;
  };
  const Case cases[] = {
      {"SHELL Internal Pressure  -   Main shell", {10, true, false}, 10},
      {"[UG-27c(1)]", {8, true, false}, 20},
      {"SHELL External Pressure  -   Main shell", {10, true, false}, 10},
      {"[UG-28]", {8, false, false}, 20},
      {"Longitudinal Stress:", {10, false, false}, 12},
      {"Pa = 4 B / 3(Do/t)", {10, false, false}, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The qualification is needed: inside a test body, plain Run would find the private member
    // function testing::Test::Run first.
    const plandor::Run* run = findRun(sheet, c.text);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->font, c.font);
    EXPECT_EQ(run->column, c.column);
  }
}

TEST_F(PrintedShell, TheExternalSectionStaysForTheRestOfTheRun) {
  // Only the pressure is changed to 0 and no new check is run, so the sheet sets the earlier Pa of
  // 111.89 against 0.
  h.run("Shellf type Pext 0\nShellf leave Pext\nShellf menu shellprint\n");
  const std::string sheet = lastSheet();
  EXPECT_TRUE(mentions(sheet, "SHELL External Pressure  -   Main shell"));
  EXPECT_TRUE(mentions(sheet, "External Design Press:   0    psig"));
  EXPECT_TRUE(mentions(sheet, "Pa > External Design Pressure:  (111.89 >  0 )"));
}

TEST(ShellSheet, NoExternalSectionBeforeACheckWasFinished) {
  plandor::testing::Harness h;
  h.run(
      plandor::testing::designConditions("150", "60") +
      "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
      "Shellf type CAstext .125\nShellf type Pext 15\nShellf click idoption\n"
      "Shellf click radspot\nShellf click radnoneg\nShellf click calcshell\n"
      "Shellf type shellT .5\nShellf leave shellT\nExternal click Command2\n"
      "Shellf menu shellprint\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  const std::string sheet = renderText(h.printed.sheets[0]);
  EXPECT_FALSE(mentions(sheet, "External Pressure"));
  EXPECT_FALSE(mentions(sheet, "External Design Press:"));
  // Shows that the internal part was printed, so the missing external lines are not just the
  // result of an empty sheet.
  EXPECT_TRUE(mentions(sheet, "Thickness used  =  .5  in."));
}

TEST(ShellSheet, ByOutsideDiameterTheLongitudinalLineTakesTheThicknessUsed) {
  plandor::testing::Harness h;
  h.run(
      plandor::testing::designConditions("150", "60") +
      "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
      "Shellf type CAstext 0\nShellf click odoption\nShellf click radfull\n"
      "Shellf click radfullg\nShellf click calcshell\nShellf type shellT .5\n"
      "Shellf menu shellprint\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  const std::string sheet = renderText(h.printed.sheets[0]);
  // P Ro = 150 x 30 = 4500 and SE + 0.4P = 17500 + 60 = 17560, which prints as .2563.
  const std::string t = numbers::format(4500 / 17560.0, "#.####");
  // The radius here is 30 - .5 + 0 = 29.5, from the thickness used and no corrosion allowance. The
  // divisor is 2 x 17500 + 60 = 35060, giving .1262.
  const std::string tl = numbers::format(150 * 29.5 / 35060.0, "#.####");
  const std::vector<std::string> expected = {
      "                   [App. 1-1]",
      "            t  =  (PRo)/(SE + 0.4P)",
      "            t  =  ( 150  x  30 ) / ( 17500  x  1  + 0.4 x  150 )  =   " + t,
      "            t  =  (PR) / (2SE + 0.4P)",
      "            t  =  ( 150  x  29.5 ) / (2 x  17500  x  1  + 0.4 x  150 )  =   " + tl,
      "            Radiograph long seam:  Full   E = 1.0",
      "            Corrosion Allowance:   0  in.",
      "            Shell Diameter:         60    in. O.D.",
  };
  for (const auto& line : expected) EXPECT_TRUE(hasLine(sheet, line)) << line << "\n" << sheet;
}

TEST(ShellSheet, APipeShowsItsUnderTolerance) {
  plandor::testing::Harness h;
  ShellSheetData d;
  d.P = 150;
  d.D = 60;
  d.S = 17500;
  d.CA = 0.125;
  d.basis = DiameterBasis::Inside;
  d.t = 0.25;
  d.treq = 0.375;
  d.thicknessUsedText = ".375";
  d.pipe = true;
  // For a .375 wall the tolerance is .046875 and the net wall .328125; the sheet line below shows
  // them rounded to .0469 and .3281.
  const UnderTolerance u = pipeUnderTolerance(0.375);
  d.ut = u.ut;
  d.tnet = u.tnet;
  d.pipeDescription = "24 in. SCH STD";
  d.status.calculated = true;  // a record of a calculation that finished
  const std::string sheet = renderText(shellSheet(h.session, d));
  EXPECT_TRUE(hasLine(sheet,
                      "            t =  .25  + .125  =  .375  in.         Thickness used  =  .375"
                      " nom.   -   .0469 (under tol.)   =   .3281   in."))
      << sheet;
  EXPECT_TRUE(hasLine(sheet, "            Pipe description:   24 in. SCH STD")) << sheet;
}

TEST(ShellSheet, TheComparisonLineFollowsPaAndPe) {
  struct Case {
    double Pa, Pe;
    const char* line;  // empty: no comparison line
  };
  const Case cases[] = {
      {111.885, 15, "Pa > External Design Pressure:  (111.89 >  15 )"},
      {9.66667, 15, "Pa < External Design Pressure:  (9.67 <  15 )"},
      {15, 15, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Pa);
    Session s;
    // Pa is read from the session while Pe is passed in, so the two can be varied apart. Equal
    // values are the edge case: neither sign fits and the line is left out.
    s.shell.extPa = c.Pa;
    SheetWriter w("t");
    externalPressureSection(w, s, c.Pe);
    const std::string text = renderText(w.finish());
    // Tests presence and absence in one go. The heading "External Design Press:" cannot satisfy
    // it, since the search needs the full word "Pressure:".
    EXPECT_EQ(mentions(text, "External Design Pressure:"), *c.line != '\0');
    if (*c.line) {
      EXPECT_TRUE(hasLine(text, std::string(19, ' ') + c.line)) << text;
    }
  }
}

TEST(ShellSheet, LeftOfTheChartPrintsTheElasticForm) {
  Session s;
  s.shell.extLeftOfChart = true;
  s.shell.extA = 0.00005;
  s.shell.extDot = 100;
  s.shell.extDoUsed = 60;
  s.shell.extTUsed = 0.6;
  // Do/t = 60 / .6 = 100, so the divisor is 300 and Pa = 2900 / 300 = 9.6667, printed as 9.67.
  s.shell.extPa = 2 * 0.00005 * 29000000 / 300;
  SheetWriter w("t");
  externalPressureSection(w, s, 5);
  const std::string text = renderText(w.finish());
  EXPECT_TRUE(hasLine(text, "            Pa = 2 A E / 3(Do/t)")) << text;
  EXPECT_TRUE(
      hasLine(text, "            Pa =   2( 5E-05 )( 29000000 ) / 3( 60 / .6 )   =  9.67  psig"))
      << text;
  // The two forms exclude each other: with the elastic form printed, the formula using B must not
  // appear.
  EXPECT_FALSE(mentions(text, "4 B"));
}

}  // namespace
}  // namespace plandor::shells
