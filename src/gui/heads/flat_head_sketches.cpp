// Drawings of the unstayed flat head and the mono cap, made from what the
// screens hold, and the banded information window of the bolted flat head.
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "gui/drawing.h"
#include "gui/gui_program.h"
#include "heads/bolted_cover.h"
#include "heads/flat_head.h"
#include "heads/monocap.h"

namespace plandor::gui {

namespace {

using namespace drawing;
const QColor kWeld(150, 160, 176);

// UG-34 sketch (h): a flat plate set into the end of the shell and welded
// inside and out; d is the inside span, t the plate, ts the shell wall.
void unstayedHead(QPainter& p, const QRectF& r, const Screen& m) {
  smallFont(p);
  const QRectF area = r.adjusted(0, 0, 0, -18);  // the caption's room below
  const double wall = 12, plate = 22;
  // Room on the right for the thickness label.
  const double left = area.left() + area.width() * 0.10;
  const double right = area.right() - area.width() * 0.36;
  const double top = area.top() + 30, bottom = area.bottom() - 6;

  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(kMetal);
  p.drawRect(QRectF(left - wall, top, wall, bottom - top));  // shell walls
  p.drawRect(QRectF(right, top, wall, bottom - top));
  p.drawRect(QRectF(left, top, right - left, plate));  // the head, flush with the shell end
  // Fillet welds below the plate, inside the shell.
  p.setBrush(kWeld);
  const double leg = 9;
  const double under = top + plate;
  p.drawPolygon(QPolygonF({QPointF(left, under), QPointF(left + leg, under),
                           QPointF(left, under + leg)}));
  p.drawPolygon(QPolygonF({QPointF(right, under), QPointF(right - leg, under),
                           QPointF(right, under + leg)}));

  p.setPen(QPen(kOutline, 1, Qt::DashDotLine));
  const double cx = (left + right) / 2;
  p.drawLine(QPointF(cx, top - 6), QPointF(cx, bottom));

  p.setPen(QPen(kDimension, 1));
  const double yd = under + (bottom - under) * 0.55;
  arrowLine(p, QPointF(left, yd), QPointF(right, yd));
  label(p, r, QPointF(cx, yd - 10), dimension(m, heads::flat_head::kDiameter, "d"));
  // The plate thickness, just right of the shell.
  const double xt = right + wall + 8;
  arrowLine(p, QPointF(xt, top), QPointF(xt, under));
  label(p, r, QPointF(xt + 4, (top + under) / 2),
        dimension(m, heads::flat_head::kThicknessUsed, "t"), Qt::AlignLeft);
  // The shell wall, above its left end.
  label(p, r, QPointF(left - wall / 2, top - 12),
        dimension(m, heads::flat_head::kShellThickness, "ts"));

  p.setPen(kOutline);
  label(p, r, QPointF(r.center().x(), r.bottom() - 8),
        QString::fromUtf8(heads::FlatHeadScreen::sketchCaption.data(),
                          static_cast<int>(heads::FlatHeadScreen::sketchCaption.size())));
}

// The mono cap in an axial section: the cover plate bolted between the
// channel flange and the shell flange, the tube side to its left and the
// shell side to its right.
void monoCap(QPainter& p, const QRectF& r, const Screen& m) {
  smallFont(p);
  const double cx = r.center().x();
  const double height = std::min(r.height() - 60, r.width() * 0.85);
  const double inTop = r.center().y() - height / 2 + 6, inBottom = r.center().y() + height / 2;
  const double plate = 14, flange = 12, rim = 18, wall = 6;
  const double reach = r.width() * 0.30;
  const QRectF cover(cx - plate / 2, inTop - rim, plate, inBottom - inTop + 2 * rim);

  p.setPen(QPen(kOutline, 1.5));
  p.setBrush(kMetal);
  for (double side : {-1.0, 1.0}) {
    const double face = side < 0 ? cover.left() - flange : cover.right();
    // The flange rims beyond the walls, top and bottom.
    p.drawRect(QRectF(face, inTop - rim, flange, rim + wall));
    p.drawRect(QRectF(face, inBottom - wall, flange, rim + wall));
    // A short length of the channel or shell wall.
    const double from = side < 0 ? face - reach : face + flange;
    p.drawRect(QRectF(from, inTop, reach, wall));
    p.drawRect(QRectF(from, inBottom - wall, reach, wall));
  }
  p.drawRect(cover);
  // Bolts through the rims.
  p.setPen(QPen(kOutline, 1, Qt::DashLine));
  for (double y : {inTop - rim / 2, inBottom + rim / 2})
    p.drawLine(QPointF(cover.left() - flange - 5, y), QPointF(cover.right() + flange + 5, y));

  p.setPen(QPen(kDimension, 1));
  // d across the opening, left of the plate.
  const double xd = cover.left() - flange - 12;
  arrowLine(p, QPointF(xd, inTop + wall), QPointF(xd, inBottom - wall));
  label(p, r, QPointF(xd - 4, r.center().y() - 24), dimension(m, heads::monocap::kDimension, "d"),
        Qt::AlignRight);
  // t across the plate, above it.
  arrowLine(p, QPointF(cover.left(), cover.top() - 8), QPointF(cover.right(), cover.top() - 8));
  label(p, r, QPointF(cx, cover.top() - 20), dimension(m, heads::monocap::kThicknessUsed, "t"));

  p.setPen(kOutline);
  label(p, r, QPointF(cover.left() - 16, r.center().y() + 8), "Tube Side", Qt::AlignRight);
  label(p, r, QPointF(cover.right() + 16, r.center().y() + 8), "Shell Side", Qt::AlignLeft);
}

// The information window: its text and button on a background of 256
// bands whose blue steps down from 255 at the top to 0 at the bottom.
class BandedBackground : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const double band = height() / 256.0;
    for (int i = 0; i < 256; ++i)
      p.fillRect(QRectF(0, i * band, width(), band + 1), QColor(0, 0, 255 - i));
  }
};

QWidget* aboutBoltedCoverView(Screen& m) {
  auto* central = new BandedBackground;
  auto* text =
      static_cast<QLabel*>(makeWidget(m.control(heads::about_bolted_cover::kNote), central));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  QFont font("Arial", 12, QFont::Bold);
  text->setFont(font);
  text->setStyleSheet("color: white;");
  auto* ok = makeWidget(m.control(heads::about_bolted_cover::kOk), central);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(28, 24, 28, 20);
  layout->addWidget(text, 1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addStretch();
  layout->addLayout(row);
  central->setMinimumSize(420, 180);
  return central;
}

}  // namespace

void registerFlatHeadSketches(ViewRegistry& views) {
  registerSketch(views, "head5", unstayedHead);
  registerSketch(views, "Monocap1", monoCap);
  registerViewBuilder(views, "abouthead4", aboutBoltedCoverView);
}

}  // namespace plandor::gui
