/*
 * Starts an X server and then a window manager as child processes, keeping their process ids in
 * two file-level variables so that the stop function can end them later. The server's display
 * number comes back through a pipe and goes into the environment, which the window manager, the
 * query programs and Qt then read. The start has to run before the QApplication is built, because
 * Qt picks its platform there.
 */
#include "x_session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <cstdlib>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plandor::testing {

namespace {

pid_t xvfb = 0, windowManager = 0;

bool onPath(const char* program) {
  return QProcess::execute("sh", {"-c", QString("command -v %1 >/dev/null").arg(program)}) == 0;
}

// Xvfb picks a free display and writes its number to the pipe.
std::string startXvfb(const std::string& size) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const std::string screen = size + "x24";
  xvfb = fork();
  if (xvfb == 0) {
    // The write end becomes descriptor 3 (which may be the read end now).
    if (fds[0] != 3) close(fds[0]);
    // dup2 closes whatever else held descriptor 3, and does nothing when the write end is already
    // 3, in which case it must stay open.
    dup2(fds[1], 3);
    if (fds[1] != 3) close(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent's copy has to go, or the read below would never see the end of the pipe when Xvfb
  // exits without writing a number.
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
    if (xQuery("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") != std::string::npos)
      return true;
    usleep(100 * 1000);
  }
  return false;
}

}  // namespace

std::string xQuery(const std::string& program, const std::vector<std::string>& arguments) {
  QProcess query;
  QStringList args;
  for (const auto& a : arguments) args << QString::fromStdString(a);
  query.start(QString::fromStdString(program), args);
  if (!query.waitForFinished(3000)) return {};
  return query.readAllStandardOutput().toStdString();
}

std::string startXSession(const std::string& size) {
  std::string why;
  if (!onPath("Xvfb")) {
    why = "Xvfb is not installed: no X server to test the windows on";
  } else if (!onPath("openbox")) {
    why = "openbox is not installed: no window manager to test the windows with";
  } else if (!onPath("xprop") || !onPath("xwininfo")) {
    why = "xprop or xwininfo is not installed: the windows cannot be read";
  } else {
    const std::string display = startXvfb(size);
    if (display.empty()) {
      why = "Xvfb could not be started";
    } else {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      windowManager = fork();
      if (windowManager == 0) {
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
      }
      if (!windowManagerRunning()) why = "openbox could not be started";
    }
  }
  if (!why.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return why;
}

void stopXSession() {
  // The window manager goes first, while its server still runs. An id of 0 is passed over, since
  // kill with 0 would signal the test's own process group.
  for (pid_t* p : {&windowManager, &xvfb})
    if (*p > 0) {
      kill(*p, SIGTERM);
      waitpid(*p, nullptr, 0);
      *p = 0;
    }
}

}  // namespace plandor::testing
