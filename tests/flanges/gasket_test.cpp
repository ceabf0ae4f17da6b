/*
 * Drives the gasket screen and its thickness window through journal text, then checks what they
 * leave behind: the gasket values in the session's flange, the messages, and which windows are
 * shown. Command1 takes the chosen material's factors and description. Command3 looks up a
 * standard ring from the flange's class and pipe diameter. Some gaskets then lead on to gasket2f,
 * where a typed thickness is put before the description. All state lives in a Harness, so a case
 * that must start clean builds its own, while tests of repeated use keep one across several
 * presses. The last test calls the ring lookup directly, without a screen.
 */
#include "flanges/gasket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flanges/gasket_table.h"
#include "test_support.h"

namespace plandor::flanges {
namespace {

using plandor::testing::Harness;

// Opens the gasket screen, sets the option and the description box (when
// given) and presses the button.
void press(Harness& h, const std::string& option, const std::string& button,
           const std::string& description = {}) {
  h.desktop->open("Gasket");
  std::string journal;
  // An empty option or description sends no journal line at all, so the screen keeps whatever
  // choice or text it already has. Typing an empty text would be a different action.
  if (!option.empty()) journal += "Gasket click " + option + "\n";
  if (!description.empty()) journal += "Gasket type gaskettext " + description + "\n";
  h.run(journal + "Gasket click " + button + "\n");
}

// Gasket6, the "Other" choice, is absent from the table because it has no factors of its own; the
// next test covers it.
TEST(GasketScreen, EnterGeometryTakesTheFactorsOfEachMaterial) {
  struct Case {
    const char* option;
    double m, y;
    const char* description;
    // True for the first three materials only. The fiber rows already carry a thickness in their
    // description, and the remaining rows open no thickness window either.
    bool asksThickness;
  };
  const Case cases[] = {
      {"gasket1", 0, 0, "Self Energizing type", true},
      {"gasket2", 0.5, 0, "Elastomer < 75A Shore Durometer", true},
      {"gasket3", 1, 200, "Elastomer => 75A Shore Durometer", true},
      {"gasket4", 2, 1600, "Compressed Fiber with binder - 1/8 in thk", false},
      {"gasket5", 2.75, 3700, "Compressed Fiber with binder - 1/16 in thk", false},
      {"gasket7", 3.75, 7600, "Iron Jacketed Compressed Fiber", false},
      {"gasket8", 3.75, 9000, "Stainless Stl Jacketed Compressed Fiber", false},
      {"gasket9", 2, 2500, "GRAFOIL GH-E", false},
      {"gasket10", 2, 6000, "KLINGER SIL C-4409", false},
      {"gasket11", 3, 10000, "Flexitallic Spiral-wound", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    Harness h;
    // Set beforehand so that the later check proves Command1 clears the flag, not that it merely
    // started out false.
    h.session.flange.gasketRecalc = true;
    press(h, c.option, "Command1");
    const FlangeValues& f = h.session.flange;
    EXPECT_DOUBLE_EQ(f.gasketM, c.m);
    EXPECT_DOUBLE_EQ(f.gasketY, c.y);
    EXPECT_EQ(f.gasketDesc, c.description);
    EXPECT_FALSE(f.gasketRecalc);
    EXPECT_FALSE(h.desktop->isShown("Gasket"));
    EXPECT_EQ(h.desktop->isShown("gasket2f"), c.asksThickness);
    EXPECT_TRUE(h.messages.all.empty());
  }
}

TEST(GasketScreen, OtherKeepsTheFactorsAndTakesTheTypedDescription) {
  struct Case {
    const char* typed;
    const char* description;
  };
  // Even one character, or nothing, replaces "before" under this option. With the listed materials
  // a single character is ignored.
  const Case cases[] = {{"Garlock 3000", "Garlock 3000"}, {"X", "X"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Harness h;
    h.session.flange.gasketM = 2.5;
    h.session.flange.gasketY = 2900;
    h.session.flange.gasketDesc = "before";
    press(h, "Gasket6", "Command1", c.typed);
    EXPECT_DOUBLE_EQ(h.session.flange.gasketM, 2.5);
    EXPECT_DOUBLE_EQ(h.session.flange.gasketY, 2900);
    EXPECT_EQ(h.session.flange.gasketDesc, c.description);
    EXPECT_TRUE(h.desktop->isShown("gasket2f"));
  }
}

// Both presses share one harness. "AB" replaces the description but leaves gasket9's y of 2500, so
// typed text never changes the factors here. "Z" is one character, too short to count, and
// gasket10's own description stands.
TEST(GasketScreen, ATypedDescriptionOfTwoOrMoreCharactersReplacesAnyMaterials) {
  Harness h;
  press(h, "gasket9", "Command1", "AB");
  EXPECT_EQ(h.session.flange.gasketDesc, "AB");
  EXPECT_DOUBLE_EQ(h.session.flange.gasketY, 2500);
  press(h, "gasket10", "Command1", "Z");
  EXPECT_EQ(h.session.flange.gasketDesc, "KLINGER SIL C-4409");
}

TEST(GasketScreen, TheFirstLoadSetsTheSixteenthFiber) {
  Harness h;
  h.desktop->open("Gasket");
  // This reference is used again after Command1 has closed the screen and it has been reopened, so
  // the test relies on the same Screen object serving both openings.
  Screen& g = h.screen("Gasket");
  EXPECT_EQ(g.selected("Frame1"), "gasket5");
  EXPECT_EQ(g.mainButton(), "Command1");
  h.run("Gasket click gasket9\nGasket click Command1\n");
  h.desktop->open("Gasket");
  // The default of gasket5 applies to the first load only; a later opening keeps the last choice.
  EXPECT_EQ(g.selected("Frame1"), "gasket9");
  // The factors listed beside the options are the table's.
  for (const GasketMaterial& row : gasketMaterials()) {
    // A row that keeps the flange's factors has no m and y to compare.
    if (row.keepsFactors) continue;
    EXPECT_EQ(g.text(std::string(row.control) + "m"), row.mLabel);
    EXPECT_EQ(g.text(std::string(row.control) + "y"), row.yLabel);
    // Ties the label text to the number used in calculation, so a change to one without the other
    // fails here.
    EXPECT_DOUBLE_EQ(std::stod(std::string(row.mLabel)), row.m);
    EXPECT_DOUBLE_EQ(std::stod(std::string(row.yLabel)), row.y);
  }
}

TEST(GasketThickness, ClosePutsTheThicknessInFrontOnce) {
  Harness h;
  press(h, "gasket1", "Command1");
  ASSERT_TRUE(h.desktop->isShown("gasket2f"));
  h.run("gasket2f type gasketthktext 0.125\ngasket2f click Command1\n");
  EXPECT_EQ(h.session.flange.gasketDesc, "0.125 in. thk Self Energizing type");
  EXPECT_FALSE(h.desktop->isShown("gasket2f"));
  // The box keeps its text; closing again gives the same description.
  press(h, "gasket1", "Command1");
  EXPECT_EQ(h.screen("gasket2f").text("gasketthktext"), "0.125");
  h.run("gasket2f click Command1\n");
  EXPECT_EQ(h.session.flange.gasketDesc, "0.125 in. thk Self Energizing type");
  // Opened directly this time, while the description already begins with "0.125 in. thk". The new
  // thickness must replace that prefix, not stack before it. The text goes in as typed, so .0625
  // gains no leading zero.
  h.desktop->open("gasket2f");
  h.run("gasket2f type gasketthktext .0625\ngasket2f click Command1\n");
  EXPECT_EQ(h.session.flange.gasketDesc, ".0625 in. thk Self Energizing type");
  // The window's close button does what Close does.
  h.desktop->open("gasket2f");
  EXPECT_EQ(h.screen("gasket2f").closeAction().control, "Command1");
}

TEST(GasketThickness, ABlankThicknessLeavesTheDescriptionAlone) {
  // Spaces alone must count as no thickness, or the description would gain a prefix with no value
  // in it.
  for (const char* blank : {"", "   "}) {
    Harness h;
    press(h, "gasket3", "Command1");
    h.run(std::string("gasket2f type gasketthktext ") + blank + "\ngasket2f click Command1\n");
    EXPECT_EQ(h.session.flange.gasketDesc, "Elastomer => 75A Shore Durometer");
  }
}

// The thickness is text, not a number: "1/8" is accepted and copied unchanged.
TEST(GasketThickness, WhateverIsTypedGoesInFront) {
  Harness h;
  press(h, "Gasket6", "Command1", "Ring joint");
  h.run("gasket2f type gasketthktext 1/8\ngasket2f click Command1\n");
  EXPECT_EQ(h.session.flange.gasketDesc, "1/8 in. thk Ring joint");
}

// One Command3 press and its outcome. A ring found gives its N and od. A class or gasket without
// standard rings gives zeros. A diameter without a ring gives -1, meaning the earlier values stay.
struct RingCase {
  const char* classText;
  double pipeOD;
  const char* option;
  double N, od;  // expected; -1: as they were
  bool recalc;
  std::vector<std::string> messages;
};

TEST(GasketScreen, AnsiStdRingFindsTheRingOfTheFlange) {
  const std::string noGasket = "Gasket: " + std::string(GasketScreen::kNoGasket);
  const std::string noRing = "Gasket: " + std::string(GasketScreen::kNoRing);
  const RingCase cases[] = {
      {"300# ANSI", 6.625, "gasket5", 0.9375, 8.5, true, {}},
      {"150# ANSI", 3.5, "gasket9", 0.75, 5, true, {}},
      {"600# ANSI", 14, "gasket7", 1.125, 16.25, true, {}},
      {"600# ANSI", 5.563, "gasket4", 0.87475, 7.3125, true, {}},
      {"150# ANSI", 24, "gasket11", 1.625, 27.25, true, {}},
      {"300# ANSI", 20, "gasket11", 1.5, 23, true, {}},
      {"600# ANSI", 6.625, "gasket11", 0, 0, false, {noGasket}},
      {"", 6.625, "gasket5", 0, 0, false, {noGasket}},
      {"900# ANSI", 6.625, "gasket5", 0, 0, false, {noGasket}},
      {"300# ANSI", 22, "gasket5", -1, -1, false, {noRing}},
      {"300# ANSI", 4, "gasket5", -1, -1, false, {noRing}},
      {"150# ANSI", 2.375, "gasket5", -1, -1, false, {noRing}},
      {"150# ANSI", 0, "gasket5", -1, -1, false, {noRing}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.classText) + " " + std::to_string(c.pipeOD) + " " + c.option);
    Harness h;
    FlangeValues& f = h.session.flange;
    f.flgClassText = c.classText;
    f.flgPipeOD = c.pipeOD;
    // None of these starting values matches a ring in the table, so a kept value cannot be
    // mistaken for a looked-up one.
    f.gasketN = 0.5;
    f.gasketOD = 7;
    f.gasketB = 0.25;
    f.gasketRecalc = false;
    press(h, c.option, "Command3");
    EXPECT_EQ(h.messages.lines(), c.messages);
    // Only a negative N means unchanged. A row with N of 0 falls through and expects the width to
    // have been cleared to 0.
    EXPECT_DOUBLE_EQ(f.gasketN, c.N < 0 ? 0.5 : c.N);
    EXPECT_DOUBLE_EQ(f.gasketOD, c.od < 0 ? 7 : c.od);
    // No ring: the seating width follows the width that is gone.
    EXPECT_DOUBLE_EQ(f.gasketB, c.N == 0 ? 0 : 0.25);
    // When a ring is found, gasketB still holds its old 0.25 and the raised flag marks it as due
    // for recalculation.
    EXPECT_EQ(f.gasketRecalc, c.recalc);
    EXPECT_FALSE(h.desktop->isShown("Gasket"));
  }
}

TEST(GasketScreen, ASpiralWoundGasketHasNoRingOnSixHundredWhateverItsDescription) {
  for (const char* typed : {"", "Flexitallic CGI 304"}) {
    SCOPED_TRACE(typed);
    Harness h;
    h.session.flange.flgClassText = "600# ANSI";
    // This diameter does have a ring, 1 wide and 12.75 outside, so the refusal comes from the
    // class and gasket together, not from the pipe size.
    h.session.flange.flgPipeOD = 10.75;
    press(h, "gasket11", "Command3", typed);
    EXPECT_EQ(h.messages.lines(),
              std::vector<std::string>{"Gasket: " + std::string(GasketScreen::kNoGasket)});
    EXPECT_EQ(h.session.flange.gasketN, 0);
  }
  // "Other" described as the spiral-wound gasket is that gasket too.
  Harness h;
  h.session.flange.flgClassText = "600# ANSI";
  h.session.flange.flgPipeOD = 10.75;
  press(h, "Gasket6", "Command3", std::string(kSpiralWound));
  EXPECT_EQ(h.session.flange.gasketN, 0);
}

// The flag is true from the first ring when the second lookup fails. With the table above, where
// it starts false and stays false, this shows that a missing ring leaves it untouched.
TEST(GasketScreen, AnsiStdRingAlsoAsksTheThicknessAndKeepsThePreviousRecalcWhenNoneIsHeld) {
  Harness h;
  h.session.flange.flgClassText = "150# ANSI";
  h.session.flange.flgPipeOD = 8.625;
  press(h, "gasket1", "Command3");
  EXPECT_TRUE(h.desktop->isShown("gasket2f"));
  EXPECT_EQ(h.desktop->active(), "gasket2f");
  EXPECT_DOUBLE_EQ(h.session.flange.gasketN, 1);
  EXPECT_DOUBLE_EQ(h.session.flange.gasketOD, 10.625);
  EXPECT_TRUE(h.session.flange.gasketRecalc);
  h.run("gasket2f click Command1\n");
  // A diameter with no ring, so the width of 1 from the 8.625 pipe must survive.
  h.session.flange.flgPipeOD = 22;
  press(h, "gasket9", "Command3");
  EXPECT_TRUE(h.session.flange.gasketRecalc);  // still the ring supplied before
  EXPECT_DOUBLE_EQ(h.session.flange.gasketN, 1);
}

TEST(RingGaskets, EachRangeExcludesBothEnds) {
  struct Case {
    double D;
    double N, od;  // 0: none held
  };
  // Pipe sizes alternate with the limits around them: 3.5 and 4.5 each have a ring, but 4, the
  // limit between them, has none. Nothing is held at 21, 22 or 23, nor below 3 or above 25.
  const Case cases[] = {
      {3, 0, 0},          {3.5, 0.75, 5},       {4, 0, 0},         {4.5, 0.84375, 6.1875},
      {5, 0, 0},          {5.563, 0.87475, 7.3125}, {6, 0, 0},     {6.625, 0.9375, 8.5},
      {8, 0, 0},          {8.625, 1, 10.625},   {10, 0, 0},        {10.75, 1, 12.75},
      {11, 0, 0},         {12.75, 1.125, 15},   {13, 0, 0},        {14, 1.125, 16.25},
      {15, 0, 0},         {16, 1.25, 18.5},     {17, 0, 0},        {18, 1.5, 21},
      {19, 0, 0},         {20, 1.5, 23},        {21, 0, 0},        {22, 0, 0},
      {23, 0, 0},         {24, 1.625, 27.25},   {25, 0, 0},        {2.9, 0, 0},
      {30, 0, 0},         {-5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.D);
    const RingGasket* ring = ringFor(c.D);
    if (c.N == 0) {
      EXPECT_EQ(ring, nullptr);
    } else {
      // Stops the test on a null ring, which the next lines would otherwise dereference.
      ASSERT_NE(ring, nullptr);
      EXPECT_DOUBLE_EQ(ring->N, c.N);
      EXPECT_DOUBLE_EQ(ring->od, c.od);
    }
  }
}

}  // namespace
}  // namespace plandor::flanges
