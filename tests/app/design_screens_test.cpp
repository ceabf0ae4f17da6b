/*
 * Checks the design conditions and job screens by typing, leaving and clicking through journals,
 * then comparing three things: the messages raised, the text in the boxes and the values in the
 * session that other screens work from. A table of cases covers the rules for single boxes, where
 * the moment of judging matters, since some boxes are judged as they change and others when they
 * are left. The remaining tests follow a screen through opening, changing the vessel type, closing
 * and opening again. The design screen must be opened first, because loading it puts its presets
 * into the session.
 */
#include "app/design_screens.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace plandor {
namespace {

using testing::Harness;

const std::string kNumeric = "Main Screen: Invalid Input  - Input value must be NUMERIC";
const std::string kPositive = "Main Screen: Invalid Input  - Value must be greater than 0";

struct FieldCase {
  const char* journal;
  std::vector<std::string> messages;
  // A pointer to a member lets one test body read whichever design value the case is about.
  double DesignValues::*value;
  double expected;
};

// The leading colons matter: inside this namespace plain "testing" is the project's own support
// code, not Google Test.
class DesignChecks : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DesignChecks, StoreThenComplainAsTheBoxRuleSays) {
  Harness h;
  h.run("Main menu designc\n");
  // Anything said while the screen opened is dropped, so the list compared holds only what the
  // case's own journal caused.
  h.messages.clear();
  h.run(GetParam().journal);
  EXPECT_EQ(h.messages.lines(), GetParam().messages);
  // This also tells a value that was refused from one that was stored and then complained about,
  // which the messages alone do not.
  EXPECT_DOUBLE_EQ(h.session.design.*GetParam().value, GetParam().expected);
}

// Two kinds of refusal differ in what they leave behind. A number within the range but not above 0
// is stored and then complained of, so a pressure of -5 ends up in the session when the box is
// left. A number outside the range is not stored, so after 1e308 the preset 167 stays. A bad
// diameter is reported twice when the box is also left, once for the change and once for leaving.
// The tube boxes need Option4 first, since they are hidden until then.
INSTANTIATE_TEST_SUITE_P(
    Fields, DesignChecks,
    ::testing::Values(
        // Pressures are judged only when the box is left.
        FieldCase{"design type Pressure 150\ndesign leave Pressure\n", {}, &DesignValues::calcpress, 150},
        FieldCase{"design type Pressure\ndesign leave Pressure\n", {kNumeric}, &DesignValues::designpress, 167},
        FieldCase{"design type Pressure -5\n", {}, &DesignValues::designpress, 167},
        FieldCase{"design type Pressure -5\ndesign leave Pressure\n", {kPositive}, &DesignValues::designpress, -5},
        FieldCase{"design click Option4\ndesign type pressuretube 0\ndesign leave pressuretube\n", {kPositive}, &DesignValues::designpresstube, 0},
        // The diameter is judged on every change and again on leaving; a zero
        // is taken over although it is refused.
        FieldCase{"design type Diameter 0\n", {kPositive}, &DesignValues::vesseldia, 0},
        FieldCase{"design type Diameter 60\ndesign leave Diameter\n", {}, &DesignValues::vesseldia, 60},
        FieldCase{"design type Diameter 6x\ndesign leave Diameter\n", {kNumeric, kNumeric}, &DesignValues::vesseldia, 0},
        // Temperatures may be negative; a change also sets the one in use.
        FieldCase{"design type Temp -40\n", {}, &DesignValues::calctemp, -40},
        FieldCase{"design type Temp 650\ndesign leave Temp\n", {}, &DesignValues::designtemp, 650},
        FieldCase{"design click Option4\ndesign type temptubemax abc\n", {kNumeric}, &DesignValues::designtemptube, 0},
        FieldCase{"design type tempmintext -50\n", {}, &DesignValues::designtempmin, -50},
        // Typed key by key, the start of a number is not judged yet.
        FieldCase{"design type tempmintext -\ndesign type tempmintext -3\ndesign type tempmintext -30\n",
                  {}, &DesignValues::designtempmin, -30},
        FieldCase{"design type Temp .\ndesign type Temp .5\n", {}, &DesignValues::calctemp, 0.5},
        FieldCase{"design type Diameter -.\n", {}, &DesignValues::vesseldia, 0},
        // Left like that, it is judged as the rules say for leaving.
        FieldCase{"design type tempmintext -\ndesign leave tempmintext\n", {kNumeric},
                  &DesignValues::designtempmin, -20},
        FieldCase{"design type Diameter +\ndesign leave Diameter\n", {kNumeric},
                  &DesignValues::vesseldia, 0},
        // "nan" and "inf" are no numbers; a value no vessel has is not taken
        // over, and its range says why.
        FieldCase{"design type Pressure nan\ndesign leave Pressure\n", {kNumeric},
                  &DesignValues::designpress, 167},
        FieldCase{"design type Pressure 1e308\ndesign leave Pressure\n",
                  {"Main Screen: Design pressure: \"1e308\" is out of range: -15 to 100,000 psi."},
                  &DesignValues::designpress, 167},
        FieldCase{"design type Temp 1501\n",
                  {"Main Screen: Design temperature: \"1501\" is out of range: -460 to 1,500 \u00B0F."},
                  &DesignValues::calctemp, 0},
        FieldCase{"design type tempmintext -461\n",
                  {"Main Screen: Minimum design metal temperature: \"-461\" is out of range: -460 "
                   "to 1,500 \u00B0F."},
                  &DesignValues::designtempmin, -20},
        FieldCase{"design type Diameter 10001\ndesign leave Diameter\n",
                  {"Main Screen: Vessel diameter: \"10001\" is out of range: 0 to 10,000 in.",
                   "Main Screen: Vessel diameter: \"10001\" is out of range: 0 to 10,000 in."},
                  &DesignValues::vesseldia, 0}));

TEST(DesignScreen, LoadPresetsAndTheMinimumComesBackWhenCleared) {
  Harness h;
  h.run("Main menu designc\n");
  Screen& d = h.screen("design");
  EXPECT_EQ(d.text("Pressure"), "167");
  EXPECT_EQ(d.text("pressuretube"), "88");
  EXPECT_EQ(d.text("tempmintext"), "-20.");
  EXPECT_EQ(d.text("temptubemin"), "-20.");
  EXPECT_EQ(h.session.design.designtempmin, -20);

  // The second line types nothing, which empties the box. That alone, without leaving it, must
  // raise the one message and bring back -20 in both the box and the session, so the earlier -50
  // does not linger behind an empty box.
  h.run("design type tempmintext -50\ndesign type tempmintext\n");
  EXPECT_EQ(h.messages.lines(), std::vector<std::string>{kNumeric});
  EXPECT_EQ(d.text("tempmintext"), "-20.");
  EXPECT_EQ(h.session.design.designtempmin, -20);
}

TEST(DesignScreen, VesselTypeShowsAndHidesTheTubeColumn) {
  Harness h;
  h.run("Main menu designc\n");
  Screen& d = h.screen("design");
  EXPECT_FALSE(d.control("pressuretube").visible);
  // The type has a state of its own for "not chosen", so no vessel type is assumed before the
  // first click.
  EXPECT_EQ(h.session.design.vesseltype, VesselType::NotChosen);
  h.run("design click Option4\n");
  EXPECT_TRUE(d.control("tubeheading").visible);
  EXPECT_TRUE(d.control("temptubemax").visible);
  EXPECT_EQ(h.session.design.vesseltype, VesselType::Exchanger);
  h.run("design click Option3\n");
  EXPECT_FALSE(d.control("temptubemin").visible);
  EXPECT_EQ(h.session.design.vesseltype, VesselType::Tank);
  // A hidden box cannot be typed into.
  h.messages.clear();
  // The attempt must be reported and not pass silently, and the tube pressure must still be its
  // preset of 88.
  h.run("design type pressuretube 5\n");
  EXPECT_EQ(h.messages.all.size(), 1u);
  EXPECT_EQ(h.session.design.designpresstube, 88);
}

TEST(DesignScreen, CloseHidesKeepsValuesAndOpensTheComponentMenu) {
  Harness h;
  Screen& main = h.screen("Main");
  // Components take their pressure and diameter from the design conditions, so their menu stays
  // disabled until that screen has been closed once.
  EXPECT_FALSE(main.control("comp").enabled);
  h.run("Main menu designc\ndesign type Diameter 60\ndesign menu close\n");
  EXPECT_TRUE(main.control("comp").enabled);
  EXPECT_FALSE(h.desktop->isShown("design"));
  // Closing only hides the screen: opened again it must show the 60 typed before and not load its
  // presets over it.
  h.run("Main menu designc\n");
  EXPECT_EQ(h.screen("design").text("Diameter"), "60");
  EXPECT_EQ(h.session.design.vesseldia, 60);
}

TEST(JobScreen, FieldsTakeOverAsTypedAndTheContractIsUpperCase) {
  Harness h;
  // No box is left in this journal, so the values must reach the session from the typing alone.
  // Only the contract number is put in capitals; the names and the description keep the case they
  // were typed in.
  h.run(
      "Main menu jobname\n"
      "job type customer Acme Process Co.\n"
      "job type order ab-12\n"
      "job type byname j. smith\n"
      "job type Desc Reboiler shell\n");
  EXPECT_EQ(h.screen("job").text("order"), "AB-12");
  EXPECT_EQ(h.session.job.contractno, "AB-12");
  EXPECT_EQ(h.session.job.customername, "Acme Process Co.");
  EXPECT_EQ(h.session.job.designby, "j. smith");
  EXPECT_EQ(h.session.job.jobdesc, "Reboiler shell");
  // Accented letters have capitals too; signs and "ß" stay as typed.
  h.run("job type order zürich-7 é\xC3\xB8 2÷3 ß\n");
  EXPECT_EQ(h.session.job.contractno, "ZÜRICH-7 É\xC3\x98 2÷3 ß");
  // The box and the session must hold the same converted text, or the screen would show something
  // other than what is printed.
  EXPECT_EQ(h.screen("job").text("order"), h.session.job.contractno);
  h.run("job menu Close\n");
  EXPECT_FALSE(h.desktop->isShown("job"));
}

}  // namespace
}  // namespace plandor
