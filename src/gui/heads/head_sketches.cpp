// Sketches of the heads and the cone, drawn from what the screen holds: the
// shape is schematic, the dimensions are the ones typed.
#include <QPainter>
#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

#include "gui/drawing.h"
#include "gui/gui_program.h"
#include "heads/cone.h"
#include "heads/dished_head.h"
#include "heads/head2.h"

namespace plandor::gui {

namespace {

using namespace drawing;

// A label at a point, moved as far as needed to lie wholly inside the
// sketch's frame (a long value or a narrow window never cuts it off).
void label(QPainter& p, QPointF at, const QString& text, Qt::Alignment align = Qt::AlignCenter) {
  drawing::label(p, QRectF(p.window()).adjusted(4, 4, -4, -4), at, text, align);
}

// A dished head seen from the side: a short length of shell below, the head above.
void dishedHead(QPainter& p, const QRectF& r, const Screen& m, bool ellipsoidal) {
  QFont f = p.font();
  f.setPointSizeF(8.5);
  p.setFont(f);
  const double w = r.width() * 0.72;
  const double left = r.center().x() - w / 2, right = left + w;
  const double tangent = r.top() + r.height() * 0.52;
  const double depth = ellipsoidal ? w / 4 : w * 0.19;
  const double bottom = r.bottom() - 26;

  QPainterPath outer;
  outer.moveTo(left, bottom);
  outer.lineTo(left, tangent);
  if (ellipsoidal) {
    outer.arcTo(QRectF(left, tangent - depth, w, 2 * depth), 180, -180);
  } else {
    // Knuckle, crown, knuckle: a torispherical profile.
    const double k = w * 0.12;
    outer.arcTo(QRectF(left, tangent - k, 2 * k, 2 * k), 180, -90);
    outer.quadTo(QPointF(r.center().x(), tangent - depth - k * 0.55),
                 QPointF(right - k, tangent - k));
    outer.arcTo(QRectF(right - 2 * k, tangent - k, 2 * k, 2 * k), 90, -90);
  }
  outer.lineTo(right, bottom);
  p.setPen(QPen(kOutline, 2));
  p.setBrush(kMetal);
  p.drawPath(outer);
  p.setPen(QPen(kOutline, 1, Qt::DashLine));
  p.drawLine(QPointF(left - 6, tangent), QPointF(right + 6, tangent));

  p.setPen(QPen(kDimension, 1));
  arrowLine(p, QPointF(left, bottom + 10), QPointF(right, bottom + 10));
  const char* diameterBox = m.has(heads::dished::kDiameter) ? heads::dished::kDiameter : "";
  label(p, QPointF(r.center().x(), bottom + 20),
        ellipsoidal ? dimension(m, diameterBox, "D") : QString("D"));
  if (ellipsoidal) {
    // Above the head's crown, where there is room for it whatever the width.
    label(p, QPointF(r.center().x(), tangent - depth - 12), "h = D/4");
  } else {
    const char* crown =
        m.has(heads::head2::kDishRadius) ? heads::head2::kDishRadius : heads::dished::kDiameter;
    label(p, QPointF(r.center().x(), tangent - depth - 16), dimension(m, crown, "L"));
    // The knuckle radius, just inside the knuckle.
    label(p, QPointF(left + 6, tangent + 10),
          m.has(heads::head2::kKnuckleRadius) ? dimension(m, heads::head2::kKnuckleRadius, "r")
                                              : QString("r"),
          Qt::AlignLeft);
  }
  label(p, QPointF(left + 8, (tangent + bottom) / 2 + 8),
        dimension(m, heads::dished::kThicknessUsed, "t"), Qt::AlignLeft);
}

void cone(QPainter& p, const QRectF& r, const Screen& m) {
  QFont f = p.font();
  f.setPointSizeF(8.5);
  p.setFont(f);
  double D = m.number(heads::cone::kLargeDiameter), d = m.number(heads::cone::kSmallDiameter),
         L = m.number(heads::cone::kLength);
  if (!(D > 0 && d >= 0 && d < D && L > 0)) D = 60, d = 30, L = 40;  // a typical shape
  // Room on the right for the length's label.
  const double scale = std::min(r.width() * 0.58 / D, (r.height() - 50) / L);
  const double cx = r.left() + r.width() * 0.36, top = r.top() + 18, bottom = top + L * scale;
  QPolygonF body;
  body << QPointF(cx - d * scale / 2, top) << QPointF(cx + d * scale / 2, top)
       << QPointF(cx + D * scale / 2, bottom) << QPointF(cx - D * scale / 2, bottom);
  p.setPen(QPen(kOutline, 2));
  p.setBrush(kMetal);
  p.drawPolygon(body);

  p.setPen(QPen(kOutline, 1, Qt::DashDotLine));
  p.drawLine(QPointF(cx, top - 8), QPointF(cx, bottom + 8));
  p.setPen(QPen(kDimension, 1));
  arrowLine(p, QPointF(cx - d * scale / 2, top - 8), QPointF(cx + d * scale / 2, top - 8));
  label(p, QPointF(cx, top - 17), dimension(m, heads::cone::kSmallDiameter, "d"));
  arrowLine(p, QPointF(cx - D * scale / 2, bottom + 10), QPointF(cx + D * scale / 2, bottom + 10));
  label(p, QPointF(cx, bottom + 20), dimension(m, heads::cone::kLargeDiameter, "D"));
  const double xr = cx + D * scale / 2 + 12;
  arrowLine(p, QPointF(xr, top), QPointF(xr, bottom));
  label(p, QPointF(xr + 4, (top + bottom) / 2), dimension(m, heads::cone::kLength, "L"),
        Qt::AlignLeft);
  // The half apex angle, between the axis and the wall.
  const QPointF wallTop(cx + d * scale / 2, top), wallBottom(cx + D * scale / 2, bottom);
  p.setPen(QPen(kOutline, 1, Qt::DotLine));
  p.drawLine(wallTop, QPointF(wallTop.x(), bottom));
  p.setPen(QPen(kDimension, 1));
  label(p, QPointF(wallTop.x() + 3, bottom - 14), QString::fromUtf8("\u03C6"), Qt::AlignLeft);
  (void)wallBottom;
}

}  // namespace

void registerHeadSketches(ViewRegistry& views) {
  registerSketch(views, "head1", [](QPainter& p, const QRectF& r, const Screen& m) { dishedHead(p, r, m, false); });
  registerSketch(views, "head2", [](QPainter& p, const QRectF& r, const Screen& m) { dishedHead(p, r, m, false); });
  registerSketch(views, "HEAD3", [](QPainter& p, const QRectF& r, const Screen& m) { dishedHead(p, r, m, true); });
  registerSketch(views, "Cone", cone);
}

}  // namespace plandor::gui
