// The windows of the flange's table screens: the scale sketch paints what
// the sketch screen drew, and choices in the table windows reach the models.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "flanges/flange_drawing.h"
#include "gui/gui_program.h"
#include "gui/sheet_painter.h"
#include "gui_support.h"

namespace plandor {
namespace {

struct FlangeTables : testing::ProgramTest {
  // Pictures of the shown windows for a look, when a folder is named.
  void grab() {
    if (const char* folder = std::getenv("PLANDOR_GRAB_DIR")) program->grabWindows(folder);
  }
};

// Pixels darker than mid grey: the lines and letters of the sketch.
int inkOf(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) ++n;
  return n;
}

TEST_F(FlangeTables, TheSketchPaintsTheFlangeThenTheNutWithEveryLabelInTheBox) {
  FlangeValues& f = program->session().flange;
  f.flangeType = FlangeKind::WeldNeck;
  f.flgA = 19, f.flgB = 12, f.flgC = 17, f.flgT = 1.5, f.boltDia = 0.875;
  f.flgG0 = 0.5, f.flgG1 = 1, f.flgHubH = 2.5;
  f.gasketOD = 14, f.gasketN = 0.75, f.nutCorners = 1.589;
  Desktop& desktop = program->desktop();
  desktop.open("flangedwg");
  gui::ScreenView* view = program->view("flangedwg");
  ASSERT_NE(view, nullptr);
  QWidget* dwg = view->findChild<QWidget*>("dwg");
  ASSERT_NE(dwg, nullptr);
  view->resize(view->sizeHint());
  const int blank = inkOf(dwg->grab().toImage());

  view->findChild<QPushButton*>("Command1")->click();
  const int flange = inkOf(dwg->grab().toImage());
  EXPECT_GT(flange, blank + 2000);
  // Every label's frame, as the box scales the drawing, lies in the box.
  const auto& drawing = static_cast<const flanges::FlangeDrawingScreen&>(*desktop.find("flangedwg")).drawing();
  ASSERT_EQ(drawing.labels.size(), 7u);
  const QRectF box = QRectF(dwg->rect()).adjusted(6, 6, -6, -6);
  for (const Label& l : drawing.labels)
    EXPECT_TRUE(box.contains(gui::labelFrame(box, drawing, l))) << l.text;

  view->findChild<QPushButton*>("Command3")->click();
  EXPECT_GT(inkOf(dwg->grab().toImage()), flange + 100);
  grab();
  view->findChild<QPushButton*>("Command2")->click();
  EXPECT_FALSE(desktop.isShown("flangedwg"));
}

TEST_F(FlangeTables, ChoicesInTheTableWindowsReachTheModels) {
  Desktop& desktop = program->desktop();
  desktop.open("stdflg");
  gui::ScreenView* drilling = program->view("stdflg");
  drilling->findChild<QRadioButton*>("flg10")->click();
  grab();
  drilling->findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(program->session().flange.flgA, 17.5);
  EXPECT_EQ(program->session().flange.flgClassText, "300# ANSI");

  desktop.open("bolts");
  program->changed();
  gui::ScreenView* bolts = program->view("bolts");
  EXPECT_TRUE(bolts->findChild<QRadioButton*>("Option8")->isChecked());  // the drilling's 1 in.
  bolts->findChild<QRadioButton*>("Option2")->click();
  EXPECT_EQ(desktop.find("bolts")->text("wrenchnote"), "no wrench data for this size");
  grab();
  bolts->findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(program->session().flange.boltSizeText, "3/8");

  for (const char* id : {"Gasket", "gasket2f", "flangest", "flangedes", "flgpassrib"}) desktop.open(id);
  program->changed();
  grab();
  EXPECT_TRUE(messages.all.empty());
}

}  // namespace
}  // namespace plandor
