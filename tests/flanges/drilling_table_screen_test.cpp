/*
 * Checks the standard drilling screen, where a size option and one of three class buttons put a
 * flange's dimensions into the session. A class button acts at once and closes the screen, whether
 * or not a drilling was found. Later tests follow the stored pipe and bolt diameters into the
 * gasket and bolt screens, which read the same session, so the drilling has to be pressed first.
 * The last test checks the table's own data without a screen.
 */
#include "flanges/drilling_table_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flanges/drilling_table.h"
#include "test_support.h"

namespace plandor::flanges {
namespace {

using plandor::testing::Harness;

// With an empty size only the button is clicked, and the size is whatever the opening has
// selected, possibly none.
void press(Harness& h, const std::string& size, const std::string& button) {
  h.desktop->open("stdflg");
  std::string journal;
  if (!size.empty()) journal += "stdflg click " + size + "\n";
  h.run(journal + "stdflg click " + button + "\n");
}

TEST(DrillingTableScreen, AClassButtonStoresTheDrillingOfTheSize) {
  struct Case {
    const char* size;
    const char* button;
    double A, C, bolts, a, pipeOD;
    const char* classText;
  };
  const Case cases[] = {
      {"flg10", "Command2", 17.5, 15.25, 16, 1, 10.75, "300# ANSI"},
      {"flg13", "Command3", 23.75, 20.75, 20, 1.375, 14, "600# ANSI"},
      {"flg03", "Command1", 7.5, 6, 4, 0.625, 3.5, "150# ANSI"},
      {"flg05", "Command3", 13, 10.5, 8, 1, 5.563, "600# ANSI"},
      {"flg08", "Command2", 15, 13, 12, 0.875, 8.625, "300# ANSI"},
      {"flg19", "Command1", 27.5, 25, 20, 1.125, 20, "150# ANSI"},
      {"flg23", "Command3", 37, 33, 24, 1.875, 24, "600# ANSI"},
      {"flg17", "Command2", 28, 24.75, 24, 1.25, 18, "300# ANSI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.button);
    Harness h;
    press(h, c.size, c.button);
    const FlangeValues& f = h.session.flange;
    EXPECT_TRUE(h.messages.all.empty());
    EXPECT_FALSE(h.desktop->isShown("stdflg"));
    EXPECT_DOUBLE_EQ(f.flgA, c.A);
    EXPECT_DOUBLE_EQ(f.flgC, c.C);
    EXPECT_DOUBLE_EQ(f.boltCount, c.bolts);
    EXPECT_DOUBLE_EQ(f.boltDia, c.a);
    EXPECT_DOUBLE_EQ(f.flgPipeOD, c.pipeOD);
    EXPECT_EQ(f.flgClassText, c.classText);
    EXPECT_DOUBLE_EQ(f.boltRootArea, 0);  // the bolt table confirms the size
  }
}

// flg21 gets a message of its own, while flg25, flg27 and flg29 are answered as if no size were
// selected. The class text is stored in all these cases, before or despite the refusal.
TEST(DrillingTableScreen, SizesWithoutDrillingStoreNothingButTheClass) {
  struct Case {
    const char* size;
    const char* button;
    const char* message;
    Icon icon;
  };
  const Case cases[] = {
      {"flg21", "Command1", "Standard Flange: No ANSI for that size.", Icon::Exclamation},
      {"flg21", "Command3", "Standard Flange: No ANSI for that size.", Icon::Exclamation},
      {"flg27", "Command2", "Standard Flange: Select a Size first!", Icon::Critical},
      {"flg25", "Command1", "Standard Flange: Select a Size first!", Icon::Critical},
      {"flg29", "Command3", "Standard Flange: Select a Size first!", Icon::Critical},
      {"", "Command2", "Standard Flange: Select a Size first!", Icon::Critical},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.button);
    Harness h;
    FlangeValues& f = h.session.flange;
    // Nonzero values, so that an unwanted store would show.
    f.flgA = 19;
    f.flgC = 17;
    f.boltCount = 12;
    f.boltDia = 0.875;
    f.flgClassText = "150# ANSI";
    h.session.flange.flgPipeOD = 0;  // nothing preset on load
    press(h, c.size, c.button);
    // Exactly one message is expected; the assertion also guards the all[0] below.
    ASSERT_EQ(h.messages.lines(), std::vector<std::string>{c.message});
    EXPECT_EQ(h.messages.all[0].icon, c.icon);
    EXPECT_DOUBLE_EQ(f.flgA, 19);
    EXPECT_DOUBLE_EQ(f.flgC, 17);
    EXPECT_DOUBLE_EQ(f.boltCount, 12);
    EXPECT_DOUBLE_EQ(f.boltDia, 0.875);
    EXPECT_DOUBLE_EQ(f.flgPipeOD, 0);
    // The digit follows the seven letters of "Command": for Command2, '2' - '1' = 1 picks the
    // second class, 300# ANSI.
    EXPECT_EQ(f.flgClassText, flangeClasses()[c.button[7] - '1'].text);
    EXPECT_FALSE(h.desktop->isShown("stdflg"));
  }
}

// The diameter must be the table's own figure: 5.563 finds flg05 and 5.5625 finds nothing. 22
// gives no preset either.
TEST(DrillingTableScreen, TheFirstLoadPresetsTheSizeOfThePipeDiameter) {
  struct Case {
    double pipeOD;
    const char* option;
  };
  const Case cases[] = {{10.75, "flg10"}, {14, "flg13"}, {24, "flg23"}, {3.5, "flg03"},
                        {5.563, "flg05"}, {22, ""},      {5.5625, ""},  {0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pipeOD);
    Harness h;
    h.session.flange.flgPipeOD = c.pipeOD;
    h.desktop->open("stdflg");
    EXPECT_EQ(h.screen("stdflg").selected("sizeframe"), c.option);
  }
  // Only the first load: later openings keep the option set.
  Harness h;
  press(h, "flg06", "Command1");
  // Differs from the pipe of flg06, so a preset repeated on the next opening would move the
  // selection.
  h.session.flange.flgPipeOD = 16;
  h.desktop->open("stdflg");
  EXPECT_EQ(h.screen("stdflg").selected("sizeframe"), "flg06");
}

// One press feeds two other screens: it stores pipe diameter 14 and bolt diameter 1.375, and the
// latter makes the bolt table preset Option12.
TEST(DrillingTableScreen, TheFourteenInchPipeFindsItsRingAndTheBoltTableItsSize) {
  Harness h;
  press(h, "flg13", "Command3");
  h.desktop->open("Gasket");
  h.run("Gasket click gasket9\nGasket click Command3\n");
  EXPECT_DOUBLE_EQ(h.session.flange.gasketN, 1.125);
  EXPECT_DOUBLE_EQ(h.session.flange.gasketOD, 16.25);
  h.desktop->open("bolts");
  EXPECT_EQ(h.screen("bolts").selected("sizeframe"), "Option12");  // 1-3/8
}

TEST(DrillingTable, SixteenSizesOfWhichTwelveHoldDrillings) {
  const char* const captions[] = {"03", "04", "05", "06", "08", "10", "12", "14",
                                  "16", "18", "20", "22", "24", "26", "28", "30"};
  ASSERT_EQ(drillingSizes().size(), 16u);
  int held = 0;
  for (size_t i = 0; i < 16; ++i) {
    const DrillingSize& s = drillingSizes()[i];
    EXPECT_EQ(s.caption, captions[i]);
    // Sizes without drillings skip the ring checks, so the count after the loop is what catches a
    // size that loses its data.
    if (!s.held) continue;
    ++held;
    for (const Drilling& d : s.drilling) {
      // Every drilling is a ring: bolts inside the outside diameter, outside the pipe.
      EXPECT_GT(d.A, d.C) << s.caption;
      // For the 14 in. 600# drilling this reads 23.75 > 20.75 > 14.
      EXPECT_GT(d.C, s.pipeOD) << s.caption;
      // Needed beside the next check, which a count of 0 would pass.
      EXPECT_GE(d.bolts, 4) << s.caption;
      EXPECT_EQ(d.bolts % 4, 0) << s.caption;
    }
  }
  EXPECT_EQ(held, 12);
}

}  // namespace
}  // namespace plandor::flanges
