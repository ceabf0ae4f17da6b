/*
 * Checks the opening lines of printed calculation sheets: company heading, job lines, design
 * conditions, section titles and formulas. A test usually feeds typed input to a Harness, passes
 * its session with a SheetWriter to the report functions, and takes the Sheet from finish(). The
 * result is then checked either as rendered text, where position shows as leading spaces, or as
 * Line and run data, where fonts and columns can be read. Expected line indices depend on the
 * order of the report calls, since each call appends below the last.
 */
#include "report/report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "golden.h"
#include "test_support.h"

namespace plandor {
namespace {

using testing::Harness;

const std::string kJob = std::string(testing::kSampleJob) + testing::kSampleDesign;

// The opening of a shell sheet, as a component prints it.
Sheet shellOpening(const Session& s) {
  SheetWriter w("Shell");
  report::header(w, s);
  // Captions here and in the next call are padded to 23 characters, so their values start in the
  // same column.
  report::pressureAndTemperature(w, s, "Design Pressure:       ", "Design Temperature:    ");
  report::condition(w, "Joint Efficiency:      ", report::num(numbers::single(0.85)));
  report::section(w, "SHELL Internal Pressure  -   Main Shell", "[UG-27]");
  report::subHeading(w, "Circumferential Stress");
  report::formula(w, "t  =  P R / (S E - 0.6 P)");
  return w.finish();
}

Sheet headerOnly(const Session& s, report::Edition edition = report::Edition::A94) {
  SheetWriter w("Header");
  report::header(w, s, edition);
  return w.finish();
}

// Run columns count from 1 but string positions from 0: a run at column 10 has 9 spaces before it,
// and one at column 105 starts at index 104.
std::vector<std::string> textLines(const Sheet& sheet) { return testing::linesOf(renderText(sheet)); }

TEST(ReportHeader, ShellOpeningMatchesItsGoldenRendering) {
  Harness h;
  h.run(kJob);
  // Compares text alone; fonts do not show in it, so the next test reads them from the Sheet.
  testing::expectGolden("app/golden/shell_opening.txt", renderText(shellOpening(h.session)));
}

TEST(ReportHeader, EachLineHasItsFontAndColumn) {
  Harness h;
  h.run(kJob);
  const Sheet sheet = shellOpening(h.session);
  const auto& lines = sheet.pages.at(0).lines;
  struct Expect {
    // Zero-based index into the page; the failure messages add 1. A row with no runs stands for a
    // blank line, whose font still matters because it sets the height.
    size_t line;
    Font font;
    std::vector<std::pair<int, std::string>> runs;
  };
  const Font b16{16, true, false}, b10{10, true, false}, b9{9, true, false};
  const Font r9{9, false, false}, r10{10, false, false}, b8{8, true, false};
  // Each row carries its own index, so a line can go without a row, as 12 does; the size check
  // below still counts it.
  const Expect table[] = {
      {0, b16, {{28, "     PLANDOR ENGINEERING"}}},
      {1, b10, {{51, "   Pressure Vessel Calculations"}}},
      {2, b10, {}},
      {3, b9, {{46, "ASME Code Section VIII Div. 1 1992 Ed. A94"}}},
      {4, b9, {}},
      {5, b9, {}},
      {6, r9, {{10, "Customer:  Acme Refining Co."}, {105, "Job No.:  AB-12"}}},
      {7, r9, {{10, "Description:  Amine Contactor Column"}, {105, "Date:  03-09-2026"}}},
      {8, r9, {{10, "Design by:  J. Smith"}, {105, "Page No.: ____________"}}},
      {9, r9, {}},
      {10, r9, {}},
      {11, b10, {{10, "Design Conditions:"}}},
      {13, r10, {{13, "Design Pressure:        150    psig"}}},
      {14, r10, {{13, "Design Temperature:     650   max   -20   min  F"}}},
      {15, r10, {{13, "Joint Efficiency:       .85 "}}},
      {16, r10, {}},
      {17, b10, {{10, "SHELL Internal Pressure  -   Main Shell"}}},
      {18, b8, {}},
      {19, b8, {{20, "[UG-27]"}}},
      {20, r10, {}},
      {21, r10, {{12, "Circumferential Stress"}}},
      {22, r10, {}},
      {23, r10, {{13, "t  =  P R / (S E - 0.6 P)"}}},
  };
  ASSERT_EQ(lines.size(), 24u);
  for (const Expect& e : table) {
    const Line& line = lines.at(e.line);
    EXPECT_EQ(line.font, e.font) << "line " << e.line + 1;
    // Must stop the test on a mismatch, because the loop below indexes line.runs by the expected
    // count.
    ASSERT_EQ(line.runs.size(), e.runs.size()) << "line " << e.line + 1;
    for (size_t i = 0; i < e.runs.size(); ++i) {
      EXPECT_EQ(line.runs[i].column, e.runs[i].first) << "line " << e.line + 1;
      EXPECT_EQ(line.runs[i].text, e.runs[i].second) << "line " << e.line + 1;
      EXPECT_EQ(line.runs[i].font, e.font) << "line " << e.line + 1;
    }
  }
}

TEST(ReportHeader, CompanyNonePrintsBlankHeadingLinesAndKeepsTheRestInPlace) {
  Harness named, none;
  named.run(kJob);
  none.run(kJob);
  // A second run on the same Harness adds to the job already typed, so the two sessions differ in
  // the company name alone.
  none.run("Main menu noname\n");
  const auto withName = textLines(headerOnly(named.session));
  const auto without = textLines(headerOnly(none.session));
  ASSERT_EQ(without.size(), withName.size());
  for (size_t i = 0; i < 2; ++i) {
    // npos means the line is empty or holds nothing but spaces.
    EXPECT_EQ(without[i].find_first_not_of(' '), std::string::npos) << without[i];
    EXPECT_NE(withName[i].find_first_not_of(' '), std::string::npos);
  }
  // Equality from index 2 on shows that blanking the name moves nothing up.
  for (size_t i = 2; i < without.size(); ++i) EXPECT_EQ(without[i], withName[i]) << "line " << i + 1;
  // The blank heading lines keep the fonts of the heading, so they take
  // the same room on paper.
  const Sheet sheet = headerOnly(none.session);
  EXPECT_EQ(sheet.pages[0].lines[0].font.size, 16);
  EXPECT_EQ(sheet.pages[0].lines[1].font.size, 10);
}

TEST(ReportHeader, EmptyJobFieldsPrintTheirCaptionsAlone) {
  Harness h;  // no job information typed
  const auto lines = textLines(headerOnly(h.session));
  ASSERT_GE(lines.size(), 9u);
  // The caption ends at 9 + 11 = 20 characters, so 104 - 20 = 84 spaces bring "Job No.:" to column
  // 105, the same place as with a filled-in customer.
  EXPECT_EQ(lines[6], std::string(9, ' ') + "Customer:  " + std::string(104 - 20, ' ') + "Job No.:  ");
  EXPECT_EQ(lines[6].substr(104), "Job No.:  ");
  EXPECT_EQ(lines[7].substr(0, 23), std::string(9, ' ') + "Description:  ");
  EXPECT_EQ(lines[8].substr(0, 21), std::string(9, ' ') + "Design by:  ");
}

TEST(ReportHeader, PlainNumbersPrintWithoutLeadingZeroBetweenBlanks) {
  Harness h;
  h.run(testing::designConditions(".5", "", "-40.25"));
  SheetWriter w("Shell");
  report::pressureAndTemperature(w, h.session, "Design Pressure:       ",
                                 "Design Temperature:    ");
  // num puts a blank on both sides of its number, so the pieces are joined without spaces: "E ="
  // and " .5 " and "x" give "E = .5 x".
  report::formula(w, "E =" + report::num(0.5) + "x" + report::num(numbers::single(0.85)) + "=" +
                         report::num(1500.0));
  EXPECT_EQ(renderText(w.finish()),
            "            Design Pressure:        .5    psig\n"
            "            Design Temperature:    -40.25   max   -20   min  F\n"
            "\n"
            "            E = .5 x .85 = 1500 \n");
}

TEST(ReportHeader, TodaysDateIsMonthDayYear) {
  // Single-digit months and days are padded with a zero, as in 03-09; the other cases cover
  // two-digit values and a leap day.
  const std::pair<Date, std::string> cases[] = {
      {{2026, 3, 9}, "03-09-2026"},
      {{1999, 12, 31}, "12-31-1999"},
      {{2004, 2, 29}, "02-29-2004"},
  };
  for (const auto& [date, text] : cases) {
    Harness h;
    // The header takes its date from the harness clock, so this has to be set before the sheet is
    // built.
    h.clock.date = date;
    const auto lines = textLines(headerOnly(h.session));
    EXPECT_EQ(lines.at(7).substr(104), "Date:  " + text);
    EXPECT_EQ(report::dateText(date), text);
  }
}

TEST(ReportHeader, ClosureSheetsNameTheEarlierAddenda) {
  Harness h;
  EXPECT_EQ(textLines(headerOnly(h.session, report::Edition::A93)).at(3),
            std::string(45, ' ') + "ASME Code Section VIII Div. 1 1992 Ed. A93");
  // Without an edition argument headerOnly uses A94; the addenda text is all that differs between
  // the two lines.
  EXPECT_EQ(textLines(headerOnly(h.session)).at(3),
            std::string(45, ' ') + "ASME Code Section VIII Div. 1 1992 Ed. A94");
}

TEST(ReportHeader, ContinuationPageRepeatsOnlyTheCompanyHeading) {
  Harness h;
  SheetWriter w("Nozzle");
  report::continuationHeader(w, h.session, "Nozzle Reinforcement Calculation  -  Pg. 2", 8);
  report::formula(w, "A5 =");
  const Sheet sheet = w.finish();
  const auto& lines = sheet.pages.at(0).lines;
  // Two company lines, two blank ones and the title make five; formula adds a blank line and its
  // text.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].runs.at(0).text, "     PLANDOR ENGINEERING");
  EXPECT_EQ(lines[1].runs.at(0).text, "   Pressure Vessel Calculations");
  EXPECT_TRUE(lines[2].runs.empty());
  EXPECT_TRUE(lines[3].runs.empty());
  EXPECT_EQ(lines[4].runs.at(0).column, 8);
  EXPECT_EQ(lines[4].font, (Font{10, true, false}));
  EXPECT_EQ(lines[6].font, (Font{10, false, false}));  // the page goes on in regular

  SheetWriter bare("Flange");
  report::continuationHeader(bare, h.session);
  report::jobLines(bare, h.session);
  // Without a title the heading is four lines, and jobLines adds three.
  EXPECT_EQ(textLines(bare.finish()).size(), 7u);
}

TEST(ReportSection, WithoutReferenceHasNoReferenceLine) {
  SheetWriter w("Cone");
  // An unusual font is set first to show that section chooses its own fonts and does not inherit
  // the writer's current one.
  w.setFont({9, true, true});  // whatever came before
  report::section(w, "CONICAL SECTION - Internal Pressure");
  w.line(13, "next");
  const Sheet sheet = w.finish();
  const auto& lines = sheet.pages.at(0).lines;
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].font, (Font{10, false, false}));
  EXPECT_EQ(lines[1].font, (Font{10, true, false}));
  // The small blank line under the title stays even without a reference; only the reference line
  // after it is dropped, so "next" follows at index 3, back in regular size 10.
  EXPECT_EQ(lines[2].font.size, 8);
  EXPECT_TRUE(lines[2].runs.empty());
  EXPECT_EQ(lines[3].runs.at(0).font, (Font{10, false, false}));
}

}  // namespace
}  // namespace plandor
