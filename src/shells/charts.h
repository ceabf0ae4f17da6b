// The material charts for external pressure, held as breakpoint tables: for
// a chart and a design temperature they give the stress factor B (psi) for a
// geometry factor A by straight-line interpolation between breakpoints.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace plandor::shells {

// One breakpoint of a chart curve: factor A (dimensionless) and B (psi).
struct ChartPoint {
    double a;
    double b;
};

// The charts a material record may name: "CS-1", "CS-2", "HA-1", "NFC-2" and
// "NFC-3" (the last two read the same curves). Names are matched exactly.
bool isKnownChart(std::string_view chart);

// B for A on the curve of `chart` at temperature T (°F). The curve is the
// band whose range holds T, a temperature on a band limit belonging to the
// lower band; the segment is the one with A(i) <= A < A(i+1); the chart's
// temperature multiplier, where one applies, scales the interpolated B.
// No value for an unknown chart, for A off the chart (below 0.00001, at 0.1
// or above, or not a number) or for a temperature that is not a number.
std::optional<double> factorB(std::string_view chart, double T, double A);

// True when T lies above the highest temperature the chart covers (where
// its multipliers end): 900 °F for "CS-1" and "CS-2", 1200 °F for "HA-1".
// "NFC-2"/"NFC-3" have no such limit: their T > 400 curve holds for any
// higher T. Such a temperature is not refused: factorB then reads the
// highest band with no multiplier, and the screen may say so. False for an
// unknown chart.
bool aboveChartLimit(std::string_view chart, double T);

// The breakpoints factorB reads for `chart` at T, lowest A first; empty for
// an unknown chart or a temperature that is not a number.
std::span<const ChartPoint> bandBreakpoints(std::string_view chart, double T);

// The multiplier factorB applies to B for `chart` at T, or none.
std::optional<double> chartMultiplier(std::string_view chart, double T);

// One temperature curve of a chart as it is printed: a band's breakpoints,
// scaled by a multiplier where the chart gives one, for temperatures up to
// `upTo` (°F; infinite for the open band above the chart's last limit).
struct ChartCurve {
    double upTo = 0;
    std::span<const ChartPoint> points;
    double multiplier = 1;
};
// Every curve of `chart`, coolest first; empty for an unknown chart.
std::vector<ChartCurve> chartCurves(std::string_view chart);
// The index in chartCurves of the curve factorB reads at T, or none for an
// unknown chart or a temperature that is not a number.
std::optional<std::size_t> curveFor(std::string_view chart, double T);

}  // namespace plandor::shells
