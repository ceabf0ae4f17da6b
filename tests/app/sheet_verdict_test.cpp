// Every component's sheet ends with the verdict its status record holds:
// the same checks as the window's status line, and a rated component's
// MAWP and MAP, so a signed sheet says whether the part passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "report/report.h"
#include "core/screen.h"
#include "core/sheet.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::string plain(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The sheet's lines from its last "Result:" to the end of that page (a
// chart may follow on a page of its own), blanks collapsed; empty when it
// has none.
std::vector<std::string> verdictLines(const plandor::Sheet& sheet) {
  std::vector<std::string> all;
  for (const auto& line : plandor::testing::linesOf(plandor::renderText(sheet))) all.push_back(plain(line));
  std::vector<std::string> out;
  for (size_t i = all.size(); i-- > 0;)
    if (all[i].rfind("Result:", 0) == 0) {
      for (size_t k = i; k < all.size() && (all[k].empty() || all[k][0] != '\f'); ++k)
        if (!all[k].empty()) out.push_back(all[k]);
      break;
    }
  return out;
}

// Each component's print command.
const std::pair<const char*, const char*> kPrints[] = {
    {"Shellf", "shellprint"}, {"Cone", "coneprint"},     {"HEAD3", "printhead3"},
    {"head1", "head1print"},  {"head2", "head2print"},   {"head4", "head4print"},
    {"head5", "printcover"},  {"Monocap1", "printmono"}, {"flange", "printflange"},
    {"tube", "printtube"},    {"tubesht1", "printts"},   {"app14", "printa14"},
    {"Vornak", "printvornak"}, {"Nozzle", "Nozprint"},
};

// Every sheet the journals print, read at the moment it is printed, against
// the status record of its screen at that moment.
TEST(SheetVerdict, EveryComponentSheetEndsWithItsStatusRecord) {
  int concluded = 0, rated = 0, failing = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PLANDOR_SOURCE_DIR) / "tests/journals")) {
    if (entry.path().extension() != ".jnl") continue;
    plandor::testing::Harness h;
    for (const std::string& line : plandor::testing::linesOf(plandor::testing::readFile(entry.path()))) {
      if (line.empty() || line[0] == '#') continue;
      const size_t printedBefore = h.printed.sheets.size();
      h.run(line + "\n");
      for (const auto& [screen, command] : kPrints) {
        if (line != std::string(screen) + " menu " + command || h.printed.sheets.size() != printedBefore + 1)
          continue;
        SCOPED_TRACE(entry.path().filename().string() + ": " + line);
        const plandor::ComponentStatus& st = h.screen(screen).status();
        const auto got = verdictLines(h.printed.sheets.back());
        if (!st.calculated || st.checks.empty()) {
          EXPECT_TRUE(got.empty()) << "a verdict on a sheet of nothing calculated: " << got.front();
          continue;
        }
        ++concluded;
        std::vector<std::string> want{std::string("Result: ") +
                                      (st.acceptable() ? "Acceptable" : "Not acceptable")};
        for (const auto& check : st.checks) want.push_back(plain(check.text));
        if (st.rating.rated) {
          ++rated;
          want.push_back(plain(plandor::report::ratingLine(st.rating)));
        }
        if (!st.acceptable()) ++failing;
        EXPECT_EQ(got, want);
      }
    }
  }
  // The journals print the shell, the heads, the cone, the covers, the
  // flanges, the exchanger parts, the opening and the closure.
  EXPECT_GT(concluded, 15);
  EXPECT_GT(rated, 5);
}

// The rating line in the words of a sheet: rounded-down ratings as the
// status record holds them, the design temperature, and what a wall with
// no metal left says.
TEST(SheetVerdict, TheRatingLineReadsAsTheEngineerSignsIt) {
  plandor::ComponentRating r;
  r.rated = true;
  r.mawp = 262.5;
  r.map = 310.1;
  r.designTemperature = 675;
  EXPECT_EQ(plandor::report::ratingLine(r), "MAWP 262.5 psi at 675 F, MAP 310.1 psi (new and cold)");
  r.mawp = std::nullopt;
  r.map = 12;
  EXPECT_EQ(plandor::report::ratingLine(r), "MAWP: no positive rating, MAP 12.0 psi (new and cold)");
}

// A shell sized in a journal (60 in. I.D., 150 psi, SA-516-70, spot
// radiography, .125 in. allowance): its sheet says the thickness used
// passes, as the window's status line does.
TEST(SheetVerdict, TheShellSheetSaysTheWallPasses) {
  plandor::testing::Harness h;
  h.run(plandor::testing::readFile(fs::path(PLANDOR_SOURCE_DIR) / "tests/journals/shell_external.jnl"));
  h.printed.sheets.clear();
  h.run("Main menu Shellmenu\nShellf menu shellprint\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  const auto got = verdictLines(h.printed.sheets.back());
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.front(), "Result: Acceptable");
  bool thickness = false, external = false;
  for (const auto& line : got) {
    thickness = thickness || (line.find("used .5 in.") != std::string::npos && line.find("Required") == 0);
    external = external || line.rfind("Pa ", 0) == 0;
  }
  EXPECT_TRUE(thickness);
  EXPECT_TRUE(external);
}

}  // namespace
