// What the component sketches share: the colours of the metal, its outline
// and the dimension lines, the dimension label made from a box's value, the
// dimension arrows and the label kept inside the sketch's frame.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cmath>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::gui::drawing {

inline const QColor kMetal(214, 222, 232);
inline const QColor kOutline(40, 52, 70);
inline const QColor kDimension(150, 30, 30);

// "symbol = value" for a box holding a positive finite number, else the
// symbol alone (a box not typed yet, or not on this screen).
inline QString dimension(const Screen& m, const char* box, const QString& symbol) {
  if (!m.has(box)) return symbol;
  const double v = m.number(box);
  if (!(v > 0) || !std::isfinite(v)) return symbol;
  return symbol + " = " + QString::number(v, 'g', 6);
}

// The sketches' small lettering.
inline void smallFont(QPainter& p) {
  QFont f = p.font();
  f.setPointSizeF(8.5);
  p.setFont(f);
}

// One arrow head at `tip`, its line coming from `from`.
void arrowHead(QPainter& p, QPointF tip, QPointF from);

// A dimension line from a to b with an arrow head at each end; a line too
// short to hold them has none.
void arrowLine(QPainter& p, QPointF a, QPointF b);

// A text centred on `at`, or starting (AlignLeft) or ending (AlignRight)
// there, moved as far as needed to lie wholly inside `frame`, so a long
// value or a narrow window never cuts it off.
void label(QPainter& p, const QRectF& frame, QPointF at, const QString& text,
           Qt::Alignment align = Qt::AlignHCenter);

}  // namespace plandor::gui::drawing
