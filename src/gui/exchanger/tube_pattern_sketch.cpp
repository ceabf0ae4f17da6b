// The tubesheet's drawing: the square and the triangular tube pattern with
// their pitch, drawn to the typed tube diameter against the pitch.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "exchanger/tubesheet.h"
#include "gui/drawing.h"
#include "gui/gui_program.h"

namespace plandor::gui {

namespace {

using namespace drawing;

// The two tube patterns with their pitch, the chosen one outlined.
void tubePatterns(QPainter& p, const QRectF& r, const Screen& m) {
  smallFont(p);
  const double half = r.width() / 2;
  const double pitch = std::min(half * 0.26, (r.height() - 60) * 0.3);
  // Tubes drawn to their diameter against the pitch, so a pitch too small
  // for the tubes shows as tubes that touch.
  const double Do = m.number(exchanger::tubesheet::kTubeDiameter),
               typedPitch = m.number(exchanger::tubesheet::kTubePitch);
  double ratio = Do > 0 && typedPitch > 0 ? Do / typedPitch : 0.64;
  if (!std::isfinite(ratio)) ratio = 0.64;
  const double radius = pitch * std::clamp(ratio, 0.2, 1.2) / 2;
  auto tubes = [&](QPointF origin, bool triangular) {
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kMetal);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        double x = origin.x() + col * pitch;
        double y = origin.y() + row * pitch * (triangular ? 0.866 : 1);
        if (triangular && row % 2 == 1) x += pitch / 2;
        p.drawEllipse(QPointF(x, y), radius, radius);
      }
  };
  const QPointF squareAt(r.left() + half * 0.22, r.top() + 34);
  const QPointF triAt(r.left() + half + half * 0.18, r.top() + 34);
  tubes(squareAt, false);
  tubes(triAt, true);

  p.setPen(QPen(kDimension, 1));
  const double yp = squareAt.y() + 2 * pitch + radius + 12;
  arrowLine(p, QPointF(squareAt.x(), yp), QPointF(squareAt.x() + pitch, yp));
  arrowLine(p, QPointF(triAt.x(), yp), QPointF(triAt.x() + pitch, yp));
  const QString pitchText = dimension(m, exchanger::tubesheet::kTubePitch, "pitch");
  label(p, r, QPointF(squareAt.x() + pitch / 2, yp + 12), pitchText);
  label(p, r, QPointF(triAt.x() + pitch / 2, yp + 12), pitchText);

  p.setPen(kOutline);
  for (auto [at, name, option] : {std::tuple{squareAt, "Square", exchanger::tubesheet::kSquare},
                                  std::tuple{triAt, "Tri", exchanger::tubesheet::kTriangular}}) {
    QFont f = p.font();
    f.setBold(m.checked(option));
    p.setFont(f);
    label(p, r, QPointF(at.x() + pitch, r.top() + 12), name);
  }
  QFont f = p.font();
  f.setBold(false);
  p.setFont(f);
  label(p, r, QPointF(r.center().x(), r.bottom() - 8),
        dimension(m, exchanger::tubesheet::kTubeDiameter, "Tube OD"));
}

}  // namespace

void registerTubePatternSketch(ViewRegistry& views) {
  registerSketch(views, "tubesht1", tubePatterns);
}

}  // namespace plandor::gui
