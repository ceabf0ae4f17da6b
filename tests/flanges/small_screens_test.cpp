#include "flanges/small_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flanges/flange_calc.h"
#include "flanges/flange_drawing.h"
#include "test_support.h"

namespace plandor::flanges {
namespace {

using plandor::testing::Harness;

TEST(FlangeStressScreen, ShowsTheLooseFlangeStressesOnEveryActivation) {
  Harness h;
  h.desktop->open("flangest");
  Screen& st = h.screen("flangest");
  // Before any Final Calc the boxes are empty.
  EXPECT_EQ(st.text("STFo"), "");
  EXPECT_EQ(st.text("STFg"), "");
  h.run("flangest click Command1\n");
  EXPECT_FALSE(h.desktop->isShown("flangest"));
  h.session.flange.stOperText = "18,312";
  h.session.flange.stGasketText = "9,870";
  h.desktop->open("flangest");
  EXPECT_EQ(st.text("STFo"), "18,312");
  EXPECT_EQ(st.text("STFg"), "9,870");
  EXPECT_TRUE(st.control("STFo").readOnly);
  EXPECT_EQ(st.text("Label3"), "Stress Calculations based on thickness used");
}

TEST(FlangeDescriptionScreen, CloseKeepsTheDescriptionForTheSheet) {
  Harness h;
  h.desktop->open("flangedes");
  h.run("flangedes type flangedesctext Channel flange, shell side\nflangedes click Command1\n");
  EXPECT_EQ(h.session.flange.flgDescText, "Channel flange, shell side");
  EXPECT_FALSE(h.desktop->isShown("flangedes"));
  h.desktop->open("flangedes");
  EXPECT_EQ(h.screen("flangedes").text("flangedesctext"), "Channel flange, shell side");
  EXPECT_EQ(h.screen("flangedes").closeAction().control, "Command1");
}

TEST(PassRibScreen, CloseTakesTheNumericArea) {
  struct Case {
    const char* typed;
    double area;
  };
  const Case cases[] = {{"12.5", 12.5}, {"", 0}, {"0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Harness h;
    h.session.flange.passRibArea = 3;
    h.desktop->open("flgpassrib");
    h.run(std::string("flgpassrib type passribtext ") + c.typed + "\nflgpassrib click Command1\n");
    EXPECT_DOUBLE_EQ(h.session.flange.passRibArea, c.area);
    EXPECT_FALSE(h.desktop->isShown("flgpassrib"));
    EXPECT_TRUE(h.messages.all.empty());
  }
}

TEST(PassRibScreen, ATextNotANumberIsRefusedAndTheScreenStays) {
  for (const char* typed : {"abc", "7 sq in", "1e400"}) {
    SCOPED_TRACE(typed);
    Harness h;
    h.session.flange.passRibArea = 3;
    h.desktop->open("flgpassrib");
    h.run(std::string("flgpassrib type passribtext ") + typed + "\nflgpassrib click Command1\n");
    EXPECT_EQ(h.messages.lines(), std::vector<std::string>{std::string("Pass Rib : Pass Rib area: \"") +
                                                           typed + "\" is not a number."});
    EXPECT_DOUBLE_EQ(h.session.flange.passRibArea, 3);
    EXPECT_TRUE(h.desktop->isShown("flgpassrib"));
    EXPECT_TRUE(h.screen("flgpassrib").control("passribtext").refused);
  }
}

TEST(PassRibScreen, ANegativeAreaIsRefusedAndTheScreenStays) {
  Harness h;
  h.session.flange.passRibArea = 3;
  h.desktop->open("flgpassrib");
  h.run("flgpassrib type passribtext -4\nflgpassrib click Command1\n");
  EXPECT_EQ(h.messages.lines(),
            std::vector<std::string>{"Pass Rib : Invalid Input  - Value can not be negative"});
  EXPECT_DOUBLE_EQ(h.session.flange.passRibArea, 3);
  EXPECT_TRUE(h.desktop->isShown("flgpassrib"));
  EXPECT_EQ(h.screen("flgpassrib").text("passribtext"), "-4");
}

TEST(SmallFlangeScreens, EnterAndEscapeClose) {
  Harness h;
  for (const char* id : {"flangest", "flangedes", "flgpassrib", "gasket2f", "flangedwg"}) {
    SCOPED_TRACE(id);
    Screen* s = h.desktop->open(id);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->escapeCloses());
    EXPECT_FALSE(s->mainButton().empty());
    EXPECT_TRUE(s->has(s->mainButton()));
    EXPECT_FALSE(s->closeAction().control.empty());
  }
}

// A flange of A 19, B 12, C 17, t 1.5 with 7/8 in. bolts.
FlangeValues sampleFlange() {
  FlangeValues f;
  f.flgA = 19;
  f.flgB = 12;
  f.flgC = 17;
  f.flgTused = 1.5;
  f.boltDia = 0.875;
  f.flgWeld = 0.375;
  f.gasketOD = 14;
  f.gasketN = 0.75;
  f.nutCorners = 1.589;
  return f;
}

// The label that starts with `name` and " = ", or null.
const Label* labelOf(const Drawing& d, const std::string& name) {
  for (const Label& l : d.labels)
    if (l.text.rfind(name + " = ", 0) == 0) return &l;
  return nullptr;
}
double centreX(const Label& l) { return l.x + l.width / 2; }

FlangeValues typed(FlangeKind type) {
  FlangeValues f = sampleFlange();
  f.flangeType = type;
  // A hub of g0 .5 at the shell and g1 1 at the ring, 2.5 long; a reverse
  // flange's own bore B' 8 inside the shell's 12.
  f.flgT = 1.5;
  f.flgG0 = 0.5;
  f.flgG1 = 1;
  f.flgHubH = 2.5;
  f.flgBprime = 8;
  if (f.flangeType == FlangeKind::Reverse) {
    // A channel's reverse flange: bolted inside its 38 in. shell on a 36 in.
    // circle, its ring from B' 20 out to A 44.
    f.flgA = 44, f.flgB = 38, f.flgC = 36, f.flgBprime = 20, f.flgT = 2;
    f.gasketOD = 34, f.gasketN = 1, f.boltDia = 1.5, f.nutCorners = 2.7;
  }
  return f;
}

// Each type drawn (the loose and weld neck from A 19, B 12, C 17, t 1.5; the
// reverse A 44, B 38, C 36, B' 20, t 2): its dimensions named with their
// values, every label inside the drawing's frame and none over another,
// and drawn to scale: the t dimension as long as t, the diameter marks
// meeting the face as far apart as the ring's radii, A to its bore (19 -
// 12) / 2 = 3.5 in. ((44 - 20) / 2 = 12 for the reverse), the bolt circle's
// (19 - 17) / 2 = 1 in. inside A ((44 - 36) / 2 = 4), and a hub's g0 and g1
// dimensions .5 and 1 in. long.
TEST(FlangeDrawing, EachTypeIsDrawnToScaleWithItsDimensionsInsideTheFrame) {
  const struct {
    FlangeKind type;
    std::vector<std::string> names;
    const char *A, *t;
    double thickness, AtoC, AtoBore;
  } cases[] = {
      {FlangeKind::Loose, {"A", "B", "C", "t"}, "A = 19", "t = 1.5", 1.5, 1, 3.5},
      {FlangeKind::WeldNeck, {"A", "B", "C", "t", "g0", "g1", "h"}, "A = 19", "t = 1.5", 1.5, 1, 3.5},
      {FlangeKind::Reverse, {"A", "B", "B'", "C", "t", "g0", "g1", "h"}, "A = 44", "t = 2", 2, 4, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(flangeTypeText(c.type));
    const FlangeSketch sketch = sketchFlange(typed(c.type), true);
    ASSERT_EQ(sketch.refusal, "");
    const Drawing& d = sketch.drawing;
    ASSERT_FALSE(d.strokes.empty());
    for (const std::string& name : c.names) EXPECT_NE(labelOf(d, name), nullptr) << name;
    EXPECT_EQ(d.labels.size(), c.names.size());
    EXPECT_EQ(labelOf(d, "A")->text, c.A);
    EXPECT_EQ(labelOf(d, "t")->text, c.t);
    for (const Label& l : d.labels) {
      EXPECT_GE(l.x, 0) << l.text;
      EXPECT_GE(l.y, 0) << l.text;
      EXPECT_LE(l.x + l.width, d.width) << l.text;
      EXPECT_LE(l.y + l.height, d.height) << l.text;
      for (const Label& other : d.labels)
        if (&other != &l)
          EXPECT_FALSE(l.x < other.x + other.width && other.x < l.x + l.width && l.y < other.y + other.height &&
                       other.y < l.y + l.height)
              << l.text << " over " << other.text;
    }
    for (const Stroke& s : d.strokes)
      for (double v : {s.x1, s.x2}) EXPECT_TRUE(v >= 0 && v <= d.width);
    // The t dimension: the vertical stroke right of all others, t long.
    const Stroke* tDim = nullptr;
    for (const Stroke& s : d.strokes)
      if (s.x1 == s.x2 && (!tDim || s.x1 > tDim->x1) && std::abs(std::abs(s.y2 - s.y1) - c.thickness) < 1e-9)
        tDim = &s;
    ASSERT_NE(tDim, nullptr);
    const double face = std::min(tDim->y1, tDim->y2);
    // The marks coming down onto the face, and the bolt circle's, which
    // stops a quarter of t above it.
    double faceLo = 1e300, faceHi = -1e300, boltX = -1;
    for (const Stroke& s : d.strokes) {
      if (s.x1 != s.x2 || std::max(s.y1, s.y2) > face + 1e-9) continue;
      if (std::abs(std::max(s.y1, s.y2) - face) < 1e-9) {
        faceLo = std::min(faceLo, s.x1);
        faceHi = std::max(faceHi, s.x1);
      }
    }
    for (const Stroke& s : d.strokes)
      if (s.x1 == s.x2 && std::abs(std::min(s.y1, s.y2) - (face - 0.25 * c.thickness)) < 1e-9) boltX = s.x1;
    EXPECT_NEAR(faceHi - faceLo, c.AtoBore, 1e-9);
    EXPECT_NEAR(faceHi - boltX, c.AtoC, 1e-9);
    if (labelOf(d, "g0")) {
      bool g0 = false, g1 = false;
      for (const Stroke& s : d.strokes)
        if (s.y1 == s.y2) {
          g0 = g0 || std::abs(std::abs(s.x2 - s.x1) - 0.5) < 1e-9;
          g1 = g1 || std::abs(std::abs(s.x2 - s.x1) - 1.0) < 1e-9;
        }
      EXPECT_TRUE(g0 && g1);
    }
  }
}

// The nut adds its outline on the back of the ring; the flange is the same.
TEST(FlangeDrawing, TheNutIsDrawnOnTheFlangeAlreadyThere) {
  const Drawing bare = sketchFlange(typed(FlangeKind::WeldNeck), false).drawing;
  const Drawing nut = sketchFlange(typed(FlangeKind::WeldNeck), true).drawing;
  EXPECT_GT(nut.strokes.size(), bare.strokes.size() + 3);
  EXPECT_EQ(nut.labels.size(), bare.labels.size());
}

// What the sketch cannot show it refuses, saying why, and draws nothing.
TEST(FlangeDrawing, AFlangeItCannotShowIsRefused) {
  const struct {
    const char* what;
    void (*change)(FlangeValues&);
    const char* says;
  } cases[] = {
      {"no type", [](FlangeValues& f) { f.flangeType = FlangeKind::None; }, "Choose the flange type first"},
      {"no A", [](FlangeValues& f) { f.flgA = 0; }, "A, B and C must be given"},
      {"no thickness", [](FlangeValues& f) { f.flgT = 0; }, "the thickness t must be given"},
      {"no hub", [](FlangeValues& f) { f.flgG1 = 0; }, "the hub's g0, g1 and h"},
      {"bolt circle outside the ring", [](FlangeValues& f) { f.flgC = 20; }, "C < A"},
      {"hub over the bolts", [](FlangeValues& f) { f.flgG1 = 2.75; }, "inside the bolt circle"},
      {"g0 thicker than g1", [](FlangeValues& f) { f.flgG0 = 1.25; }, "g0 no thicker than g1"},
      {"not a number", [](FlangeValues& f) { f.flgB = std::nan(""); }, "A, B and C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlangeValues f = typed(FlangeKind::WeldNeck);
    c.change(f);
    const FlangeSketch sketch = sketchFlange(f, true);
    EXPECT_NE(sketch.refusal.find(c.says), std::string::npos) << sketch.refusal;
    EXPECT_TRUE(sketch.drawing.empty());
  }
  FlangeValues reverse = typed(FlangeKind::Reverse);
  reverse.flgBprime = 37;  // its bore outside its own bolt circle
  EXPECT_NE(sketchFlange(reverse, true).refusal.find("B' < C < B"), std::string::npos);
}

TEST(FlangeDrawingScreen, DrawFlangeThenDrawNutThenPrint) {
  Harness h;
  h.session.flange = typed(FlangeKind::WeldNeck);
  h.desktop->open("flangedwg");
  auto& dwg = static_cast<FlangeDrawingScreen&>(h.screen("flangedwg"));
  EXPECT_TRUE(dwg.drawing().empty());
  // A nut, or a print, needs the flange drawn first.
  h.run("flangedwg click Command3\nflangedwg click Command4\n");
  EXPECT_TRUE(dwg.drawing().empty());
  EXPECT_EQ(h.messages.lines(), (std::vector<std::string>{"Flange Scale Sketch: Draw the flange first.",
                                                          "Flange Scale Sketch: Draw the flange first."}));
  EXPECT_TRUE(h.printed.sheets.empty());
  h.messages.clear();
  h.run("flangedwg click Command1\n");
  const size_t bare = dwg.drawing().strokes.size();
  EXPECT_GT(bare, 10u);
  h.run("flangedwg click Command3\n");
  EXPECT_GT(dwg.drawing().strokes.size(), bare);
  h.run("flangedwg click Command4\n");
  ASSERT_EQ(h.printed.sheets.size(), 1u);
  const Sheet& sheet = h.printed.sheets.front();
  EXPECT_EQ(sheet.title, "Weld Neck type Flange Sketch");
  ASSERT_EQ(sheet.pages.size(), 1u);
  EXPECT_EQ(sheet.pages[0].drawing.labels.size(), dwg.drawing().labels.size());
  EXPECT_TRUE(h.messages.lines().empty());
  // Without a bolt size there is no nut to draw: the flange stays, and the
  // engineer is told where the size comes from.
  h.session.flange.nutCorners = 0;
  h.run("flangedwg click Command3\n");
  EXPECT_EQ(dwg.drawing().strokes.size(), bare);
  EXPECT_EQ(h.messages.lines(),
            (std::vector<std::string>{
                "Flange Scale Sketch: No bolt size is chosen: pick one with Select Bolt Size to draw its nut."}));
  h.messages.clear();
  // A type the sketch cannot show empties the box and says why.
  h.session.flange.flgG1 = 0;
  h.run("flangedwg click Command1\n");
  EXPECT_TRUE(dwg.drawing().empty());
  ASSERT_EQ(h.messages.lines().size(), 1u);
  EXPECT_NE(h.messages.lines()[0].find("g0, g1 and h"), std::string::npos);
  h.run("flangedwg click Command2\n");
  EXPECT_FALSE(h.desktop->isShown("flangedwg"));
}

TEST(FlangeDrawing, ThePaletteIsTheSixteenColours) {
  EXPECT_EQ(paletteColour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(paletteColour(2), (Rgb{0, 128, 0}));
  EXPECT_EQ(paletteColour(3), (Rgb{0, 128, 128}));
  EXPECT_EQ(paletteColour(4), (Rgb{128, 0, 0}));
  EXPECT_EQ(paletteColour(10), (Rgb{0, 255, 0}));
  EXPECT_EQ(paletteColour(12), (Rgb{255, 0, 0}));
  EXPECT_EQ(paletteColour(14), (Rgb{255, 255, 0}));
  EXPECT_EQ(paletteColour(15), (Rgb{255, 255, 255}));
  EXPECT_EQ(paletteColour(16), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace plandor::flanges
