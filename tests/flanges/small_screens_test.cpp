#include "flanges/small_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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
  const Case cases[] = {{"12.5", 12.5}, {"abc", 0}, {"", 0}, {"0", 0}, {"7 sq in", 7}, {"1e400", 0}};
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

TEST(FlangeDrawing, DrawsTheRingBoltHoleWeldAndGasketToScale) {
  Rect nut;
  const std::vector<DrawnShape> shapes = drawFlange(sampleFlange(), nut);
  ASSERT_EQ(shapes.size(), 6u);
  const Rgb grey{192, 192, 192};
  using K = DrawnShape::Kind;
  struct Expected {
    K kind;
    Rect at;
    int width;
    Rgb colour;  // fill of a box, pen of a line
  };
  const Expected expected[] = {
      {K::Box, {2, 1.5, 5.5, 3}, 2, grey},                           // ring
      {K::Box, {1.75, 1.75, 2, 4}, 2, grey},                         // pipe wall
      {K::Box, {4, 1.5, 5, 3}, 2, paletteColour(14)},                // bolt hole, width 1.0
      {K::Line, {4.5, 1, 4.5, 3.5}, 1, paletteColour(4)},            // bolt centre line
      {K::Line, {2, 3.375, 2.375, 3}, 2, paletteColour(0)},          // weld
      {K::Box, {3, 1.375, 2.25, 1.4375}, 1, paletteColour(3)},       // gasket
  };
  for (size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shapes[i].kind, expected[i].kind);
    EXPECT_DOUBLE_EQ(shapes[i].at.x1, expected[i].at.x1);
    EXPECT_DOUBLE_EQ(shapes[i].at.y1, expected[i].at.y1);
    EXPECT_DOUBLE_EQ(shapes[i].at.x2, expected[i].at.x2);
    EXPECT_DOUBLE_EQ(shapes[i].at.y2, expected[i].at.y2);
    EXPECT_EQ(shapes[i].width, expected[i].width);
    EXPECT_EQ(shapes[i].kind == K::Box ? shapes[i].fill : shapes[i].pen, expected[i].colour);
  }
  EXPECT_DOUBLE_EQ(nut.x1, 4.5 - 1.589 / 2);
  EXPECT_DOUBLE_EQ(nut.y1, 3);
  EXPECT_DOUBLE_EQ(nut.x2, 4.5 + 1.589 / 2);
  EXPECT_DOUBLE_EQ(nut.y2, 3.875);
}

TEST(FlangeDrawing, TheRequiredThicknessStandsInUntilAThicknessIsUsed) {
  FlangeValues f = sampleFlange();
  f.flgTused = 0;
  f.flgTreq = 1.25;
  Rect nut;
  EXPECT_DOUBLE_EQ(drawFlange(f, nut)[0].at.y2, 2.75);
  f.flgTused = 2;
  EXPECT_DOUBLE_EQ(drawFlange(f, nut)[0].at.y2, 3.5);
}

TEST(FlangeDrawing, ShapesThatAreNotFiniteAreLeftOut) {
  FlangeValues f = sampleFlange();
  f.flgA = 1e308;
  f.flgC = 1e308;
  f.flgB = -1e308;  // (A - B) / 2 and (C - B) / 2 overflow
  Rect nut;
  for (const DrawnShape& s : drawFlange(f, nut))
    for (double v : {s.at.x1, s.at.y1, s.at.x2, s.at.y2}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(nut, Rect{});
}

TEST(FlangeDrawingScreen, DrawFlangeThenDrawNut) {
  Harness h;
  h.session.flange = sampleFlange();
  h.desktop->open("flangedwg");
  auto& dwg = static_cast<FlangeDrawingScreen&>(h.screen("flangedwg"));
  EXPECT_TRUE(dwg.shapes().empty());
  // Without a flange drawn the nut's rectangle is all zeros.
  h.run("flangedwg click Command3\n");
  ASSERT_EQ(dwg.shapes().size(), 1u);
  EXPECT_EQ(dwg.shapes()[0].at, Rect{});
  h.run("flangedwg click Command1\n");
  EXPECT_EQ(dwg.shapes().size(), 6u);  // cleared and drawn afresh
  h.run("flangedwg click Command3\n");
  ASSERT_EQ(dwg.shapes().size(), 7u);
  EXPECT_EQ(dwg.shapes().back().fill, paletteColour(10));
  EXPECT_EQ(dwg.shapes().back().at, dwg.nut());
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
