// The flange sheets of the three types, compared with their text renderings
// under tests/flanges/golden/. With PLANDOR_UPDATE_GOLDEN set the files are
// rewritten instead (read the difference before keeping it).
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <string>

#include "core/sheet.h"
#include "flanges/values.h"
#include "golden.h"
#include "test_support.h"

namespace plandor::flanges {
namespace {

const std::string kDesign =
    "Main menu jobname\njob type customer Acme Refining\njob type order k-101\n"
    "job type byname R. Engineer\njob type Desc Surge drum\njob menu Close\n" +
    testing::designConditions("300", "", "650") + "Main menu Flange1\n";

// What the bolt and gasket tables and the description screen leave.
void tables(FlangeValues& f, double root, double dia, double spacing, double R, double E,
            double nut, const char* size, const char* thread) {
  f.boltRootArea = root;
  f.boltDia = dia;
  f.boltMinSpacing = spacing;
  f.boltRadialR = R;
  f.boltEdgeE = E;
  f.nutCorners = nut;
  f.boltSizeText = size;
  f.boltThreadText = thread;
  f.gasketDesc = "Compressed Fiber with binder - 1/16 in thk";
}

struct SheetCase {
  const char* golden;
  std::function<void(FlangeValues&)> tables;
  const char* journal;
};

class FlangeSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(FlangeSheets, PrintAsTheGoldenText) {
  testing::Harness h;
  GetParam().tables(h.session.flange);
  h.run(std::string(kDesign) + GetParam().journal + "flange menu printflange\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  testing::expectGolden(std::string("flanges/golden/") + GetParam().golden,
                        renderText(h.printed.sheets.front()));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, FlangeSheets,
    ::testing::Values(
        // A 19 in. ring on a 12 in. pipe, twelve 3/4 in. bolts, the thickness
        // used corrected for the bolt spacing.
        SheetCase{"loose.txt",
                  [](FlangeValues& f) {
                    tables(f, 0.302, 0.75, 1.75, 1.125, 0.8125, 1.383, "3/4", " - 10");
                    f.flgDescText = "Shell flange, slip-on ring";
                  },
                  "flange menu loose\n"
                  "flange pick flangematerial SA-105\nflange pick boltmaterial SA-193-B7\n"
                  "flange type CAflangetext .125\n"
                  "flange type Atext 19\nflange leave Atext\nflange type Ctext 17\n"
                  "flange leave Ctext\nflange type Btext 12\nflange leave Btext\n"
                  "flange type ytext 3700\nflange leave ytext\nflange type mtext 2.75\n"
                  "flange leave mtext\nflange type Ntext .75\nflange leave Ntext\n"
                  "flange type gasketODtext 14.25\nflange leave gasketODtext\n"
                  "flange type bqtytext 12\nflange type weldtext .375\nflange click update\n"
                  "flange type tflangetext 2\nflange leave tflangetext\nflange click Command2\n"},
        // The same ring with a pass-rib gasket of 12 sq. in. and no correction.
        SheetCase{"loose_rib.txt",
                  [](FlangeValues& f) {
                    tables(f, 0.302, 0.75, 1.75, 1.125, 0.8125, 1.383, "3/4", " - 10");
                    f.passRib = true;
                    f.passRibArea = 12;
                  },
                  "flange menu loose\n"
                  "flange pick flangematerial SA-105\nflange pick boltmaterial SA-193-B7\n"
                  "flange type Atext 19\nflange leave Atext\nflange type Ctext 17\n"
                  "flange leave Ctext\nflange type Btext 12\nflange leave Btext\n"
                  "flange type ytext 3700\nflange leave ytext\nflange type mtext 2.75\n"
                  "flange leave mtext\nflange type Ntext .75\nflange leave Ntext\n"
                  "flange type gasketODtext 14.25\nflange leave gasketODtext\n"
                  "flange type bqtytext 16\nflange type weldtext .375\nflange click update\n"
                  "flange type tflangetext 3\nflange leave tflangetext\nflange click Command2\n"},
        // A 12 in. 300 lb weld neck, sixteen 1-1/8 in. bolts.
        SheetCase{"weldneck.txt",
                  [](FlangeValues& f) {
                    tables(f, 0.693, 1.125, 2.5, 1.5, 1.125, 2.002, "1 1/8", " - 7");
                    f.flgDescText = "Nozzle N1, 12 in. 300 lb weld neck";
                  },
                  "flange menu weldneck\n"
                  "flange pick flangematerial SA-105\nflange pick boltmaterial SA-193-B7\n"
                  "flange type CAflangetext .125\n"
                  "flange type Atext 20.5\nflange leave Atext\nflange type Ctext 17.75\n"
                  "flange leave Ctext\nflange type Btext 12\nflange leave Btext\n"
                  "flange type ytext 3700\nflange leave ytext\nflange type mtext 2.75\n"
                  "flange leave mtext\nflange type Ntext 1.125\nflange leave Ntext\n"
                  "flange type gasketODtext 15\nflange leave gasketODtext\n"
                  "flange type bqtytext 16\nflange type gotext .5\nflange type g1text 1.125\n"
                  "flange type htext 3\nflange type tassumedtext 2.25\nflange click update\n"},
        // A reverse flange on a 38 in. shell, its ring reaching in to 20 in.,
        // sixteen 1-1/2 in. bolts, spacing corrected by the TEMA rule.
        SheetCase{"reverse.txt",
                  [](FlangeValues& f) {
                    tables(f, 1.294, 1.5, 3.25, 2, 1.5, 2.622, "1 1/2", " - 6");
                    f.flgDescText = "Channel reverse flange";
                  },
                  "flange menu reverse\nflange menu temaspace\n"
                  "flange pick flangematerial SA-105\nflange pick boltmaterial SA-193-B7\n"
                  "flange type CAflangetext .125\n"
                  "flange type Atext 44\nflange leave Atext\nflange type Ctext 36\n"
                  "flange leave Ctext\nflange type Btext 38\nflange leave Btext\n"
                  "flange type ytext 3700\nflange leave ytext\nflange type mtext 2.75\n"
                  "flange leave mtext\nflange type Ntext 1\nflange leave Ntext\n"
                  "flange type gasketODtext 34\nflange leave gasketODtext\n"
                  "flange type bqtytext 16\nflange type gotext .5\nflange type g1text 1\n"
                  "flange type htext 3\nflange type Bprimetext 20\n"
                  "flange type tassumedtext 2\nflange click update\n"}));

// The 19 in. loose ring of the first case, as far as its Update.
const std::string kRing =
    "flange menu loose\n"
    "flange pick flangematerial SA-105\nflange pick boltmaterial SA-193-B7\n"
    "flange type Atext 19\nflange leave Atext\nflange type Ctext 17\n"
    "flange leave Ctext\nflange type Btext 12\nflange leave Btext\n";
const std::string kRingGasket =
    "flange type Ntext .75\nflange leave Ntext\n"
    "flange type gasketODtext 14.25\nflange leave gasketODtext\n"
    "flange type bqtytext 12\nflange type weldtext .375\nflange click update\n";
const std::string kFibreFactors =
    "flange type ytext 3700\nflange leave ytext\nflange type mtext 2.75\nflange leave mtext\n";

Sheet ringSheet(const std::string& journal, bool passRib, double rootArea = 0.302,
                const std::function<void()>& between = {}) {
  testing::Harness h;
  tables(h.session.flange, rootArea, 0.75, 1.75, 1.125, 0.8125, 1.383, "3/4", " - 10");
  h.session.flange.passRib = passRib;
  h.session.flange.passRibArea = passRib ? 12 : 0;
  h.run(kDesign + kRing + journal + kRingGasket);
  if (between) between();
  h.run("flange menu printflange\n");
  EXPECT_EQ(h.printed.sheets.size(), 1u);
  return h.printed.sheets.empty() ? Sheet{} : h.printed.sheets.front();
}

// What a formula line gives after its last "=", without the blanks.
std::string result(const std::string& line) {
  const auto at = line.rfind('=');
  if (at == std::string::npos) return "?";
  std::string r = line.substr(at + 1);
  r.erase(0, r.find_first_not_of(' '));
  r.erase(r.find_last_not_of(' ') + 1);
  return r;
}

// A self-energizing gasket (m = y = 0, both boxes left empty as its table
// leaves them) needs no seating load: on the ring's G = 14.25 - 2 x .306 =
// 13.638 in. at 300 psi, Wm2 = b pi G x 0 = 0, Hp = 2b pi G x 0 x 300 = 0,
// so Wm1 = 0 + H = H = pi/4 x 13.638² x 300 = 43,824 lb, and the gasket
// load HG = Wm1 - H = 0. Every line prints its zero, with and without the
// pass rib (whose half area prints with a decimal point).
TEST(FlangeSheetLines, ASelfEnergizingGasketPrintsItsZeros) {
  for (bool rib : {false, true}) {
    SCOPED_TRACE(rib ? "pass rib" : "no pass rib");
    const Sheet sheet = ringSheet("", rib);
    for (const std::string& line : testing::linesOf(renderText(sheet)))
      EXPECT_FALSE(testing::missingNumber(line)) << line;
    EXPECT_EQ(result(testing::lineHolding(sheet, "Wm2   =")), "0");
    EXPECT_EQ(result(testing::lineHolding(sheet, "Hp   =")), "0");
    EXPECT_EQ(result(testing::lineHolding(sheet, "H   =")), "43,824");
    const std::string Wm1 = testing::lineHolding(sheet, "Wm1   =");
    EXPECT_NE(Wm1.find("=     0   +  43,824   =   43,824"), std::string::npos) << Wm1;
    const std::string gasket = testing::lineHolding(sheet, "b =  ");
    EXPECT_NE(gasket.find("y =   0 "), std::string::npos) << gasket;
    EXPECT_NE(gasket.find("m =   0 "), std::string::npos) << gasket;
    const std::string HG = testing::lineHolding(sheet, "HG   ");
    EXPECT_NE(HG.find("HG    0 "), std::string::npos) << HG;
    EXPECT_NE(HG.find("MG     0 "), std::string::npos) << HG;
    if (rib) EXPECT_NE(testing::lineHolding(sheet, "Wm2   =").find("+  0.5  x  12 )"), std::string::npos);
    EXPECT_EQ(renderText(sheet).find("0,5"), std::string::npos);
  }
}

// Nmin = Ab Sa / 2y pi G: twelve 3/4 in. bolts of .302 sq. in. root at
// 25,000 psi on y = 3700 and G = 13.638 give 3.624 x 25000 / (2 x 3700 x pi
// x 13.638) = .286 in.; with no bolt chosen there is no Ab to crush the
// gasket, and the line says so instead of "= .".
TEST(FlangeSheetLines, NminWithAndWithoutBolts) {
  EXPECT_NE(testing::lineHolding(ringSheet(kFibreFactors, false), "Nmin").find("Nmin =  AbSa / 2y pi G   =  .286"),
            std::string::npos);
  const Sheet none = ringSheet(kFibreFactors, false, 0);
  EXPECT_NE(testing::lineHolding(none, "Nmin").find("Nmin: not calculated (no bolts chosen)"),
            std::string::npos);
  EXPECT_EQ(renderText(none).find("Nmin ="), std::string::npos);
}

// The program runs in the user's locale: a decimal comma there must not
// reach a sheet. The same sheet printed under a comma locale (the C++ one
// always, the C library's where one is installed) reads as under "C".
TEST(FlangeSheetLines, ACommaLocalePrintsTheSameSheet) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  const std::string plain = renderText(ringSheet(kFibreFactors, true));
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  const std::string cBefore = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_ALL, name)) break;
  const std::string comma = renderText(ringSheet(kFibreFactors, true));
  std::setlocale(LC_ALL, cBefore.c_str());
  std::locale::global(before);
  EXPECT_EQ(comma, plain);
  EXPECT_NE(plain.find("+  0.5  x  12 )  x  3700"), std::string::npos);
}

}  // namespace
}  // namespace plandor::flanges
