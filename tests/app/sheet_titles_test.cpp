// Every printed sheet is named (print preview, print job, PDF) by the
// heading it carries on its first page, never by a screen's internal name;
// and a flange window's title and its Type check mark follow the type.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/sheet.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs of blanks as one, ends trimmed: how a title reads in a title bar.
std::string plain(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The first page's lines, each with its blanks collapsed.
std::vector<std::string> firstPageLines(const plandor::Sheet& sheet) {
  plandor::Sheet first;
  first.pages.push_back(sheet.pages.front());
  std::vector<std::string> lines;
  for (const auto& line : plandor::testing::linesOf(plandor::renderText(first))) lines.push_back(plain(line));
  return lines;
}

// Every journal that prints: each of its sheets' titles is, word for word,
// a heading line of its first page (or that line without its Code
// reference) and never an internal name.
TEST(SheetTitles, EverySheetIsNamedByTheHeadingItPrints) {
  int sheets = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PLANDOR_SOURCE_DIR) / "tests/journals")) {
    if (entry.path().extension() != ".jnl") continue;
    plandor::testing::Harness h;
    h.run(plandor::testing::readFile(entry.path()));
    for (const plandor::Sheet& sheet : h.printed.sheets) {
      ++sheets;
      const std::string title = plain(sheet.title);
      SCOPED_TRACE(entry.path().filename().string() + ": \"" + title + "\"");
      ASSERT_FALSE(sheet.pages.empty());
      bool printed = false;
      for (const std::string& line : firstPageLines(sheet))
        printed = printed || line == title || line.rfind(title + " [", 0) == 0 || line == "[drawing] " + title ||
                  line.rfind("[drawing]", 0) == 0 && line.find(title) != std::string::npos;
      EXPECT_TRUE(printed) << "no heading of the first page reads so";
      for (const char* internal : {"Vornak", "Shell", "Vornak Ring Printout", "Shell [UG-27]", "Tubes"})
        EXPECT_NE(title, internal);
      EXPECT_FALSE(title.size() >= 2 && title.substr(title.size() - 2) == " -") << "a dash left hanging";
    }
  }
  EXPECT_GT(sheets, 15);  // the journals print every kind of sheet
}

TEST(SheetTitles, TheRingSketchIsNamedByItsOwnHeading) {
  plandor::testing::Harness h;
  h.run(plandor::testing::readFile(fs::path(PLANDOR_SOURCE_DIR) / "tests/journals/closure.jnl"));
  h.printed.sheets.clear();
  h.run("Main menu lockring\nVornak menu printpic\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  EXPECT_EQ(h.printed.sheets.front().title, "Autoclave Locking Ring Sketch");
}

// The window's title and the one checked Type item, for each type chosen
// in turn, from the first choice on, and back to none for a new flange.
TEST(SheetTitles, TheFlangeWindowFollowsItsType) {
  plandor::testing::Harness h;
  h.designDone();
  h.run("Main menu Flange1\n");
  plandor::Screen& flange = h.screen("flange");
  auto checkedTypes = [&] {
    std::string out;
    for (const char* item : {"loose", "weldneck", "reverse"})
      if (flange.checked(item)) out += std::string(out.empty() ? "" : ",") + item;
    return out;
  };
  EXPECT_EQ(flange.title(), "Bolted Flange - Choose a Type");
  EXPECT_EQ(checkedTypes(), "");
  const struct {
    const char* item;
    const char* title;
  } cases[] = {
      {"weldneck", "Weld Neck Type Flange - Integral Hub"},
      {"reverse", "Reverse Type Flange - Integral Hub"},
      {"loose", "Loose Type Flange - No Hub"},
      {"weldneck", "Weld Neck Type Flange - Integral Hub"},
  };
  for (const auto& c : cases) {
    h.run(std::string("flange menu ") + c.item + "\n");
    EXPECT_EQ(flange.title(), c.title) << c.item;
    EXPECT_EQ(checkedTypes(), c.item);
  }
  h.run("flange menu newflg\n");
  EXPECT_EQ(flange.title(), "Bolted Flange - Choose a Type");
  EXPECT_EQ(checkedTypes(), "");
}

}  // namespace
