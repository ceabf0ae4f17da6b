// Windows of the flange's table screens: the bolt sizes and the gasket
// materials in columns, the drilling sizes over the class buttons, and the
// scale sketch of the loose flange drawn from what the sketch screen holds.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "flanges/bolt_table.h"
#include "flanges/bolts.h"
#include "flanges/drilling_table.h"
#include "flanges/drilling_table_screen.h"
#include "flanges/flange_drawing.h"
#include "flanges/gasket.h"
#include "flanges/gasket_table.h"
#include "gui/gui_program.h"
#include "gui/sheet_painter.h"

namespace plandor::gui {

namespace {

// The length goes along with the pointer because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Without a parent the widget stands alone until the caller adds it to a layout that belongs to a
// widget, which then takes it over.
QWidget* widget(Screen& m, const std::string& name, QWidget* parent = nullptr) {
  return makeWidget(m.control(name), parent);
}

// A framed group of options in columns of `rows`, filled top to bottom.
QGroupBox* optionColumns(Screen& m, const std::string& frame, int rows) {
  // The cast is unchecked, so `frame` must name a control that makeWidget turns into a QGroupBox.
  auto* box = static_cast<QGroupBox*>(widget(m, frame));
  auto* grid = new QGridLayout(box);
  int i = 0;
  for (const auto& c : m.controls()) {
    if (c->kind != ControlKind::Option || c->group != frame) continue;
    // `i` counts the options of this frame alone, so skipped controls leave no gap. With `rows` 5
    // the seventh option (i = 6) lands on row 1, column 1. `rows` must not be zero, as it divides.
    grid->addWidget(makeWidget(*c, box), i % rows, i / rows);
    ++i;
  }
  return box;
}

// The stretch comes first, so the buttons sit at the right in the order given. The row has no
// parent; the caller must add it to a layout.
QHBoxLayout* buttonRow(Screen& m, std::initializer_list<const char*> names) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const char* n : names) row->addWidget(widget(m, n));
  return row;
}

QWidget* boltsView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* heading = static_cast<QLabel*>(widget(m, flanges::bolts::kHeading));
  heading->setWordWrap(true);  // the heading reads on two lines
  heading->setMaximumWidth(120);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  outer->addWidget(heading);
  auto* row = new QHBoxLayout;
  row->addWidget(optionColumns(m, flanges::bolts::kSizeFrame, 5));
  auto* side = new QVBoxLayout;
  auto* pitch = static_cast<QGroupBox*>(widget(m, flanges::bolts::kPitchFrame));
  auto* pitchLayout = new QVBoxLayout(pitch);
  pitchLayout->addWidget(widget(m, flanges::bolts::kFinePitch, pitch));
  pitchLayout->addWidget(widget(m, flanges::bolts::kCoarsePitch, pitch));
  side->addWidget(pitch);
  side->addStretch();
  row->addLayout(side);
  outer->addLayout(row);
  for (const char* note : {flanges::bolts::kWrenchNote, flanges::bolts::kPitchNote}) {
    QWidget* w = widget(m, note);
    w->setStyleSheet("color: #8a1c1c;");
    outer->addWidget(w);
  }
  outer->addLayout(buttonRow(m, {flanges::bolts::kOk}));
  return central;
}

QWidget* gasketView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* frame = static_cast<QGroupBox*>(widget(m, flanges::gasket::kMaterialFrame));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(18);
  int row = 0;
  QFont bold = frame->font();
  bold.setBold(true);
  for (const char* heading : {flanges::gasket::kMaterialHeading, flanges::gasket::kFactorHeading,
                              flanges::gasket::kSeatingHeading}) {
    QWidget* w = widget(m, heading, frame);
    w->setFont(bold);
    if (auto* l = qobject_cast<QLabel*>(w)) {
      // The factor headings read on two or three lines over narrow columns.
      l->setWordWrap(true);
      // The sixth character of a heading's control name is its column number counted from 1: '1'
      // is the material column, which keeps its own alignment and width, and '3' goes to grid
      // column 2. A renamed control must keep its digit in that place.
      if (heading[5] != '1') {
        l->setAlignment(Qt::AlignCenter);
        // The width is measured in the bold font the label uses, with two spaces to spare, and the
        // height holds three lines so that a wrapped heading is not cut off.
        l->setFixedWidth(QFontMetrics(bold).horizontalAdvance("Seating stress  "));
        l->setMinimumHeight(QFontMetrics(bold).lineSpacing() * 3 + 4);
      }
    }
    grid->addWidget(w, row, static_cast<int>(heading[5] - '1'));
  }
  ++row;
  for (const flanges::GasketMaterial& g : flanges::gasketMaterials()) {
    const std::string name(g.control);
    grid->addWidget(widget(m, name, frame), row, 0);
    // A material that keeps its factors gets no boxes here, and its columns 1 and 2 stay empty.
    // For the others the boxes are controls named after the material's own with "m" or "y" added,
    // so those names must stay in step.
    if (!g.keepsFactors) {
      grid->addWidget(widget(m, name + "m", frame), row, 1, Qt::AlignCenter);
      grid->addWidget(widget(m, name + "y", frame), row, 2, Qt::AlignCenter);
    }
    ++row;
  }
  grid->setColumnStretch(0, 1);
  outer->addWidget(frame);
  auto* description = new QHBoxLayout;
  auto* caption = new QLabel(q(m.control(flanges::gasket::kDescription).caption));
  QWidget* box = widget(m, flanges::gasket::kDescription);
  caption->setBuddy(box);
  description->addWidget(caption);
  description->addWidget(box, 1);
  outer->addLayout(description);
  auto* buttons = buttonRow(m, {flanges::gasket::kEnterGeometry, flanges::gasket::kStandardRing});
  // Index 0 is ahead of the stretch that buttonRow put in, so the hint stands at the left and the
  // buttons stay at the right.
  buttons->insertWidget(0, widget(m, flanges::gasket::kHint));
  outer->addLayout(buttons);
  return central;
}

QWidget* drillingTableView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QHBoxLayout(central);
  outer->addWidget(optionColumns(m, flanges::drilling_table::kSizeFrame, 8), 0, Qt::AlignTop);
  auto* side = new QVBoxLayout;
  QWidget* rating = widget(m, flanges::drilling_table::kRatingLabel);
  QFont bold = rating->font();
  bold.setBold(true);
  rating->setFont(bold);
  side->addWidget(rating);
  // The buttons follow the order of flangeClasses(), and a class added there needs a control of
  // the same name on this screen.
  for (const flanges::FlangeClass& c : flanges::flangeClasses())
    side->addWidget(widget(m, std::string(c.control)));
  side->addStretch();
  outer->addLayout(side);
  return central;
}

// The sketch the screen drew, scaled to the box as the printed picture is.
void flangeSketch(QPainter& p, const QRectF& r, const Screen& m) {
  // The drawing belongs to FlangeDrawingScreen; for another screen the cast gives null and the box
  // is left unpainted, background included.
  const auto* dwg = dynamic_cast<const flanges::FlangeDrawingScreen*>(&m);
  if (!dwg) return;
  p.fillRect(r, Qt::white);
  if (dwg->drawing().empty()) {
    QFont f = p.font();
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setPen(QColor(110, 118, 130));
    p.drawText(r, Qt::AlignCenter, QObject::tr("Draw Flange draws the flange to scale"));
    return;
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  paintDrawing(p, r.adjusted(6, 6, -6, -6), dwg->drawing());
}

QWidget* flangeDrawingView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* sketch = new SketchWidget(m, flangeSketch);
  sketch->setObjectName(flanges::flange_drawing::kSketch);
  sketch->setMinimumSize(520, 420);  // room for the dimensions to read
  outer->addWidget(sketch, 1);
  outer->addLayout(
      buttonRow(m, {flanges::flange_drawing::kDrawFlange, flanges::flange_drawing::kDrawNut,
                    flanges::flange_drawing::kPrint, flanges::flange_drawing::kReturn}));
  return central;
}

}  // namespace

// The builders have internal linkage, so other code reaches them through the names registered
// here.
void registerFlangeTableViews(ViewRegistry& views) {
  registerViewBuilder(views, "bolts", boltsView);
  registerViewBuilder(views, "Gasket", gasketView);
  registerViewBuilder(views, "stdflg", drillingTableView);
  registerViewBuilder(views, "flangedwg", flangeDrawingView);
}

}  // namespace plandor::gui
