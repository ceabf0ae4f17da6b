// The printed sheets of the tubesheet and the tubes, compared with their text
// renderings under tests/exchanger/golden/. With PLANDOR_UPDATE_GOLDEN set
// the files are rewritten instead (read the difference before keeping it).
#include <gtest/gtest.h>

#include <string>

#include "core/sheet.h"
#include "golden.h"
#include "test_support.h"

namespace plandor::exchanger {
namespace {

// Run before each case's own journal, so the sheets share one job and one exchanger: 100 psi on
// the shell side, 150 psi on the tube side, 30 in. diameter, 200 F. A change here can alter the
// golden text of several sheets at once.
const std::string kDesign =
    "Main menu jobname\njob type customer Acme Refining\njob type order k-101\n"
    "job type byname R. Engineer\njob type Desc Feed exchanger\njob menu Close\n" +
    testing::designConditionsWith({.pressure = "100",
                                   .diameter = "30",
                                   .temperature = "200",
                                   .exchanger = true,
                                   .tubePressure = "150"});

// Both members point at string literals, which outlive the copies gtest keeps until the tests run.
struct SheetCase {
  // File name under exchanger/golden/; its part before the dot also names the test, so it must be
  // unique.
  const char* golden;
  // Must raise no message and print exactly one sheet, or the test fails.
  const char* journal;
};

class ExchangerSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ExchangerSheets, PrintAsTheGoldenText) {
  testing::Harness h;
  h.run(kDesign);
  // The flange values are set straight in the session, since no journal here opens the flange
  // screen; they must be in place before the case's journal calculates and prints.
  h.session.flange.flgMo = 250000;
  h.session.flange.flgMg = 300000;
  h.session.flange.flgG = 30;
  h.run(GetParam().journal);
  // gtest evaluates the streamed text only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(h.messages.lines().empty()) << h.messages.lines().front();
  // ASSERT rather than EXPECT: it leaves the test here when nothing was printed, before front()
  // below would read an empty list.
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  testing::expectGolden(std::string("exchanger/golden/") + GetParam().golden,
                        renderText(h.printed.sheets.front()));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, ExchangerSheets,
    ::testing::Values(
        // A 30 in. stationary tubesheet, not bolted.
        SheetCase{"tubesheet.txt",
                  "Main menu tubefloat\ntubesht1 type tubesheetdesctext Stationary\n"
                  "tubesht1 click TStype1\ntubesht1 type CATSstext .125\n"
                  "tubesht1 type CATSttext .125\ntubesht1 click tri\n"
                  "tubesht1 type tubeodtext .75\ntubesht1 type tubepitchtext .9375\n"
                  "tubesht1 pick tubeshtmaterial SA-516-70\ntubesht1 click Command1\n"
                  "tubesht1 type TSusedtext 1.75\ntubesht1 menu printts\n"},
        // Extended as a flange: the bolting pressures from the flange moments.
        SheetCase{"tubesheet_bolted.txt",
                  "Main menu tubefloat\ntubesht1 click TStype2\ntubesht1 click Check1\n"
                  "tubesht1 type CATSttext .125\ntubesht1 click square\n"
                  "tubesht1 type tubeodtext .75\ntubesht1 type tubepitchtext 1\n"
                  "tubesht1 pick tubeshtmaterial SA-516-70\ntubesht1 click Command1\n"
                  "tubesht1 type TSusedtext 2\ntubesht1 menu printts\n"},
        // Shear by the tube layout governs a small gasket diameter at a high
        // tube-side pressure.
        SheetCase{"tubesheet_shear.txt",
                  "Main menu tubefloat\ntubesht1 click TStype1\ntubesht1 type TSPtubetext 1500\n"
                  "tubesht1 type tubeshtGtext 20\ntubesht1 click tri\n"
                  "tubesht1 type tubeodtext .75\ntubesht1 type tubepitchtext .9375\n"
                  "tubesht1 pick tubeshtmaterial SA-516-70\ntubesht1 type SaTsdtext 12000\n"
                  "tubesht1 type tsPerimetertext 100\ntubesht1 type tsAreatext 600\n"
                  "tubesht1 click Command1\ntubesht1 type TSusedtext 4.75\ntubesht1 menu printts\n"},
        SheetCase{"tube.txt",
                  "Main menu tubecalc\ntube pick tubematerial SA-179\n"
                  "tube type Dtubetext .75\ntube type gagewalltext 16\n"
                  "tube type Ltubetext 120\ntube click Command1\ntube menu printtube\n"}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in a test name, so the extension is cut
      // at the first dot: tubesheet_bolted.txt runs as tubesheet_bolted. A name without a dot is
      // kept whole, as find then gives npos.
      std::string name = info.param.golden;
      return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace plandor::exchanger
