#include "shells/chart_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/numbers.h"
#include "report/report.h"
#include "shells/charts.h"
#include "shells/external.h"

namespace plandor::shells {
namespace {

// The picture, in drawing units, a little room left above the title: the
// plot's frame, the tick labels left of and below it, the curves'
// temperatures in a column to its right.
constexpr double kWidth = 300, kHeight = 180;
constexpr double kLeft = 44, kRight = 222, kTop = 22, kBottom = 146;
constexpr double kLegend = 227;  // left edge of the temperature column
constexpr double kTickSize = 8, kValueSize = 8.5, kTitleSize = 9;
constexpr double kRowHeight = 10;  // one line of the temperature column
// A is not drawn below this: so small an A is no chart reading at all.
constexpr double kSmallestA = 1e-8;
constexpr double kLeaderLine = 0.45;  // from a curve's end to its temperature
constexpr double kValueWidth = 78;    // room for "A = " and the value

// Log-log axes: log10 A from x0 at the left edge to x1 at the right, log10
// B from y0 at the bottom to y1 at the top.
struct Axes {
  double x0, x1, y0, y1;
  double x(double A) const { return kLeft + (std::log10(A) - x0) / (x1 - x0) * (kRight - kLeft); }
  double y(double B) const { return kBottom - (std::log10(B) - y0) / (y1 - y0) * (kBottom - kTop); }
};

// The largest 1, 2 or 5 times a power of ten at or below v, and the
// smallest at or above it: the axis ends at values that read easily.
double roundDown(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {5.0, 2.0}) if (m * decade <= v * (1 + 1e-9)) return m * decade;
  return decade;
}
double roundUp(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double m : {1.0, 2.0, 5.0}) if (m * decade >= v * (1 - 1e-9)) return m * decade;
  return 10 * decade;
}

bool usable(double v) { return std::isfinite(v) && v > 0; }

// Three significant figures, without a leading zero; a whole number as it
// stands.
std::string figures(double v) {
  const int decimals = std::clamp(2 - int(std::floor(std::log10(v))), 0, 12);
  if (decimals == 0) return numbers::format(v, "#########");
  std::string shown = numbers::format(v, "#." + std::string(std::size_t(decimals), '#'));
  if (shown.size() > 1 && shown.back() == '.') shown.pop_back();  // a whole number
  return shown;
}

// The factors as the screens and sheets show them: A to five places (to
// three figures when smaller than that shows), B in whole psi.
std::string shownA(double A) { return A >= 0.0001 ? numbers::format(A, "#.#####") : figures(A); }
std::string shownB(double B) { return B >= 100 ? numbers::format(B, "#######") : figures(B); }

Label text(double x, double y, double w, double h, std::string s, double size, bool bold = false,
           bool centred = true) {
  Label l;
  l.x = x;
  l.y = y;
  l.width = w;
  l.height = h;
  l.text = std::move(s);
  l.size = size;
  l.bold = bold;
  l.centred = centred;
  return l;
}

void line(Drawing& d, double x1, double y1, double x2, double y2, double width, double shade = 0) {
  d.strokes.push_back({x1, y1, x2, y2, width, shade});
}

// B on a curve at A by the same straight-line rule the lookup uses; none off
// its ends.
std::optional<double> onCurve(const std::vector<ChartPoint>& pts, double A) {
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
    if (pts[i].a <= A && A < pts[i + 1].a)
      return pts[i].b + (A - pts[i].a) / (pts[i + 1].a - pts[i].a) * (pts[i + 1].b - pts[i].b);
  return std::nullopt;
}

// A curve as the lookup reads it: straight between breakpoints in A and B,
// so on log-log axes each segment is drawn in short pieces.
void drawCurve(Drawing& d, const Axes& axes, const std::vector<ChartPoint>& pts, double width,
               double shade) {
  constexpr int kPieces = 8;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    double xa = axes.x(pts[i].a), ya = axes.y(pts[i].b);
    for (int k = 1; k <= kPieces; ++k) {
      const double A = pts[i].a * std::pow(pts[i + 1].a / pts[i].a, double(k) / kPieces);
      const double B = k == kPieces ? pts[i + 1].b
                                    : pts[i].b + (A - pts[i].a) / (pts[i + 1].a - pts[i].a) *
                                                     (pts[i + 1].b - pts[i].b);
      const double xb = axes.x(A), yb = axes.y(B);
      line(d, xa, ya, xb, yb, width, shade);
      xa = xb;
      ya = yb;
    }
  }
}

void drawGrid(Drawing& d, const Axes& axes) {
  // A: every decade labelled where there is room for its text, else every
  // second or third one, counted from the chart's right end.
  const double perDecade = (kRight - kLeft) / (axes.x1 - axes.x0);
  const double widest = 0.6 * kTickSize * double(figures(std::pow(10.0, std::ceil(axes.x0))).size());
  const int step = std::max(1, int(std::ceil((widest + 1) / perDecade)));
  const double room = std::min(44.0, step * perDecade - 1);
  const int last = int(std::round(axes.x1));
  for (int k = int(std::floor(axes.x0)); k <= int(std::ceil(axes.x1)); ++k)
    for (int m = 1; m <= 9; ++m) {
      const double A = m * std::pow(10.0, k);
      const double x = axes.x(A);
      if (x < kLeft - 1e-6 || x > kRight + 1e-6) continue;
      if (m == 1) {
        line(d, x, kTop, x, kBottom, kGridLine, 0.55);
        if ((last - k) % step == 0)
          d.labels.push_back(text(x - room / 2, kBottom + 4, room, 9, figures(A), kTickSize));
      } else {
        line(d, x, kTop, x, kBottom, kGridLine * 0.6, 0.8);
      }
    }
  // B: every decade labelled, and 2 and 5 times one where there is room.
  std::vector<double> labelled;
  auto free = [&](double y) {
    for (double other : labelled)
      if (std::abs(other - y) < 11) return false;
    return true;
  };
  std::vector<std::pair<double, bool>> marks;  // value, decade
  for (int k = int(std::floor(axes.y0)); k <= int(std::ceil(axes.y1)); ++k)
    for (int m = 1; m <= 9; ++m) marks.push_back({m * std::pow(10.0, k), m == 1});
  std::stable_sort(marks.begin(), marks.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [B, decade] : marks) {
    const double y = axes.y(B);
    if (y < kTop - 1e-6 || y > kBottom + 1e-6) continue;
    const double lead = B / std::pow(10.0, std::floor(std::log10(B) + 1e-9));
    const bool named = decade || std::abs(lead - 2) < 1e-6 || std::abs(lead - 5) < 1e-6;
    line(d, kLeft, y, kRight, y, decade ? kGridLine : kGridLine * 0.6, decade ? 0.55 : 0.8);
    if (named && free(y)) {
      labelled.push_back(y);
      d.labels.push_back(text(1, y - 4, kLeft - 3, 8, numbers::format(B, "###,###,###"),
                              kTickSize));
    }
  }
}

// The temperatures of the curves in a column right of the plot, each joined
// to its curve's right end, pushed apart where the ends lie close.
void drawLegend(Drawing& d, const std::vector<double>& endY, const std::vector<ChartCurve>& curves,
                std::optional<std::size_t> inUse) {
  std::vector<std::size_t> order(curves.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return endY[a] < endY[b]; });
  std::vector<double> top(curves.size());
  double next = kTop - 4;
  for (std::size_t i : order) {
    top[i] = std::max(endY[i] - kRowHeight / 2, next);
    next = top[i] + kRowHeight;
  }
  // Past the bottom of the picture the column is moved up as one.
  double over = next - (kHeight - 2);
  if (over > 0)
    for (double& t : top) t -= over;
  for (std::size_t i : order) {
    const bool used = inUse && *inUse == i;
    const double mid = top[i] + kRowHeight / 2;
    line(d, kRight, endY[i], kLegend - 1, mid, kLeaderLine, used ? 0 : 0.5);
    Label l = text(kLegend, top[i], kWidth - kLegend - 1, kRowHeight - 0.5, curves[i].label(),
                   kTickSize, used, false);
    l.framed = used;
    d.labels.push_back(std::move(l));
  }
}

// A small ring round the reading.
void drawPoint(Drawing& d, double x, double y) {
  constexpr double r = 2.2;
  constexpr int kSides = 12;
  const double pi = std::acos(-1.0);
  for (int k = 0; k < kSides; ++k) {
    const double a1 = 2 * pi * k / kSides, a2 = 2 * pi * (k + 1) / kSides;
    line(d, x + r * std::cos(a1), y + r * std::sin(a1), x + r * std::cos(a2), y + r * std::sin(a2),
         0.7);
  }
}

}  // namespace

Drawing chartDrawing(const ChartReading& r) {
  Drawing d;
  d.width = kWidth;
  d.height = kHeight;
  const std::vector<ChartCurve> curves = chartCurves(r.chart);
  if (curves.empty() || !std::isfinite(r.T)) {
    line(d, kLeft, kTop, kRight, kTop, kFrameLine);
    line(d, kRight, kTop, kRight, kBottom, kFrameLine);
    line(d, kRight, kBottom, kLeft, kBottom, kFrameLine);
    line(d, kLeft, kBottom, kLeft, kTop, kFrameLine);
    // No material picked yet is not a chart missing.
    d.labels.push_back(text(kLeft, (kTop + kBottom) / 2 - 6, kRight - kLeft, 12,
                            r.chart.empty() ? "No material picked yet: no chart to show"
                                            : "No External Pressure Chart found.",
                            kValueSize));
    return d;
  }
  const std::optional<std::size_t> inUse = curveFor(r.chart, r.T);
  const std::vector<ChartPoint>& used = curves[inUse.value_or(0)].points;

  // The reading to mark: A on the chart or left of it, B as shown (on the
  // elastic line for the elastic rule).
  const double firstA = used.front().a, lastA = used.back().a;
  const bool haveA = usable(r.A) && r.A >= kSmallestA && r.A < lastA;
  const bool leftOfCurves = haveA && r.A < firstA;
  const bool elastic = haveA && (r.elastic || leftOfCurves);
  const double B = !haveA ? 0 : r.elastic ? r.A * kElasticModulus / 2 : r.B;
  const bool haveB = usable(B) && B >= 1 && B <= 1e6;

  // Axes: A over the chart's own range, reaching left to the decade holding
  // an A left of it; B from the lowest curve (or the elastic line, or the
  // reading) to the highest.
  double lowA = firstA, lowB = HUGE_VAL, highB = 0;
  if (haveA) lowA = std::min(lowA, std::pow(10.0, std::floor(std::log10(r.A))));
  for (const ChartCurve& c : curves)
    for (const ChartPoint& p : c.points) {
      lowB = std::min(lowB, p.b);
      highB = std::max(highB, p.b);
    }
  if (elastic) lowB = std::min(lowB, lowA * kElasticModulus / 2);
  if (haveB) {
    lowB = std::min(lowB, B);
    highB = std::max(highB, B);
  }
  const Axes axes{std::log10(lowA), std::log10(lastA), std::log10(roundDown(lowB)),
                  std::log10(roundUp(highB))};

  drawGrid(d, axes);
  std::vector<double> endY;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    endY.push_back(axes.y(curves[i].points.back().b));
    if (inUse && *inUse == i) continue;
    drawCurve(d, axes, curves[i].points, kCurveOther, 0.55);
  }
  if (inUse) drawCurve(d, axes, used, kCurveInUse, 0);
  line(d, kLeft, kTop, kRight, kTop, kFrameLine);
  line(d, kRight, kTop, kRight, kBottom, kFrameLine);
  line(d, kRight, kBottom, kLeft, kBottom, kFrameLine);
  line(d, kLeft, kBottom, kLeft, kTop, kFrameLine);
  drawLegend(d, endY, curves, inUse);

  const std::string title = "Chart " + r.chart + " at " + numbers::plainForm(r.T) + " F";
  d.labels.push_back(text(kLeft, 4, kRight - kLeft, 12, title, kTitleSize, true));
  d.labels.push_back(text(0, 6, kLeft - 2, 10, "B, psi", kTickSize, true));
  // The heavy curve is then the band's highest without a multiplier.
  if (aboveChartLimit(r.chart, r.T))
    d.labels.push_back(text(kRight - 126, kBottom - 23, 124, 10, "T above the chart's limit",
                            kTickSize, false, false));
  d.labels.push_back(text(kLeft, kBottom + 14, kRight - kLeft, 10, "Factor A", kTickSize, true));

  if (!haveA) return d;
  const double x = axes.x(r.A);
  double elasticLabelTop = kTop + 2;
  if (haveB) {
    const double y = axes.y(B);
    drawPoint(d, x, y);
    line(d, kLeft, y, x - 2.2, y, kGuideLine);
    line(d, x, y + 2.2, x, kBottom, kGuideLine);
    const double top = y - 11.5 < kTop + 1 ? y + 1.5 : y - 11.5;
    d.labels.push_back(
        text(kLeft + 2, top, kValueWidth, 10, "B = " + shownB(B), kValueSize, true, false));
    if (top < kTop + 13) elasticLabelTop = top + 11;
  } else {
    // No B yet: the guide runs up to the curve in use, where B is read.
    const auto onUsed = onCurve(used, r.A);
    line(d, x, onUsed ? axes.y(*onUsed) : kTop, x, kBottom, kGuideLine);
  }
  const double aLeft = x + kValueWidth + 2 > kRight ? x - kValueWidth - 2 : x + 2;
  d.labels.push_back(text(std::max(aLeft, kLeft + 1), kBottom - 11, kValueWidth, 10,
                          "A = " + shownA(r.A), kValueSize, true, false));
  if (elastic) {
    // The elastic line B = A E / 2 up to where the curves begin.
    line(d, kLeft, axes.y(lowA * kElasticModulus / 2), axes.x(firstA),
         axes.y(firstA * kElasticModulus / 2), kElasticLine);
    d.labels.push_back(text(kLeft + 2, elasticLabelTop, 100, 10, "Elastic: B = A E / 2",
                            kTickSize, false, false));
  }
  return d;
}

void chartPage(SheetWriter& w, const Session& s, const std::string& title, Drawing picture) {
  w.newPage();
  report::continuationHeader(w, s);
  report::jobLines(w, s);
  w.blank();
  w.setFont({10, true, false});
  w.line(10, title);
  w.setFont({10, false, false});
  w.blank();
  w.drawing(std::move(picture));
}

}  // namespace plandor::shells
