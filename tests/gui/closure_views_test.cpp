// The closure and large-opening windows: the ring sketch's boxes lie on its
// drawing without covering each other, and stress boxes show red or green.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cstdlib>

#include "gui/gui_program.h"
#include "gui_support.h"

namespace plandor {
namespace {

struct ClosureViews : ::testing::Test {
  void SetUp() override {
    testing::guiApp();
    program = std::make_unique<gui::GuiProgram>();
    program->session().services.messages = &messages;
    run({{"Main", "menu", "designc", ""},
         {"design", "type", "Pressure", "150"},
         {"design", "leave", "Pressure", ""},
         {"design", "menu", "close", ""}});
  }
  void run(std::initializer_list<Action> actions) {
    for (const Action& a : actions) program->desktop().dispatch(a);
  }
  // Saves a picture of a window when PLANDOR_GRAB names a folder.
  void grab(const std::string& id) {
    if (const char* folder = std::getenv("PLANDOR_GRAB"))
      program->view(id)->grab().save(QString::fromStdString(std::string(folder) + "/" + id + ".png"));
  }
  struct Quiet : MessageSink {
    void show(const Message&) override {}
  } messages;
  std::unique_ptr<gui::GuiProgram> program;
};

TEST_F(ClosureViews, TheRingSketchShowsItsBoxesOnTheDrawing) {
  run({{"Main", "menu", "lockring", ""},
       {"Vornak", "type", "Gtext", "48"},
       {"Vornak", "type", "SaRdtext", "17500"},
       {"Vornak", "click", "Command1", ""},
       {"Vornak", "click", "Command2", ""}});
  program->desktop().open("vornakpr");
  gui::ScreenView* view = program->view("vornakpr");
  ASSERT_NE(view, nullptr);
  view->resize(640, 560);
  QCoreApplication::processEvents();
  grab("vornakpr");
  const QRect inside = view->centralWidget()->rect();
  std::vector<QRect> placed;
  for (const char* name : {"ordertext", "atext", "btext", "dtext", "etext", "ftext", "gtext", "jtext"}) {
    auto* box = view->centralWidget()->findChild<QLineEdit*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(inside.contains(box->geometry())) << name;
    for (const QRect& other : placed) EXPECT_FALSE(other.intersects(box->geometry())) << name;
    placed.push_back(box->geometry());
  }
  EXPECT_EQ(view->centralWidget()->findChild<QLineEdit*>("atext")->text(), "1.245");
  EXPECT_EQ(view->centralWidget()->findChild<QLineEdit*>("jtext")->text(), ".875");
}

TEST_F(ClosureViews, StressBoxesAreRedOrGreen) {
  run({{"Main", "menu", "largeopen", ""}});
  for (auto [box, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"AA14text", "30"}, {"BsA14text", "29"}, {"gosA14text", ".5"}, {"g1sA14text", ".5"},
           {"BnA14text", "18"}, {"gonA14text", ".5"}, {"g1nA14text", ".5"}, {"tA14text", "1"},
           {"SaHdtext", "17500"}, {"SaNdtext", "15000"}, {"Epipetext", "1"}})
    program->desktop().dispatch({"app14", "type", box, value});
  run({{"app14", "click", "Command2", ""}});
  gui::ScreenView* view = program->view("app14");
  ASSERT_NE(view, nullptr);
  QCoreApplication::processEvents();
  grab("app14");
  auto style = [&](const char* name) {
    return view->centralWidget()->findChild<QLineEdit*>(name)->styleSheet().toStdString();
  };
  EXPECT_NE(style("SHOtext").find("#ff0000"), std::string::npos);  // 45,999 over 26,250
  EXPECT_NE(style("STStext").find("#008000"), std::string::npos);
  EXPECT_EQ(style("SHOAtext"), "");
}

}  // namespace
}  // namespace plandor
