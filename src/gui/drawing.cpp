/*
 * Helpers for the sketches: arrowLine draws a dimension line and gets both tips from arrowHead,
 * and label moves a text back inside a frame before drawing it.
 */
#include "gui/drawing.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>

namespace plandor::gui::drawing {

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
  QLineF back(tip, from);
  back.setLength(6);
  QLineF left = back, right = back;
  left.setAngle(back.angle() + 22);
  right.setAngle(back.angle() - 22);
  p.drawLine(left);
  p.drawLine(right);
}

void arrowLine(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  if (QLineF(a, b).length() < 8) return;
  arrowHead(p, a, b);
  arrowHead(p, b, a);
}

void label(QPainter& p, const QRectF& frame, QPointF at, const QString& text,
           Qt::Alignment align) {
  const QFontMetricsF fm(p.font());
  const double w = fm.horizontalAdvance(text) + 4, h = fm.height();
  double x = at.x() - w / 2;
  if (align & Qt::AlignLeft) x = at.x();
  if (align & Qt::AlignRight) x = at.x() - w;
  // std::clamp needs ordered bounds; for a text wider than the frame the max makes both equal, and
  // the text starts at the left edge.
  x = std::clamp(x, frame.left(), std::max(frame.left(), frame.right() - w));
  const double y =
      std::clamp(at.y() - h / 2, frame.top(), std::max(frame.top(), frame.bottom() - h));
  p.drawText(QRectF(x, y, w, h), Qt::AlignCenter, text);
}

}  // namespace plandor::gui::drawing
