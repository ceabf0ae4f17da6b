// What a number box takes: a text that is a number as a whole and a value a
// vessel can have. Every other text is refused when the box is left, named
// with what was typed, the box stays outlined, and the screen's calculation
// refuses while it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "core/screen.h"
#include "test_support.h"

namespace plandor {
namespace {

using Lines = std::vector<std::string>;

// One number box of a screen, the words that name it in a refusal, the
// range its kind takes, and the command that calculates from it.
struct Box {
  const char* screen;
  const char* open;  // journal lines that bring the screen up, or "" to open it directly
  const char* box;
  const char* named;  // "<screen title>: <box>"
  const char* range;  // "0 to 200,000 psi", or "" where a negative value is in range
  const char* calculate;
  // The screen's own words for a negative value, where it has them.
  const char* negative = nullptr;
};

const Box kBoxes[] = {
    {"Shellf", "Main menu Shellmenu\n", "SaSdtext", "Shell   [UG-27]: Sa @ Design Temp",
     "0 to 200,000 psi", "Shellf click calcshell\n"},
    {"Shellf", "Main menu Shellmenu\n", "Pext", "Shell   [UG-27]: External Pressure", "",
     "Shellf click calcshell\n"},
    {"head1", "Main menu HD1\n", "headdiatext", "ASME F&D Head DR=OD   [UG-32 (e)]: Inside Crown Rad",
     "0 to 10,000 in.", "head1 click headcalc\n"},
    {"head2", "Main menu HD2\n", "r", "ASME F&D Head DR<OD  [App 1-4 (d)]: Knuckle Rad (r)",
     "0 to 10,000 in.", "head2 click headcalc\n"},
    {"Hemihead", "Main menu hemihd\n", "headdiatext",
     "Hemispherical Head / Sphere   [UG-32 (f)]: Head Diameter", "0 to 10,000 in.",
     "Hemihead click headcalc\n"},
    {"HEAD3", "Main menu HD3\n", "headT", "2:1 Elliptical Head   [UG-32 (d)]: Head THK Used",
     "0 to 100 in.", "HEAD3 click headcalc\n"},
    {"Cone", "Main menu cones\n", "conethetatext", "Conical Section: \u03C6", "0 to 90 degrees",
     "Cone click Command2\n"},
    {"head4", "Main menu bolthd\n", "Ghtext", "Bolted Flat Head : G", "0 to 10,000 in.",
     "head4 click Command1\n"},
    {"head5", "Main menu flathead\n", "shelldiatext", "Unstayed Flat Head  [UG-34]: d",
     "0 to 10,000 in.", "head5 click Command1\n"},
    {"Monocap1", "Main menu monohead\n", "CAMtext", "Mono Cap: C.A.", "0 to 100 in.",
     "Monocap1 click Command1\n"},
    {"Nozzle", "Main menu noz\n", "Epipetext", "Nozzle Reinforcement   [UG-37]: Eff", "0 to 1",
     "Nozzle click Command4\n"},
    {"Nozz1", "", "weld41", "Nozzle Style 1: Weld leg (outward)", "0 to 100 in.",
     "Nozz1 click Command1\n", "Nozzle Style 1: Weld leg (outward): the size cannot be negative."},
    {"Fabnoz", "", "odpipetext", "Fabricated Nozzle: Outside Dia", "0 to 10,000 in.",
     "Fabnoz click Command1\n", "Fabricated Nozzle: Outside diameter: the size cannot be negative."},
    {"flange", "Main menu Flange1\n", "SaFdtext", "Bolted Flange - Choose a Type: Flange Sa @ Design",
     "0 to 200,000 psi", "flange click update\n"},
    {"tubesht1", "Main menu tubefloat\n", "tubepitchtext", "TEMA Tubesheet [RCB-7.132]: Tube Pitch",
     "0 to 10,000 in.", "tubesht1 click Command1\n"},
    {"tube", "Main menu tubecalc\n", "Ltubetext", "Tubes: Tube Length", "0 to 10,000 in.",
     "tube click Command1\n"},
    {"app14", "Main menu largeopen\n", "tA14text",
     "Integral Flat Head with Large Opening [App. 14]: Flat head plate  thickness", "0 to 100 in.",
     "app14 click Command4\n"},
    {"Vornak", "Main menu lockring\n", "Nlugtext", "Vornak: No of Lugs", "0 to 10,000",
     "Vornak click Command2\n"},
    {"External", "", "lngtext", "External Pressure: Length (L)", "0 to 10,000 in.",
     "External click Command1\n"},
};

struct Typed {
  const char* text;
  bool negative;  // refused only where the box's range starts at 0
};
const Typed kTyped[] = {{"17o50", false}, {"1.2.3", false}, {"nan", false},
                        {"inf", false},   {"1e308", false}, {"-1", true}};

std::string refusal(const Box& b, const Typed& t) {
  const std::string text = std::string("\"") + t.text + "\"";
  if (t.negative && b.negative) return b.negative;
  if (std::string(t.text) == "1e308" || t.negative) {
    const std::string range = *b.range ? b.range : "-15 to 100,000 psi";
    return std::string(b.named) + ": " + text + " is out of range: " + range +
           (range.back() == '.' ? "" : ".");
  }
  return std::string(b.named) + ": " + text + " is not a number.";
}

TEST(TypedNumbers, EveryScreenRefusesATextThatIsNoNumberOrOutOfRange) {
  for (const Box& b : kBoxes)
    for (const Typed& t : kTyped) {
      if (t.negative && !*b.range) continue;  // a vacuum of 1 psi is a pressure
      SCOPED_TRACE(std::string(b.screen) + " " + b.box + " " + t.text);
      testing::Harness h;
      h.designDone();
      if (*b.open)
        h.run(b.open);
      else
        h.desktop->open(b.screen);
      h.messages.clear();
      Screen& s = h.screen(b.screen);
      // The calculate that follows the typing leaves the box first: said
      // once, and the calculation does not run (no missing-data message).
      h.run(std::string(b.screen) + " type " + b.box + " " + t.text + "\n" + b.calculate);
      EXPECT_EQ(h.messages.lines(), Lines{refusal(b, t)});
      EXPECT_TRUE(s.control(b.box).refused);
      if (s.showsStatus()) EXPECT_FALSE(s.status().calculated);
      EXPECT_EQ(s.text(b.box), t.text);  // the value typed stays, to be corrected
      // Pressed again, the calculation still refuses and says why.
      h.messages.clear();
      h.run(b.calculate);
      EXPECT_EQ(h.messages.lines(), Lines{refusal(b, t)});
      // Corrected, the box is no longer outlined and the command runs.
      h.run(std::string(b.screen) + " type " + b.box + " 1\n" + std::string(b.screen) +
            " leave " + b.box + "\n");
      EXPECT_FALSE(s.control(b.box).refused);
      h.messages.clear();
      h.run(b.calculate);
      for (const auto& line : h.messages.lines())
        EXPECT_EQ(line.find("is not a number"), std::string::npos) << line;
    }
}

TEST(TypedNumbers, TheEndsOfEachRangeAndTheStartOfANumberAreTaken) {
  struct Case {
    const char* screen;
    const char* open;
    const char* box;
    const char* text;
  } cases[] = {
      {"Shellf", "Main menu Shellmenu\n", "Pext", "-15"},       // full vacuum
      {"Shellf", "Main menu Shellmenu\n", "SaSdtext", "200000"},
      {"Shellf", "Main menu Shellmenu\n", "shellT", "100"},
      {"Shellf", "Main menu Shellmenu\n", "CAstext", "0"},
      {"Shellf", "Main menu Shellmenu\n", "CAstext", " .125 "},  // blanks around it
      {"Shellf", "Main menu Shellmenu\n", "CAstext", ""},        // not filled in yet
      {"Cone", "Main menu cones\n", "conethetatext", "90"},
      {"Nozzle", "Main menu noz\n", "Epipetext", "1"},
      {"Shellf", "Main menu Shellmenu\n", "SaSdtext", "> Max Allow"},  // the lookup's own word
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
    testing::Harness h;
    h.designDone();
    h.run(c.open);
    h.messages.clear();
    h.run(std::string(c.screen) + " type " + c.box + " " + c.text + "\n" + c.screen + " leave " +
          c.box + "\n");
    for (const auto& line : h.messages.lines())
      EXPECT_EQ(line.find(": \""), std::string::npos) << line;
    EXPECT_FALSE(h.screen(c.screen).control(c.box).refused);
  }
  // Just past each end is refused.
  for (const char* past : {"-15.01", "100000.5"}) {
    testing::Harness h;
    h.designDone();
    h.run(std::string("Main menu Shellmenu\nShellf type Pext ") + past + "\nShellf leave Pext\n");
    EXPECT_EQ(h.messages.lines(),
              Lines{std::string("Shell   [UG-27]: External Pressure: \"") + past +
                    "\" is out of range: -15 to 100,000 psi."});
  }
}

TEST(TypedNumbers, AScreenTextInABoxIsNotJudgedAndAPickCorrectsARefusedStress) {
  testing::Harness h;
  h.designDone();
  h.run("Main menu Shellmenu\nShellf type SaSdtext 17o50\nShellf leave SaSdtext\n");
  Screen& s = h.screen("Shellf");
  ASSERT_TRUE(s.control("SaSdtext").refused);
  // Picking a material writes the looked-up stress over the refused text.
  h.messages.clear();
  h.run("Shellf pick shellmaterial SA-516-70\nShellf leave SaSdtext\n");
  EXPECT_FALSE(s.control("SaSdtext").refused);
  EXPECT_TRUE(h.messages.lines().empty());
  EXPECT_NE(s.text("SaSdtext"), "17o50");
}

TEST(TypedNumbers, ClosingIsNeverRefusedButTheOneButtonThatTakesTheValueIs) {
  testing::Harness h;
  h.designDone();
  h.run("Main menu Shellmenu\nShellf type CAstext abc\nShellf menu shellclose\n");
  EXPECT_FALSE(h.desktop->isShown("Shellf"));
  EXPECT_EQ(h.messages.lines(), Lines{"Shell   [UG-27]: Corrosion Allowance: \"abc\" is not a number."});
}

TEST(TypedNumbers, AJournalWithTheTextReplaysToTheSameRefusalAndDumpsTheBox) {
  testing::Harness h;
  h.designDone();
  h.run("Main menu Shellmenu\nShellf type SaSdtext 17o50\nShellf click calcshell\n");
  const std::string dump = h.desktop->dump();
  EXPECT_NE(dump.find("Shellf SaSdtext text \"17o50\" visible enabled refused"), std::string::npos);
}

}  // namespace
}  // namespace plandor

namespace plandor {
namespace {

// The boxes of the liquid's head, the weights and the hemispherical head:
// each says what is wrong in words that name it, stays outlined, and the
// screen's calculation refuses while it stands.
struct NewBox {
  const char* screen;
  const char* open;
  const char* box;
  const char* word;              // the word the message names the box by
  const char* calculate;         // "" where the screen has no calculation
  const char* tooBig = "20000";  // just past the top of its range
};
const NewBox kNewBoxes[] = {
    {"design", "", "liquidsg", "specific gravity", "", "31"},
    {"design", "", "liquidlevel", "Liquid level", ""},
    {"design", "", "vesselheight", "Vessel height", ""},
    {"Shellf", "Main menu Shellmenu\n", "elevationtext", "Elevation", "Shellf click calcshell\n"},
    {"Shellf", "Main menu Shellmenu\n", "shelllengthtext", "Length", "Shellf click calcshell\n"},
    {"Shellf", "Main menu Shellmenu\n", "densitytext", "Density", "Shellf click calcshell\n", "2"},
    {"head1", "Main menu HD1\n", "elevationtext", "Elevation", "head1 click headcalc\n"},
    {"head2", "Main menu HD2\n", "densitytext", "Density", "head2 click headcalc\n", "2"},
    {"HEAD3", "Main menu HD3\n", "elevationtext", "Elevation", "HEAD3 click headcalc\n"},
    {"Hemihead", "Main menu hemihd\n", "elevationtext", "Elevation", "Hemihead click headcalc\n"},
    {"Hemihead", "Main menu hemihd\n", "densitytext", "Density", "Hemihead click headcalc\n", "2"},
    {"Cone", "Main menu cones\n", "elevationtext", "Elevation", "Cone click Command2\n"},
    {"Cone", "Main menu cones\n", "densitytext", "Density", "Cone click Command2\n", "2"},
    {"head4", "Main menu bolthd\n", "elevationtext", "Elevation", "head4 click Command1\n"},
    {"head5", "Main menu flathead\n", "elevationtext", "Elevation", "head5 click Command1\n"},
    {"head5", "Main menu flathead\n", "densitytext", "Density", "head5 click Command1\n", "2"},
    {"Nozzle", "Main menu noz\n", "elevationtext", "Elevation", "Nozzle click Command4\n"},
    {"Nozzle", "Main menu noz\n", "projectiontext", "Projection", "Nozzle click Command4\n"},
    {"Nozzle", "Main menu noz\n", "densitytext", "Density", "Nozzle click Command4\n", "2"},
    {"flange", "Main menu Flange1\n", "elevationtext", "Elevation", "flange click update\n"},
    {"flange", "Main menu Flange1\n", "densitytext", "Density", "flange click update\n", "2"},
    {"app14", "Main menu largeopen\n", "elevationtext", "Elevation", "app14 click Command4\n"},
    {"Vornak", "Main menu lockring\n", "elevationtext", "Elevation", "Vornak click Command2\n"},
    {"tubesht1", "Main menu tubefloat\n", "elevationtext", "Elevation",
     "tubesht1 click Command1\n"},
    {"tubesht1", "Main menu tubefloat\n", "tsODtext", "Outside Dia", "tubesht1 click Command1\n"},
    {"tubesht1", "Main menu tubefloat\n", "tsholestext", "Tube holes",
     "tubesht1 click Command1\n"},
    {"tubesht1", "Main menu tubefloat\n", "densitytext", "Density", "tubesht1 click Command1\n",
     "2"},
    {"tube", "Main menu tubecalc\n", "elevationtext", "Elevation", "tube click Command1\n"},
    {"tube", "Main menu tubecalc\n", "tubecounttext", "Number of tubes", "tube click Command1\n"},
    {"tube", "Main menu tubecalc\n", "tubelengthtext", "Length of each tube",
     "tube click Command1\n"},
    {"tube", "Main menu tubecalc\n", "densitytext", "Density", "tube click Command1\n", "2"},
    {"Monocap1", "Main menu monohead\n", "elevationtext", "Elevation",
     "Monocap1 click Command1\n"},
    {"Monocap1", "Main menu monohead\n", "monoODtext", "Cover O.D.",
     "Monocap1 click Command1\n"},
    {"Monocap1", "Main menu monohead\n", "densitytext", "Density", "Monocap1 click Command1\n",
     "2"},
    {"tubesht1", "Main menu tubefloat\n", "tsPerimetertext", "perimeter",
     "tubesht1 click Command1\n"},
    {"tubesht1", "Main menu tubefloat\n", "tsAreatext", "area", "tubesht1 click Command1\n",
     "1e9"},
};

bool names(const std::string& line, const char* word, const char* typed) {
  return line.find(word) != std::string::npos && line.find(typed) != std::string::npos;
}

TEST(TypedNumbers, TheLiquidWeightAndSphereBoxesRefuseLikeEveryOther) {
  // A liquid 31 times water, a metal of 2 lb/in.³, a length of 20,000 in.
  // and a layout of 1e9 sq. in. are no vessel's; -1 is below each range.
  for (const NewBox& b : kNewBoxes)
    for (const char* typed : {"17o50", "1.2.3", "nan", "inf", "1e308", "-1", b.tooBig}) {
      SCOPED_TRACE(std::string(b.screen) + " " + b.box + " " + typed);
      testing::Harness h;
      h.designDone();
      if (*b.open)
        h.run(b.open);
      else
        h.desktop->open(b.screen);
      h.messages.clear();
      Screen& s = h.screen(b.screen);
      // The calculation leaves the box first, and says nothing more.
      h.run(std::string(b.screen) + " type " + b.box + " " + typed + "\n" +
            (*b.calculate ? std::string(b.calculate)
                          : std::string(b.screen) + " leave " + b.box + "\n"));
      ASSERT_EQ(h.messages.lines().size(), 1u) << ::testing::PrintToString(h.messages.lines());
      EXPECT_TRUE(names(h.messages.lines()[0], b.word, typed)) << h.messages.lines()[0];
      EXPECT_TRUE(s.control(b.box).refused);
      if (s.showsStatus()) EXPECT_FALSE(s.status().calculated);
      if (*b.calculate) {
        h.messages.clear();
        h.run(b.calculate);
        ASSERT_EQ(h.messages.lines().size(), 1u);
        EXPECT_TRUE(names(h.messages.lines()[0], b.word, typed)) << h.messages.lines()[0];
      }
      h.run(std::string(b.screen) + " type " + b.box + " 1\n" + b.screen + " leave " + b.box +
            "\n");
      EXPECT_FALSE(s.control(b.box).refused);
    }
}

// Text boxes that hold words, not numbers: names, descriptions, drawing
// numbers, the gasket's thickness as the catalogue writes it ("1/8 in.").
// The design conditions' pressures and temperatures keep their own checks
// while typing; the material editor judges a record's stresses (in
// thousands of psi) when it is written; the flange's bolt count behind its
// scroll bar is set by the bar.
bool holdsWords(const std::string& screen, const std::string& box) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"A14desc", "A14headdesctext"}, {"Gasket", "gaskettext"}, {"HEAD3", "head3descriptiontext"},
      {"Hemihead", "hemidescriptiontext"}, {"Monocap1", "head4descriptiontext"},
      {"Nozzle", "NozzleID"}, {"coverpage", "vesselnumber"}, {"coverpage", "drawingnumber"},
      {"flange", "qtyscroll"}, {"flangedes", "flangedesctext"}, {"gasket2f", "gasketthktext"},
      {"head1", "head1descriptiontext"}, {"head2", "head2descriptiontext"},
      {"head4", "head4descriptiontext"}, {"head5", "head5destext"}, {"job", "customer"},
      {"job", "order"}, {"job", "byname"}, {"job", "Desc"}, {"noza14", "A14ndtext"},
      {"shella14", "A14sdtext"}, {"shelldesf", "shelldescriptiontext"},
      {"tubesht1", "tubesheetdesctext"}, {"wedge", "Wedgedwgtext"}, {"wedge", "Wedgemattext"},
      {"design", "Pressure"}, {"design", "pressuretube"}, {"design", "Diameter"},
      {"design", "Temp"}, {"design", "temptubemax"}, {"design", "tempmintext"},
      {"design", "temptubemin"}};
  for (const auto& [s, b] : kWords)
    if (screen == s && box == b) return true;
  return screen == "Materials";
}

TEST(TypedNumbers, EveryBoxThatTakesANumberIsDeclaredOnEveryScreen) {
  testing::Harness h;
  const auto registry = app::allScreens();
  int declared = 0;
  for (const std::string& id : registry.ids()) {
    auto screen = registry.make(id, h.session);
    for (const auto& c : screen->controls()) {
      if (c->kind != ControlKind::Text || c->readOnly) continue;
      if (c->box != BoxKind::None) {
        ++declared;
        continue;
      }
      EXPECT_TRUE(holdsWords(id, c->name))
          << id << " " << c->name << " \"" << c->caption << "\" takes a number but is not declared";
    }
  }
  // A walk that found no declared box walked no screens.
  EXPECT_GT(declared, 100);
}

}  // namespace
}  // namespace plandor

namespace plandor {
namespace {

TEST(TypedNumbers, TheLiquidBoxesQuoteWhatWasTypedAsEveryOtherBox) {
  // The design conditions' liquid boxes say what was typed in quotes and
  // their range in the words every box uses: a specific gravity from 0 to
  // 30 times water, a height from 0 to 10,000 in.
  struct Case {
    const char* box;
    const char* typed;
    const char* said;
  } cases[] = {
      {"liquidlevel", "1e308",
       "Liquid level above the bottom: \"1e308\" is out of range: 0 to 10,000 in."},
      {"liquidlevel", "-5",
       "Liquid level above the bottom: \"-5\" is out of range: 0 to 10,000 in."},
      {"vesselheight", "20000", "Vessel height: \"20000\" is out of range: 0 to 10,000 in."},
      {"liquidsg", "31", "Liquid specific gravity: \"31\" is out of range: 0 to 30."},
      {"liquidsg", "-0.5", "Liquid specific gravity: \"-0.5\" is out of range: 0 to 30."},
      {"liquidsg", "abc", "Liquid specific gravity: \"abc\" is not a number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    testing::Harness h;
    h.designDone();
    h.desktop->open("design");
    h.messages.clear();
    h.run(std::string("design type ") + c.box + " " + c.typed + "\ndesign leave " + c.box + "\n");
    EXPECT_EQ(h.messages.lines(), Lines{std::string("Main Screen: ") + c.said});
  }
}

}  // namespace
}  // namespace plandor
