/*
 * Drives the cover page as a user would, with journal lines run through a harness, and examines
 * the sheets that its Print button delivers. A sheet is looked at in two ways: rendered to plain
 * text for its wording and order, or run by run for the columns and fonts that plain text does not
 * show. The page has to be opened from the Main menu before its boxes can be used, and each
 * printing adds a sheet to the harness's list. One test goes past the clicks and sets the screen's
 * state directly, because clicking cannot reach the state it needs.
 */
#include "app/coverpage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "golden.h"
#include "test_support.h"

namespace plandor {
namespace {

using testing::Harness;

const std::string kJob = testing::kSampleJob;

std::vector<std::string> textLines(const Sheet& sheet) { return testing::linesOf(renderText(sheet)); }

// The answers the cover page prints, in order.
std::vector<std::string> answers(const Sheet& sheet) {
  std::vector<std::string> out;
  // The lines are the outer loop, so the answers come out in the order printed and not in the
  // order of the captions here. Dropping 12 characters removes the indent of a line that starts in
  // column 13.
  for (const std::string& line : textLines(sheet))
    for (const char* caption : {"ASME Code Stamped:", "Postweld heat treated:", "Lethal Service:"})
      if (line.find(caption) != std::string::npos) out.push_back(line.substr(12));
  return out;
}

TEST(CoverPage, OpensFromTheFileMenuWithItsInitialChoices) {
  Harness h;
  // Asked of a fresh harness, so a cover page can be printed before any job or design data is
  // entered.
  EXPECT_TRUE(h.screen("Main").control("printcover").enabled);
  h.run("Main menu printcover\n");
  Screen& cover = h.screen("coverpage");
  EXPECT_EQ(cover.title(), "Cover Page");
  EXPECT_EQ(cover.selected("Frame1"), "asme1");
  EXPECT_EQ(cover.selected("Frame2"), "heattreat2");
  EXPECT_EQ(cover.selected("Frame3"), "lethal2");
  EXPECT_EQ(cover.text("vesselnumber"), "");
  EXPECT_EQ(cover.text("drawingnumber"), "");
  EXPECT_EQ(cover.control("Command2").text, "Print");
  EXPECT_EQ(cover.control("Command1").text, "Close");

  h.run("coverpage click Command1\n");
  EXPECT_FALSE(h.desktop->isShown("coverpage"));
  // Closing is not printing: no sheet may come of it.
  EXPECT_TRUE(h.printed.sheets.empty());
}

// The heat treatment is switched away from its initial NO, so the golden text shows a choice made
// by hand beside two left as they were.
TEST(CoverPage, PrintoutMatchesItsGoldenRendering) {
  Harness h;
  h.run(kJob);
  h.run("Main menu printcover\n"
        "coverpage type vesselnumber V-101\n"
        "coverpage type drawingnumber D-2001-A\n"
        "coverpage click heattreat1\n"
        "coverpage click Command2\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  EXPECT_EQ(h.printed.sheets[0].title, "Cover Page");
  testing::expectGolden("app/golden/coverpage.txt", renderText(h.printed.sheets[0]));
}

TEST(CoverPage, FontsOfTheHeadingCaptionsAndBody) {
  Harness h;
  h.run(kJob);
  h.run("Main menu printcover\ncoverpage click Command2\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  const auto& lines = h.printed.sheets[0].pages.at(0).lines;
  // The match is on the whole text, leading and trailing blanks included, and a missing run throws
  // with the text it looked for. The reference points into the printed sheet, so it is good only
  // as long as the harness is. Run needs its namespace here because a test body would otherwise
  // find the member of that name in Google Test's own Test class.
  auto find = [&](const std::string& text) -> const plandor::Run& {
    for (const Line& line : lines)
      for (const plandor::Run& run : line.runs)
        if (run.text == text) return run;
    throw std::logic_error("no run " + text);
  };
  struct Expect {
    std::string text;
    // Counted from 1, so column 13 is the 12 blanks of indent seen in the rendered text.
    int column;
    Font font;
  };
  const Expect table[] = {
      {"     PLANDOR ENGINEERING", 21, {20, true, false}},
      {"   Pressure Vessel Calculations", 34, {14, true, false}},
      {"Customer:  Acme Refining Co.", 10, {12, true, false}},
      {"Contract No.:  AB-12", 10, {12, true, false}},
      {"Vessel Description:", 10, {12, true, true}},
      {"Amine Contactor Column", 13, {12, false, false}},
      {"Tag Number:  ", 13, {12, false, false}},
      {"Drawing Number:  ", 13, {12, false, false}},
      {"ASME Code Stamped:   YES", 13, {12, false, false}},
      {"Design by:  J. Smith", 10, {12, false, false}},
      {"Date:  03-09-2026", 68, {12, false, false}},
      {"Checked by: _____________________________", 10, {12, false, false}},
      {"Date: ___/___/___", 68, {12, false, false}},
  };
  for (const Expect& e : table) {
    const plandor::Run& run = find(e.text);
    EXPECT_EQ(run.column, e.column) << e.text;
    EXPECT_EQ(run.font, e.font) << e.text;
  }
  // Five blank lines open the page, seven close the answers.
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(lines.at(i).runs.empty());
  EXPECT_FALSE(lines.at(5).runs.empty());
}

TEST(CoverPage, EachPairPrintsItsAnswer) {
  struct Case {
    std::string clicks;
    std::vector<std::string> lines;
  };
  // The last case clicks one of a pair and then the other, which must take the first choice back
  // and print the same page as no click at all.
  const Case cases[] = {
      {"",
       {"ASME Code Stamped:   YES", "Postweld heat treated:   NO", "Lethal Service:   NO"}},
      {"coverpage click asme2\ncoverpage click heattreat1\ncoverpage click lethal1\n",
       {"ASME Code Stamped:   NO", "Postweld heat treated:   YES", "Lethal Service:   YES"}},
      {"coverpage click lethal1\ncoverpage click lethal2\n",
       {"ASME Code Stamped:   YES", "Postweld heat treated:   NO", "Lethal Service:   NO"}},
  };
  for (const Case& c : cases) {
    // A new harness for each case, so no choice carries over from the one before.
    Harness h;
    h.run("Main menu printcover\n" + c.clicks + "coverpage click Command2\n");
    ASSERT_EQ(h.printed.sheets.size(), 1u) << c.clicks;
    EXPECT_EQ(answers(h.printed.sheets[0]), c.lines) << c.clicks;
  }
}

TEST(CoverPage, APairWithNeitherAnswerPrintsNoLine) {
  // Clicking always chooses one of the pair; the state with neither is the
  // model's, so it is set there.
  Harness h;
  h.run("Main menu printcover\n");
  auto& cover = static_cast<app::CoverPageScreen&>(h.screen("coverpage"));
  // Asking the screen for its sheet builds the page without printing it, so the two states can be
  // compared on one screen.
  const auto full = textLines(cover.sheet());
  cover.setChecked("asme1", false);
  cover.setChecked("lethal2", false);
  const auto fewer = textLines(cover.sheet());
  EXPECT_EQ(answers(cover.sheet()), std::vector<std::string>{"Postweld heat treated:   NO"});
  // Only the two lines go; the page keeps everything else in its order.
  ASSERT_EQ(fewer.size() + 2, full.size());
  auto it = std::find(full.begin(), full.end(), std::string(12, ' ') + "Lethal Service:   NO");
  ASSERT_NE(it, full.end());
  std::vector<std::string> expected(full.begin(), full.end());
  // The iterator belongs to the other vector, so it is turned into an offset before it is used on
  // the copy.
  expected.erase(expected.begin() + (it - full.begin()));
  expected.erase(std::find(expected.begin(), expected.end(),
                           std::string(12, ' ') + "ASME Code Stamped:   YES"));
  EXPECT_EQ(fewer, expected);
}

TEST(CoverPage, VesselNumberPrintsAsTheTagNumber) {
  Harness h;
  h.run("Main menu printcover\ncoverpage click Command2\n"
        "coverpage type vesselnumber T-7\ncoverpage click Command2\n");
  ASSERT_EQ(h.printed.sheets.size(), 2u);
  auto tagLine = [](const Sheet& sheet) {
    for (const std::string& line : textLines(sheet))
      if (line.find("Tag Number:") != std::string::npos) return line;
    // Spelled out as a string because the lambda's return type is deduced, and both returns must
    // agree on it.
    return std::string();
  };
  // With no number typed the caption still prints, with its two trailing blanks.
  EXPECT_EQ(tagLine(h.printed.sheets[0]), std::string(12, ' ') + "Tag Number:  ");
  EXPECT_EQ(tagLine(h.printed.sheets[1]), std::string(12, ' ') + "Tag Number:  T-7");
}

}  // namespace
}  // namespace plandor
