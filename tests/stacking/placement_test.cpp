// Under a real X server with a window manager, at the screen size given on
// the command line: every window the main menu opens, opened one after
// another (by journal, and by the menus' keys as an engineer would), lies
// wholly on the screen's available area with the frame the window manager
// put around it (read back from X as _NET_FRAME_EXTENTS), and its status
// line is in view.
//
// The test starts its own Xvfb and openbox; without them it is skipped with
// a message saying so.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/journal.h"
#include "gui/gui_program.h"
#include "gui/view.h"
#include "test_support.h"
#include "x_session.h"

namespace {

using plandor::testing::xQuery;

std::string whyNoWindowManager;
std::string screenSize = "1400x1000";
std::string shotsFolder;  // --shots=FOLDER: the whole screen after each window, to look at

// The main menu's items that open a screen, in the menu's order, with the
// screen each opens.
const std::pair<const char*, const char*> kMenuScreens[] = {
    {"printcover", "coverpage"}, {"material", "Materials"}, {"jobname", "job"},
    {"designc", "design"},       {"Shellmenu", "Shellf"},   {"HD1", "head1"},
    {"HD2", "head2"},            {"HD3", "HEAD3"},          {"hemihd", "Hemihead"},
    {"bolthd", "head4"},
    {"flathead", "head5"},       {"monohead", "Monocap1"},  {"noz", "Nozzle"},
    {"cones", "Cone"},           {"Flange1", "flange"},     {"tubefloat", "tubesht1"},
    {"tubecalc", "tube"},        {"largeopen", "app14"},    {"lockring", "Vornak"},
};

// A window as X has it: the client area and the frame's extents around it.
struct XFrame {
  QRect client;
  int left = -1, right = -1, top = -1, bottom = -1;
  bool known() const { return client.isValid() && left >= 0; }
  QRect outer() const { return client.adjusted(-left, -top, right, bottom); }
  bool operator==(const XFrame&) const = default;
};

XFrame readFrame(WId id) {
  XFrame f;
  const std::string wid = std::to_string(id);
  const QString info = QString::fromStdString(xQuery("xwininfo", {"-id", wid}));
  if (!info.contains("IsViewable")) return f;
  auto field = [&](const char* name) {
    const auto m = QRegularExpression(QString(name) + R"(:\s*(-?\d+))").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  };
  f.client = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                   field("Height"));
  const QString extents = QString::fromStdString(xQuery("xprop", {"-id", wid, "_NET_FRAME_EXTENTS"}));
  const auto m = QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(extents);
  if (m.hasMatch()) {
    f.left = m.captured(1).toInt();
    f.right = m.captured(2).toInt();
    f.top = m.captured(3).toInt();
    f.bottom = m.captured(4).toInt();
  }
  return f;
}

void settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    usleep(10 * 1000);
  }
}

// The frame once the window manager has framed the window and it has kept
// still for a moment; never a measure of speed.
XFrame settledFrame(QWidget* window) {
  QElapsedTimer waited;
  waited.start();
  XFrame last;
  int still = 0;
  while (waited.elapsed() < 6000) {
    settle(60);
    const XFrame now = readFrame(window->winId());
    still = now.known() && now == last ? still + 1 : 0;
    last = now;
    if (still >= 3) break;
  }
  return last;
}

// Checks the window of `screen` as it came up.
void expectOnScreen(plandor::gui::GuiProgram& program, const std::string& screen) {
  SCOPED_TRACE(screen + " at " + screenSize);
  plandor::gui::ScreenView* view = program.view(screen);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isVisible());
  const XFrame f = settledFrame(view);
  ASSERT_TRUE(f.known()) << "no frame read back";
  const QRect area = view->screen()->availableGeometry();
  const QRect outer = f.outer();
  EXPECT_TRUE(area.contains(outer)) << "frame " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                    << outer.height() << " ends at " << outer.right() + 1 << ","
                                    << outer.bottom() + 1 << " on " << area.width() << "x" << area.height();
  if (!shotsFolder.empty())
    view->screen()->grabWindow(0).save(QString::fromStdString(shotsFolder + "/" + screenSize + "-" + screen + ".png"));
  if (auto* status = view->findChild<QLabel*>("statusline"); status && status->isVisible()) {
    const QRect line(status->mapToGlobal(QPoint(0, 0)), status->size());
    EXPECT_TRUE(area.contains(line) && f.client.adjusted(-1, -1, 1, 1).contains(line))
        << "status line at " << line.y() << ".." << line.bottom() + 1;
  }
}

// Message boxes the screens raise on the way are read and answered with OK.
struct Answering {
  QTimer timer;
  Answering() {
    QObject::connect(&timer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    timer.start(150);
  }
};

struct Placement : ::testing::Test {
  void SetUp() override {
    if (!whyNoWindowManager.empty()) GTEST_SKIP() << whyNoWindowManager;
    program = std::make_unique<plandor::gui::GuiProgram>();
    program->session().global.materialFile = plandor::testing::sampleMaterialFile();
    program->desktop().open("Main");
    settledFrame(program->view("Main"));
  }
  std::unique_ptr<plandor::gui::GuiProgram> program;
  Answering answering;
};

TEST_F(Placement, EveryMenuScreenOpenedByJournalIsWhollyOnTheScreen) {
  plandor::Desktop& desktop = program->desktop();
  for (const auto& [item, screen] : kMenuScreens) {
    if (!desktop.find("Main")->control(item).enabled) continue;
    plandor::replay(desktop, plandor::parseJournal(std::string("Main menu ") + item + "\n"));
    expectOnScreen(*program, screen);
    // The design conditions are closed once, so the components open.
    if (std::string(screen) == "design") {
      plandor::replay(desktop, plandor::parseJournal("design type Diameter 60\ndesign menu close\n"));
      settle(100);
    }
  }
}

// The access key of a menu's or item's caption ("&Component" gives C).
Qt::Key accessKey(const QString& caption) {
  for (int i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<Qt::Key>(caption[i + 1].toUpper().unicode());
  }
  return Qt::Key_unknown;
}

TEST_F(Placement, EveryMenuScreenOpenedByTheMenusKeysIsWhollyOnTheScreen) {
  plandor::gui::ScreenView* main = program->view("Main");
  const plandor::Screen& model = *program->desktop().find("Main");
  main->activateWindow();
  settle(200);
  for (const auto& [item, screen] : kMenuScreens) {
    if (!model.control(item).enabled) continue;
    // The path from the menu bar to the item: its menus, then the item.
    std::vector<std::string> path{item};
    while (!model.control(path.front()).group.empty()) path.insert(path.begin(), model.control(path.front()).group);
    bool pressed = true;
    main->raise();
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main, 3000)) ADD_FAILURE() << "the main window is not active for " << item;
    for (size_t k = 0; k < path.size(); ++k) {
      QAction* action = nullptr;
      if (auto* menu = main->findChild<QMenu*>(QString::fromStdString(path[k])))
        action = menu->menuAction();
      else
        action = main->findChild<QAction*>(QString::fromStdString(path[k]));
      const Qt::Key key = action ? accessKey(action->text()) : Qt::Key_unknown;
      if (key == Qt::Key_unknown) {
        ADD_FAILURE() << path[k] << " has no access key";
        pressed = false;
        break;
      }
      if (k == 0) {
        QTest::keyClick(main->windowHandle(), key, Qt::AltModifier);
      } else {
        QWidget* popup = nullptr;
        for (int tries = 0; tries < 100 && !(popup = QApplication::activePopupWidget()); ++tries) settle(20);
        if (!popup) {
          ADD_FAILURE() << "no menu open for " << path[k];
          pressed = false;
          break;
        }
        QTest::keyClick(popup, key);
      }
      settle(80);
    }
    if (!pressed) continue;
    for (int tries = 0; tries < 100 && !program->desktop().isShown(screen); ++tries) settle(20);
    ASSERT_TRUE(program->desktop().isShown(screen)) << "the keys of " << item << " did not open " << screen;
    expectOnScreen(*program, screen);
    if (std::string(screen) == "design") {
      // Escape closes the design conditions by their Close command.
      QTest::keyClick(program->view("design")->windowHandle(), Qt::Key_Escape);
      settle(150);
    }
    main->activateWindow();
    settle(150);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--screen=", 0) == 0) screenSize = std::string(argv[i]).substr(9);
    else if (std::string(argv[i]).rfind("--shots=", 0) == 0) shotsFolder = std::string(argv[i]).substr(8);
  whyNoWindowManager = plandor::testing::startXSession(screenSize);
  char pattern[] = "/tmp/plandor-placement-XXXXXX";
  if (const char* home = mkdtemp(pattern)) {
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
