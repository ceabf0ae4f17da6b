// What the component sketches share: the colours of the metal, its outline
// and the dimension lines, and the dimension label made from a box's value.
#pragma once

#include <QColor>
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

}  // namespace plandor::gui::drawing
