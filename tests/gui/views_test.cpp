// Every window binds every control its model names, and what a user does in
// a widget reaches the model.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "gui/gui_program.h"
#include "gui_support.h"

namespace plandor {
namespace {

struct Views : ::testing::Test {
  void SetUp() override {
    testing::guiApp();
    program = std::make_unique<gui::GuiProgram>();
    // Message boxes would wait for a click: collect them instead.
    program->session().services.messages = &messages;
  }
  struct Collect : MessageSink {
    std::vector<Message> all;
    void show(const Message& m) override { all.push_back(m); }
  } messages;
  std::unique_ptr<gui::GuiProgram> program;
};

TEST_F(Views, EveryScreenBindsEveryControl) {
  Desktop& desktop = program->desktop();
  desktop.dispatch({"Main", "menu", "designc", ""});
  desktop.dispatch({"design", "menu", "close", ""});
  for (const auto& id : desktop.registry().ids()) {
    Screen* model = desktop.open(id);
    ASSERT_NE(model, nullptr) << id;
    gui::ScreenView* view = program->view(id);
    ASSERT_NE(view, nullptr) << id;
    EXPECT_TRUE(view->isVisible()) << id;
    EXPECT_EQ(view->windowTitle().toStdString(), model->title());
    for (const auto& c : model->controls()) {
      QString name = QString::fromStdString(c->name);
      bool bound = c->kind == ControlKind::Menu
                       ? view->menuBar()->findChild<QObject*>(name) != nullptr
                       : view->centralWidget()->findChild<QWidget*>(name) != nullptr;
      EXPECT_TRUE(bound) << id << " " << c->name;
    }
  }
}

TEST_F(Views, TypingReachesTheModelAndTheModelReachesTheWidgets) {
  Desktop& desktop = program->desktop();
  desktop.dispatch({"Main", "menu", "designc", ""});
  gui::ScreenView* view = program->view("design");
  ASSERT_NE(view, nullptr);
  auto* diameter = view->findChild<QLineEdit*>("Diameter");
  ASSERT_NE(diameter, nullptr);
  diameter->setText("60");
  emit diameter->textEdited("60");
  EXPECT_EQ(program->session().design.vesseldia, 60);

  auto* exchanger = view->findChild<QRadioButton*>("Option4");
  auto* tube = view->findChild<QLineEdit*>("pressuretube");
  EXPECT_TRUE(tube->isHidden());
  exchanger->click();
  EXPECT_FALSE(tube->isHidden());
  EXPECT_TRUE(exchanger->isChecked());
  EXPECT_EQ(view->findChild<QLineEdit*>("tempmintext")->text(), "-20.");

  auto* comp = program->view("Main")->menuBar()->findChild<QMenu*>("comp");
  ASSERT_NE(comp, nullptr);
  EXPECT_FALSE(comp->menuAction()->isEnabled());
  view->findChild<QAction*>("close")->trigger();
  EXPECT_TRUE(view->isHidden());
  EXPECT_TRUE(comp->menuAction()->isEnabled());
}

TEST_F(Views, TheJobNumberIsShownInUpperCase) {
  program->desktop().dispatch({"Main", "menu", "jobname", ""});
  auto* order = program->view("job")->findChild<QLineEdit*>("order");
  ASSERT_NE(order, nullptr);
  order->setText("ab-12");
  emit order->textEdited("ab-12");
  EXPECT_EQ(order->text(), "AB-12");
}

}  // namespace
}  // namespace plandor
