// Every window binds every control its model names, and what a user does in
// a widget reaches the model.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "gui/gui_program.h"
#include "gui_support.h"
#include "test_support.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace plandor {
namespace {

struct Views : testing::ProgramTest {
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
    // The main window's title goes on with the job's name.
    EXPECT_EQ(view->windowTitle().toStdString().substr(0, model->title().size()), model->title());
    if (id != "Main") {
      EXPECT_EQ(view->windowTitle().toStdString(), model->title());
    }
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

// Leaving a box by Tab or a click runs its check; losing the focus to
// another window or a popup does not.
TEST_F(Views, LeavingABoxRunsItsCheckButASwitchOfWindowsDoesNot) {
  program->desktop().dispatch({"Main", "menu", "designc", ""});
  auto* pressure = program->view("design")->findChild<QLineEdit*>("Pressure");
  ASSERT_NE(pressure, nullptr);
  pressure->setText("");
  emit pressure->textEdited("");
  QFocusEvent toOtherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(pressure, &toOtherWindow);
  EXPECT_TRUE(messages.all.empty());
  QFocusEvent tabbedAway(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(pressure, &tabbedAway);
  ASSERT_EQ(messages.all.size(), 1u);
  EXPECT_EQ(messages.all[0].title, "Main Screen");
}

// A pick from a material list looks the material up; a window activated by
// the user makes its screen the active one.
TEST_F(Views, PickingFromAListAndActivatingAWindowReachTheModel) {
  Desktop& desktop = program->desktop();
  desktop.dispatch({"Main", "menu", "designc", ""});
  desktop.dispatch({"design", "menu", "close", ""});
  desktop.dispatch({"Main", "menu", "Shellmenu", ""});
  gui::ScreenView* shell = program->view("Shellf");
  auto* list = shell->findChild<QComboBox*>("shellmaterial");
  ASSERT_NE(list, nullptr);
  const int index = list->findText("SA-516-70");
  ASSERT_GE(index, 0);
  // A name typed and completed as the focus leaves is no pick...
  emit list->activated(index);
  EXPECT_EQ(program->session().shell.shellMatName, "");
  // ...a step through the list with the arrow keys is.
  ASSERT_GT(index, 0);
  list->setCurrentIndex(index - 1);
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(list, &down);
  EXPECT_EQ(list->currentIndex(), index);
  EXPECT_EQ(shell->findChild<QLineEdit*>("SaSttext")->text(), "17500");
  EXPECT_EQ(program->session().shell.shellMatName, "SA-516-70");

  // The main window's activation as its menu closes is the window system
  // catching up, not the user: the shell stays active and is not activated
  // twice. A later click on the main window is the user's.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(program->view("Main"), &activate);
  EXPECT_EQ(desktop.active(), "Shellf");
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  QCoreApplication::sendEvent(program->view("Main"), &activate);
  EXPECT_EQ(desktop.active(), "Main");
}

// The first start seeds the user's own material file from the shipped
// sample; a file chosen under Settings wins from then on.
TEST(MaterialFileSetting, SeededOnFirstStartThenRemembered) {
  testing::guiApp();
  const std::filesystem::path seeded =
      std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "plandor/mat-ss.txt";
  gui::QtSettings settings;
  settings.set(app::kMaterialFileKey, "");
  std::filesystem::remove(seeded);
  EXPECT_EQ(gui::startingMaterialFile(settings), seeded.string());
  ASSERT_TRUE(std::filesystem::exists(seeded));
  EXPECT_EQ(testing::readFile(seeded), testing::readFile(testing::sampleMaterialFile()));
  EXPECT_NE(std::filesystem::status(seeded).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);

  settings.set(app::kMaterialFileKey, "/plant/materials.txt");
  EXPECT_EQ(gui::startingMaterialFile(settings), "/plant/materials.txt");
  settings.set(app::kMaterialFileKey, "");
}

}  // namespace
}  // namespace plandor
