// The keyboard through every window: Tab goes through a screen's boxes and
// lists in the order the screen reads (down each column of a form in
// columns), and Escape closes the windows that are filled in and left, by
// their own Close command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "gui/gui_program.h"
#include "gui/summary_window.h"
#include "gui/view.h"
#include "gui_support.h"

namespace plandor {
namespace {

struct TabOrder : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    program->session().global.materialFile = testing::sampleMaterialFile();
  }

  // The model's boxes and lists that take typing now, as Tab meets them
  // from the first: the window's focus chain, each widget once.
  std::vector<std::string> tabChain(const std::string& id) {
    gui::ScreenView* view = program->view(id);
    const Screen& model = *program->desktop().find(id);
    std::vector<std::string> out;
    QWidget* start = view->centralWidget();
    QWidget* w = start;
    for (int guard = 0; guard < 2000; ++guard) {
      w = w->nextInFocusChain();
      if (w == start) break;
      const std::string name = w->objectName().toStdString();
      if (!model.has(name) || !takesTyping(model.control(name))) continue;
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(view) || !w->isEnabled()) continue;
      if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
  }
  static bool takesTyping(const Control& c) {
    return (c.kind == ControlKind::Text && !c.readOnly) || c.kind == ControlKind::List;
  }
  // The same boxes in the screen's reading order.
  std::vector<std::string> readingOrder(const std::string& id) {
    gui::ScreenView* view = program->view(id);
    const Screen& model = *program->desktop().find(id);
    std::vector<std::string> out;
    for (const std::string& name : model.readingOrder()) {
      const Control& c = model.control(name);
      auto* w = view->findChild<QWidget*>(QString::fromStdString(name));
      // The bolt count's scroll bar sends its steps through a box of no
      // size that never takes the focus; the bar is the stop for Tab.
      if (!takesTyping(c) || !w || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(view) ||
          !w->isEnabled())
        continue;
      out.push_back(name);
    }
    return out;
  }
};

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

const char* const kExchanger =
    "Main menu designc\ndesign click Option4\ndesign type Pressure 150\ndesign leave Pressure\n"
    "design type Diameter 48\ndesign leave Diameter\n";

TEST_F(TabOrder, EveryScreenTabsInItsReadingOrder) {
  run(testing::designConditionsWith({.pressure = "150", .diameter = "48", .exchanger = true}));
  Desktop& desktop = program->desktop();
  int screens = 0;
  for (const auto& id : desktop.registry().ids()) {
    desktop.open(id);
    QCoreApplication::processEvents();
    if (!program->view(id)) continue;
    const auto reading = readingOrder(id);
    if (reading.size() < 2) continue;
    ++screens;
    EXPECT_EQ(joined(tabChain(id)), joined(reading)) << id;
    desktop.hide(id);
  }
  EXPECT_GT(screens, 20);
}

// The heat exchanger's design conditions are two columns, shell and tube:
// Tab goes down the shell's column (the liquid's boxes at its foot), then
// down the tube's, so what is typed after the tube pressure lands in the
// tube's temperature.
TEST_F(TabOrder, DesignConditionsGoDownEachColumn) {
  run(kExchanger);
  EXPECT_EQ(joined(tabChain("design")),
            "Pressure Diameter Temp tempmintext liquidsg liquidlevel vesselheight pressuretube "
            "temptubemax temptubemin");
  // A tank has the shell's column only.
  run("design click Option3\n");
  EXPECT_EQ(joined(tabChain("design")),
            "Pressure Diameter Temp tempmintext liquidsg liquidlevel vesselheight");
}

// Escape on a window that is filled in and left: it closes by its Close
// command, so what was typed in the box left open is kept.
TEST_F(TabOrder, EscapeClosesByTheCloseCommand) {
  struct Case {
    std::string opens;   // the lines that bring the window up
    const char* screen;
    const char* box;     // typed into and left open when Escape comes
    const char* typed;
  };
  const Case cases[] = {
      {"Main menu jobname\n", "job", "customer", "Acme"},
      {"Main menu designc\n", "design", "Diameter", "60"},
      {testing::designConditions("150", "60") + "Main menu HD3\nHEAD3 type headdiatext 60\nHEAD3 type SaHdtext 17500\n"
       "HEAD3 click radfull\n"
       "HEAD3 type CAhtext .125\nHEAD3 type Pextheadtext 15\nHEAD3 click headcalc\n"
       "HEAD3 type headT .5\nHEAD3 leave headT\n",
       "Exthead1", "Bheadtext", "12000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    run(c.opens);
    Desktop& desktop = program->desktop();
    ASSERT_TRUE(desktop.isShown(c.screen));
    auto* box = program->view(c.screen)->findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    run(std::string(c.screen) + " type " + c.box + " " + c.typed + "\n");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &escape);
    EXPECT_FALSE(desktop.isShown(c.screen));
    EXPECT_EQ(desktop.find(c.screen)->text(c.box), c.typed);
  }
}

TEST_F(TabOrder, EscapeClosesTheJobSummary) {
  program->showSummary();  // File > Job Summary
  gui::SummaryWindow* summary = program->summaryWindow();
  ASSERT_TRUE(summary && summary->isVisible());
  auto* close = summary->findChild<QPushButton*>("close");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "&Close");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(summary->table(), &escape);
  EXPECT_FALSE(summary->isVisible());
}

}  // namespace
}  // namespace plandor
