// The external-pressure chart of every sheet that has an external section
// (shell, dished heads, hemispherical head, tubes) prints on a page of its
// own after the sheet's verdict, and in the calculation package that page
// is headed and numbered like every other: the company heading, the job
// lines with "Page No.:  n of total", the chart's title and the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/package.h"
#include "test_support.h"

namespace plandor::app {
namespace {

namespace fs = std::filesystem;

std::string pageText(const Page& page) { return renderText(Sheet{"", {page}}); }

TEST(ChartPages, EachExternalSectionsChartIsAHeadedNumberedPageOfThePackage) {
  const struct {
    const char* journal;
    const char* until;  // the journal up to the end of this line, or all of it
    std::vector<std::string> charts;  // the chart pages' titles, in package order
  } cases[] = {
      {"shell_external.jnl", nullptr, {"SHELL External Pressure  -  Chart CS-2"}},
      // The shell, and of the three dished heads the one whose head external
      // check was the last: the check holds one head's A and B at a time.
      {"heads_cone.jnl", nullptr,
       {"SHELL External Pressure  -  Chart CS-2", "2:1 Elliptical HEAD External Pressure  -  Chart CS-2"}},
      // Later in the journal its external pressure is taken away again.
      {"hemihead.jnl", "Hemihead menu hemiprint\n", {"Hemispherical HEAD External Pressure  -  Chart CS-2"}},
      // Of the exchanger's parts only the tubes have an external check.
      {"flat_exchanger.jnl", nullptr, {"TUBE External Pressure  -  Chart CS-1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.journal);
    testing::Harness h;
    std::string journal = testing::readFile(fs::path(PLANDOR_SOURCE_DIR) / "tests/journals" / c.journal);
    if (c.until) journal = journal.substr(0, journal.find(c.until) + std::string(c.until).size());
    h.run(journal);
    const Package package = buildPackage(*h.desktop, h.session);
    const auto& pages = package.sheet.pages;
    const std::string total = std::to_string(pages.size());
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string text = pageText(pages[i]);
      const auto at = text.find(" External Pressure  -  Chart ");
      if (at == std::string::npos || pages[i].drawing.empty()) continue;
      SCOPED_TRACE("page " + std::to_string(i + 1));
      const auto lines = testing::linesOf(text);
      for (const std::string& line : lines)
        if (line.find(" External Pressure  -  Chart ") != std::string::npos)
          titles.push_back(line.substr(line.find_first_not_of(' ')));
      // Headed as the sheet's first page is: the company's two lines.
      const auto first = testing::linesOf(pageText(pages[i - 1]));
      ASSERT_GE(lines.size(), 2u);
      EXPECT_NE(lines[0].find("PLANDOR ENGINEERING"), std::string::npos) << text;
      EXPECT_NE(lines[1].find("Pressure Vessel Calculations"), std::string::npos) << text;
      // The job lines, numbered in the package.
      EXPECT_NE(text.find("Customer:"), std::string::npos) << text;
      EXPECT_NE(text.find("Page No.:  " + std::to_string(i + 1) + " of " + total), std::string::npos)
          << text;
      // The picture is the chart named in the title.
      const std::string chart = text.substr(at + 29, text.find('\n', at) - at - 29);
      EXPECT_NE(text.find("[drawing]\nChart " + chart + " at "), std::string::npos) << text;
      // The page before ends the component's sheet with its verdict.
      bool verdict = false;
      for (const std::string& line : first) verdict = verdict || line.find("Result:") != std::string::npos;
      EXPECT_TRUE(verdict);
    }
    EXPECT_EQ(titles, c.charts);
  }
}

}  // namespace
}  // namespace plandor::app
