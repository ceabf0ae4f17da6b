// The windows of the flange's table screens: the scale sketch paints what
// the sketch screen drew, and choices in the table windows reach the models.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "gui/gui_program.h"
#include "gui_support.h"

namespace plandor {
namespace {

struct FlangeTables : testing::ProgramTest {
  // Pictures of the shown windows for a look, when a folder is named.
  void grab() {
    if (const char* folder = std::getenv("PLANDOR_GRAB_DIR")) program->grabWindows(folder);
  }
};

int pixelsOf(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

TEST_F(FlangeTables, TheSketchPaintsTheFlangeThenTheNut) {
  FlangeValues& f = program->session().flange;
  f.flgA = 19, f.flgB = 12, f.flgC = 17, f.flgTused = 1.5, f.boltDia = 0.875, f.flgWeld = 0.375;
  f.gasketOD = 14, f.gasketN = 0.75, f.nutCorners = 1.589;
  Desktop& desktop = program->desktop();
  desktop.open("flangedwg");
  gui::ScreenView* view = program->view("flangedwg");
  ASSERT_NE(view, nullptr);
  QWidget* dwg = view->findChild<QWidget*>("dwg");
  ASSERT_NE(dwg, nullptr);
  view->resize(view->sizeHint());
  const QColor grey(192, 192, 192), yellow(255, 255, 0), cyan(0, 128, 128), green(0, 255, 0);
  QImage blank = dwg->grab().toImage();
  EXPECT_EQ(pixelsOf(blank, grey), 0);

  view->findChild<QPushButton*>("Command1")->click();
  QImage flange = dwg->grab().toImage();
  const int ring = pixelsOf(flange, grey);
  EXPECT_GT(ring, 1000);
  EXPECT_GT(pixelsOf(flange, yellow), 100);
  EXPECT_GT(pixelsOf(flange, cyan), 10);
  EXPECT_EQ(pixelsOf(flange, green), 0);

  view->findChild<QPushButton*>("Command3")->click();
  QImage nut = dwg->grab().toImage();
  EXPECT_GT(pixelsOf(nut, green), 100);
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
