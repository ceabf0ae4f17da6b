// The flange window: its sketch follows the type, the bolt quantity's scroll
// bar reaches the model, and a stress over its allowable shows red.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>

#include "gui/gui_program.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

// The tests start on the flange window, reached through the main menu once the design window has
// been opened and closed.
struct FlangeView : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    Desktop& d = program->desktop();
    for (const char* line : {"Main menu designc", "design menu close", "Main menu Flange1"}) {
      // Three words are needed in each line, for the screen, the verb and the control; the value
      // is left empty.
      const auto words = split(line);
      d.dispatch({words[0], words[1], words[2], ""});
    }
  }
  // Cuts at every single space, so two spaces in a row would give an empty word, while a space at
  // the end adds none. The last word ends at the end of the string, and a then passes the size and
  // stops the loop.
  static std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    size_t a = 0;
    while (a < s.size()) {
      size_t b = s.find(' ', a);
      if (b == std::string::npos) b = s.size();
      out.push_back(s.substr(a, b - a));
      a = b + 1;
    }
    return out;
  }
  void act(const std::string& verb, const std::string& control, const std::string& value = {}) {
    program->desktop().dispatch({"flange", verb, control, value});
  }
};

TEST_F(FlangeView, SketchFollowsTheType) {
  gui::ScreenView* view = program->view("flange");
  ASSERT_NE(view, nullptr);
  auto* loose = view->centralWidget()->findChild<QWidget*>("Picture1");
  auto* weldNeck = view->centralWidget()->findChild<QWidget*>("Picture2");
  ASSERT_TRUE(loose && weldNeck);
  // isHidden looks at the widget's own state, whereas isVisible would also be false whenever a
  // parent window is not shown. Before a type is chosen the loose sketch is hidden.
  EXPECT_TRUE(loose->isHidden());
  act("menu", "weldneck");
  EXPECT_FALSE(weldNeck->isHidden());
  EXPECT_TRUE(loose->isHidden());
  // The second geometry label goes with the weld neck type and disappears again when loose is
  // chosen below.
  EXPECT_FALSE(view->centralWidget()->findChild<QWidget*>("geomlabel2")->isHidden());
  act("menu", "loose");
  EXPECT_FALSE(loose->isHidden());
  EXPECT_TRUE(view->centralWidget()->findChild<QWidget*>("geomlabel2")->isHidden());
}

TEST_F(FlangeView, ScrollBarSetsTheBoltQuantity) {
  gui::ScreenView* view = program->view("flange");
  auto* bar = view->centralWidget()->findChild<QScrollBar*>("qtyscroll.bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->singleStep(), 1);
  EXPECT_EQ(bar->pageStep(), 4);
  // Setting the value in code emits the same change signal as moving the bar, so both the model's
  // text and the session's count must follow.
  bar->setValue(14);
  Screen* model = program->desktop().find("flange");
  EXPECT_EQ(model->text("bqtytext"), "14");
  EXPECT_EQ(program->session().flange.boltCount, 14);
  // Typing the quantity moves the bar.
  act("type", "bqtytext", "20");
  EXPECT_EQ(bar->value(), 20);
}

TEST_F(FlangeView, StressOverItsAllowableIsRed) {
  auto& f = program->session().flange;
  // The bolt is written straight into the session instead of being picked in a window; the other
  // inputs go through the flange window's boxes.
  f.boltRootArea = 0.302;
  f.boltDia = 0.75;
  act("menu", "weldneck");
  for (auto [box, value] : std::vector<std::pair<const char*, const char*>>{
           {"SaFdtext", "17500"}, {"SaFttext", "17500"}, {"SaBdtext", "25000"},
           {"SaBttext", "25000"}, {"Atext", "19"}, {"Ctext", "17"}, {"Btext", "12"},
           {"ytext", "3700"}, {"mtext", "2.75"}, {"Ntext", ".75"}, {"gasketODtext", "14.25"},
           {"bqtytext", "12"}, {"gotext", ".5"}, {"g1text", "1"}, {"htext", "3"},
           {"tassumedtext", ".75"}}) {
    // Each box is typed in and then left, as a user moving through the form would do, before
    // update calculates from them all.
    act("type", box, value);
    act("leave", box);
  }
  act("click", "update");
  gui::ScreenView* view = program->view("flange");
  auto* radial = view->centralWidget()->findChild<QLineEdit*>("SRotext");
  auto* hub = view->centralWidget()->findChild<QLineEdit*>("SHotext");
  ASSERT_TRUE(radial && hub);
  // An empty box would make the colour meaningless, so there must be a result first. With an
  // assumed thickness of only .75 the radial stress is over its allowable while the hub stress
  // stays within.
  EXPECT_FALSE(radial->text().isEmpty());
  EXPECT_TRUE(radial->styleSheet().contains("#ff0000")) << radial->styleSheet().toStdString();
  EXPECT_TRUE(hub->styleSheet().contains("#008000")) << hub->styleSheet().toStdString();
}

}  // namespace
}  // namespace plandor
