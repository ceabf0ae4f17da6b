// The flange sheets of the three types, compared with their text renderings
// under tests/flanges/golden/. With PLANDOR_UPDATE_GOLDEN set the files are
// rewritten instead (read the difference before keeping it).
#include <gtest/gtest.h>

#include <functional>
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

}  // namespace
}  // namespace plandor::flanges
