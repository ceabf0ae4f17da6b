// Under a real X server with a window manager: a screen the program brings
// up comes to the front of the stack with the focus in its first box, also
// when a message box was raised in the same action (the shell's "thinner
// than required" as leaving the thickness opens the external check).
//
// The test starts its own Xvfb and openbox; without them it is skipped with
// a message saying so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/journal.h"
#include "gui/gui_program.h"
#include "test_support.h"

namespace {

pid_t xvfb = 0, windowManager = 0;
std::string whyNoWindowManager;

bool onPath(const char* program) {
  return QProcess::execute("sh", {"-c", QString("command -v %1 >/dev/null").arg(program)}) == 0;
}

// Xvfb picks a free display and writes its number to the pipe.
std::string startXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return {};
  xvfb = fork();
  if (xvfb == 0) {
    // The write end becomes descriptor 3 (which may be the read end now).
    if (fds[0] != 3) close(fds[0]);
    dup2(fds[1], 3);
    if (fds[1] != 3) close(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1400x900x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? std::string() : ":" + number;
}

// Whether the root window names a window manager (EWMH), asked until it
// does or the window manager has had long enough to start.
bool windowManagerRunning() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 15000) {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
    xprop.waitForFinished(3000);
    if (xprop.readAllStandardOutput().contains("window id")) return true;
    usleep(100 * 1000);
  }
  return false;
}

void stopAll() {
  for (pid_t* p : {&windowManager, &xvfb})
    if (*p > 0) {
      kill(*p, SIGTERM);
      waitpid(*p, nullptr, 0);
      *p = 0;
    }
}

// The X window ids of the managed windows, bottom of the stack first.
std::vector<unsigned long> stacking() {
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  xprop.waitForFinished(3000);
  const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
  std::vector<unsigned long> ids;
  const int hash = out.indexOf('#');
  if (hash < 0) return ids;
  for (const QString& part : out.mid(hash + 1).split(',', Qt::SkipEmptyParts))
    ids.push_back(part.trimmed().toULong(nullptr, 16));
  return ids;
}

int positionOf(const std::vector<unsigned long>& ids, WId id) {
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == static_cast<unsigned long>(id)) return static_cast<int>(i);
  return -1;
}

// Runs the event loop until `done` holds or the window manager has had
// ample time; never a measure of speed.
template <class F>
bool waitFor(F done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    usleep(20 * 1000);
  }
  return done();
}

TEST(Stacking, TheExternalCheckComesUpInFrontOfTheShellDespiteTheMessage) {
  if (!whyNoWindowManager.empty()) GTEST_SKIP() << whyNoWindowManager;
  plandor::gui::GuiProgram program;
  program.session().global.materialFile = plandor::testing::sampleMaterialFile();
  // The engineer reads each message box (the window manager has stacked it
  // with the window it belongs to) and answers it with OK.
  int answered = 0;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (positionOf(stacking(), box->winId()) < 0) return;
      ++answered;
      box->accept();
    }
  });
  answer.start(200);
  plandor::Desktop& desktop = program.desktop();
  plandor::replay(desktop, plandor::parseJournal(
                               plandor::testing::designConditions("150", "60") +
                               "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\n"
                               "Shellf type CAstext .125\nShellf click idoption\nShellf click radspot\n"
                               "Shellf click radnoneg\nShellf click calcshell\nShellf type Pext 15\n"
                               "Shellf leave Pext\n"));
  auto* shell = program.view("Shellf");
  // The engineer is working in the shell's window.
  ASSERT_TRUE(shell && waitFor([&] {
    return positionOf(stacking(), shell->winId()) >= 0 && QApplication::activeWindow() == shell;
  }));
  // Leaving the thickness opens the external check and says, in the same
  // action, that the wall is too thin.
  plandor::replay(desktop, plandor::parseJournal("Shellf type shellT .375\n"));
  desktop.dispatch({"Shellf", "leave", "shellT", ""});
  EXPECT_EQ(answered, 1);
  auto* external = program.view("External");
  ASSERT_NE(external, nullptr);
  const bool inFront = waitFor([&] {
    const auto ids = stacking();
    const int e = positionOf(ids, external->winId()), s = positionOf(ids, shell->winId());
    return e >= 0 && s >= 0 && e > s && QApplication::activeWindow() == external;
  });
  const auto ids = stacking();
  EXPECT_TRUE(inFront) << "External at " << positionOf(ids, external->winId()) << ", shell at "
                       << positionOf(ids, shell->winId()) << " of " << ids.size();
  EXPECT_EQ(positionOf(ids, external->winId()), static_cast<int>(ids.size()) - 1);
  auto* length = external->findChild<QLineEdit*>("lngtext");
  EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == length; }));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!onPath("Xvfb")) {
    whyNoWindowManager = "Xvfb is not installed: no X server to test the window stacking on";
  } else if (!onPath("openbox")) {
    whyNoWindowManager = "openbox is not installed: no window manager to test the stacking with";
  } else if (!onPath("xprop")) {
    whyNoWindowManager = "xprop is not installed: the stacking cannot be read";
  } else {
    const std::string display = startXvfb();
    if (display.empty()) {
      whyNoWindowManager = "Xvfb could not be started";
    } else {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      windowManager = fork();
      if (windowManager == 0) {
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
      }
      if (!windowManagerRunning()) whyNoWindowManager = "openbox could not be started";
    }
  }
  char pattern[] = "/tmp/plandor-stacking-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (home) {
    setenv("XDG_CONFIG_HOME", (std::string(home) + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::string(home) + "/data").c_str(), 1);
  }
  if (!whyNoWindowManager.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int status;
  {
    QApplication app(argc, argv);
    status = RUN_ALL_TESTS();
  }
  stopAll();
  return status;
}
