// In the windows a menu command does not move the focus: the typed value
// still counts, the box's own focus-out later is no second leave, and the
// journal recorded replays headless to the same state.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "gui/gui_program.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

TEST(PendingEditInWindows, AMenuCommandTakesTheTypedValueAndRecordsAlike) {
  testing::guiApp();
  gui::GuiProgram program;
  testing::RecordedMessages messages;
  program.session().services.messages = &messages;
  const auto journal = testing::tempFolder() / "recorded.jnl";
  ASSERT_TRUE(program.record(journal.string()));

  program.desktop().dispatch({"Main", "menu", "designc", ""});
  gui::ScreenView* view = program.view("design");
  ASSERT_NE(view, nullptr);
  auto* pressure = view->findChild<QLineEdit*>("Pressure");
  ASSERT_NE(pressure, nullptr);
  pressure->setText("0");
  emit pressure->textEdited("0");
  view->findChild<QAction*>("close")->trigger();
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(program.session().design.calcpress, 0);
  ASSERT_EQ(messages.all.size(), 1u);

  // Back in the window, the focus moves on from the box at last.
  program.desktop().dispatch({"Main", "menu", "designc", ""});
  QFocusEvent tabbedAway(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(pressure, &tabbedAway);
  EXPECT_EQ(messages.all.size(), 1u);

  const std::string recorded = testing::readFile(journal);
  EXPECT_EQ(recorded,
            "Main menu designc\ndesign type Pressure 0\ndesign menu close\nMain menu designc\n");
  testing::Harness replayed;
  replayed.run(recorded);
  EXPECT_EQ(replayed.messages.lines(), messages.lines());
  EXPECT_EQ(replayed.session.design.calcpress, 0);
}

// The window's close button runs the close command on the value typed.
TEST(PendingEditInWindows, ClosingTheWindowTakesTheTypedValue) {
  testing::guiApp();
  gui::GuiProgram program;
  testing::RecordedMessages messages;
  program.session().services.messages = &messages;
  program.desktop().dispatch({"Main", "menu", "designc", ""});
  gui::ScreenView* view = program.view("design");
  ASSERT_NE(view, nullptr);
  auto* pressure = view->findChild<QLineEdit*>("Pressure");
  ASSERT_NE(pressure, nullptr);
  pressure->setText("130");
  emit pressure->textEdited("130");
  view->close();
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(program.session().design.calcpress, 130);
  EXPECT_TRUE(messages.all.empty());
}

// The settings and the seeded material file of a GUI test lie in a folder of
// its own under the temp folder, never the user's; tests/gui/cleanup.cmake
// reads the folder named here and checks it is gone once the run ends.
std::filesystem::path ownFolder() {
  testing::guiApp();
  const std::filesystem::path data = std::getenv("XDG_DATA_HOME");
  std::printf("test folder: %s\n", data.parent_path().string().c_str());
  return data.parent_path();
}

TEST(GuiTestFolder, IsTheTestsOwnUnderTheTempFolder) {
  const auto folder = ownFolder();
  EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
  EXPECT_EQ(folder.filename().string().rfind("plandor-gui-", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Fails on purpose, run only by that check, to see the folder go after a
// failure too.
TEST(GuiTestFolder, DISABLED_FailsOnPurpose) {
  ownFolder();
  ADD_FAILURE() << "failed on purpose";
}

}  // namespace
}  // namespace plandor
