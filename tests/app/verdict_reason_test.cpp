// Why a component is not acceptable reads the same wherever it is printed:
// a source changed since its values were taken first, then the failing
// checks, then the passing ones; and the contents page never cuts it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/package.h"
#include "app/summary.h"
#include "core/sheet.h"
#include "heads/cover_flange.h"
#include "test_support.h"

namespace plandor {
namespace {

// The words of a text, in order.
std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The reason lines a contents page prints below the row of `component`:
// the lines after its row that hold one run and start right of the
// component column, all on the page of the row.
std::vector<std::string> reasonBelow(const Sheet& contents, const std::string& component) {
  for (const Page& page : contents.pages)
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
      const auto& runs = page.lines[i].runs;
      if (runs.empty() || runs[0].column != 10 || runs[0].text != component) continue;
      std::vector<std::string> out;
      for (std::size_t k = i + 1; k < page.lines.size(); ++k) {
        const auto& more = page.lines[k].runs;
        if (more.size() != 1 || more[0].column <= 10) break;
        out.push_back(more[0].text);
      }
      return out;
    }
  return {};
}

std::string joinedWords(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : " ") + line;
  return out;
}

const std::string kFlangeChanged =
    "The flange has changed since these loads were taken: bring this screen to the front to "
    "take them again";
const std::string kShellChanged =
    "The shell has changed since its required and used thicknesses were taken: choose the "
    "nozzle style again to take the new ones";

// A 4 in. SCH 80 nozzle of SA-106-B through a 60 in. shell .5 in. thick at
// 150 psi, whose reinforcement and UG-45 neck fall short while its weld
// paths hold; then the shell is worked out again with a .0625 in. allowance.
const std::string kStaleNozzle =
    testing::designConditions("150", "60", "200") +
    "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf click idoption\n"
    "Shellf click radspot\nShellf click radspotg\nShellf type CAstext .125\n"
    "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\nShellf menu shellclose\n"
    "Main menu noz\nNozzle type NozzleID N1 Inlet\nNozzle click Option1\n"
    "Nozzle pick nozmat SA-106-B\nNozzle type canozzle .125\nNozzle leave canozzle\n"
    "Nozzle type Epipetext 1\nNozzle leave Epipetext\nNozzle click Command1\nPipes click p4\n"
    "Pipes click sch80\nPipes click Command1\nNozzle click Style1\nNozz1 type htext 1.5\n"
    "Nozz1 type weld41 .375\nNozz1 type weld43 .25\nNozz1 click Command1\nNozzle click Command4\n"
    "Main menu Shellmenu\nShellf type CAstext .0625\nShellf click calcshell\n"
    "Shellf type shellT .5\nShellf leave shellT\nShellf menu shellclose\n";

// The summary's "governed by" and Reason and the contents page's reason of
// a component not rated by pressure whose values went stale: the changed
// source leads, the failing checks follow, the passing ones close.
TEST(VerdictReason, AChangedSourceLeadsThenTheFailingThenThePassingChecks) {
  struct Case {
    const char* what;
    const char* screen;
    const char* component;  // its row on the contents page
    std::vector<std::string> inOrder;  // pieces the reason holds, in this order
  };
  // The bolted cover under the 20 in. gasket flange (Wm1 60000 lb, W 80000
  // lb, G 20, hG 1.5) at 150 psi of 17500 psi plate: t = 20 sqrt(.3 x 150 /
  // 17500 + 1.9 x 60000 x 1.5 / (17500 x 8000)) = 1.2317 in., 1.3567 in.
  // with its .125 in. allowance, under the 1.5 in. used; then the flange's
  // Wm1 becomes 70000 lb behind it.
  const Case cases[] = {
      {"bolted cover", "head4", "Bolted Flat Head",
       {kFlangeChanged, "Required 1.3567 in. \u2264 used 1.5 in."}},
      {"nozzle", "Nozzle", "Nozzle",
       {kShellChanged, "; Area required ", " > available ", "; UG-45 neck: required ",
        " > available ", "; Weld path 1-1 strength ", " \u2265 load ",
        "; Weld path 2-2 strength ", " \u2265 load "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Harness h;
    if (std::string(c.screen) == "head4") {
      h.run(testing::designConditions("150", "", "200"));
      heads::twentyInchCoverFlange(h.session.flange);
      h.run("Main menu bolthd\nhead4 type SaHdtext 17500\nhead4 type SaHttext 17500\n"
            "head4 type CAhd4text .125\nhead4 click Command1\nhead4 type thead4 1.5\n"
            "head4 leave thead4\n");
      h.session.flange.flgWm1 = 70000;
      h.run("Main activate\n");
    } else {
      h.run(kStaleNozzle);
    }
    const app::SummaryRow row = app::summaryRow(h.screen(c.screen));
    EXPECT_EQ(row.status, "not acceptable");
    ASSERT_EQ(row.mawp, "not rated here");
    std::size_t at = 0;
    for (const std::string& piece : c.inOrder) {
      const std::size_t found = row.governs.find(piece, at);
      ASSERT_NE(found, std::string::npos) << "\"" << piece << "\" after " << at << " in "
                                          << row.governs;
      at = found + piece.size();
    }
    EXPECT_EQ(row.governs.rfind(c.inOrder.front(), 0), 0u) << row.governs;
    // The Reason column and the tooltip: the verdict, then the same list.
    EXPECT_EQ(row.reason, "Not acceptable: " + row.governs);
    // On the contents page the whole of it, broken only at blanks.
    const app::Package package = app::buildPackage(*h.desktop, h.session);
    const std::vector<std::string> lines =
        reasonBelow(Sheet{"", {package.sheet.pages.at(1)}}, c.component);
    ASSERT_FALSE(lines.empty()) << renderText(Sheet{"", {package.sheet.pages.at(1)}});
    EXPECT_EQ(joinedWords(lines), row.reason);
  }
}

// Forty components, each with a reason of sixty numbered words: every word
// of every reason is on the contents pages, in order, on lines of their
// own below their row and on its page; none is cut or marked cut, and a
// full page goes on onto "Contents (continued)". A long vessel line below
// them goes on onto further lines as well.
TEST(ContentsPage, ALongReasonGoesOnOntoLinesOfItsOwnAndIsNeverCut) {
  testing::Harness h;
  h.run("Main menu jobname\njob type order K-9\njob menu Close\n");
  std::vector<app::SummaryRow> rows;
  for (int r = 0; r < 40; ++r) {
    app::SummaryRow row;
    row.screen = "Shellf";
    row.component = "Item " + std::to_string(r);
    row.status = "not acceptable";
    row.reason = "Not acceptable:";
    for (int w = 0; w < 60; ++w)
      row.reason += " r" + std::to_string(r) + "w" + std::to_string(w) + (w % 7 == 3 ? ";" : "");
    rows.push_back(row);
  }
  // One long word beyond any line's width is cut into lines, not lost.
  rows[5].reason += " " + std::string(130, 'x');
  // The vessel's lines after them: the parts not weighed run long too.
  std::string missing = "Not in these weights:  ";
  for (int p = 0; p < 12; ++p)
    missing += (p ? ", " : "") + std::string("Nozzle - N") + std::to_string(p) +
               " (enter the nozzle's projection)";
  const Sheet contents = app::contentsPage(h.session, rows, std::vector<int>(rows.size(), 0),
                                           {"Vessel: no rated component", missing});
  ASSERT_GT(contents.pages.size(), 2u);
  for (const app::SummaryRow& row : rows) {
    SCOPED_TRACE(row.component);
    const std::vector<std::string> lines = reasonBelow(contents, row.component);
    ASSERT_GT(lines.size(), 2u);
    if (row.component == "Item 5") {
      std::string all;
      for (const std::string& line : lines) all += line;
      EXPECT_NE(all.find(std::string(130, 'x')), std::string::npos);
    } else {
      EXPECT_EQ(wordsOf(joinedWords(lines)), wordsOf(row.reason));
    }
    for (const std::string& line : lines) EXPECT_LE(characterCount(line), 100) << line;
  }
  const std::string text = renderText(contents);
  EXPECT_EQ(text.find("\u2026"), std::string::npos);
  // The long vessel line reads whole, on lines that stay within the page.
  const Page& last = contents.pages.back();
  std::string vesselText;
  bool reached = false;
  for (const Line& line : last.lines)
    for (const plandor::Run& run : line.runs) {
      reached = reached || run.text.rfind("Not in these weights:", 0) == 0;
      if (!reached) continue;
      vesselText += (vesselText.empty() ? "" : " ") + run.text;
      EXPECT_LE(run.column - 1 + characterCount(run.text), 115) << run.text;
    }
  EXPECT_EQ(wordsOf(vesselText), wordsOf(missing));
  std::size_t continued = 0;
  for (std::size_t at = 0; (at = text.find("Contents (continued)", at)) != std::string::npos; ++at)
    ++continued;
  EXPECT_EQ(continued, contents.pages.size() - 1);
}

}  // namespace
}  // namespace plandor
