// The windows that read the external-pressure chart show it beside their
// boxes, at a size its labels can be read at, redrawn with the reading.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "exchanger/tube.h"
#include "gui/gui_program.h"
#include "gui/sheet_painter.h"
#include "gui_support.h"
#include "heads/head_external.h"
#include "shells/external.h"
#include "test_support.h"

namespace plandor {
namespace {

struct ChartWindows : testing::ProgramTest {
  // The chart a window's model draws, read as its sketch paints it.
  shells::ChartReading readingOf(const std::string& id) {
    const Screen* screen = program->desktop().find(id);
    if (auto* s = dynamic_cast<const shells::ExternalScreen*>(screen)) return s->chartReading();
    if (auto* s = dynamic_cast<const heads::HeadExternalScreen*>(screen)) return s->chartReading();
    if (auto* s = dynamic_cast<const exchanger::TubeScreen*>(screen)) return s->chartReading();
    ADD_FAILURE() << id << " reads no chart";
    return {};
  }
};

// Pixels dark enough to be the heavy curve, the frame or a label.
int darkPixels(QWidget* w) {
  const QImage image = w->grab().toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 60) ++dark;
  return dark;
}

TEST_F(ChartWindows, ExternalPressureHeadExternalAndTubesShowTheChartBesideTheirBoxes) {
  run(testing::designConditionsWith({.pressure = "150",
                                     .diameter = "60",
                                     .temperature = "200",
                                     .exchanger = true,
                                     .tubePressure = "150"}) +
      R"(Main menu Shellmenu
Shellf pick shellmaterial SA-516-70
Shellf type CAstext .125
Shellf type Pext 15
Shellf leave Pext
Shellf click idoption
Shellf click radspot
Shellf click radnoneg
Shellf click calcshell
Shellf type shellT .5
Shellf leave shellT
External type lngtext 240
External click Command1
Main menu HD3
HEAD3 pick headmaterial SA-516-70
HEAD3 type headdiatext 60
HEAD3 click radfull
HEAD3 type CAhtext .125
HEAD3 type Pextheadtext 15
HEAD3 click headcalc
HEAD3 type headT .5
HEAD3 leave headT
Main menu tubecalc
tube pick tubematerial SA-179
tube type Dtubetext .75
tube type gagewalltext 16
tube type Ltubetext 120
tube click Command1
)");
  for (const char* id : {"External", "Exthead1", "tube"}) {
    SCOPED_TRACE(id);
    QWidget* view = program->view(id);
    ASSERT_NE(view, nullptr);
    view->show();
    // A window too tall for the test's small screen scrolls; the scroll
    // area it is put in shows once the events are through.
    QCoreApplication::processEvents();
    auto* chart = view->findChild<QWidget*>("externalchart");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_GE(chart->width(), 440);
    EXPECT_GE(chart->height(), 295);
    EXPECT_GT(darkPixels(chart), 800);
    // At the least size the window allows, every label stays inside the
    // sketch's white box (10 pixels in from its edge) and every letter is
    // 9 pixels or more, read at arm's length.
    const Drawing d = shells::chartDrawing(readingOf(id));
    ASSERT_FALSE(d.labels.empty());
    const QRectF area = QRectF(QRectF(QPointF(), QSizeF(chart->minimumSize()))).adjusted(10.5, 10.5, -10.5, -10.5);
    const double scale = std::min(area.width() / d.width, area.height() / d.height);
    for (const Label& l : d.labels) {
      SCOPED_TRACE(l.text);
      EXPECT_TRUE(area.contains(gui::labelFrame(area, d, l)));
      EXPECT_GE(l.size * scale, 9);
    }
  }
  // The picture follows the boxes: a reading typed in adds its point,
  // guide lines and values.
  QWidget* external = program->view("External")->findChild<QWidget*>("externalchart");
  const int before = darkPixels(external);
  run("External type TableAtext .0015\nExternal enter TableAtext\n");
  EXPECT_GT(darkPixels(external), before + 200);
  // SA-516-70 reads chart CS-2; at 200 F its curve up to 300 F runs from
  // B 12,300 at A .001 to 15,000 at .002, so half way along A = .0015 gives
  // B = 13,650 psi, and both are written beside the marked point.
  const Drawing d = shells::chartDrawing(readingOf("External"));
  bool a = false, b = false;
  for (const Label& l : d.labels) {
    a = a || l.text == "A = .0015";
    b = b || l.text == "B = 13650";
  }
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
}

}  // namespace
}  // namespace plandor
