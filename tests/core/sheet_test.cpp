/*
 * Builds small sheets through SheetWriter and compares either the pages, lines and runs that
 * finish() returns or the plain text renderText makes of them. The writer keeps a print position,
 * counted in characters from column 1, which decides whether the next run still fits on the open
 * line. Fonts and the centred mark stay in the sheet's data, while columns, page breaks and
 * wrapped text take their plain form in renderText. The last tests cover that wrapping and the
 * word breaker, wrapWords.
 */
#include "core/sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plandor {
namespace {

// Each line of the first page as "column:text|column:text".
std::vector<std::string> runsOf(const Sheet& sheet, size_t page = 0) {
  std::vector<std::string> out;
  for (const Line& line : sheet.pages.at(page).lines) {
    std::string s;
    for (const Run& run : line.runs) {
      if (!s.empty()) s += '|';
      // A run that add() puts after another has column 0, meaning it follows on, so it reads
      // "0:text" here.
      s += std::to_string(run.column) + ":" + run.text;
    }
    out.push_back(s);
  }
  return out;
}

TEST(SheetWriter, ColumnLeftOfThePrintPositionGoesToTheNextLine) {
  struct Case {
    const char* name;
    int first;
    const char* text;
    int second;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // "abc" at 10 leaves the position at 13: column 13 is still free.
      {"exactly at the position", 10, "abc", 13, {"10:abc|13:x"}},
      {"right of the position", 10, "abc", 40, {"10:abc|40:x"}},
      {"one past the column", 10, "abcd", 13, {"10:abcd", "13:x"}},
      {"left of the first run", 10, "abc", 5, {"10:abc", "5:x"}},
      {"the same column again", 10, "abc", 10, {"10:abc", "10:x"}},
      // The position counts characters, not bytes: "A²" is two of them.
      {"a two-byte character", 1, "A\xC2\xB2", 3, {"1:A\xC2\xB2|3:x"}},
      {"after a two-byte character", 1, "A\xC2\xB2" "b", 3, {"1:A\xC2\xB2" "b", "3:x"}},
  };
  for (const Case& c : cases) {
    SheetWriter w("t");
    // The second run shares the line only if its column is not below the position: "abcd" at 10
    // leaves 14, so column 13 needs a new line.
    w.at(c.first, c.text).at(c.second, "x");
    EXPECT_EQ(runsOf(w.finish()), c.lines) << c.name;
  }
}

TEST(SheetWriter, TextAfterARunFollowsItAndCountsTowardsThePosition) {
  SheetWriter w("t");
  w.at(10, "Job No.:  ").add("AB-12");
  // The ten characters from column 10 leave the position at 20, and the five of "AB-12" move it to
  // 25.
  EXPECT_EQ(w.position(), 25);
  w.at(25, "|");  // right where the added text ended
  w.endLine();
  w.add("alone");  // nothing on the line yet: starts at the margin
  w.endLine();
  EXPECT_EQ(runsOf(w.finish()), (std::vector<std::string>{"10:Job No.:  |0:AB-12|25:|", "1:alone"}));
}

TEST(SheetWriter, LinesKeepTheFontTheyEndedIn) {
  SheetWriter w("t");
  w.setFont({10, true, false});
  w.line(10, "SHELL Internal Pressure");
  // Only the size changes; the true flag of the font set before it stays, as the {8, true, false}
  // lines below show.
  w.setSize(8);
  w.blank();
  w.line(20, "[UG-27]");
  w.setFont({10, false, false});
  // Two blank lines, which with the three printed and the single blank make the six counted below.
  w.blank(2);
  w.setUnderline(true);
  w.line(10, "Vessel Description:");
  Sheet s = w.finish();
  ASSERT_EQ(s.pages.size(), 1u);
  const auto& lines = s.pages[0].lines;
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].font, (Font{10, true, false}));
  EXPECT_TRUE(lines[1].runs.empty());
  EXPECT_EQ(lines[1].font, (Font{8, true, false}));  // the short blank line
  EXPECT_EQ(lines[2].runs.at(0).font, (Font{8, true, false}));
  EXPECT_EQ(lines[3].font, (Font{10, false, false}));
  EXPECT_EQ(lines[4].font, (Font{10, false, false}));
  EXPECT_EQ(lines[5].runs.at(0).font, (Font{10, false, true}));
}

TEST(SheetWriter, PagesAndFinish) {
  SheetWriter w("Flange");
  w.line(10, "page one");
  w.newPage();
  w.at(10, "page two");  // left open: finish ends it
  w.newPage();           // an empty last page is dropped
  Sheet s = w.finish();
  EXPECT_EQ(s.title, "Flange");
  ASSERT_EQ(s.pages.size(), 2u);
  EXPECT_EQ(runsOf(s, 1), std::vector<std::string>{"10:page two"});

  // The writer starts afresh after finishing.
  w.line(1, "next");
  Sheet next = w.finish();
  ASSERT_EQ(next.pages.size(), 1u);
  EXPECT_EQ(runsOf(next), std::vector<std::string>{"1:next"});

  SheetWriter empty("Empty");
  EXPECT_EQ(empty.finish().pages.size(), 1u);  // a sheet always has a page
}

TEST(RenderText, ColumnsBecomeBlanksAndPagesFormFeeds) {
  SheetWriter w("t");
  w.at(5, "ab").add("cd").at(10, "x\xC2\xB2").at(14, "y");
  w.endLine();
  w.blank();
  w.line(3, "");  // a tab to column 3 and nothing printed
  w.newPage();
  w.line(1, "second");
  // "abcd" ends in column 8, so one blank leads to column 10; "x²" fills 10 and 11, so two lead to
  // 14. The last line of a page keeps its newline before the form feed.
  EXPECT_EQ(renderText(w.finish()), "    abcd x\xC2\xB2  y\n\n  \n\fsecond\n");
}

TEST(RenderText, EverySheetStartsOnAPageOfItsOwn) {
  SheetWriter a("A"), b("B");
  a.line(1, "one");
  a.newPage();
  a.line(1, "two");
  b.line(2, "three");
  // Form feeds stand only between pages, whether of one sheet or two: none comes before the first
  // or after the last.
  EXPECT_EQ(renderText(std::vector<Sheet>{a.finish(), b.finish()}), "one\n\ftwo\n\f three\n");
  EXPECT_EQ(renderText(std::vector<Sheet>{}), "");
}

}  // namespace
}  // namespace plandor

namespace plandor {
namespace {

TEST(SheetWrapping, ALongTextGoesOnFromItsColumnBeforeTheNextRun) {
  SheetWriter w("Job");
  const std::string longText(30, 'x');
  // "three" would fill columns 25 to 29 and touch the date at 30, so it moves down to column 3.
  w.wrapped(3, "Description:  one two three four five six seven eight").at(30, "Date:  today");
  w.endLine();
  w.wrapped(3, "word " + longText);
  w.endLine();
  const Sheet sheet = w.finish();
  // The run after it keeps its line and column.
  ASSERT_EQ(sheet.pages.front().lines.size(), 2u);
  // Wrapping happens in the text form: the sheet's two lines print as four. With no run after it,
  // the second text is not held to the first one's width.
  EXPECT_EQ(renderText(sheet),
            "  Description:  one two      Date:  today\n"
            "  three four five six seven\n"
            "  eight\n"
            "  word " + longText + "\n");
}

TEST(SheetWrapping, WordsBreakAtBlanksAndALongWordIsCut) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  // A line may fill the width exactly, as "one two" does at 7. Empty text still gives one empty
  // line, and the width counts characters: three "é" are six bytes yet fit in 4.
  const Case cases[] = {
      {"short", 10, {"short"}},
      {"one two three", 7, {"one two", "three"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"", 5, {""}},
      {"\u00E9\u00E9\u00E9 \u00E9\u00E9", 4, {"\u00E9\u00E9\u00E9", "\u00E9\u00E9"}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapWords(c.text, c.width), c.lines) << c.text;
}

TEST(SheetWrapping, ACentredLineKeepsItsColumnInTheTextForm) {
  SheetWriter w("Cover");
  w.centred(5, "HEADING");
  const Sheet sheet = w.finish();
  // The mark travels with the run, but the text form ignores it and starts the heading at column
  // 5, after four blanks.
  EXPECT_TRUE(sheet.pages.front().lines.front().runs.front().centred);
  EXPECT_EQ(renderText(sheet), "    HEADING\n");
}

}  // namespace
}  // namespace plandor
