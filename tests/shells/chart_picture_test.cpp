// The external-pressure chart as the windows and sheets show it: its curves
// are the chart's temperatures, the one for the design temperature drawn
// heavy, the present A and B marked where an engineer reading the printed
// chart would find them, and every label inside the picture's frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shells/chart_picture.h"
#include "shells/charts.h"

namespace plandor::shells {
namespace {

const Label* find(const Drawing& d, const std::string& text) {
  for (const Label& l : d.labels)
    if (l.text == text) return &l;
  return nullptr;
}
double cx(const Label& l) { return l.x + l.width / 2; }
double cy(const Label& l) { return l.y + l.height / 2; }

// The curves a chart prints, coolest first, each with the temperature it
// holds up to and the multiplier on its band (the chart's own table).
TEST(ChartCurves, EachChartHasItsTemperatureCurves) {
  const struct {
    const char* chart;
    std::vector<double> upTo;
    std::vector<double> multiplier;
  } cases[] = {
      {"CS-1", {300, 500, 700, 800, 900}, {1, 1, 0.8473, 0.7443, 0.6595}},
      {"CS-2", {300, 500, 700, 800, 900}, {1, 1, 0.8176, 0.7294, 0.6588}},
      {"HA-1", {120, 300, 400, 700, 900, 1200}, {1, 1, 1, 1, 0.8744, 0.7434}},
      {"NFC-2", {150, 400, HUGE_VAL}, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chart);
    const auto curves = chartCurves(c.chart);
    ASSERT_EQ(curves.size(), c.upTo.size());
    for (size_t i = 0; i < curves.size(); ++i) {
      EXPECT_EQ(curves[i].upTo, c.upTo[i]) << i;
      EXPECT_DOUBLE_EQ(curves[i].multiplier, c.multiplier[i]) << i;
    }
  }
  EXPECT_TRUE(chartCurves("XX-9").empty());
}

// The curve used is the one factorB reads: a limit belongs to the lower
// curve, and above the chart's last limit the band with no multiplier.
TEST(ChartCurves, TheCurveUsedIsTheOneBIsReadFrom) {
  const struct {
    const char* chart;
    double T;
    size_t curve;
  } cases[] = {
      {"CS-1", 200, 0}, {"CS-1", 300, 0}, {"CS-1", 301, 1}, {"CS-1", 500, 1}, {"CS-1", 650, 2},
      {"CS-1", 800, 3}, {"CS-1", 900, 4}, {"CS-1", 950, 1}, {"HA-1", 1000, 5}, {"NFC-3", 700, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chart) + " at " + std::to_string(c.T));
    const auto used = curveFor(c.chart, c.T);
    ASSERT_TRUE(used.has_value());
    EXPECT_EQ(*used, c.curve);
    // The curve's first breakpoint times its multiplier is B at A = .00001.
    const auto curve = chartCurves(c.chart)[*used];
    EXPECT_NEAR(curve.points.front().b * curve.multiplier, *factorB(c.chart, c.T, 0.00001), 1e-9);
  }
  EXPECT_FALSE(curveFor("CS-1", std::nan("")).has_value());
  EXPECT_FALSE(curveFor("XX-9", 200).has_value());
}

bool inside(const Drawing& d, const Label& l) {
  return l.x >= 0 && l.y >= 0 && l.x + l.width <= d.width && l.y + l.height <= d.height;
}
bool overlap(const Label& a, const Label& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ChartPicture, EveryLabelOfEveryChartIsInsideTheFrameAndApart) {
  for (const char* chart : {"CS-1", "CS-2", "HA-1", "NFC-2", "XX-9"})
    for (double T : {100.0, 650.0, 1000.0}) {
      SCOPED_TRACE(std::string(chart) + " at " + std::to_string(T));
      const Drawing d = chartPicture(chart, T, 0.002, 9000);
      for (const Label& l : d.labels) {
        EXPECT_TRUE(inside(d, l)) << l.text;
        for (const Label& other : d.labels)
          if (&other != &l) EXPECT_FALSE(overlap(l, other)) << l.text << " over " << other.text;
      }
      for (const Stroke& s : d.strokes)
        EXPECT_TRUE(s.x1 >= 0 && s.x2 <= d.width && s.y1 >= 0 && s.y2 <= d.height);
    }
}

// CS-2 at 200 F, A = .0015: the chart's curve for 300 F and below runs
// from B 12,300 at A .001 to 15,000 at .002, so B = 13,650 psi. On log axes
// A .0015 lies log(1.5) = .176 of the way from the .001 mark to the .01
// mark, and B 13,650 log(1.365) / log(2) = .449 of the way from 10,000 to
// 20,000: the mark is there, and the heavy curve passes through it.
TEST(ChartPicture, ThePresentReadingIsMarkedWhereTheChartGivesIt) {
  const Drawing d = chartPicture("CS-2", 200, 0.0015, 13650);
  const Label *a1 = find(d, ".001"), *a2 = find(d, ".01"), *b1 = find(d, "10,000"), *b2 = find(d, "20,000");
  ASSERT_TRUE(a1 && a2 && b1 && b2);
  const double x = cx(*a1) + 0.17609 * (cx(*a2) - cx(*a1));
  const double y = cy(*b1) + 0.44889 * (cy(*b2) - cy(*b1));
  bool vertical = false, horizontal = false, heavyThrough = false;
  for (const Stroke& s : d.strokes) {
    vertical = vertical || (std::abs(s.x1 - x) < 0.3 && std::abs(s.x2 - x) < 0.3 && std::abs(s.y2 - y) < 0.3);
    horizontal = horizontal || (std::abs(s.y1 - y) < 0.3 && std::abs(s.y2 - y) < 0.3 && std::abs(s.x2 - x) < 0.3);
    if (s.width > 1 && std::min(s.x1, s.x2) <= x + 0.01 && std::max(s.x1, s.x2) >= x - 0.01) {
      const double at = s.x2 == s.x1 ? s.y1 : s.y1 + (x - s.x1) / (s.x2 - s.x1) * (s.y2 - s.y1);
      heavyThrough = heavyThrough || std::abs(at - y) < 0.5;
    }
  }
  EXPECT_TRUE(vertical);
  EXPECT_TRUE(horizontal);
  EXPECT_TRUE(heavyThrough);
  EXPECT_NE(find(d, "A = .0015,  B = 13,650 psi"), nullptr);
  EXPECT_NE(find(d, "Curve 300 F for 200 F"), nullptr);
  // Only the curve used is named in bold.
  for (const char* t : {"300 F", "500 F", "700 F", "800 F", "900 F"}) {
    ASSERT_NE(find(d, t), nullptr) << t;
    EXPECT_EQ(find(d, t)->bold, std::string(t) == "300 F") << t;
  }
}

TEST(ChartPicture, WhatCannotBeMarkedIsSaid) {
  const Drawing off = chartPicture("CS-2", 200, 0.5, std::nullopt);
  EXPECT_NE(find(off, "A = .5: off the chart"), nullptr);
  const Drawing none = chartPicture("", 200, 0.001, 9000);
  EXPECT_NE(find(none, "No external pressure chart for this material"), nullptr);
  EXPECT_EQ(find(none, "300 F"), nullptr);
}

}  // namespace
}  // namespace plandor::shells
