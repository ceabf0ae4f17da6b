// The chart picture read as an engineer reads a printed chart: the decade
// tick labels give the scales, and the marked point, the heavy curve and
// the guide lines are read back off them as A and B. The numbers expected
// are hand readings of the chart tables.
#include "shells/chart_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "shells/charts.h"

namespace plandor::shells {
namespace {

double centreX(const Label& l) { return l.x + l.width / 2; }
double centreY(const Label& l) { return l.y + l.height / 2; }

// A tick label's value: ".001" on the A axis, "10,000" on the B axis.
std::optional<double> tickValue(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string::npos)
    return std::nullopt;
  return std::stod(digits);
}

// The scales of the picture, from two decade tick labels on each axis.
struct Scales {
  double xPerDecade = 0, xAt = 0, logAAt = 0;
  double yPerDecade = 0, yAt = 0, logBAt = 0;
  double A(double x) const { return std::pow(10.0, logAAt + (x - xAt) / xPerDecade); }
  double B(double y) const { return std::pow(10.0, logBAt - (y - yAt) / yPerDecade); }
  double x(double A) const { return xAt + (std::log10(A) - logAAt) * xPerDecade; }
  double y(double B) const { return yAt - (std::log10(B) - logBAt) * yPerDecade; }
};

Scales readScales(const Drawing& d) {
  // A ticks are the labels with a point; B ticks those without, left of the plot.
  std::vector<const Label*> aTicks, bTicks;
  for (const Label& l : d.labels) {
    auto v = tickValue(l.text);
    if (!v) continue;
    const double decade = std::log10(*v);
    if (std::abs(decade - std::round(decade)) > 1e-9) continue;
    (l.text.find('.') != std::string::npos ? aTicks : bTicks).push_back(&l);
  }
  EXPECT_GE(aTicks.size(), 2u);
  EXPECT_GE(bTicks.size(), 2u);
  Scales s;
  if (aTicks.size() < 2 || bTicks.size() < 2) return s;
  const Label& a0 = *aTicks.front();
  const Label& a1 = *aTicks.back();
  s.xAt = centreX(a0);
  s.logAAt = std::log10(*tickValue(a0.text));
  s.xPerDecade = (centreX(a1) - s.xAt) / (std::log10(*tickValue(a1.text)) - s.logAAt);
  const Label& b0 = *bTicks.front();
  const Label& b1 = *bTicks.back();
  s.yAt = centreY(b0);
  s.logBAt = std::log10(*tickValue(b0.text));
  s.yPerDecade = -(centreY(b1) - s.yAt) / (std::log10(*tickValue(b1.text)) - s.logBAt);
  return s;
}

std::vector<Stroke> strokesOfWidth(const Drawing& d, double width, bool black = false) {
  std::vector<Stroke> out;
  for (const Stroke& s : d.strokes)
    if (s.width == width && (!black || s.shade == 0)) out.push_back(s);
  return out;
}

const Label* labelStarting(const Drawing& d, const std::string& start) {
  for (const Label& l : d.labels)
    if (l.text.rfind(start, 0) == 0) return &l;
  return nullptr;
}

// B on the heavy curve at A, from the end of a stroke drawn there.
std::optional<double> heavyCurveAt(const Drawing& d, const Scales& s, double A) {
  const double x = s.x(A);
  for (const Stroke& k : strokesOfWidth(d, kCurveInUse))
    if (std::abs(k.x2 - x) < 1e-6) return s.B(k.y2);
  return std::nullopt;
}

struct Reading {
  const char* what;
  ChartReading reading;
  double markedB;        // by hand from the chart table
  const char* curveInUse;  // the temperature label of the heavy curve
  double onCurveA;       // a breakpoint of the heavy curve ...
  double onCurveB;       // ... and its B there, by hand
};

const Reading kReadings[] = {
    {"CS-2 at 200 F, half way along a segment", {"CS-2", 200, 0.0015, 13650, false},
     12300 + 0.5 * 2700, "up to 300 F", 0.002, 15000},
    {"CS-1 at 650 F, on a breakpoint with the 500-700 multiplier", {"CS-1", 650, 0.001, 7202.05, false},
     8500 * 0.8473, "500 to 700 F", 0.0025, 10100 * 0.8473},
    {"CS-1 at 300 F stays on the lower band", {"CS-1", 300, 0.002, 12400, false}, 12400,
     "up to 300 F", 0.009, 13900},
    {"CS-1 above its limit reads the band without a multiplier", {"CS-1", 950, 0.001, 8500, false},
     8500, "300 to 500 F", 0.02, 13100},
    {"HA-1 at 401 F", {"HA-1", 401, 0.0005, 4710, false}, 4710, "400 to 700 F", 0.01, 8180},
    {"NFC-3 far above 400 F", {"NFC-3", 2000, 0.00022, 1590, false}, 1550 + 0.4 * 100, "over 400 F",
     0.03, 5210},
    // Elastic rule: B = A E / 2 = 0.000005 x 29,000,000 / 2.
    {"CS-1 at 100 F, A left of the chart, elastic", {"CS-1", 100, 0.000005, 0, true}, 72.5,
     "up to 300 F", 0.0015, 12100},
};

TEST(ChartDrawing, MarksTheReadingAndHighlightsTheDesignTemperaturesCurve) {
  for (const Reading& c : kReadings) {
    SCOPED_TRACE(c.what);
    const Drawing d = chartDrawing(c.reading);
    const Scales s = readScales(d);

    // The guide lines meet at the marked point: across from the B axis,
    // up from the A axis.
    std::optional<double> markY, markX;
    for (const Stroke& g : strokesOfWidth(d, kGuideLine, true)) {
      if (g.y1 == g.y2) markY = g.y1;
      if (g.x1 == g.x2) markX = g.x1;
    }
    ASSERT_TRUE(markX && markY);
    EXPECT_NEAR(s.A(*markX), c.reading.A, 1e-6 * c.reading.A);
    EXPECT_NEAR(s.B(*markY), c.markedB, 1e-6 * c.markedB);
    ASSERT_NE(labelStarting(d, "A = "), nullptr);
    ASSERT_NE(labelStarting(d, "B = "), nullptr);

    // The heavy curve is the design temperature's: its legend entry is
    // the framed bold one, and it runs through that curve's breakpoint.
    int framed = 0;
    for (const Label& l : d.labels)
      if (l.framed) {
        ++framed;
        EXPECT_EQ(l.text, c.curveInUse);
        EXPECT_TRUE(l.bold);
      }
    EXPECT_EQ(framed, 1);
    const auto B = heavyCurveAt(d, s, c.onCurveA);
    ASSERT_TRUE(B.has_value());
    EXPECT_NEAR(*B, c.onCurveB, 1e-6 * c.onCurveB);
  }
}

TEST(ChartDrawing, ElasticLineLeftOfTheCurvesOnlyWhereTheReadingNeedsIt) {
  // Left of the chart: the A axis reaches the decade holding A, and the
  // elastic line is B = A E / 2 at both its ends (E = 29,000,000 psi).
  const Drawing left = chartDrawing({"CS-1", 100, 0.000005, 0, true});
  const Scales s = readScales(left);
  double frameLeft = left.width;
  for (const Stroke& k : strokesOfWidth(left, kFrameLine)) frameLeft = std::min(frameLeft, k.x1);
  EXPECT_NEAR(s.A(frameLeft), 0.000001, 1e-12);
  const auto elastic = strokesOfWidth(left, kElasticLine);
  ASSERT_EQ(elastic.size(), 1u);
  for (auto [x, y] : {std::pair{elastic[0].x1, elastic[0].y1}, {elastic[0].x2, elastic[0].y2}})
    EXPECT_NEAR(s.B(y), s.A(x) * 14500000, 1e-6 * s.B(y));
  EXPECT_NEAR(s.A(elastic[0].x2), 0.00001, 1e-12);  // where the curves begin
  EXPECT_NE(labelStarting(left, "Elastic"), nullptr);

  // On the chart, none.
  const Drawing on = chartDrawing({"CS-1", 100, 0.001, 11200, false});
  EXPECT_TRUE(strokesOfWidth(on, kElasticLine).empty());
  double onLeft = on.width;
  for (const Stroke& k : strokesOfWidth(on, kFrameLine)) onLeft = std::min(onLeft, k.x1);
  EXPECT_NEAR(readScales(on).A(onLeft), 0.00001, 1e-12);  // the chart's own first A
}

TEST(ChartDrawing, CurvesRiseToTheRightInDrawingUnits) {
  // B never falls as A grows, so with y downwards no curve piece goes down
  // or back; one curve per temperature range of the chart.
  for (const char* chart : {"CS-1", "CS-2", "HA-1", "NFC-2"})
    for (double T : {100.0, 350.0, 650.0, 1000.0}) {
      SCOPED_TRACE(std::string(chart) + " at " + std::to_string(T));
      const Drawing d = chartDrawing({chart, T, 0.001, 0, false});
      std::vector<Stroke> curves = strokesOfWidth(d, kCurveInUse);
      const auto others = strokesOfWidth(d, kCurveOther);
      EXPECT_FALSE(curves.empty());
      curves.insert(curves.end(), others.begin(), others.end());
      for (const Stroke& k : curves) {
        EXPECT_GT(k.x2, k.x1);
        EXPECT_LE(k.y2, k.y1 + 1e-9);
      }
      int legend = 0;
      for (const Label& l : d.labels)
        if (l.text.find(" F") != std::string::npos && l.text.rfind("Chart", 0) != 0) ++legend;
      EXPECT_EQ(legend, int(chartCurves(chart).size()));
    }
}

TEST(ChartDrawing, EveryLabelAndLineInsideTheFrameWithRoomForItsTextAndNoneOverlapping) {
  std::vector<ChartReading> readings;
  for (const Reading& c : kReadings) readings.push_back(c.reading);
  readings.push_back({"HA-1", 1000, 0.09, 16000, false});       // far right, high
  readings.push_back({"NFC-2", 100, 0.00001, 89.9, false});     // far left, low
  readings.push_back({"CS-2", 200, 0.000000012, 0, true});      // as far left as it goes
  readings.push_back({"CS-1", 200, 0.0015, 0, false});          // no B yet
  readings.push_back({"XX-9", 200, 0.0015, 12000, false});      // no such chart
  for (const ChartReading& r : readings) {
    SCOPED_TRACE(r.chart + " A=" + std::to_string(r.A));
    const Drawing d = chartDrawing(r);
    ASSERT_FALSE(d.labels.empty());
    for (const Label& l : d.labels) {
      SCOPED_TRACE(l.text);
      EXPECT_GE(l.x, 0);
      EXPECT_GE(l.y, 0);
      EXPECT_LE(l.x + l.width, d.width);
      EXPECT_LE(l.y + l.height, d.height);
      // An average letter is well under 0.6 of its height: the text is not
      // squeezed to fit its frame.
      EXPECT_LE(0.6 * l.size * double(l.text.size()), l.width);
    }
    for (const Stroke& k : d.strokes)
      for (auto [x, y] : {std::pair{k.x1, k.y1}, {k.x2, k.y2}}) {
        EXPECT_TRUE(x >= 0 && x <= d.width) << x;
        EXPECT_TRUE(y >= 0 && y <= d.height) << y;
      }
    for (std::size_t i = 0; i < d.labels.size(); ++i)
      for (std::size_t j = i + 1; j < d.labels.size(); ++j) {
        const Label& a = d.labels[i];
        const Label& b = d.labels[j];
        const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                           a.y + a.height <= b.y || b.y + b.height <= a.y;
        EXPECT_TRUE(apart) << "'" << a.text << "' overlaps '" << b.text << "'";
      }
  }
}

TEST(ChartDrawing, ReadingsThatCannotBeMarked) {
  struct Case {
    const char* what;
    ChartReading reading;
    bool guides;  // a guide line drawn
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"A at the chart's right end", {"CS-1", 200, 0.1, 13900, false}, false},
      {"A not a number", {"CS-1", 200, nan, 13900, false}, false},
      {"A zero", {"CS-1", 200, 0, 13900, false}, false},
      {"no B yet: the guide runs up to the curve", {"CS-1", 200, 0.001, 0, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawing d = chartDrawing(c.reading);
    EXPECT_FALSE(strokesOfWidth(d, kCurveInUse).empty());
    EXPECT_EQ(!strokesOfWidth(d, kGuideLine, true).empty(), c.guides);
    EXPECT_EQ(labelStarting(d, "B = "), nullptr);
  }
  // Without B the vertical guide ends on the heavy curve, where B is read:
  // CS-1 up to 300 F at A = .001 is 11,200 psi.
  const Drawing d = chartDrawing({"CS-1", 200, 0.001, 0, false});
  const Scales s = readScales(d);
  const auto guides = strokesOfWidth(d, kGuideLine, true);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_NEAR(s.B(std::min(guides[0].y1, guides[0].y2)), 11200, 1e-6 * 11200);

  const Drawing unknown = chartDrawing({"XX-9", 200, 0.001, 11200, false});
  EXPECT_TRUE(strokesOfWidth(unknown, kCurveInUse).empty());
  EXPECT_NE(labelStarting(unknown, "No External Pressure Chart found."), nullptr);
}

}  // namespace
}  // namespace plandor::shells
