// The sketches as drawn: every label inside the sketch's frame and none
// written across a part of the drawing (a wall, a plate), so each stays
// readable. A paint device that keeps what is drawn on it stands in for the
// screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include "gui/gui_program.h"
#include "gui/view.h"
#include "gui_support.h"
#include "test_support.h"

namespace plandor {
namespace {

class KeptEngine : public QPaintEngine {
 public:
  struct Text {
    QString text;
    QRectF box;
  };
  std::vector<Text> texts;
  std::vector<QRectF> parts;  // filled rectangles: the metal of the drawing

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & DirtyTransform) transform_ = s.transform();
    if (s.state() & DirtyBrush) filled_ = s.brush().style() != Qt::NoBrush;
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawRects(const QRectF* rects, int count) override {
    if (!filled_) return;
    for (int i = 0; i < count; ++i) {
      const QRectF r = transform_.mapRect(rects[i]);
      // The background the widget is rendered on is no part.
      if (r.topLeft() != QPointF(0, 0)) parts.push_back(r);
    }
  }
  void drawRects(const QRect* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      const QRectF r(rects[i]);
      drawRects(&r, 1);
    }
  }
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QFontMetricsF m(item.font());
    const QRectF box(at.x(), at.y() - m.ascent(), m.horizontalAdvance(item.text()), m.ascent() + m.descent());
    texts.push_back({item.text(), transform_.mapRect(box)});
  }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  Type type() const override { return User; }

 private:
  QTransform transform_;
  bool filled_ = false;
};

class KeptDevice : public QPaintDevice {
 public:
  explicit KeptDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable KeptEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      default: return 0;
    }
  }

 private:
  QSize size_;
};

struct SketchLabels : testing::ProgramTest {
  void SetUp() override {
    ProgramTest::SetUp();
    program->session().global.materialFile = testing::sampleMaterialFile();
  }
};

// A large opening from the pipe table: a 30 in. shell and a 20 in. nozzle,
// the head 2.5 in. thick.
const std::string kLargeOpening =
    testing::designConditions("150", "", "200") +
    "Main menu largeopen\napp14 pick headmaterial SA-516-70\n"
    "app14 pick nozzlematerial SA-106-B\napp14 type CAhtext .125\n"
    "app14 leave CAhtext\napp14 type Epipetext 1\napp14 type weld1text .25\n"
    "app14 click Command1\nPipes click p30\nPipes click schstd\n"
    "Pipes click Command1\napp14 click Command3\nPipes click p20\n"
    "Pipes click sch40\nPipes click Command1\napp14 type weld2text .25\n"
    "app14 leave weld2text\napp14 type tA14text 2.5\napp14 leave tA14text\n";

TEST_F(SketchLabels, TheLargeOpeningsLabelsStayInsideAndOffTheWalls) {
  replay(program->desktop(), parseJournal(kLargeOpening));
  gui::ScreenView* view = program->view("app14");
  ASSERT_NE(view, nullptr);
  // The sketch widget declares no type of its own to Qt: found by C++ type.
  gui::SketchWidget* sketch = nullptr;
  for (QWidget* w : view->findChildren<QWidget*>())
    if (auto* found = dynamic_cast<gui::SketchWidget*>(w)) sketch = found;
  ASSERT_NE(sketch, nullptr);
  // At the size it has in the window.
  {
    const QSize size = sketch->size();
    KeptDevice device(size);
    sketch->render(&device);
    const KeptEngine& kept = device.engine;
    ASSERT_GE(kept.texts.size(), 4u);  // A, Bs, Bn and t
    ASSERT_FALSE(kept.parts.empty());
    const QRectF frame(0, 0, size.width(), size.height());
    for (const auto& t : kept.texts) {
      EXPECT_TRUE(frame.contains(t.box))
          << t.text.toStdString() << " at " << t.box.x() << "," << t.box.y() << " " << t.box.width()
          << "x" << t.box.height() << " in " << size.width() << "x" << size.height();
      for (const QRectF& part : kept.parts) {
        const QRectF over = part.intersected(t.box);
        EXPECT_FALSE(over.width() > 1 && over.height() > 1)
            << "\"" << t.text.toStdString() << "\" over a wall at " << part.x() << "," << part.y()
            << " (sketch " << size.width() << "x" << size.height() << ")";
      }
    }
  }
}

}  // namespace
}  // namespace plandor
