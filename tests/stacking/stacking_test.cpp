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
#include "x_session.h"

namespace {

std::string whyNoWindowManager;

// The X window ids of the managed windows, bottom of the stack first.
std::vector<unsigned long> stacking() {
  const QString out =
      QString::fromStdString(plandor::testing::xQuery("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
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
  whyNoWindowManager = plandor::testing::startXSession("1400x900");
  char pattern[] = "/tmp/plandor-stacking-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (home) {
    setenv("XDG_CONFIG_HOME", (std::string(home) + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::string(home) + "/data").c_str(), 1);
  }
  int status;
  {
    QApplication app(argc, argv);
    status = RUN_ALL_TESTS();
  }
  plandor::testing::stopXSession();
  return status;
}
