// The bolted flange window: materials, geometry, gasket and bolting on the
// left, allowables and the calculated values in the middle, the sketch of the
// chosen type with its loads and moments in the centre, and the hub and the
// stresses of a weld-neck or reverse flange on the right. The sketches are
// half sections drawn from the dimensions typed.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "flanges/flange.h"
#include "gui/drawing.h"
#include "gui/gui_program.h"

namespace plandor::gui {

namespace {

using namespace drawing;
namespace flange = flanges::flange;
const QColor kGasket(0, 150, 170);
const QColor kBolt(200, 40, 40);

// ---- the sketches ----------------------------------------------------------

double value(const Screen& m, const char* box) {
  // A box the screen lacks and a number that is not finite both read as 0, which shapeOf takes as
  // "not given".
  if (!m.has(box)) return 0;
  const double v = m.number(box);
  return std::isfinite(v) ? v : 0;
}

enum class Kind { Loose, WeldNeck, Reverse };

// The dimensions a sketch is drawn to: the typed ones where they make a
// flange, a typical flange of the kind otherwise.
struct Shape {
  // A, B, C, Bp, gasketOD and G are diameters and are halved before drawing; t, h, g0, g1, N and
  // weld are lengths used as they are, and a is the bolt diameter.
  double A, B, C, Bp, t, g0, g1, h, a, gasketOD, N, G, weld;
};

// Reads the boxes, then repairs them in two stages: the diameters as a set, then the thickness,
// hub and bolt against the ring's width. gasketOD, N, G and weld come back unrepaired, so
// flangeSketch checks them where it uses them.
Shape shapeOf(const Screen& m, Kind kind) {
  Shape s{};
  s.A = value(m, flange::kOutsideDiameter);
  s.B = value(m, flange::kInsideDiameter);
  s.C = value(m, flange::kBoltCircle);
  s.Bp = value(m, flange::kReverseInside);
  s.g0 = value(m, flange::kHubSmallEnd);
  s.g1 = value(m, flange::kHubBack);
  s.h = value(m, flange::kHubLength);
  s.gasketOD = value(m, flange::kGasketOutside);
  s.N = value(m, flange::kGasketWidth);
  s.G = value(m, flange::kReactionDiameter);
  s.weld = value(m, flange::kWeld);
  s.a = m.session().flange.boltDia;
  if (kind == Kind::Loose) {
    // The thickness used when given, else the one required.
    s.t = value(m, flange::kThicknessUsed);
    if (s.t <= 0) s.t = value(m, flange::kThicknessRequired);
  } else {
    s.t = value(m, flange::kThicknessAssumed);
  }
  const bool reverse = kind == Kind::Reverse;
  // The diameters must fall strictly in order: A > C > B > 0, or A > B > C > B' > 0 for a reverse
  // flange. A missing one reads as 0 and fails the test.
  const bool sane = reverse ? (s.A > s.B && s.B > s.C && s.C > s.Bp && s.Bp > 0)
                            : (s.A > s.C && s.C > s.B && s.B > 0);
  if (!sane) {
    // The typical diameters replace the whole set, since a typed value mixed with typical ones
    // could again be out of order.
    if (reverse) {
      s.A = 40, s.B = 34, s.C = 30, s.Bp = 24;
    } else {
      s.A = 19, s.C = 16.5, s.B = 12;
    }
  }
  // The ring's radial width bounds what follows. For the typical loose flange it is (19 - 12) / 2
  // = 3.5, which gives a thickness of 1.575 when none is typed.
  const double ring = (s.A - (reverse ? s.Bp : s.B)) / 2;
  if (!(s.t > 0) || s.t > 2 * ring) s.t = ring * 0.45;
  if (!(s.g0 > 0) || s.g0 > ring) s.g0 = ring * 0.12;
  // g1 must come after g0, as it is tested against it and doubled from it: with a ring of 3.5 and
  // no hub typed, g0 is 0.42 and g1 is 0.84.
  if (!(s.g1 > s.g0) || s.g1 > ring) s.g1 = s.g0 * 2;
  if (!(s.h > 0) || s.h > 3 * ring) s.h = ring * 0.8;
  if (!(s.a > 0) || s.a > ring) s.a = ring * 0.18;
  return s;
}

// Later shapes cover earlier ones, so the metal comes first, then the weld, the bolt hole, the
// gasket and the dimensions.
void flangeSketch(QPainter& p, const QRectF& frame, const Screen& m, Kind kind) {
  QFont font = p.font();
  font.setPointSizeF(8);
  p.setFont(font);
  const Shape s = shapeOf(m, kind);
  const bool loose = kind == Kind::Loose, reverse = kind == Kind::Reverse;
  const double inner = (reverse ? s.Bp : s.B) / 2;  // the ring's bore radius
  const double pipeWall = loose ? std::max(s.t * 0.3, 0.1) : 0;
  const double hubLength = loose ? s.t * 1.2 : s.h;

  // Radii from the bore (less the pipe) to the ring's outside; depth from
  // the gasket face to the end of the hub or pipe.
  const double x0 = (reverse ? inner : inner - pipeWall) - (s.A / 2 - inner) * 0.12;
  const double x1 = s.A / 2 + (s.A / 2 - inner) * 0.08;
  // Depth 0 is the gasket face and grows toward the hub, so y0 is negative and leaves room for the
  // gasket above the face. The 1.15 reaches past the straight end of the hub, which is drawn to
  // 1.1 of its length.
  const double y0 = -s.t * 0.15, y1 = s.t + hubLength * 1.15;
  const QRectF area = frame.adjusted(58, 62, -40, -24);
  const double kx = area.width() / (x1 - x0);
  // The two directions have their own scales, so the section is not true to shape. The width is
  // filled, and the depth is fitted to the height but at no more than three times the width's
  // scale. With nothing typed, a loose flange in a 330 by 240 frame gets about 49.7 across and
  // 38.6 down.
  const double ky = std::min(area.height() / (y1 - y0), kx * 3);
  auto P = [&](double x, double y) { return QPointF(area.left() + (x - x0) * kx, area.top() + (y - y0) * ky); };

  // The axis: diameters are measured from it.
  const double axisX = frame.left() + 8;
  // The axis stands at a fixed place near the left edge, not where P would put radius 0, so arrows
  // drawn from it mark a diameter without showing its length to scale.
  p.setPen(QPen(kOutline, 1, Qt::DashDotLine));
  p.drawLine(QPointF(axisX, frame.top() + 4), QPointF(axisX, frame.bottom() - 4));
  label(p, frame, QPointF(axisX + 2, frame.bottom() - 8), QString::fromUtf8("\u2104"), Qt::AlignLeft);

  // Metal: the ring with its hub or its pipe.
  p.setPen(QPen(kOutline, 1.6));
  p.setBrush(kMetal);
  QPainterPath metal;
  if (loose) {
    metal.addRect(QRectF(P(inner, 0), P(s.A / 2, s.t)));
    metal.addRect(QRectF(P(inner - pipeWall, 0), P(inner, s.t + hubLength)));
  } else if (kind == Kind::WeldNeck) {
    QPolygonF body;
    // From the bore at the face the outline runs round the ring, along its back to g1, down the
    // taper to g0 over the length h, and on by a tenth of h as the neck's straight end.
    body << P(inner, 0) << P(s.A / 2, 0) << P(s.A / 2, s.t) << P(inner + s.g1, s.t)
         << P(inner + s.g0, s.t + s.h) << P(inner + s.g0, s.t + s.h * 1.1) << P(inner, s.t + s.h * 1.1);
    metal.addPolygon(body);
    metal.closeSubpath();
  } else {
    // The shell meets the back of the ring at B; the ring reaches in to B'.
    const double shell = s.B / 2;
    QPolygonF body;
    // Unlike the weld neck's, this hub stands on the shell's radius, B / 2, which lies outside the
    // bolt circle. Two further points bring the outline back along the ring to B'.
    body << P(inner, 0) << P(s.A / 2, 0) << P(s.A / 2, s.t) << P(shell + s.g1, s.t)
         << P(shell + s.g0, s.t + s.h) << P(shell + s.g0, s.t + s.h * 1.1) << P(shell, s.t + s.h * 1.1)
         << P(shell, s.t) << P(inner, s.t);
    metal.addPolygon(body);
    metal.closeSubpath();
  }
  p.drawPath(metal);
  if (loose) {
    // The fillet weld of the ring to its pipe, at the back.
    const double w = s.weld > 0 && s.weld < s.t ? s.weld : s.t * 0.25;
    p.setBrush(QColor(120, 130, 145));
    QPolygonF fillet;
    fillet << P(inner, s.t) << P(inner + w, s.t) << P(inner, s.t + w);
    p.drawPolygon(fillet);
  }
  // The bolt hole and its centre line.
  const double xb = s.C / 2, hole = (s.a + 0.125) / 2;
  p.setBrush(QColor(250, 236, 140));
  p.setPen(QPen(kOutline, 1));
  p.drawRect(QRectF(P(xb - hole, 0), P(xb + hole, s.t)));
  p.setPen(QPen(kBolt, 1, Qt::DashLine));
  p.drawLine(P(xb, y0), P(xb, s.t + s.t * 0.2));
  // The gasket on the face.
  const double gOuter = s.gasketOD > 0 && s.N > 0 && s.gasketOD / 2 <= s.A / 2 ? s.gasketOD / 2
                                                                            : (reverse ? xb - 2 * hole : xb - 2 * hole);
  // A typed gasket is used when both its outside diameter and its width are given and fit the
  // ring. Otherwise its outer edge is set one hole width inside the bolt circle, and its width is
  // a quarter of the space left to the bore. With nothing typed, a loose flange gives 8.25 - 0.755
  // = 7.495 and (7.495 - 6) * 0.25, about 0.37.
  const double gWidth = s.gasketOD > 0 && s.N > 0 && s.N < gOuter - inner ? s.N : (gOuter - inner) * 0.25;
  p.setPen(QPen(kOutline, 1));
  p.setBrush(kGasket);
  p.drawRect(QRectF(P(gOuter - gWidth, y0 * 0.8), P(gOuter, 0)));

  // Dimensions: diameters from the axis, above the section.
  p.setPen(QPen(kDimension, 1));
  // Draws an arrow from the axis out to `radius` at the screen height given, and a dotted line
  // down to the section. It sets the solid pen again before its label, as the next call starts
  // with an arrow.
  auto diameter = [&](double radius, double yScreen, const QString& caption) {
    const QPointF end(P(radius, 0).x(), yScreen);
    arrowLine(p, QPointF(axisX, yScreen), end);
    p.setPen(QPen(kDimension, 1, Qt::DotLine));
    p.drawLine(end, QPointF(end.x(), P(0, y0).y()));
    p.setPen(QPen(kDimension, 1));
    label(p, frame, QPointF(end.x() - 4, yScreen - 7), caption, Qt::AlignRight);
  };
  const double top = frame.top() + 10;
  diameter(s.A / 2, top + 2, dimension(m, flange::kOutsideDiameter, "A"));
  diameter(xb, top + 18, dimension(m, flange::kBoltCircle, "C"));
  if (loose) {
    // A reaction diameter outside the ring, or none yet, is drawn at the middle of the gasket's
    // width instead.
    const double gRadius = s.G > 0 && s.G / 2 < s.A / 2 ? s.G / 2 : gOuter - gWidth / 2;
    diameter(gRadius, top + 34, dimension(m, flange::kReactionDiameter, "G"));
  } else if (reverse) {
    diameter(inner, top + 34, dimension(m, flange::kReverseInside, "B'"));
  }
  // The bore below the section.
  const double yBottom = frame.bottom() - 10;
  // For a reverse flange B is the shell's bore, while `inner` holds B' / 2, which has its own row
  // above.
  const double bRadius = reverse ? s.B / 2 : inner;
  arrowLine(p, QPointF(axisX, yBottom), QPointF(P(bRadius, 0).x(), yBottom));
  p.setPen(QPen(kDimension, 1, Qt::DotLine));
  p.drawLine(QPointF(P(bRadius, 0).x(), yBottom), P(bRadius, s.t + hubLength));
  p.setPen(QPen(kDimension, 1));
  label(p, frame, QPointF(P(bRadius, 0).x() + 4, yBottom - 8),
        dimension(m, flange::kInsideDiameter, "B"), Qt::AlignLeft);
  // The thickness at the ring's outside.
  const double xt = P(s.A / 2, 0).x() + 10;
  arrowLine(p, QPointF(xt, P(0, 0).y()), QPointF(xt, P(0, s.t).y()));
  label(p, frame, QPointF(xt + 3, P(0, s.t / 2).y()), "t", Qt::AlignLeft);
  // The gasket width.
  label(p, frame, QPointF(P(gOuter - gWidth / 2, 0).x(), P(0, y0).y() - 8), "N");
  if (!loose) {
    // g0 and g1 are measured outward from the hub's bore: the shell's for a reverse flange, the
    // ring's for a weld neck.
    const double face = reverse ? s.B / 2 : inner;
    label(p, frame, QPointF(P(face + s.g1, s.t).x() + 4, P(0, s.t).y() + 8),
         dimension(m, flange::kHubBack, QString::fromUtf8("g\u2081")), Qt::AlignLeft);
    label(p, frame, QPointF(P(face + s.g0, 0).x() + 4, P(0, s.t + s.h).y()),
         dimension(m, flange::kHubSmallEnd, QString::fromUtf8("g\u2080")), Qt::AlignLeft);
    const double xh = P(face, 0).x() - 8;
    arrowLine(p, QPointF(xh, P(0, s.t).y()), QPointF(xh, P(0, s.t + s.h).y()));
    label(p, frame, QPointF(xh - 3, P(0, s.t + s.h / 2).y()), dimension(m, flange::kHubLength, "h"),
         Qt::AlignRight);
  }
}

// ---- the window ------------------------------------------------------------

QWidget* place(Screen& m, const char* name) { return makeWidget(m.control(name)); }

// A caption, a box and its unit on one row of a grid.
void row(QGridLayout* grid, Screen& m, const char* name, int r, int column = 0) {
  const Control& c = m.control(name);
  auto* caption = new QLabel(QString::fromStdString(c.caption));
  caption->setObjectName(QString::fromStdString(c.name + ".caption"));
  QWidget* box = makeWidget(c);
  if (!c.tooltip.empty())
    box->setToolTip(QString::fromStdString(c.tooltip + (c.unit.empty() ? "" : ", " + c.unit)));
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->setMinimumWidth(84);
  caption->setBuddy(box);
  // size() counts bytes, so a character outside ASCII counts as more than one. leftColumn makes
  // the same test to know how many rows were used.
  if (c.caption.size() > 30) {
    // A long caption (the elevation's) stands across the row above its box
    // rather than widen the column of every caption beside it; the caller
    // leaves the row below for the box.
    grid->addWidget(caption, r, column, 1, 3);
    // `r` is a local copy: the caller's row number does not move and must be advanced by two
    // there.
    ++r;
  } else {
    grid->addWidget(caption, r, column);
  }
  grid->addWidget(box, r, column + 1);
  if (!c.unit.empty()) {
    auto* unit = new QLabel(QString::fromStdString(c.unit));
    unit->setObjectName(QString::fromStdString(c.name + ".unit"));
    grid->addWidget(unit, r, column + 2);
  }
}

// A group box whose title and visibility follow a label control.
QGroupBox* group(Screen& m, const char* name) {
  auto* box = new QGroupBox(QString::fromStdString(m.control(name).text));
  box->setObjectName(name);
  return box;
}

// A heading row: a label control and, beside it, a button.
QWidget* headingWithButton(Screen& m, const char* label, const char* button) {
  auto* w = new QWidget;
  auto* line = new QHBoxLayout(w);
  line->setContentsMargins(0, 4, 0, 0);
  auto* l = place(m, label);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  line->addWidget(l);
  line->addStretch();
  line->addWidget(place(m, button));
  return w;
}

// Left: materials, geometry, gasket, bolting.
QVBoxLayout* leftColumn(Screen& m) {
  auto* left = new QVBoxLayout;
  auto* g = new QGridLayout;
  int r = 0;
  for (const char* name : {flange::kFlangeMaterial, flange::kBoltMaterial, flange::kCorrosion,
                           kElevationBox, weights::kDensityBox}) {
    row(g, m, name, r);
    // The limit must be the one in row(). A long caption on row 3 puts its box on row 4, and the
    // next must start at 5; with a different limit the two could overlap or leave a gap.
    r += m.control(name).caption.size() > 30 ? 2 : 1;  // a long caption has a row of its own
  }
  left->addLayout(g);
  left->addWidget(headingWithButton(m, flange::kGeometryLabel, flange::kStandardFlanges));
  auto* geo = new QGridLayout;
  r = 0;
  for (const char* name : {flange::kOutsideDiameter, flange::kBoltCircle, flange::kInsideDiameter})
    row(geo, m, name, r++);
  left->addLayout(geo);
  left->addWidget(headingWithButton(m, flange::kGasketLabel, flange::kGasketType));
  auto* gas = new QGridLayout;
  r = 0;
  for (const char* name : {flange::kSeatingStress, flange::kGasketFactor, flange::kGasketWidth,
                           flange::kGasketOutside})
    row(gas, m, name, r++);
  left->addLayout(gas);
  auto* bolting = new QGroupBox;
  bolting->setObjectName(flange::kBoltingLabel);
  bolting->setTitle(QString::fromStdString(m.control(flange::kBoltingLabel).text));
  auto* bg = new QGridLayout(bolting);
  row(bg, m, flange::kAreaRequired, 0);
  row(bg, m, flange::kAreaAvailable, 1);
  bg->addWidget(place(m, flange::kSelectBolt), 2, 0, 1, 3);
  row(bg, m, flange::kBoltCount, 3);
  // The quantity's scroll bar: its steps reach the model as typed values.
  auto* hidden = static_cast<QLineEdit*>(place(m, flange::kBoltCountScroll));
  // The edit carries the bolt count to and from the model while the user works the bar, so it has
  // no size and takes no focus.
  hidden->setFixedSize(0, 0);
  hidden->setFocusPolicy(Qt::NoFocus);
  auto* bar = new QScrollBar(Qt::Horizontal);
  bar->setObjectName("qtyscroll.bar");
  bar->setRange(2, 200);
  bar->setSingleStep(1);
  bar->setPageStep(4);
  // Range and value are set before the connections, so building the bar sends no edit to the
  // model.
  bar->setValue(2);
  bar->setToolTip(QObject::tr("Number of bolts"));
  // setText emits textChanged but not textEdited, so the edit is announced by hand, as if typed.
  // Moving the bar to 8 sets the text to "8"; the second connection finds the bar at 8 already and
  // does nothing, then textEdited goes out.
  QObject::connect(bar, &QScrollBar::valueChanged, hidden, [hidden](int v) {
    const QString t = QString::number(v);
    if (hidden->text() == t) return;
    hidden->setText(t);
    emit hidden->textEdited(t);
  });
  // The way back: a new text in the edit moves the bar. Text that is not a whole number, such as
  // an empty one, leaves the bar where it is.
  QObject::connect(hidden, &QLineEdit::textChanged, bar, [bar](const QString& t) {
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok && v != bar->value()) {
      // Without the blocker a count outside 2 to 200 would be written back altered: for 300 the
      // bar stops at 200, and its valueChanged would put "200" in the edit.
      const QSignalBlocker block(bar);
      bar->setValue(v);
    }
  });
  bg->addWidget(bar, 4, 0, 1, 3);
  bg->addWidget(hidden, 5, 0);
  left->addWidget(bolting);
  left->addStretch();
  return left;
}

// Middle: allowables, weld, Update, the calculated values, the thickness.
QVBoxLayout* middleColumn(Screen& m) {
  auto* middle = new QVBoxLayout;
  auto* allow = group(m, flange::kAllowablesLabel);
  auto* ag = new QGridLayout(allow);
  ag->addWidget(new QLabel(QObject::tr("Flange")), 0, 0, 1, 3);
  row(ag, m, flange::kFlangeDesignStress, 1);
  row(ag, m, flange::kFlangeAtmosStress, 2);
  ag->addWidget(new QLabel(QObject::tr("Bolting")), 3, 0, 1, 3);
  row(ag, m, flange::kBoltDesignStress, 4);
  row(ag, m, flange::kBoltAtmosStress, 5);
  middle->addWidget(allow);
  auto* wg = new QGridLayout;
  row(wg, m, flange::kWeld, 0);
  middle->addLayout(wg);
  auto* update = place(m, flange::kUpdate);
  static_cast<QPushButton*>(update)->setDefault(true);
  middle->addWidget(update);
  auto* calc = group(m, flange::kCalculatedLabel);
  auto* cg = new QGridLayout(calc);
  int r = 0;
  for (const char* name :
       {flange::kReactionDiameter, flange::kSeatingWidth, flange::kOperatingBoltLoad,
        flange::kSeatingBoltLoad, flange::kDesignBoltLoad})
    row(cg, m, name, r++);
  middle->addWidget(calc);
  auto* thk = group(m, flange::kThicknessLabel);
  auto* tg = new QGridLayout(thk);
  row(tg, m, flange::kThicknessUsed, 0);
  row(tg, m, flange::kThicknessRequired, 1);
  tg->addWidget(place(m, flange::kFinalCalc), 2, 0, 1, 3);
  middle->addWidget(thk);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(place(m, flange::kViewStress));
  buttons->addWidget(place(m, flange::kDraw));
  middle->addLayout(buttons);
  middle->addStretch();
  return middle;
}

// Centre: the sketch of the type and the load table.
QVBoxLayout* centreColumn(Screen& m) {
  auto* centre = new QVBoxLayout;
  const std::pair<const char*, Kind> pictures[] = {{flange::kLooseSketch, Kind::Loose},
                                                   {flange::kWeldNeckSketch, Kind::WeldNeck},
                                                   {flange::kReverseSketch, Kind::Reverse}};
  for (const auto& [name, kind] : pictures) {
    // The lambda runs when the sketch is painted, after the loop has ended, so it keeps its own
    // copy of the kind. The form `kind = kind` also works before C++20, where a structured binding
    // cannot be captured by name.
    auto* sketch = new SketchWidget(
        m, [kind = kind](QPainter& p, const QRectF& r, const Screen& s) { flangeSketch(p, r, s, kind); });
    sketch->setObjectName(name);
    sketch->setMinimumSize(330, 240);
    centre->addWidget(sketch, 1);
  }
  centre->addWidget(place(m, flange::kBoltDescription));
  auto* oper = group(m, flange::kOperatingLabel);
  auto* og = new QGridLayout(oper);
  og->addWidget(new QLabel(QObject::tr("Load")), 0, 1);
  og->addWidget(new QLabel(QObject::tr("Lever Arm")), 0, 3);
  og->addWidget(new QLabel(QObject::tr("Moment")), 0, 5);
  // Row i of `rows` is labelled by names[i], so the two must keep the same order. Across the grid
  // a line reads load, X, arm, =, moment in columns 1 to 5.
  const char* rows[3][3] = {{flange::kEndLoad, flange::kEndArm, flange::kEndMoment},
                            {flange::kGasketLoad, flange::kGasketArm, flange::kGasketMoment},
                            {flange::kFaceLoad, flange::kFaceArm, flange::kFaceMoment}};
  const char* names[3] = {"D", "G", "T"};
  for (int i = 0; i < 3; ++i) {
    og->addWidget(new QLabel(names[i]), i + 1, 0);
    og->addWidget(place(m, rows[i][0]), i + 1, 1);
    og->addWidget(new QLabel("X"), i + 1, 2);
    og->addWidget(place(m, rows[i][1]), i + 1, 3);
    og->addWidget(new QLabel("="), i + 1, 4);
    og->addWidget(place(m, rows[i][2]), i + 1, 5);
  }
  og->addWidget(new QLabel(QString::fromStdString(m.control(flange::kOperatingMoment).caption)), 4,
                1, 1, 4, Qt::AlignRight);
  og->addWidget(place(m, flange::kOperatingMoment), 4, 5);
  centre->addWidget(oper);
  auto* seat = group(m, flange::kSeatingLabel);
  auto* sg = new QGridLayout(seat);
  sg->addWidget(place(m, flange::kSeatingLoad), 0, 1);
  sg->addWidget(new QLabel("X"), 0, 2);
  sg->addWidget(place(m, flange::kSeatingArm), 0, 3);
  sg->addWidget(new QLabel("="), 0, 4);
  sg->addWidget(place(m, flange::kSeatingMoment), 0, 5);
  centre->addWidget(seat);
  return centre;
}

// Right: the hub and the stresses, for weld-neck and reverse flanges.
QVBoxLayout* rightColumn(Screen& m) {
  auto* right = new QVBoxLayout;
  auto* hub = group(m, flange::kHubLabel);
  auto* hg = new QGridLayout(hub);
  int r = 0;
  for (const char* name : {flange::kHubSmallEnd, flange::kHubBack, flange::kHubLength,
                           flange::kReverseInside, flange::kThicknessAssumed})
    row(hg, m, name, r++);
  right->addWidget(hub);
  // `k` picks both the panel and its row of kStressBoxes, so this order must match that table's.
  const char* panels[2] = {flange::kOperatingStressLabel, flange::kSeatingStressLabel};
  for (int k = 0; k < 2; ++k) {
    auto* panel = group(m, panels[k]);
    auto* pg = new QGridLayout(panel);
    pg->addWidget(new QLabel(QObject::tr("Stress")), 0, 0);
    pg->addWidget(new QLabel(QObject::tr("Calc")), 0, 1);
    pg->addWidget(new QLabel(QObject::tr("Allow")), 0, 2);
    for (int i = 0; i < 4; ++i) {
      const Control& c = m.control(flanges::kStressBoxes[k][i].stress);
      auto* caption = new QLabel(QString::fromStdString(c.caption));
      caption->setObjectName(QString::fromStdString(c.name + ".caption"));
      pg->addWidget(caption, i + 1, 0);
      auto* calcBox = static_cast<QLineEdit*>(place(m, flanges::kStressBoxes[k][i].stress));
      auto* allowBox = static_cast<QLineEdit*>(place(m, flanges::kStressBoxes[k][i].allowable));
      calcBox->setMinimumWidth(76);
      allowBox->setMinimumWidth(76);
      pg->addWidget(calcBox, i + 1, 1);
      pg->addWidget(allowBox, i + 1, 2);
    }
    right->addWidget(panel);
  }
  right->addStretch();
  return right;
}

// The columns come back without a parent, and adding them to `columns` hands them and their
// widgets to `central`. The centre column alone has a stretch, so spare width goes to the
// sketches.
QWidget* flangeView(Screen& m) {
  auto* central = new QWidget;
  auto* columns = new QHBoxLayout(central);
  columns->addLayout(leftColumn(m));
  columns->addLayout(middleColumn(m));
  columns->addLayout(centreColumn(m), 1);
  columns->addLayout(rightColumn(m));
  return central;
}

}  // namespace

void registerFlangeViews(ViewRegistry& views) { registerViewBuilder(views, "flange", flangeView); }

}  // namespace plandor::gui
