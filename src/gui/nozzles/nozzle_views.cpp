// The nozzle window: its boxes, the five nozzle configurations drawn as
// clickable pictures with the pointer beside the one chosen, the hill-side
// sketch, the areas of both planes side by side and the weld-strength grid.
#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "gui/drawing.h"
#include "gui/gui_program.h"
#include "nozzles/nozzle.h"

namespace plandor::gui {

namespace {

using namespace drawing;
namespace nozzle = nozzles::nozzle;
// Fills that set the reinforcing pad and the welds apart from the metal of the walls. The weld
// colour is used solid for fillets and hatched for the groove.
const QColor kPad(196, 210, 190);
const QColor kWeld(120, 130, 145);

QString q(const std::string& s) { return QString::fromStdString(s); }

// One half of a nozzle set in the vessel wall, seen in section: the vessel
// wall runs across, the nozzle wall rises from the opening. The outside of
// the vessel is up.
void drawStyle(QPainter& p, const QRectF& r, int style) {
  // Styles 1, 3 and 5 carry the nozzle on past the inside face, and 4 and 5 have a pad. Style 2 is
  // therefore flush and without a pad, and 4 is flush with one. Style 3 differs from 1 only by the
  // groove drawn further down.
  const bool projects = style == 1 || style == 3 || style == 5;
  const bool pad = style >= 4;
  // All positions are fractions of the frame. In one 200 wide and 100 high, the vessel wall lies
  // between 46 and 66 down, the nozzle wall between 48 and 64 across, and the pad starts at 34
  // down and ends at 156 across.
  const double wallTop = r.top() + r.height() * 0.46, wallBottom = wallTop + r.height() * 0.2;
  const double nozzleLeft = r.left() + r.width() * 0.24, nozzleRight = nozzleLeft + r.width() * 0.08;
  const double nozzleTop = r.top() + 4;
  const double nozzleBottom = projects ? r.bottom() - 4 : wallBottom;
  const double padTop = wallTop - r.height() * 0.12;
  const double padRight = r.left() + r.width() * 0.78;

  p.setPen(QPen(kOutline, 1.4));
  p.setBrush(kMetal);
  // The vessel wall, from the nozzle to the right edge.
  p.drawRect(QRectF(nozzleRight, wallTop, r.right() - nozzleRight, wallBottom - wallTop));
  if (pad) {
    p.setBrush(kPad);
    p.drawRect(QRectF(nozzleRight, padTop, padRight - nozzleRight, wallTop - padTop));
  }
  // The nozzle wall; a flush nozzle abuts or ends at the inside face.
  p.setBrush(kMetal);
  p.drawRect(QRectF(nozzleLeft, nozzleTop, nozzleRight - nozzleLeft, nozzleBottom - nozzleTop));
  // The opening's axis.
  p.setPen(QPen(kOutline, 1, Qt::DashDotLine));
  p.drawLine(QPointF(r.left() + 4, r.top()), QPointF(r.left() + 4, r.bottom()));

  // Fillet welds as triangles in the corners.
  auto fillet = [&](QPointF corner, double dx, double dy) {
    // The signs of dx and dy turn the triangle into the right corner. Since y grows downwards, a
    // negative dy builds the weld up on the outside and a positive one hangs it below the inside
    // face.
    QPolygonF tri;
    tri << corner << QPointF(corner.x() + dx, corner.y()) << QPointF(corner.x(), corner.y() + dy);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kWeld);
    p.drawPolygon(tri);
  };
  // The leg is at most 0.11 of the height and the pad is 0.12 of it, so the weld at the pad's edge
  // stays lower than the pad's top.
  const double leg = std::min(r.width(), r.height()) * 0.11;
  // With a pad, the outer nozzle weld sits on the pad instead of the vessel wall, and a second
  // weld joins the pad's outer edge to the wall.
  const double outerFace = pad ? padTop : wallTop;
  fillet(QPointF(nozzleRight, outerFace), leg, -leg);
  if (pad) fillet(QPointF(padRight, wallTop), leg, -leg);
  // A flush nozzle ends at the inside face, so it has no corner there to weld.
  if (projects) fillet(QPointF(nozzleRight, wallBottom), leg, leg);
  if (style == 3) {
    // The full-penetration groove through the wall beside the nozzle.
    QPolygonF groove;
    // The groove is widest at the outside face, 0.9 of a leg, and narrows to a point at the inside
    // face. The hatching lets the metal drawn before it show through.
    groove << QPointF(nozzleRight, wallTop) << QPointF(nozzleRight + leg * 0.9, wallTop)
           << QPointF(nozzleRight, wallBottom);
    p.setBrush(QBrush(kWeld, Qt::BDiagPattern));
    p.drawPolygon(groove);
  }
  QFont f = p.font();
  f.setPointSizeF(8);
  p.setFont(f);
  p.setPen(kOutline);
  p.drawText(QRectF(r.left() + 8, r.top(), r.width() * 0.22, 16), Qt::AlignLeft | Qt::AlignTop,
             QString::number(style));
}

// A configuration picture that is also the button choosing it.
class StylePicture : public QAbstractButton {
 public:
  // Only the Tab key gives a picture the focus, so clicking one does not take the focus away from
  // a box being edited. The button has no look of its own for being chosen; pointer() shows the
  // choice beside it.
  StylePicture(int style, QWidget* parent) : QAbstractButton(parent), style_(style) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
  }
  QSize sizeHint() const override { return {190, 78}; }
  QSize minimumSizeHint() const override { return {150, 64}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel border on pixel centres, so it is drawn sharp and is
    // not cut off at the widget's edge.
    QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The border colour shows keyboard focus and the fill shows a press. The base button paints
    // nothing, so both have to be done here.
    p.setPen(hasFocus() ? QColor(60, 110, 200) : QColor(160, 168, 180));
    p.setBrush(isDown() ? QColor(232, 238, 246) : QColor(Qt::white));
    p.drawRoundedRect(area, 4, 4);
    drawStyle(p, area.adjusted(4, 4, -4, -4), style_);
  }

 private:
  int style_;
};

// The pointer beside the chosen picture: the screen keeps the style number.
void pointer(QPainter& p, const QRectF& r, const Screen& m) {
  const double n = numbers::leading(m.text(nozzle::kPointer));
  // A number below 1 or above 5 matches no picture, and then no arrow is drawn.
  if (n < 1 || n > 5) return;
  // The sketch frame keeps a margin; the pictures span the whole height.
  const QRectF whole = r.adjusted(-10, -10, 10, 10);
  // Aims at the middle of the n-th of five equal bands. With a height of 390 and style 2 this is
  // 1.5 / 5 * 390 = 117, the centre of the second picture of 78. It holds only while the pictures
  // are equally high and have no gaps between them.
  const double y = whole.top() + (n - 0.5) / 5 * whole.height();
  QPolygonF arrow;
  arrow << QPointF(whole.left() + 5, y - 9) << QPointF(whole.right() - 4, y)
        << QPointF(whole.left() + 5, y + 9);
  p.setPen(QPen(kDimension, 1));
  p.setBrush(kDimension);
  p.drawPolygon(arrow);
}

// A hill-side nozzle seen along the vessel axis: the vessel's circle, the
// nozzle's two walls off the centre by X, and the chord d' they cut.
void hillSide(QPainter& p, const QRectF& r, const Screen& m) {
  const Session& s = m.session();
  // The shell's radius comes first, then half the vessel diameter, then 30 so that there is
  // something to draw. Writing the test as !(R > 0) also catches a value that is not a number.
  double R = s.shell.shellRi > 0 ? s.shell.shellRi : s.design.vesseldia / 2;
  if (!(R > 0) || !std::isfinite(R)) R = 30;
  // The bore after corrosion: the allowance comes off the wall on both sides. An outside diameter
  // of 8.625 with a wall of 0.5 and an allowance of 0.125 gives 8.625 - 2 * 0.375 = 7.875. A bore
  // that is not positive or would not fit in the vessel is replaced by a quarter of the radius.
  double d = s.pipe.pipeSelOD - 2 * (s.pipe.pipenomwall - m.number(nozzle::kCorrosion));
  if (!(d > 0) || !std::isfinite(d) || d >= 2 * R) d = R / 4;
  double X = m.number(nozzle::kHillOffset);
  // Both nozzle walls must meet the circle. With R = 30 and d = 8, an offset of 20 fits since 24 <
  // 30, but 27 gives 31 and does not. The nozzle is then drawn in the centre, and the label shows
  // a bare X so that the picture does not claim the typed offset.
  const bool fits = std::isfinite(X) && std::fabs(X) + d / 2 < R;
  if (!fits) X = 0;
  QFont f = p.font();
  f.setPointSizeF(8);
  p.setFont(f);
  // The whole circle between the two labels.
  const double scale = std::min(r.width() * 0.9, r.height() - 40) / (2 * R);
  const QPointF c(r.center().x(), r.top() + 20 + R * scale);
  const double rr = R * scale;
  p.setPen(QPen(kOutline, 2));
  p.setBrush(kMetal);
  p.drawEllipse(c, rr, rr);
  // Painting a smaller white disc over the metal one leaves a ring 4 wide. That thickness is fixed
  // and not to scale.
  p.setBrush(Qt::white);
  p.drawEllipse(c, rr - 4, rr - 4);
  // The nozzle's walls from the vessel up to the frame's top.
  const double xl = c.x() + (X - d / 2) * scale, xr = c.x() + (X + d / 2) * scale;
  // Gives the height of the upper half of the circle at x. Both walls lie inside the circle by the
  // checks above, so the max only keeps rounding from putting a negative number under the root.
  auto onCircle = [&](double x) {
    const double dx = (x - c.x()) / rr;
    return c.y() - rr * std::sqrt(std::max(0.0, 1 - dx * dx));
  };
  const double top = r.top() + 16;
  p.setPen(QPen(kOutline, 2));
  p.drawLine(QPointF(xl, top), QPointF(xl, onCircle(xl)));
  p.drawLine(QPointF(xr, top), QPointF(xr, onCircle(xr)));
  p.setPen(QPen(kDimension, 1));
  // The chord joins the points where the two walls meet the circle, so it is level for a central
  // nozzle and slopes once there is an offset.
  p.drawLine(QPointF(xl, onCircle(xl)), QPointF(xr, onCircle(xr)));
  p.setPen(QPen(kOutline, 1, Qt::DashDotLine));
  p.drawLine(QPointF(c.x(), top), QPointF(c.x(), c.y()));
  p.drawLine(QPointF((xl + xr) / 2, top - 6), QPointF((xl + xr) / 2, onCircle((xl + xr) / 2)));
  p.setPen(kDimension);
  const QString xText = fits ? "X = " + q(m.text(nozzle::kHillOffset)) : QString("X");
  p.drawText(QRectF(r.left(), r.top(), r.width(), 14), Qt::AlignHCenter | Qt::AlignTop, xText);
  // The figure shown is the screen's own value, to five significant digits, and is not measured
  // from the drawing. An empty box leaves just the symbol.
  const double dp = m.number(nozzle::kHillDiameter);
  const QString chord =
      m.text(nozzle::kHillDiameter).empty() ? QString("d'") : "d' = " + QString::number(dp, 'g', 5);
  p.drawText(QRectF(r.left(), r.bottom() - 14, r.width(), 14), Qt::AlignHCenter | Qt::AlignBottom,
             chord);
}

QWidget* widget(Screen& m, const char* name, QWidget* parent = nullptr) {
  return makeWidget(m.control(name), parent);
}

// A caption, its box and its unit in one row of a grid.
void row(QGridLayout* grid, int r, Screen& m, const char* name) {
  // The caption and unit are named after the control with a suffix, so they can be found by name
  // alongside the box. A control without a unit leaves column 2 empty.
  const Control& c = m.control(name);
  auto* caption = new QLabel(q(c.caption));
  caption->setObjectName(q(c.name + ".caption"));
  QWidget* box = makeWidget(c);
  caption->setBuddy(box);
  grid->addWidget(caption, r, 0);
  grid->addWidget(box, r, 1);
  if (!c.unit.empty()) {
    auto* unit = new QLabel(q(c.unit));
    unit->setObjectName(q(c.name + ".unit"));
    grid->addWidget(unit, r, 2);
  }
}

// Builds three columns whose widths share spare room as 3 : 2 : 3. The controls come from the
// screen through widget() and row(), while the hill-side sketch, the pointer and the style
// pictures are made here and paint themselves.
QWidget* nozzleView(Screen& m) {
  auto* central = new QWidget;
  auto* columns = new QHBoxLayout(central);

  // Left: the nozzle's data.
  auto* left = new QVBoxLayout;
  auto* form = new QGridLayout;
  int r = 0;
  row(form, r++, m, nozzle::kIdentification);
  // The cast is unchecked and needs makeWidget to return a group box for this control; the same
  // goes for the other frames cast in this function.
  auto* location = static_cast<QGroupBox*>(widget(m, nozzle::kLocationFrame));
  auto* locationRow = new QHBoxLayout(location);
  locationRow->addWidget(widget(m, nozzle::kThroughShell));
  locationRow->addWidget(widget(m, nozzle::kThroughHead));
  form->addWidget(location, r++, 0, 1, 3);
  for (const char* name :
       {nozzle::kMaterial, nozzle::kAllowableStress, nozzle::kCorrosion, kElevationBox,
        nozzle::kEfficiency, nozzle::kOutsideDiameter, nozzle::kWall, nozzle::kPipeDescription,
        nozzle::kRequired, nozzle::kProjection, weights::kDensityBox})
    row(form, r++, m, name);
  left->addLayout(form);
  auto* type = static_cast<QGroupBox*>(widget(m, nozzle::kTypeFrame));
  auto* typeRow = new QHBoxLayout(type);
  for (const char* name : {nozzle::kNominalPipe, nozzle::kFabricated, nozzle::kThreaded})
    typeRow->addWidget(widget(m, name));
  left->addWidget(type);
  auto* checks = new QHBoxLayout;
  checks->addWidget(widget(m, nozzle::kHillside));
  checks->addStretch();
  checks->addWidget(widget(m, nozzle::kMinimumNeck));
  left->addLayout(checks);
  auto* hill = static_cast<QGroupBox*>(widget(m, nozzle::kHillFrame));
  auto* hillLayout = new QVBoxLayout(hill);
  auto* hillForm = new QGridLayout;
  row(hillForm, 0, m, nozzle::kHillOffset);
  row(hillForm, 1, m, nozzle::kHillDiameter);
  hillLayout->addLayout(hillForm);
  auto* hillSketch = new SketchWidget(m, hillSide);
  hillSketch->setMinimumSize(200, 150);
  hillLayout->addWidget(hillSketch, 1);
  left->addWidget(hill);
  left->addStretch();
  columns->addLayout(left, 3);

  // Middle: the configurations.
  auto* middle = new QVBoxLayout;
  middle->addWidget(widget(m, nozzle::kClickLabel));
  auto* pictures = new QGridLayout;
  pictures->setHorizontalSpacing(2);
  // Zero spacing is needed by pointer(), which divides its height into five equal parts with no
  // allowance for gaps.
  pictures->setVerticalSpacing(0);
  auto* arrow = new SketchWidget(m, pointer);
  // With no minimum height the arrow's strip takes its height from the five rows of pictures it
  // spans.
  arrow->setMinimumSize(26, 0);
  arrow->setFixedWidth(28);
  arrow->setObjectName(nozzle::kPointer);
  pictures->addWidget(arrow, 0, 0, 5, 1);
  // The order is the style number less one. Each name is used both to look up the control for the
  // tooltip and as the picture's object name, so the uneven spelling has to stay as it is.
  const char* names[] = {"Style1", "STYLE2", "style3", "Style4", "style5"};
  for (int n = 0; n < 5; ++n) {
    auto* picture = new StylePicture(n + 1, central);
    picture->setObjectName(names[n]);
    picture->setToolTip(q(m.control(names[n]).text));
    pictures->addWidget(picture, n, 1);
  }
  middle->addLayout(pictures);
  middle->addStretch();
  columns->addLayout(middle, 2);

  // Right: the areas of both planes, the large opening and the weld paths.
  auto* right = new QVBoxLayout;
  auto* areas = new QGridLayout;
  // The current row, moved on by the last widget placed in each row. A widget added after that one
  // would land in the next row.
  int a = 0;
  areas->addWidget(widget(m, nozzle::kRequiredParallelLabel), a, 1);
  areas->addWidget(widget(m, nozzle::kRequiredPerpendicularLabel), a++, 2);
  auto* required = new QLabel(q(m.control(nozzle::kAreaRequired).caption));
  required->setObjectName("atext.caption");
  areas->addWidget(required, a, 0);
  areas->addWidget(widget(m, nozzle::kAreaRequired), a, 1);
  areas->addWidget(widget(m, nozzle::kPerpendicularAreaRequired), a, 2);
  areas->addWidget(new QLabel(q(m.control(nozzle::kAreaRequired).unit)), a++, 3);
  areas->addWidget(widget(m, nozzle::kAvailableParallelLabel), a, 1);
  areas->addWidget(widget(m, nozzle::kAvailablePerpendicularLabel), a++, 2);
  // Each pair is one row, with the parallel plane first and the perpendicular second. The caption
  // and unit are taken from the parallel control and stand for both boxes.
  const std::pair<const char*, const char*> pairs[] = {
      {nozzle::kAreaA1, nozzle::kAcrossA1},
      {nozzle::kAreaA2, nozzle::kAcrossA2},
      {nozzle::kAreaA3, nozzle::kAcrossA3},
      {nozzle::kAreaA5, nozzle::kAcrossA5},
      {nozzle::kAreaA41, nozzle::kAcrossA41},
      {nozzle::kAreaA42, nozzle::kAcrossA42},
      {nozzle::kAreaA43, nozzle::kAcrossA43},
      {nozzle::kAreaAvailable, nozzle::kPerpendicularAreaAvailable},
  };
  for (const auto& [parallel, perpendicular] : pairs) {
    auto* caption = new QLabel(q(m.control(parallel).caption));
    caption->setObjectName(q(std::string(parallel) + ".caption"));
    areas->addWidget(caption, a, 0);
    areas->addWidget(widget(m, parallel), a, 1);
    areas->addWidget(widget(m, perpendicular), a, 2);
    auto* unit = new QLabel(q(m.control(parallel).unit));
    areas->addWidget(unit, a++, 3);
  }
  right->addLayout(areas);
  auto* large = new QGridLayout;
  large->addWidget(widget(m, nozzle::kLargeOpeningLabel), 0, 0, 1, 2);
  large->addWidget(widget(m, nozzle::kLargeOpeningRule), 1, 0, 1, 2);
  row(large, 2, m, nozzle::kLargeOpeningRequired);
  row(large, 3, m, nozzle::kLargeOpeningAvailable);
  right->addLayout(large);

  auto* gridBox = new QGroupBox(q(m.text(nozzle::kWeldPathsLabel)));
  gridBox->setObjectName(nozzle::kWeldPathsLabel);
  auto* grid = new QGridLayout(gridBox);
  grid->setSpacing(0);
  for (int rr = 0; rr < 4; ++rr)
    for (int cc = 0; cc < 4; ++cc) {
      // The cell names are built from row and column, from grid1_0_0 to grid1_3_3. The screen
      // needs a label control for each of the sixteen, as the cast below relies on it.
      const std::string name = "grid1_" + std::to_string(rr) + "_" + std::to_string(cc);
      auto* cell = static_cast<QLabel*>(widget(m, name.c_str()));
      cell->setFrameStyle(QFrame::Box | QFrame::Plain);
      cell->setAlignment(Qt::AlignCenter);
      cell->setMinimumWidth(cc == 0 ? 56 : 70);
      cell->setMinimumHeight(22);
      // The first row and the first column are headings, so they are shaded and bold.
      if (rr == 0 || cc == 0) cell->setStyleSheet("background: #e8ecf1; font-weight: bold;");
      grid->addWidget(cell, rr, cc);
    }
  auto* note = static_cast<QLabel*>(widget(m, nozzle::kWeldPathsNote));
  // Wrapping keeps a long note from forcing the whole column wider. It sits in row 4, just under
  // the four rows of cells.
  note->setWordWrap(true);
  grid->addWidget(note, 4, 0, 1, 4);
  right->addWidget(gridBox);
  right->addStretch();
  columns->addLayout(right, 3);
  return central;
}

}  // namespace

void registerNozzleViews(ViewRegistry& views) { registerViewBuilder(views, "Nozzle", nozzleView); }

}  // namespace plandor::gui
