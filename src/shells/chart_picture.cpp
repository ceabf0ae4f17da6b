#include "shells/chart_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "report/report.h"
#include "shells/charts.h"

namespace plandor::shells {

namespace {

// The picture in its own units: a plot 216 wide and 168 high, room for the
// scale's figures left and below, and for the curves' temperatures right.
constexpr double kWidth = 330, kHeight = 236;
constexpr double kLeft = 50, kRight = 266, kTop = 24, kBottom = 192;
// Log-log: A from 0.00001 to 0.1, B from 100 to 20,000 psi.
constexpr double kA0 = -5, kA1 = -1, kB0 = 2, kB1 = 4.30103;
constexpr double kFigure = 8.5, kThin = 0.25;

double xOf(double A) { return kLeft + (std::log10(A) - kA0) / (kA1 - kA0) * (kRight - kLeft); }
double yOf(double B) {
  const double b = std::clamp(std::log10(std::max(B, 1.0)), kB0, kB1);
  return kBottom - (b - kB0) / (kB1 - kB0) * (kBottom - kTop);
}

void line(Drawing& d, double x1, double y1, double x2, double y2, double width) {
  d.strokes.push_back({x1, y1, x2, y2, width});
}

Label label(double x, double y, double width, std::string text, double size, bool centred = true) {
  Label l;
  l.x = x, l.y = y, l.width = width, l.height = 1.35 * size;
  l.text = std::move(text);
  l.size = size;
  l.centred = centred;
  return l;
}

std::string temperatureOf(const std::vector<ChartCurve>& curves, std::size_t i) {
  if (std::isfinite(curves[i].upTo)) return numbers::plainForm(curves[i].upTo) + " F";
  return "over " + (i > 0 ? numbers::plainForm(curves[i - 1].upTo) : std::string("0")) + " F";
}

}  // namespace

Drawing chartPicture(std::string_view chart, double T, std::optional<double> A, std::optional<double> B) {
  Drawing d;
  d.width = kWidth;
  d.height = kHeight;
  // The frame of the plot and its grid: every 1, 2 and 5 of each decade.
  line(d, kLeft, kTop, kRight, kTop, 0.6);
  line(d, kRight, kTop, kRight, kBottom, 0.6);
  line(d, kRight, kBottom, kLeft, kBottom, 0.6);
  line(d, kLeft, kBottom, kLeft, kTop, 0.6);
  for (int e = -5; e < -1; ++e)
    for (int m : {1, 2, 5}) {
      const double x = xOf(m * std::pow(10.0, e));
      if (x > kLeft + 0.1) line(d, x, kTop, x, kBottom, m == 1 ? 0.3 : 0.12);
    }
  for (double B0 : {100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0}) {
    const double y = yOf(B0);
    if (y < kBottom - 0.1) line(d, kLeft, y, kRight, y, B0 == 1000 || B0 == 10000 ? 0.3 : 0.12);
  }
  // The scale's figures.
  const char* aFigures[] = {".00001", ".0001", ".001", ".01", ".1"};
  for (int e = -5; e <= -1; ++e)
    d.labels.push_back(label(xOf(std::pow(10.0, e)) - 20, kBottom + 7, 40, aFigures[e + 5], kFigure));
  for (double B0 : {100.0, 1000.0, 10000.0, 20000.0})
    d.labels.push_back(label(2, yOf(B0) - 0.675 * kFigure, kLeft - 5, numbers::format(B0, "##,###"), kFigure, false));
  d.labels.push_back(label(kLeft, kBottom + 22, kRight - kLeft, "Factor A", 9));
  d.labels.push_back(label(2, 3, 60, "B, psi", 9, false));
  Label title = label(kLeft + 50, 3, kRight - kLeft - 50,
                      isKnownChart(chart) ? "External pressure chart " + std::string(chart)
                                          : "No external pressure chart for this material",
                      10);
  title.bold = true;
  d.labels.push_back(title);

  const auto curves = chartCurves(chart);
  const auto used = curveFor(chart, T);
  // The curves: each segment as factorB reads it (straight in A and B),
  // which bends on these axes, so each is drawn in short pieces.
  struct Tag {
    double y;
    std::string text;
    bool heavy;
  };
  std::vector<Tag> tags;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const bool heavy = used && *used == i;
    const auto& pts = curves[i].points;
    const double k = curves[i].multiplier;
    for (std::size_t j = 0; j + 1 < pts.size(); ++j)
      for (int step = 0; step < 12; ++step) {
        const double a1 = pts[j].a + (pts[j + 1].a - pts[j].a) * step / 12.0;
        const double a2 = pts[j].a + (pts[j + 1].a - pts[j].a) * (step + 1) / 12.0;
        const double b1 = k * (pts[j].b + (pts[j + 1].b - pts[j].b) * step / 12.0);
        const double b2 = k * (pts[j].b + (pts[j + 1].b - pts[j].b) * (step + 1) / 12.0);
        line(d, xOf(a1), yOf(b1), xOf(a2), yOf(b2), heavy ? 1.6 : 0.5);
      }
    tags.push_back({yOf(k * pts.back().b), temperatureOf(curves, i), heavy});
  }
  // The curves' temperatures at their right ends, moved apart where the
  // curves run close, and kept within the plot's height.
  const double tagHeight = 1.35 * kFigure;
  std::vector<std::size_t> order(tags.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return tags[a].y < tags[b].y; });
  double next = kTop;
  std::vector<double> tops(tags.size());
  for (std::size_t i : order) {
    tops[i] = std::max(tags[i].y - tagHeight / 2, next);
    next = tops[i] + tagHeight;
  }
  // Pushed past the bottom: the whole column goes up by as much.
  const double over = std::max(0.0, next - kBottom);
  for (std::size_t i = 0; i < tags.size(); ++i) {
    Label l = label(kRight + 3, std::max(kTop - 20, tops[i] - over), kWidth - kRight - 5, tags[i].text, kFigure, false);
    l.bold = tags[i].heavy;
    d.labels.push_back(l);
  }
  // Where the present A and B meet, and what they are.
  const bool hasA = A && *A >= 1e-5 && *A <= 0.1 && std::isfinite(*A);
  const bool hasB = B && *B > 0 && std::isfinite(*B);
  std::string reading, curve;
  if (hasA) {
    const double x = xOf(*A);
    reading = "A = " + numbers::plainForm(*A);
    if (hasB) {
      const double y = yOf(*B);
      line(d, x, kBottom, x, y, 0.7);
      line(d, kLeft, y, x, y, 0.7);
      for (auto [dx1, dy1, dx2, dy2] : {std::array<double, 4>{-3, -3, 3, -3}, {3, -3, 3, 3}, {3, 3, -3, 3}, {-3, 3, -3, -3}})
        line(d, x + dx1, y + dy1, x + dx2, y + dy2, 0.9);
      reading += ",  B = " + numbers::format(*B, "##,###") + " psi";
    } else {
      line(d, x, kBottom, x, kTop, 0.7);
    }
  } else if (A) {
    reading = "A = " + numbers::plainForm(*A) + ": off the chart";
  }
  if (used) curve = "Curve " + temperatureOf(curves, *used) + " for " + numbers::plainForm(T) + " F";
  // In the plot's lower right corner, where B is low at a large A and no
  // curve of any chart runs.
  const double boxWidth = 118, boxRight = kRight - 3, rowHeight = 1.35 * kFigure;
  std::vector<std::string> rows;
  for (const std::string& row : {reading, curve})
    if (!row.empty()) rows.push_back(row);
  const double boxTop = kBottom - 3 - rows.size() * rowHeight;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Label l = label(boxRight - boxWidth, boxTop + i * rowHeight, boxWidth, rows[i], kFigure, false);
    l.framed = true;  // on white, clear of the grid
    d.labels.push_back(l);
  }
  return d;
}

std::optional<double> boxNumber(const Screen& screen, const char* box) {
  // A B shown as "13,900" is the number 13900.
  std::string text = screen.text(box);
  std::erase(text, ',');
  if (!numbers::isNumeric(text)) return std::nullopt;
  return numbers::leading(text);
}

void chartPage(SheetWriter& w, const Session& s, const std::string& title, Drawing picture) {
  w.newPage();
  // Headed and numbered as every page of a sheet.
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
