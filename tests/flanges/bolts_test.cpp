/*
 * Drives the bolt table screen with journal lines and checks what its OK button leaves in the
 * session's flange values. Opening the screen may preset a size from the bolt diameter already
 * stored, clicks change the choice and its notes, and Command1 stores the row and closes the
 * screen. A Harness is built afresh for each case, so values carry over only where a test reopens
 * the screen on the same one. A diameter meant to steer the preset therefore has to be stored
 * before the opening.
 */
#include "flanges/bolts.h"

#include <gtest/gtest.h>

#include <string>

#include "flanges/bolt_table.h"
#include "test_support.h"

namespace plandor::flanges {
namespace {

using plandor::testing::Harness;

// Opens the bolt table, clicks the size and pitch options given ("" for
// none) and OK.
void choose(Harness& h, const std::string& size, const std::string& pitch) {
  h.desktop->open("bolts");
  std::string journal;
  // An empty name adds no click, so that option group stays as the opening left it.
  if (!size.empty()) journal += "bolts click " + size + "\n";
  if (!pitch.empty()) journal += "bolts click " + pitch + "\n";
  h.run(journal + "bolts click Command1\n");
}

// A missing pitch counts as coarse: Option6 with "" stores the same .302 and " - 10" as with
// course. A root area of 0 is a valid outcome too, and closes the screen without a message.
TEST(BoltsScreen, OkStoresTheRowOfTheSizeAndPitch) {
  struct Case {
    const char* size;
    const char* pitch;
    double rootArea, a, spacing;
    const char* sizeText;
    const char* thread;
  };
  const Case cases[] = {
      {"Option6", "course", 0.302, 0.75, 1.75, "3/4", " - 10"},
      {"Option10", "tpi8", 0.929, 1.25, 2.8125, "1 1/4", "8 TPI"},
      // No 8-pitch series below 1 in.: no root area.
      {"Option6", "tpi8", 0, 0.75, 1.75, "3/4", "8 TPI"},
      {"Option6", "", 0.302, 0.75, 1.75, "3/4", " - 10"},
      {"option516", "course", 0.045, 0.3125, 0.94, "5/16", " - 18"},
      {"Option13", "course", 1.515, 1.625, 3.5, "1 5/8", " - 5.5"},
      {"Option14", "tpi8", 1.98, 1.75, 3.75, "1 3/4", "8 TPI"},
      {"Option8", "tpi8", 0.551, 1, 2.25, "1", "8 TPI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.pitch);
    Harness h;
    choose(h, c.size, c.pitch);
    const FlangeValues& f = h.session.flange;
    EXPECT_FALSE(h.desktop->isShown("bolts"));
    EXPECT_DOUBLE_EQ(f.boltRootArea, c.rootArea);
    EXPECT_DOUBLE_EQ(f.boltDia, c.a);
    EXPECT_DOUBLE_EQ(f.boltMinSpacing, c.spacing);
    EXPECT_EQ(f.boltSizeText, c.sizeText);
    EXPECT_EQ(f.boltThreadText, c.thread);
    EXPECT_TRUE(h.messages.all.empty());
  }
}

TEST(BoltsScreen, WrenchAndNutDataComeOnlyFromSizesThatHoldThem) {
  struct Case {
    const char* size;
    double R, E, nut;
  };
  const Case cases[] = {
      {"Option3", 0.8125, 0.625, 0.969},
      {"Option4", 0.875, 0.6875, 0.969},  // the 9/16 nut as the 1/2 one
      {"Option7", 1.25, 0.9375, 1.589},
      {"Option1", 2, 1.5, 2.622},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Harness h;
    choose(h, c.size, "course");
    EXPECT_DOUBLE_EQ(h.session.flange.boltRadialR, c.R);
    EXPECT_DOUBLE_EQ(h.session.flange.boltEdgeE, c.E);
    EXPECT_DOUBLE_EQ(h.session.flange.nutCorners, c.nut);
  }
}

// Diameter and root area come from the new size while the wrench and nut data stay those of the
// size before, so the session then holds values of two bolts.
TEST(BoltsScreen, ASizeWithoutWrenchDataKeepsTheLastOnesAndSaysSo) {
  for (const char* small : {"Option2", "option516", "Option11"}) {
    SCOPED_TRACE(small);
    Harness h;
    // Gives the session 1/2 in. data first; without it there would be nothing to tell keeping from
    // storing zeros.
    choose(h, "Option3", "course");  // 1/2
    h.desktop->open("bolts");
    Screen& bolts = h.screen("bolts");
    EXPECT_EQ(bolts.text("wrenchnote"), "");
    // The note must appear on the click itself, before OK is pressed.
    h.run(std::string("bolts click ") + small + "\n");
    EXPECT_EQ(bolts.text("wrenchnote"), BoltsScreen::kNoWrenchData);
    h.run("bolts click Command1\n");
    const FlangeValues& f = h.session.flange;
    EXPECT_DOUBLE_EQ(f.boltRadialR, 0.8125);
    EXPECT_DOUBLE_EQ(f.boltEdgeE, 0.625);
    EXPECT_DOUBLE_EQ(f.nutCorners, 0.969);
    EXPECT_EQ(f.boltDia, findBoltOption(small)->a);
    EXPECT_EQ(f.boltRootArea, findBoltOption(small)->rootCoarse);
  }
}

TEST(BoltsScreen, TheEightPitchNoteFollowsTheChoice) {
  Harness h;
  h.desktop->open("bolts");
  Screen& bolts = h.screen("bolts");
  h.run("bolts click Option6\nbolts click tpi8\n");
  EXPECT_EQ(bolts.text("pitchnote"), BoltsScreen::kNoFinePitch);
  // The pitch is still tpi8 from the run before, so the size alone clears the note.
  h.run("bolts click Option9\n");
  EXPECT_EQ(bolts.text("pitchnote"), "");
  // Option6 meets tpi8 again for a moment before course is clicked; only the end state is checked.
  h.run("bolts click Option6\nbolts click course\n");
  EXPECT_EQ(bolts.text("pitchnote"), "");
}

TEST(BoltsScreen, OkWithoutASizeChangesNoBoltData) {
  for (const char* pitch : {"", "tpi8", "course"}) {
    SCOPED_TRACE(pitch);
    Harness h;
    FlangeValues& f = h.session.flange;
    f.boltRootArea = 0.693;
    f.boltThreadText = " - 7";
    f.boltSizeText = "1 1/8";
    // A listed diameter such as 1.125 would select Option9 on opening, and OK would then have a
    // size to store.
    f.boltDia = 1.13;  // typed: no size is preset
    choose(h, "", pitch);
    EXPECT_FALSE(h.desktop->isShown("bolts"));
    EXPECT_DOUBLE_EQ(f.boltRootArea, 0.693);
    EXPECT_EQ(f.boltThreadText, " - 7");
    EXPECT_EQ(f.boltSizeText, "1 1/8");
    EXPECT_DOUBLE_EQ(f.boltDia, 1.13);
  }
}

// The preset needs the listed value itself: .76 does not fall back to the 3/4 size. Sizes such as
// 9/16 and 1-3/4 are in the table and still get no preset.
TEST(BoltsScreen, ActivationPresetsOnlyTheNineListedDiameters) {
  struct Case {
    double dia;
    const char* option;  // "" : nothing set
  };
  const Case cases[] = {
      {0.5, "Option3"},  {0.625, "Option5"}, {0.75, "Option6"}, {0.875, "Option7"},
      {1, "Option8"},    {1.125, "Option9"}, {1.25, "Option10"}, {1.375, "Option12"},
      {1.5, "Option1"},  {0.5625, ""},       {1.625, ""},       {1.75, ""},
      {0.375, ""},       {0.3125, ""},       {0.4375, ""},      {0.76, ""},
      {0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dia);
    Harness h;
    h.session.flange.boltDia = c.dia;
    h.desktop->open("bolts");
    EXPECT_EQ(h.screen("bolts").selected("sizeframe"), c.option);
    // The pitch is not preset, even when the size is.
    EXPECT_EQ(h.screen("bolts").selected("Frame1"), "");
  }
}

TEST(BoltsScreen, AnotherDiameterLeavesTheChoiceAsItWas) {
  Harness h;
  choose(h, "Option14", "tpi8");  // 1-3/4: not preset
  h.desktop->open("bolts");
  // The choice outlives the closing of the screen, and since 1.75 is not a preset diameter the
  // reopening leaves it alone.
  EXPECT_EQ(h.screen("bolts").selected("sizeframe"), "Option14");
  EXPECT_EQ(h.screen("bolts").selected("Frame1"), "tpi8");
  // Closes the screen, so that the next open is a new opening that looks at the diameter again.
  h.run("bolts click Command1\n");
  // A drilling with 7/8 in. bolts: the next opening sets the 7/8 size.
  h.session.flange.boltDia = 0.875;
  h.desktop->open("bolts");
  EXPECT_EQ(h.screen("bolts").selected("sizeframe"), "Option7");
  // Only the size follows the new diameter; the pitch chosen earlier stays.
  EXPECT_EQ(h.screen("bolts").selected("Frame1"), "tpi8");
}

TEST(BoltsScreen, CaptionsAndOrderFollowTheTable) {
  Harness h;
  h.desktop->open("bolts");
  Screen& bolts = h.screen("bolts");
  EXPECT_EQ(bolts.title(), "Bolts");
  EXPECT_EQ(bolts.text("Label1"), "Select Bolt                Size");
  const char* const order[] = {"option516", "Option2", "Option11", "Option3", "Option4",
                               "Option5",   "Option6", "Option7",  "Option8", "Option9",
                               "Option10",  "Option12", "Option1", "Option13", "Option14"};
  // Some captions end in a blank, which belongs to the expected text.
  const char* const captions[] = {"5/16\"",  "3/8\" ",  "7/16\"",  "1/2\" ",  "9/16\" ",
                                  "5/8\" ",  "3/4\" ",  "7/8\"",   "1\"",     "1-1/8\"",
                                  "1-1/4\"", "1-3/8\"", "1-1/2\"", "1-5/8\"", "1-3/4\""};
  // Stops the test here if the count differs, since the loop indexes the table up to 14.
  ASSERT_EQ(boltSizes().size(), 15u);
  for (size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(boltSizes()[i].control, order[i]);
    EXPECT_EQ(bolts.text(order[i]), captions[i]);
    // The first row has no predecessor, and i - 1 would wrap round for an unsigned 0. From there
    // on the diameters must rise strictly, which also rules out duplicates.
    if (i > 0) {
      EXPECT_GT(boltSizes()[i].a, boltSizes()[i - 1].a);
    }
  }
  EXPECT_EQ(bolts.text("Frame1"), " Thread Pitch");
  EXPECT_EQ(bolts.text("tpi8"), "8 TPI");
  EXPECT_EQ(bolts.text("course"), "COARSE");
  EXPECT_EQ(bolts.mainButton(), "Command1");
  EXPECT_TRUE(bolts.escapeCloses());
  EXPECT_EQ(bolts.closeAction().control, "Command1");
}

}  // namespace
}  // namespace plandor::flanges
