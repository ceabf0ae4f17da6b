// The windows of this round as an engineer meets them: the job summary and
// the package preview show everything they hold without cutting any of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/package.h"
#include "app/summary.h"
#include "gui/gui_program.h"
#include "gui/print_preview.h"
#include "gui/summary_window.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

struct Review : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    program->session().global.materialFile = testing::sampleMaterialFile();
  }
  // The control that has the focus in a screen's window (a list for the
  // line edit of an editable list).
  std::string focused(const std::string& screen) {
    QWidget* f = program->view(screen)->focusWidget();
    if (f && !program->desktop().find(screen)->has(f->objectName().toStdString()) && f->parentWidget())
      f = f->parentWidget();
    return f ? f->objectName().toStdString() : "";
  }
};

// A shell that rates itself and a bolted cover sized from its loads.
const std::string kRatedAndNot =
    "Main menu jobname\njob type order K-9\njob menu Close\n" +
    testing::designConditions("150", "60", "200") +
    "Main menu Shellmenu\nShellf pick shellmaterial SA-516-70\nShellf click idoption\n"
    "Shellf click radspot\nShellf click radspotg\nShellf type CAstext .125\n"
    "Shellf click calcshell\nShellf type shellT .5\nShellf leave shellT\nShellf menu shellclose\n"
    "Main menu bolthd\nhead4 pick headmaterial SA-516-70\nhead4 type Wm1htext 60000\n"
    "head4 type Whtext 80000\nhead4 type Ghtext 20\nhead4 type hglhtext 1.5\n"
    "head4 type CAhd4text .125\nhead4 click Command1\nhead4 type thead4 1.375\n"
    "head4 leave thead4\nhead4 menu head4close\n";

TEST_F(Review, TheContentsPageCarriesTheRatingColumns) {
  run(kRatedAndNot);
  const std::vector<app::SummaryRow> rows = app::summarize(program->desktop());
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_FALSE(rows[0].mawp.empty());
  ASSERT_EQ(rows[1].mawp, "not rated here");
  program->printPackage();
  auto* sink = dynamic_cast<gui::PrintPreviewSink*>(program->session().services.printer);
  ASSERT_NE(sink, nullptr);
  ASSERT_NE(sink->lastWindow(), nullptr);
  const std::string contents = renderText(Sheet{"", {sink->lastWindow()->sheet().pages.at(1)}});
  sink->lastWindow()->close();
  // The whole line whose text begins with `start`.
  auto lineOf = [&](const std::string& start) {
    std::istringstream in(contents);
    for (std::string line; std::getline(in, line);)
      if (line.find_first_not_of(' ') != std::string::npos &&
          line.compare(line.find_first_not_of(' '), start.size(), start) == 0)
        return line;
    return std::string();
  };
  const std::string captions = lineOf("Component");
  ASSERT_FALSE(captions.empty()) << contents;
  const size_t mawp = captions.find("MAWP"), map = captions.find("MAP", mawp + 4);
  ASSERT_NE(mawp, std::string::npos) << captions;
  ASSERT_NE(map, std::string::npos) << captions;
  // The shell's ratings stand under their captions.
  const std::string shell = lineOf("Shell");
  const std::string cover = lineOf("Bolted Flat Head");
  EXPECT_EQ(shell.find(rows[0].mawp, mawp), mawp) << shell;
  EXPECT_EQ(shell.find(rows[0].map, map), map) << shell;
  // Every component's sheet is in the package, the bolted cover's too.
  const app::Package package = app::buildPackage(program->desktop(), program->session());
  ASSERT_EQ(package.firstPages.size(), 2u);
  EXPECT_GT(package.firstPages[0], 0);
  EXPECT_GT(package.firstPages[1], package.firstPages[0]);
  EXPECT_NE(cover.find(std::to_string(package.firstPages[1]), map), std::string::npos) << cover;
  // The cover sized from its loads says so once, across both columns.
  EXPECT_EQ(cover.find("not rated here"), mawp) << cover;
  EXPECT_EQ(cover.find("not rated here", mawp + 1), std::string::npos) << cover;
}

TEST_F(Review, TheJobSummaryOpensSizedToItsRowsAndOnTheScreen) {
  gui::SummaryWindow summary([](const std::string&) {});
  std::vector<app::SummaryRow> rows;
  for (int i = 0; i < 12; ++i)
    rows.push_back({"Shellf", "Shell", "Shell course " + std::to_string(i + 1), "SA-516-70",
                    ".4819", ".5", "", "183.7", "203.1", "", "acceptable", "", true, false});
  summary.setRows(rows);
  summary.setVessel({"Vessel MAWP:  183.7 psi at 200 F  (governed by: Shell)",
                     "Vessel MAP (new and cold):  203.1 psi  (governed by: Shell)",
                     "Hydrostatic test pressure [UG-99(b)]:  275.5 psi"});
  summary.show();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const QRect area = summary.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(summary.frameGeometry()));
  // Twelve rows fit on any screen this program runs on: all of them show.
  EXPECT_EQ(summary.table()->verticalScrollBar()->maximum(), 0)
      << summary.size().width() << "x" << summary.size().height() << " table "
      << summary.table()->width() << "x" << summary.table()->height() << " viewport "
      << summary.table()->viewport()->width() << "x" << summary.table()->viewport()->height();
  QTableWidget* table = summary.table();
  EXPECT_GE(table->viewport()->height(), table->rowViewportPosition(11) + table->rowHeight(11));
  // Where the columns fit the screen, all of them show.
  int columns = 0;
  for (int c = 0; c < table->columnCount(); ++c) columns += table->columnWidth(c);
  if (columns + 40 < area.width()) EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(summary.findChild<QLabel*>("vessel")->isVisible());
}

// A nozzle whose shell changed behind it and whose area falls short: its
// reason, far longer than the column, wraps in the cell and is read whole.
TEST_F(Review, TheJobSummaryShowsALongReasonWhole) {
  gui::SummaryWindow summary([](const std::string&) {});
  app::SummaryRow nozzle{"Nozzle", "Nozzle", "N1 Inlet", "SA-106-B", "1.0736", ".8505", "",
                         "not rated here", "not rated here", "", "not acceptable"};
  nozzle.reason =
      "Not acceptable: The shell has changed since its required and used thicknesses were "
      "taken: choose the nozzle style again to take the new ones; Area required 1.0736 in\u00B2 > "
      "available .8505 in\u00B2; UG-45 neck: required .3324 in. > available .2949 in.; Weld path "
      "1-1 strength 34,476 lb \u2265 load 5,154 lb; Weld path 2-2 strength 32,471 lb \u2265 load "
      "9,157 lb";
  app::SummaryRow shell{"Shellf", "Shell", "", "SA-516-70", ".3675", ".5", "", "214.6", "245.4",
                        "", "acceptable", "", true};
  summary.setRows({shell, nozzle});
  summary.show();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QTableWidget* table = summary.table();
  const int reason = table->columnCount() - 1;
  QTableWidgetItem* cell = table->item(1, reason);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text().toStdString(), nozzle.reason);
  EXPECT_EQ(cell->toolTip().toStdString(), nozzle.reason);
  // The row is as tall as the reason wrapped to its column's width needs,
  // and so several lines tall; a row without a reason keeps one line.
  const QFontMetrics metrics(table->font());
  const QRect wrapped = metrics.boundingRect(QRect(0, 0, table->columnWidth(reason) - 8, 100000),
                                             Qt::TextWordWrap, cell->text());
  EXPECT_GT(wrapped.height(), 2 * metrics.lineSpacing());
  EXPECT_GE(table->rowHeight(1), wrapped.height());
  EXPECT_LT(table->rowHeight(0), 2 * metrics.lineSpacing());
  // The whole row, every line of its reason, stands in the window.
  EXPECT_GE(table->viewport()->height(), table->rowViewportPosition(1) + table->rowHeight(1));
}

TEST_F(Review, ThePreviewShowsEveryCommandWithoutAnOverflowButton) {
  run("Main menu jobname\njob type order K-77\njob menu Close\n");
  program->printPackage();
  auto* sink = dynamic_cast<gui::PrintPreviewSink*>(program->session().services.printer);
  ASSERT_NE(sink, nullptr);
  gui::SheetPreviewWindow* preview = sink->lastWindow();
  ASSERT_NE(preview, nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(preview->screen()->availableGeometry().contains(preview->frameGeometry()));
  const auto bars = preview->findChildren<QToolBar*>();
  ASSERT_FALSE(bars.isEmpty());
  int commands = 0;
  for (QToolBar* bar : bars) {
    for (QToolButton* more : bar->findChildren<QToolButton*>("qt_toolbar_ext_button"))
      EXPECT_FALSE(more->isVisible()) << "commands hidden behind the overflow button";
    for (QAction* a : bar->actions())
      if (!a->isSeparator()) {
        ++commands;
        QWidget* w = bar->widgetForAction(a);
        ASSERT_NE(w, nullptr) << a->text().toStdString();
        EXPECT_TRUE(w->isVisible()) << a->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(w->geometry())) << a->text().toStdString();
      }
  }
  EXPECT_EQ(commands, 12);  // print, PDF, four zooms, five page controls, close
  EXPECT_NE(preview->findChild<QLabel*>("pagelabel")->text().indexOf("Page 1 of"), -1);
  preview->close();
}

TEST_F(Review, AWindowLargerThanTheScreenScrollsWithTheFocusInItsFirstBox) {
  run(testing::designConditions("150"));
  struct Case {
    const char* menu;
    const char* screen;
    const char* first;
  };
  int scrolled = 0;
  for (const Case& c : {Case{"Flange1", "flange", "flangematerial"},
                        Case{"largeopen", "app14", "headmaterial"}, Case{"noz", "Nozzle", "NozzleID"}}) {
    run(std::string("Main menu ") + c.menu + "\n");
    QCoreApplication::processEvents();
    gui::ScreenView* view = program->view(c.screen);
    ASSERT_NE(view, nullptr) << c.screen;
    // On a screen that holds the window nothing scrolls; the focus is then
    // the view's ordinary business.
    if (view->findChild<QScrollArea*>("scroll")) {
      ++scrolled;
      EXPECT_EQ(focused(c.screen), c.first) << c.screen;
    }
    run(std::string(c.screen == std::string("flange") ? "flange menu closeflange" :
                    c.screen == std::string("app14") ? "app14 menu closea14" : "Nozzle menu Closenozz") + "\n");
  }
  // The test screen is smaller than these windows.
  EXPECT_GT(scrolled, 0);
}

TEST_F(Review, EscapeClosesTheDrillingAndGasketTablesChoosingNothing) {
  run(testing::designConditions("150") +
      "Main menu Flange1\nflange type Atext 17.5\nflange leave Atext\n");
  struct Case {
    const char* button;
    const char* table;
    const char* row;  // a widget of the table the key is pressed in
  };
  for (const Case& c : {Case{"Command5", "stdflg", "flg10"}, Case{"Command3", "Gasket", "gasket1"}}) {
    run(std::string("flange click ") + c.button + "\n");
    ASSERT_TRUE(program->desktop().isShown(c.table)) << c.table;
    QWidget* w = program->view(c.table)->findChild<QWidget*>(c.row);
    ASSERT_NE(w, nullptr) << c.row;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    EXPECT_FALSE(program->desktop().isShown(c.table)) << c.table;
    EXPECT_EQ(program->desktop().active(), "flange") << c.table;
    EXPECT_EQ(program->desktop().find("flange")->text("Atext"), "17.5") << c.table;
    EXPECT_EQ(program->desktop().find("flange")->text("Ctext"), "") << c.table;
  }
}

// A loose ring flange from the tables, its weld size typed last.
const std::string kFlangeTyped =
    "Main menu jobname\n"
    "job type customer Acme Refining\n"
    "job type order K-101\n"
    "job type byname R. Engineer\n"
    "job type Desc Exchanger channel\n"
    "job menu Close\n" +
    testing::designConditions("150", "24", "200") +
    "Main menu Flange1\n"
    "flange menu loose\n"
    "flange pick flangematerial SA-516-70\n"
    "flange pick boltmaterial SA-193-B7\n"
    "flange click Command5\n"
    "stdflg click flg10\n"
    "stdflg click Command2\n"
    "flange click Command1\n"
    "bolts click course\n"
    "bolts click Command1\n"
    "flange click Command3\n"
    "Gasket click gasket1\n"
    "Gasket click Command3\n"
    "gasket2f type gasketthktext .125\n"
    "gasket2f click Command1\n"
    "flange type Btext 10.02\n"
    "flange leave Btext\n"
    "flange type weldtext .375\n";

TEST_F(Review, EnterInTheFlangeScreenPressesUpdate) {
  run(kFlangeTyped);
  const std::string journal = (std::filesystem::temp_directory_path() / "plandor-review-enter.jnl").string();
  ASSERT_TRUE(program->record(journal));
  QWidget* weld = program->view("flange")->findChild<QWidget*>("weldtext");
  ASSERT_NE(weld, nullptr);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(weld, &press);
  std::ifstream in(journal);
  std::stringstream said;
  said << in.rdbuf();
  std::filesystem::remove(journal);
  EXPECT_NE(said.str().find("flange click update"), std::string::npos) << said.str();
  EXPECT_EQ(program->desktop().find("flange")->text("weldtext"), ".375");
  EXPECT_EQ(program->desktop().find("flange")->text("Wm1text"), "17,086");
}

}  // namespace
}  // namespace plandor
