// The windows of the locking-ring closure: the closure screen with its parts
// sketch and the minimums beside the thicknesses used, the wedge table in
// its fixed columns, and the ring sketch with its boxes on the drawing.
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <map>

#include "closure/locking_ring.h"
#include "closure/ring_sketch.h"
#include "closure/wedge.h"
#include "gui/form_row.h"
#include "gui/gui_program.h"
#include "gui/sheet_painter.h"

namespace plandor::gui {

namespace {

// A framed group titled by one of the screen's heading labels, which keeps
// its name so the window binds it.
QGroupBox* headed(Screen& m, const char* label, QGridLayout*& grid) {
  // The label control itself is not built; the box takes over its text and name. `grid` is an
  // out-parameter that each call points at the new box's layout, so rows added afterwards land in
  // the latest group.
  auto* box = new QGroupBox(QString::fromStdString(m.control(label).text));
  box->setObjectName(QString::fromUtf8(label));
  grid = new QGridLayout(box);
  return box;
}

QWidget* lockingRingView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  QGridLayout* g = nullptr;
  left->addWidget(headed(m, closure::ring::kConditionsHeading, g));
  captionRow(m, g, 0, closure::ring::kGasketDiameter);
  captionRow(m, g, 1, closure::ring::kMaterial);
  captionRow(m, g, 2, closure::ring::kDesignStress);
  captionRow(m, g, 3, closure::ring::kTestStress);
  captionAboveRow(m, g, 4, kElevationBox);
  captionRow(m, g, 6, weights::kDensityBox);
  left->addWidget(headed(m, closure::ring::kLugsHeading, g));
  captionRow(m, g, 0, closure::ring::kLugCount);
  captionRow(m, g, 1, closure::ring::kLugLength);
  g->addWidget(makeWidget(m.control(closure::ring::kShowDefaults)), 2, 1);
  left->addWidget(headed(m, closure::ring::kGeometryHeading, g));
  captionRow(m, g, 0, closure::ring::kLugWidth);
  captionRow(m, g, 1, closure::ring::kFlangeWidth);
  captionRow(m, g, 2, closure::ring::kRecess);
  captionRow(m, g, 3, closure::ring::kRingHeight);
  left->addStretch();
  columns->addLayout(left);

  auto* right = new QVBoxLayout;
  right->addWidget(headed(m, closure::ring::kPartsPicture, g));
  // Runs at each repaint and reads the session afresh, so a repaint shows the current texts. The
  // sketch registered for the same id in closure_sketches.cpp uses the same arguments; keep the
  // two alike.
  auto* sketch = new SketchWidget(m, [](QPainter& p, const QRectF& r, const Screen& s) {
    paintDrawing(p, r, closure::ringDrawing(closure::ringSketchTexts(s.session()), false));
  });
  sketch->setMinimumSize(280, 220);
  g->addWidget(sketch, 0, 0, 1, 2);
  g->addWidget(makeWidget(m.control(closure::ring::kRecommendedLugsCaption)), 1, 0);
  g->addWidget(makeWidget(m.control(closure::ring::kRecommendedLugs)), 1, 1);
  right->addWidget(headed(m, closure::ring::kCalculatedPicture, g));
  g->addWidget(new QLabel("Min"), 0, 1, Qt::AlignCenter);
  g->addWidget(new QLabel("Use"), 0, 2, Qt::AlignCenter);
  // Each entry holds a caption, the control for the minimum and the control for the value used.
  // Entry i goes to grid row i + 1 because row 0 holds the Min and Use headings. The loop's bound
  // of 4 must follow the number of entries.
  const char* rows[][3] = {
      {"Lugs  (a)", closure::ring::kLugMinimum, closure::ring::kLugUsed},
      {"Flange (e)", closure::ring::kFlangeMinimum, closure::ring::kFlangeUsed},
      {"Ring (f)", closure::ring::kRingMinimum, closure::ring::kRingUsed},
      {"Flange (g)", closure::ring::kRecessFlangeMinimum, closure::ring::kRecessFlangeUsed}};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(new QLabel(QString::fromUtf8(rows[i][0])), i + 1, 0);
    g->addWidget(makeWidget(m.control(rows[i][1])), i + 1, 1);
    g->addWidget(makeWidget(m.control(rows[i][2])), i + 1, 2);
    g->addWidget(new QLabel("in."), i + 1, 3);
  }
  right->addStretch();
  columns->addLayout(right, 1);
  outer->addLayout(columns);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(makeWidget(m.control(closure::ring::kCalculateRing)));
  outer->addLayout(buttons);
  // Comes last because findChildren sees just the boxes already parented to central.
  for (auto* edit : central->findChildren<QLineEdit*>()) edit->setMinimumWidth(90);
  return central;
}

// The standard wedges in fixed-width columns under their headings, the
// Nitronic wedge's width beside it and the described wedge's four boxes.
QWidget* wedgeView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* top = new QGridLayout;
  captionRow(m, top, 0, closure::wedge::kBearingStress);
  captionRow(m, top, 1, closure::wedge::kAllowableStress);
  outer->addLayout(top);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The frame's caption is the row of column headings, set over the
  // captions of the options so the columns line up.
  auto* frame = new QGroupBox;
  auto* grid = new QGridLayout(frame);
  // The group box stays untitled, and this label carries the frame control's text and object name
  // instead, so a lookup by that name finds a QLabel, not a QGroupBox.
  auto* headings = new QLabel(QString::fromStdString(m.control(closure::wedge::kWedgeFrame).text));
  headings->setObjectName(closure::wedge::kWedgeFrame);
  headings->setFont(fixed);
  // The width of a radio button's circle plus the gap before its text; with 13 and 6, the headings
  // start 19 pixels in, level with the options' text.
  const int indent = frame->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     frame->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  headings->setContentsMargins(indent, 0, 0, 0);
  grid->addWidget(headings, 0, 0, 1, 4);
  int row = 1;
  for (const char* option : {closure::wedge::kSmallCurvedWedge, closure::wedge::kCurvedWedge,
                             closure::wedge::kStraightWedge, closure::wedge::kWideStraightWedge,
                             closure::wedge::kNitronicWedge}) {
    QWidget* button = makeWidget(m.control(option));
    button->setFont(fixed);  // the columns line up only in a fixed-width font
    grid->addWidget(button, row++, 0, 1, 4);
  }
  auto* width = new QHBoxLayout;
  width->addStretch();
  width->addWidget(new QLabel("w ="));
  width->addWidget(makeWidget(m.control(closure::wedge::kNitronicWidth)));
  width->addWidget(new QLabel("in."));
  // Row 5 is the Nitronic option, the fifth one counting from row 1, and column 4 is the first to
  // the right of the options. Adding or moving an option means changing this 5.
  grid->addLayout(width, 5, 4);
  // After the loop row is 6: the captions of the four boxes go there, the option and its boxes in
  // row 7.
  grid->addWidget(makeWidget(m.control(closure::wedge::kDescribedWedge)), row + 1, 0);
  int col = 1;
  for (const char* box : {closure::wedge::kDescribedDrawing, closure::wedge::kDescribedMaterial,
                          closure::wedge::kDescribedWidth, closure::wedge::kDescribedAngle}) {
    grid->addWidget(new QLabel(QString::fromStdString(m.control(box).caption)), row, col,
                    Qt::AlignCenter);
    grid->addWidget(makeWidget(m.control(box)), row + 1, col++);
  }
  // The search starts at the frame, so the two stress boxes in `top` keep their own width and
  // font.
  for (auto* edit : frame->findChildren<QLineEdit*>()) {
    edit->setMinimumWidth(70);
    edit->setFont(QFont());
  }
  outer->addWidget(frame);
  return central;
}

// The ring sketch with its boxes placed on the drawing, so that the window
// shows what "Print Picture" prints.
class RingSketchView : public QWidget {
 public:
  // The drawing is built from empty texts, since here it supplies just the lines and the places;
  // typed values live in the boxes. Each label that names a box gets one widget, a child of this
  // view and deleted with it. Box names must be unique, as boxes_ keeps one widget per name.
  explicit RingSketchView(Screen& m) {
    drawing_ = closure::ringDrawing(closure::RingSketchTexts{}, true);
    for (const Label& l : drawing_.labels) {
      if (l.box.empty()) continue;
      QWidget* w = makeWidget(m.control(l.box), this);
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setAlignment(Qt::AlignCenter);
        edit->setMinimumWidth(0);  // as wide as its place on the drawing
      }
      if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        label->setFont(f);
      }
      boxes_[l.box] = w;
    }
    setMinimumSize(520, 450);
  }

 protected:
  // Qt sends this before the view is first shown, so the boxes need no placing in the constructor.
  // The margin of 12 must match paintEvent's, or the boxes would drift off their places on the
  // drawing.
  void resizeEvent(QResizeEvent*) override {
    const QRectF area = QRectF(rect()).adjusted(12, 12, -12, -12);
    for (const Label& l : drawing_.labels) {
      auto it = boxes_.find(l.box);
      if (it == boxes_.end()) continue;
      QRectF frame = labelFrame(area, drawing_, l);
      // Room for the box's own frame and text.
      const double height = std::max(frame.height(), 22.0);
      // Grows the frame evenly about its middle. A height of 16 gives (16 - 22) / 2 = -3, so the
      // top rises 3 and the bottom drops 3; from 22 up nothing changes.
      frame.adjust(0, (frame.height() - height) / 2, 0, -(frame.height() - height) / 2);
      it->second->setGeometry(frame.toAlignedRect());
    }
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // Works on a copy, because resizeEvent needs the boxed labels that are erased here. Left in,
    // they would be painted as well, behind the child widgets.
    Drawing lines = drawing_;
    std::erase_if(lines.labels, [](const Label& l) { return !l.box.empty(); });
    paintDrawing(p, QRectF(rect()).adjusted(12, 12, -12, -12), lines);
  }

 private:
  Drawing drawing_;
  std::map<std::string, QWidget*> boxes_;
};

}  // namespace

// These builders replace the default form completely: a control they do not place gets no widget
// from buildCentral.
void registerClosureViews(ViewRegistry& views) {
  registerViewBuilder(views, "Vornak", lockingRingView);
  registerViewBuilder(views, "wedge", wedgeView);
  registerViewBuilder(views, "vornakpr", [](Screen& m) -> QWidget* { return new RingSketchView(m); });
}

}  // namespace plandor::gui
