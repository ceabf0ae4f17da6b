// Recovery after a crash: the recovery copy the windows keep, the question
// at the next start, and a real program killed with its job unsaved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/recovery.h"
#include "gui/gui_program.h"
#include "gui_support.h"

namespace plandor {
namespace {

namespace fs = std::filesystem;
using Answer = gui::GuiProgram::RecoveryAnswer;

// The recovery copies in `folder` (not the lock files).
std::vector<fs::path> copies(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".pvj") found.push_back(e.path());
  return found;
}

void processEventsFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

const std::string kShell =
    testing::designConditions("150", "60", "200") + "Main menu Shellmenu\n"
    "Shellf pick shellmaterial SA-516-70\nShellf type CAstext .125\n";

struct Recovery : testing::ProgramTest {
  fs::path folder = testing::tempFolder() / "recovery";
  void SetUp() override {
    ProgramTest::SetUp();
    program->keepRecoveryCopy(folder.string(), std::chrono::milliseconds(300));
  }
};

TEST_F(Recovery, ACalculationIsKeptAtOnceOtherChangesWithinTheDelay) {
  // Opening and closing screens and typing: kept within the delay.
  run(kShell);
  processEventsFor(50);
  EXPECT_TRUE(copies(folder).empty()) << "opening screens and typing wait for the delay";
  processEventsFor(600);
  ASSERT_EQ(copies(folder).size(), 1u) << "kept within the delay";
  EXPECT_NE(testing::readFile(copies(folder)[0]).find("Shellf type CAstext .125"), std::string::npos);

  // A calculation: at once, with what was typed before it.
  run("Shellf type CAstext .0625\nShellf click calcshell\n");
  processEventsFor(20);  // the action is over, far within the delay
  const std::string kept = testing::readFile(copies(folder)[0]);
  EXPECT_NE(kept.find("Shellf type CAstext .0625\nShellf click calcshell"), std::string::npos);
  EXPECT_NE(kept.find("@end"), std::string::npos);
  // What the copy holds rebuilds the same screens.
  const std::string dump = program->desktop().dump();
  gui::GuiProgram other;
  other.session().services.messages = &messages;
  std::string error;
  ASSERT_TRUE(other.openJob(copies(folder)[0].string(), &error)) << error;
  EXPECT_EQ(other.desktop().dump(), dump);
}

TEST_F(Recovery, ASaveOrTheCleanEndLeavesNothingToRecover) {
  run(std::string(kShell) + "Shellf click calcshell\n");
  processEventsFor(20);
  ASSERT_EQ(copies(folder).size(), 1u);
  std::string error;
  ASSERT_TRUE(program->saveJob((testing::tempFolder() / "tank.pvj").string(), &error)) << error;
  EXPECT_TRUE(copies(folder).empty());
  // Moving between windows is no change: still nothing to recover.
  run("Main activate\nShellf activate\n");
  processEventsFor(400);
  EXPECT_TRUE(copies(folder).empty());
  run("Shellf type CAstext .25\nShellf click calcshell\n");
  processEventsFor(20);
  EXPECT_EQ(copies(folder).size(), 1u);
  program.reset();  // the program ends as it should
  EXPECT_TRUE(fs::is_empty(folder)) << "neither copy nor lock file stays";
}

// A data folder where no copy can be made: the engineer is told once.
TEST_F(Recovery, ACopyThatCannotBeKeptIsSaidOnce) {
  const fs::path blocked = testing::tempFolder() / "blocked";
  testing::writeFile(blocked, "a file where the folder should be");
  program->keepRecoveryCopy((blocked / "recovery").string(), std::chrono::milliseconds(300));
  run(std::string(kShell) + "Shellf click calcshell\n");
  processEventsFor(20);
  run("Shellf type CAstext .25\nShellf click calcshell\n");
  processEventsFor(20);
  std::vector<std::string> said;
  for (const auto& m : messages.all)
    if (m.title == "PLANDOR") said.push_back(m.text);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].rfind("The unsaved job cannot be kept for recovery after a crash: Could not write " +
                              (blocked / "recovery").string(), 0),
            0u)
      << said[0];
  EXPECT_TRUE(said[0].ends_with(": not a directory. Save the job to keep it.")) << said[0];
}

// The next start after an unclean end, with each answer.
TEST_F(Recovery, RestoreDiscardOrNoAnswer) {
  run(std::string(kShell) + "Shellf click calcshell\n");
  processEventsFor(20);
  const std::string dump = program->desktop().dump();
  const fs::path kept = copies(folder).at(0);
  const std::string text = testing::readFile(kept);
  // A program that ended without removing it: its lock is free.
  const fs::path lost = folder / "recovery-1-1.pvj";
  fs::copy_file(kept, lost);
  fs::last_write_time(lost, fs::file_time_type::clock::now() - std::chrono::hours(1));

  gui::GuiProgram next;
  next.session().services.messages = &messages;
  const fs::path nextFolder = testing::tempFolder() / "next";
  next.keepRecoveryCopy(nextFolder.string());
  QString asked;
  int questions = 0;
  auto answer = [&](Answer a) {
    return [&, a](const QString& q) {
      asked = q;
      ++questions;
      return a;
    };
  };
  // Unanswered: the copy stays, nothing changes.
  EXPECT_FALSE(next.offerRecovery(folder.string(), answer(Answer::Unanswered)));
  EXPECT_EQ(questions, 1) << "the running program's own copy is not offered";
  EXPECT_TRUE(asked.startsWith("PLANDOR did not close normally. Restore the unsaved job from "))
      << asked.toStdString();
  EXPECT_TRUE(fs::exists(lost));
  EXPECT_FALSE(next.unsavedChanges());

  // Restore: the job as opening it would give, unsaved, its copy gone; the
  // restoring program keeps its own copy of it.
  ASSERT_TRUE(next.offerRecovery(folder.string(), answer(Answer::Restore)));
  EXPECT_EQ(next.desktop().dump(), dump);
  EXPECT_TRUE(next.unsavedChanges());
  EXPECT_EQ(next.view("Main")->windowTitle(), "PLANDOR - Untitled[*]");
  EXPECT_FALSE(fs::exists(lost));
  ASSERT_EQ(copies(nextFolder).size(), 1u);

  // Discard: the copy goes, the job open stays.
  fs::copy_file(kept, lost);
  questions = 0;
  EXPECT_FALSE(next.offerRecovery(folder.string(), answer(Answer::Discard)));
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(fs::exists(lost));
  EXPECT_EQ(next.desktop().dump(), dump);
  EXPECT_NE(text.find("@end"), std::string::npos);
}

TEST_F(Recovery, TheQuestionBoxHasRestoreAndDiscardAndEscapeKeepsTheCopy) {
  testing::writeFile(folder / "recovery-2-2.pvj", "PLANDOR job 1\n@end\n");
  QStringList buttons;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        for (QAbstractButton* b : box->buttons())
          if (b->isVisible()) buttons << b->text();
        box->close();  // the window's close button, as Escape
      }
  });
  EXPECT_FALSE(program->offerRecovery(folder.string()));
  EXPECT_EQ(buttons, (QStringList{"Restore", "Discard"}));
  EXPECT_TRUE(fs::exists(folder / "recovery-2-2.pvj"));
}

// A real program with a job, killed; the next start restores it, and the job
// saved then is the job saved before the kill.
TEST(RecoveryKill, AKilledSessionIsRestoredWhole) {
  testing::guiApp();
  const fs::path home = testing::tempFolder();
  const fs::path data = home / "data", config = home / "config";
  // A session of the shell, three heads and the cone that ends with a
  // calculation (and a print), so its copy is written at once: the closing
  // of the cone's window the journal ends with would be kept within 30 s.
  std::string session = testing::readFile(std::string(PLANDOR_SOURCE_DIR) + "/tests/journals/heads_cone.jnl");
  ASSERT_TRUE(session.ends_with("Cone menu closecone\n"));
  session.resize(session.size() - std::string("Cone menu closecone\n").size());
  const std::string journal = (home / "session.jnl").string();
  testing::writeFile(journal, session);
  const std::string materials = std::string(PLANDOR_DATA_DIR) + "/mat-ss.txt";
  const fs::path before = home / "before.pvj", after = home / "after.pvj";
  const std::string saveBefore = std::string("'") + PLANDOR_PROGRAM + "' --run '" + journal +
                                 "' --materials '" + materials + "' --save-job '" +
                                 before.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(saveBefore.c_str()), 0);

  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    ::execl(PLANDOR_PROGRAM, PLANDOR_PROGRAM, "--play", journal.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The windows replay the job, then the copy is written.
  const fs::path folder = data / "plandor" / "recovery";
  bool written = false;
  for (int i = 0; i < 400 && !written; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    for (const auto& c : copies(folder))
      written = written || testing::readFile(c).find("Cone click Command2") != std::string::npos;
  }
  EXPECT_TRUE(written) << "no recovery copy appeared";
  EXPECT_TRUE(app::lostJobs(folder.string()).empty()) << "a running program's copy was offered";
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  gui::GuiProgram next;
  testing::RecordedMessages messages;
  next.session().services.messages = &messages;
  QString asked;
  ASSERT_TRUE(next.offerRecovery(folder.string(), [&](const QString& q) {
    asked = q;
    return Answer::Restore;
  }));
  EXPECT_TRUE(asked.startsWith("PLANDOR did not close normally.")) << asked.toStdString();
  EXPECT_TRUE(next.unsavedChanges());
  std::string error;
  ASSERT_TRUE(next.saveJob(after.string(), &error)) << error;
  EXPECT_EQ(testing::readFile(after), testing::readFile(before));
  EXPECT_TRUE(copies(folder).empty());
}

}  // namespace
}  // namespace plandor
