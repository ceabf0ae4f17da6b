// The printed sheets of the dished heads and the cone, compared with their
// text renderings under tests/heads/golden/. With PLANDOR_UPDATE_GOLDEN set
// the files are rewritten instead (read the difference before keeping it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/sheet.h"
#include "heads/head_external.h"
#include "shells/chart_drawing.h"
#include "golden.h"
#include "test_support.h"

namespace plandor::heads {
namespace {

// Job data and design conditions every sheet below starts from.
const std::string kDesign =
    "Main menu jobname\njob type customer Acme Refining\njob type order k-101\n"
    "job type byname R. Engineer\njob type Desc Surge drum\njob menu Close\n" +
    testing::designConditions("150", "60", "200");

struct SheetCase {
  const char* golden;
  const char* journal;
};

class HeadSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(HeadSheets, PrintAsTheGoldenText) {
  testing::Harness h;
  h.session.shell.shellDiaBasis = DiameterBasis::Inside;
  h.run(std::string(kDesign) + GetParam().journal);
  EXPECT_TRUE(h.messages.lines().empty()) << h.messages.lines().front();
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  testing::expectGolden(std::string("heads/golden/") + GetParam().golden, renderText(h.printed.sheets.front()));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, HeadSheets,
    ::testing::Values(
        // Crown radius 60, external check passed, Head Settings "nominal".
        SheetCase{"head1.txt",
                  "Main menu HD1\nhead1 type head1descriptiontext Top head\n"
                  "head1 pick headmaterial SA-516-70\nhead1 click radspot\n"
                  "head1 type CAhtext .125\nhead1 type headdiatext 60\n"
                  "head1 click headcalc\nhead1 type Pextheadtext 15\nhead1 type headT .5\n"
                  "head1 leave headT\nExthead1 type Bheadtext 10000\nExthead1 click Command1\n"
                  "head1 menu head1set\nHeadset click Option1\nHeadset click Command1\n"
                  "head1 menu head1print\n"},
        // Dished radius 54 on knuckle 6: L/r 9, M 1.50.
        SheetCase{"head2.txt",
                  "Main menu HD2\nhead2 pick headmaterial SA-516-70\nhead2 click radfull\n"
                  "head2 type CAhtext .125\nhead2 type r 6\nhead2 type L 54\nhead2 leave L\n"
                  "head2 click headcalc\nhead2 type headT .375\nhead2 leave headT\n"
                  "head2 menu head2print\n"},
        // A 60 in. 2:1 head at 150 psi, with an external check where Pa falls short.
        SheetCase{"head3.txt",
                  "Main menu HD3\nHEAD3 type head3descriptiontext Bottom\n"
                  "HEAD3 pick headmaterial SA-516-70\nHEAD3 click radspot\n"
                  "HEAD3 type CAhtext .125\nHEAD3 type headdiatext 60\nHEAD3 click headcalc\n"
                  "HEAD3 type Pextheadtext 50\nHEAD3 type headT .5\nHEAD3 leave headT\n"
                  "Exthead1 type Bheadtext 5000\nExthead1 click Command1\n"
                  "HEAD3 menu printhead3\n"},
        SheetCase{"cone.txt",
                  "Main menu cones\nCone pick conematerial SA-516-70\nCone click radspot\n"
                  "Cone click coneid\nCone type CActext .125\nCone type coneDDtext 60\n"
                  "Cone type conedtext 40\nCone type conethetatext 20\nCone click Command1\n"
                  "Cone click Command2\nCone type coneT .375\nCone menu coneprint\n"}),
    [](const auto& info) {
      std::string name = info.param.golden;
      return name.substr(0, name.find('.'));
    });


// The head external check shows the chart of the head's own material at its
// own side's temperature: in an exchanger with the shell side at 200 F and
// the tube side at 650 F, an F&D head on the tube side reads SA-516-70's
// CS-2 on its 500 to 700 F curve, and its sheet prints that chart.
TEST(HeadExternalChart, TheHeadsMaterialAtItsOwnSidesTemperature) {
  testing::Harness h;
  h.session.shell.shellDiaBasis = DiameterBasis::Inside;
  h.run(
      testing::designConditionsWith({.pressure = "150",
                                     .diameter = "60",
                                     .temperature = "200",
                                     .exchanger = true,
                                     .tubePressure = "150",
                                     .tubeTemperature = "650"}) +
      "Main menu HD1\nhead1 menu tubeside\nhead1 pick headmaterial SA-516-70\n"
      "head1 click radfull\nhead1 type CAhtext .125\nhead1 type headdiatext 60\n"
      "head1 click headcalc\nhead1 type Pextheadtext 15\nhead1 type headT .5\n"
      "head1 leave headT\nExthead1 type Bheadtext 7000\n");
  const Screen& check = h.screen("Exthead1");
  const auto* exthead = dynamic_cast<const HeadExternalScreen*>(&check);
  ASSERT_NE(exthead, nullptr);
  const shells::ChartReading r = exthead->chartReading();
  EXPECT_EQ(r.chart, "CS-2");
  EXPECT_EQ(r.T, 650);
  EXPECT_EQ(r.B, 7000);
  // A as its box shows it, the one the engineer reads B for.
  ASSERT_FALSE(check.text("Aheadtext").empty());
  EXPECT_EQ(r.A, check.number("Aheadtext"));
  const Drawing d = shells::chartDrawing(r);
  bool framed = false;
  for (const Label& l : d.labels)
    if (l.framed) framed = l.text == "500 to 700 F";
  EXPECT_TRUE(framed);

  h.run("Exthead1 click Command1\nhead1 menu head1print\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  const std::string text = renderText(h.printed.sheets.front());
  EXPECT_NE(text.find("[drawing]\nChart CS-2 at 650 F\n"), std::string::npos);
}

}  // namespace
}  // namespace plandor::heads
