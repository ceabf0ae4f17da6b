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
#include "flanges/drilling_table.h"
#include "flanges/flange_drawing.h"
#include "flanges/gasket_table.h"
#include "gui/gui_program.h"

namespace plandor::gui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QWidget* widget(Screen& m, const std::string& name, QWidget* parent = nullptr) {
  return makeWidget(m.control(name), parent);
}

// A framed group of options in columns of `rows`, filled top to bottom.
QGroupBox* optionColumns(Screen& m, const std::string& frame, int rows) {
  auto* box = static_cast<QGroupBox*>(widget(m, frame));
  auto* grid = new QGridLayout(box);
  int i = 0;
  for (const auto& c : m.controls()) {
    if (c->kind != ControlKind::Option || c->group != frame) continue;
    grid->addWidget(makeWidget(*c, box), i % rows, i / rows);
    ++i;
  }
  return box;
}

QHBoxLayout* buttonRow(Screen& m, std::initializer_list<const char*> names) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const char* n : names) row->addWidget(widget(m, n));
  return row;
}

QWidget* boltsView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* heading = static_cast<QLabel*>(widget(m, "Label1"));
  heading->setWordWrap(true);  // the heading reads on two lines
  heading->setMaximumWidth(120);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  outer->addWidget(heading);
  auto* row = new QHBoxLayout;
  row->addWidget(optionColumns(m, "sizeframe", 5));
  auto* side = new QVBoxLayout;
  auto* pitch = static_cast<QGroupBox*>(widget(m, "Frame1"));
  auto* pitchLayout = new QVBoxLayout(pitch);
  pitchLayout->addWidget(widget(m, "tpi8", pitch));
  pitchLayout->addWidget(widget(m, "course", pitch));
  side->addWidget(pitch);
  side->addStretch();
  row->addLayout(side);
  outer->addLayout(row);
  for (const char* note : {"wrenchnote", "pitchnote"}) {
    QWidget* w = widget(m, note);
    w->setStyleSheet("color: #8a1c1c;");
    outer->addWidget(w);
  }
  outer->addLayout(buttonRow(m, {"Command1"}));
  return central;
}

QWidget* gasketView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* frame = static_cast<QGroupBox*>(widget(m, "Frame1"));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(18);
  int row = 0;
  QFont bold = frame->font();
  bold.setBold(true);
  for (const char* heading : {"Label1", "Label2", "Label3"}) {
    QWidget* w = widget(m, heading, frame);
    w->setFont(bold);
    if (auto* l = qobject_cast<QLabel*>(w)) {
      // The factor headings read on two or three lines over narrow columns.
      l->setWordWrap(true);
      if (heading[5] != '1') {
        l->setAlignment(Qt::AlignCenter);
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
    if (!g.keepsFactors) {
      grid->addWidget(widget(m, name + "m", frame), row, 1, Qt::AlignCenter);
      grid->addWidget(widget(m, name + "y", frame), row, 2, Qt::AlignCenter);
    }
    ++row;
  }
  grid->setColumnStretch(0, 1);
  outer->addWidget(frame);
  auto* description = new QHBoxLayout;
  auto* caption = new QLabel(q(m.control("gaskettext").caption));
  QWidget* box = widget(m, "gaskettext");
  caption->setBuddy(box);
  description->addWidget(caption);
  description->addWidget(box, 1);
  outer->addLayout(description);
  auto* buttons = buttonRow(m, {"Command1", "Command3"});
  buttons->insertWidget(0, widget(m, "hint"));
  outer->addLayout(buttons);
  return central;
}

QWidget* drillingTableView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QHBoxLayout(central);
  outer->addWidget(optionColumns(m, "sizeframe", 8), 0, Qt::AlignTop);
  auto* side = new QVBoxLayout;
  QWidget* rating = widget(m, "ratinglabel");
  QFont bold = rating->font();
  bold.setBold(true);
  rating->setFont(bold);
  side->addWidget(rating);
  for (const flanges::FlangeClass& c : flanges::flangeClasses())
    side->addWidget(widget(m, std::string(c.control)));
  side->addStretch();
  outer->addLayout(side);
  return central;
}

QColor colour(const flanges::Rgb& c) { return QColor(c.r, c.g, c.b); }

// The drawing at one scale both ways, fitted to the box with a margin, and a
// one-inch bar so the scale reads.
void flangeSketch(QPainter& p, const QRectF& r, const Screen& m) {
  const auto* dwg = dynamic_cast<const flanges::FlangeDrawingScreen*>(&m);
  if (!dwg) return;
  QFont f = p.font();
  f.setPointSizeF(8.5);
  p.setFont(f);
  const auto& shapes = dwg->shapes();
  if (shapes.empty()) {
    p.setPen(QColor(110, 118, 130));
    p.drawText(r, Qt::AlignCenter, QObject::tr("Draw Flange draws the flange to scale"));
    return;
  }
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
  for (const auto& s : shapes) {
    x1 = std::min({x1, s.at.x1, s.at.x2});
    x2 = std::max({x2, s.at.x1, s.at.x2});
    y1 = std::min({y1, s.at.y1, s.at.y2});
    y2 = std::max({y2, s.at.y1, s.at.y2});
  }
  const double pad = 0.25, bar = 26;  // in., px kept for the scale bar
  x1 -= pad, y1 -= pad, x2 += pad, y2 += pad;
  const double w = std::max(x2 - x1, 1e-9), h = std::max(y2 - y1, 1e-9);
  const double scale = std::min(r.width() / w, (r.height() - bar) / h);
  if (!(scale > 0) || !std::isfinite(scale)) return;
  const QPointF origin(r.left() + (r.width() - w * scale) / 2, r.top() + (r.height() - bar - h * scale) / 2);
  auto at = [&](double x, double y) { return origin + QPointF((x - x1) * scale, (y - y1) * scale); };
  p.save();
  p.setClipRect(r);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const auto& s : shapes) {
    const QPointF a = at(s.at.x1, s.at.y1), b = at(s.at.x2, s.at.y2);
    QPen pen(colour(s.pen), s.width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    if (s.kind == flanges::DrawnShape::Kind::Line) {
      p.drawLine(a, b);
    } else {
      p.setBrush(s.filled ? QBrush(colour(s.fill)) : Qt::NoBrush);
      p.drawRect(QRectF(a, b).normalized());
    }
  }
  p.restore();
  // The scale: one inch of the flange.
  const double inch = scale;
  const double left = r.left() + 6, base = r.bottom() - 8;
  p.setPen(QPen(QColor(40, 52, 70), 1));
  if (inch >= 8 && inch <= r.width() - 60) {
    p.drawLine(QPointF(left, base), QPointF(left + inch, base));
    p.drawLine(QPointF(left, base - 4), QPointF(left, base + 1));
    p.drawLine(QPointF(left + inch, base - 4), QPointF(left + inch, base + 1));
    p.drawText(QRectF(left + inch + 6, base - 12, 80, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QObject::tr("1 in."));
  }
}

QWidget* flangeDrawingView(Screen& m) {
  auto* central = new QWidget;
  auto* outer = new QVBoxLayout(central);
  auto* sketch = new SketchWidget(m, flangeSketch);
  sketch->setObjectName("dwg");
  sketch->setMinimumSize(360, 254);  // the sketch box as designed
  outer->addWidget(sketch, 1);
  outer->addLayout(buttonRow(m, {"Command1", "Command3", "Command2"}));
  return central;
}

}  // namespace

void registerFlangeTableViews(ViewRegistry& views) {
  registerViewBuilder(views, "bolts", boltsView);
  registerViewBuilder(views, "Gasket", gasketView);
  registerViewBuilder(views, "stdflg", drillingTableView);
  registerViewBuilder(views, "flangedwg", flangeDrawingView);
}

}  // namespace plandor::gui
