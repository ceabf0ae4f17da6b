// The printed sheets of the flat heads and covers, compared with their text
// renderings under tests/heads/golden/. With PLANDOR_UPDATE_GOLDEN set the
// files are rewritten instead (read the difference before keeping it).
#include <gtest/gtest.h>

#include <string>

#include "core/sheet.h"
#include "golden.h"
#include "heads/cover_flange.h"
#include "session/session.h"
#include "test_support.h"

namespace plandor::heads {
namespace {

const std::string kDesign =
    "Main menu jobname\njob type customer Acme Refining\njob type order k-101\n"
    "job type byname R. Engineer\njob type Desc Feed exchanger\njob menu Close\n" +
    testing::designConditions("150", "24", "200");

// The flange calculation the covers sit on.
void flange(Session& s) {
  twentyInchCoverFlange(s.flange);
  s.design.designpresstube = 150;
}

struct SheetCase {
  const char* golden;
  const char* journal;
};

class FlatSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(FlatSheets, PrintAsTheGoldenText) {
  testing::Harness h;
  h.run(kDesign);
  flange(h.session);
  h.run(GetParam().journal);
  EXPECT_TRUE(h.messages.lines().empty()) << h.messages.lines().front();
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  testing::expectGolden(std::string("heads/golden/") + GetParam().golden,
                        renderText(h.printed.sheets.front()));
}

// Each formula line, in symbols and in numbers, closes every bracket it
// opens, and none before it is opened.
TEST_P(FlatSheets, EveryLineClosesTheBracketsItOpens) {
  testing::Harness h;
  h.run(kDesign);
  flange(h.session);
  h.run(GetParam().journal);
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  for (const std::string& line : testing::linesOf(renderText(h.printed.sheets.front()))) {
    int open = 0;
    for (char c : line) {
      if (c == '(') ++open;
      if (c == ')' && --open < 0) break;
    }
    EXPECT_EQ(open, 0) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, FlatSheets,
    ::testing::Values(
        // A channel cover on a 20 in. gasket flange.
        SheetCase{"head4.txt",
                  "Main menu bolthd\nhead4 type head4descriptiontext Channel cover\n"
                  "head4 pick headmaterial SA-516-70\nhead4 click Command1\n"
                  "head4 type thead4 1.375\nhead4 menu head4print\n"},
        SheetCase{"head5.txt",
                  "Main menu flathead\nhead5 type head5destext Blind end\n"
                  "head5 pick headmaterial SA-516-70\nhead5 click radfull\n"
                  "head5 type CAhtext .125\nhead5 type shelldiatext 24\nhead5 click Command1\n"
                  "head5 type thead5usedtext 1.5\nhead5 leave thead5usedtext\n"
                  "head5 menu printcover\n"},
        // The shell side governs: the sum prints as it adds up, then why.
        SheetCase{"monocap.txt",
                  "Main menu monohead\nMonocap1 type head4descriptiontext Mono cap\n"
                  "Monocap1 click Check2\nMonocap1 pick monomaterial SA-516-70\n"
                  "Monocap1 type CAMtext .125\nMonocap1 click Check1\n"
                  "Monocap1 type PMStext 100\nMonocap1 type Monoddtext 60\n"
                  "Monocap1 type CAMStext .125\nMonocap1 click Command1\n"
                  "Monocap1 type thead4 2.375\nMonocap1 menu printmono\n"}),
    [](const auto& info) {
      std::string name = info.param.golden;
      return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace plandor::heads
