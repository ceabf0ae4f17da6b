#include "shells/charts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plandor::shells {
namespace {

// A temperature band of a chart: it holds every T above the previous band's
// limit up to and including `upTo`. The last band of a chart is open above.
struct Band {
    double upTo;
    std::span<const ChartPoint> points;
};

// A multiplier on B for lowerLimit < T <= upTo.
struct Multiplier {
    double lowerLimit;
    double upTo;
    double factor;
};

struct Chart {
    std::span<const Band> bands;
    std::span<const Multiplier> multipliers;
};

constexpr double kOpen = HUGE_VAL;

// Carbon steel, minimum yield strength below 30,000 psi.
constexpr ChartPoint cs1Low[] = {
    {0.00001, 145},  {0.00062, 8990}, {0.0007, 9980}, {0.0008, 10500},
    {0.0009, 10900}, {0.001, 11200},  {0.0015, 12100}, {0.002, 12400},
    {0.009, 13900},  {0.1, 13900}};
constexpr ChartPoint cs1High[] = {
    {0.00001, 135}, {0.000508, 6860}, {0.0006, 7470}, {0.0008, 8140},
    {0.001, 8500},  {0.0015, 9350},   {0.0025, 10100}, {0.02, 13100},
    {0.1, 13100}};
constexpr Band cs1Bands[] = {{300, cs1Low}, {kOpen, cs1High}};
constexpr Multiplier cs1Multipliers[] = {
    {500, 700, 0.8473}, {700, 800, 0.7443}, {800, 900, 0.6595}};

// Carbon steel, minimum yield strength 30,000 psi and over.
constexpr ChartPoint cs2Low[] = {
    {0.00001, 145}, {0.000765, 11100}, {0.0008, 11400}, {0.0009, 11900},
    {0.001, 12300}, {0.002, 15000},    {0.003, 16300},  {0.004, 17000},
    {0.005, 17200}, {0.025, 17800},    {0.1, 17800}};
constexpr ChartPoint cs2High[] = {
    {0.00001, 135}, {0.000663, 8950}, {0.0009, 9650}, {0.001, 10100},
    {0.0025, 12100}, {0.003, 12400},  {0.008, 14300}, {0.01, 14700},
    {0.015, 15500}, {0.02, 16300},    {0.0272, 17000}, {0.1, 17000}};
constexpr Band cs2Bands[] = {{300, cs2Low}, {kOpen, cs2High}};
constexpr Multiplier cs2Multipliers[] = {
    {500, 700, 0.8176}, {700, 800, 0.7294}, {800, 900, 0.6588}};

// High-alloy (austenitic) steel.
constexpr ChartPoint ha1Upto120[] = {
    {0.00001, 140}, {0.000463, 6590}, {0.0015, 10600}, {0.002, 11500},
    {0.003, 12500}, {0.01, 14200},    {0.1, 16000}};
constexpr ChartPoint ha1Upto300[] = {
    {0.00001, 128}, {0.000386, 5200}, {0.002, 9000},  {0.003, 10050},
    {0.004, 10750}, {0.005, 10900},   {0.01, 12000},  {0.05, 12800},
    {0.1, 12900}};
constexpr ChartPoint ha1Upto400[] = {
    {0.00001, 128}, {0.000386, 5060}, {0.002, 8270}, {0.003, 9160},
    {0.004, 9690},  {0.005, 10100},   {0.01, 10700}, {0.05, 11700},
    {0.1, 11700}};
constexpr ChartPoint ha1Above400[] = {
    {0.00001, 119}, {0.000334, 3980}, {0.0004, 4330}, {0.0005, 4710},
    {0.0006, 5000}, {0.001, 5760},    {0.002, 6670},  {0.005, 7680},
    {0.006, 7810},  {0.01, 8180},     {0.05, 9080},   {0.1, 9080}};
constexpr Band ha1Bands[] = {
    {120, ha1Upto120}, {300, ha1Upto300}, {400, ha1Upto400}, {kOpen, ha1Above400}};
constexpr Multiplier ha1Multipliers[] = {{700, 900, 0.8744}, {900, 1200, 0.7434}};

// Copper alloys: both chart names read these curves.
constexpr ChartPoint nfcUpto150[] = {
    {0.00001, 89.9}, {0.000386, 3530}, {0.003, 4990}, {0.004, 5210},
    {0.005, 5350},   {0.01, 5670},     {0.02, 5920},  {0.025, 6120},
    {0.05, 6120},    {0.1, 6120}};
constexpr ChartPoint nfcUpto400[] = {
    {0.00001, 83.7}, {0.000358, 3070}, {0.003, 4530}, {0.004, 4720},
    {0.01, 5190},    {0.015, 5370},    {0.02, 5550},  {0.05, 5830},
    {0.1, 5830}};
constexpr ChartPoint nfcAbove400[] = {
    {0.00001, 80.4}, {0.000189, 1540}, {0.0002, 1550}, {0.00025, 1650},
    {0.0003, 1760},  {0.0004, 1950},   {0.0005, 2140}, {0.0006, 2330},
    {0.001, 3000},   {0.0015, 3470},   {0.002, 3740},  {0.0025, 3920},
    {0.003, 4080},   {0.004, 4290},    {0.01, 4760},   {0.03, 5210},
    {0.04, 5300},    {0.1, 5330}};
constexpr Band nfcBands[] = {{150, nfcUpto150}, {400, nfcUpto400}, {kOpen, nfcAbove400}};

constexpr Chart cs1{cs1Bands, cs1Multipliers};
constexpr Chart cs2{cs2Bands, cs2Multipliers};
constexpr Chart ha1{ha1Bands, ha1Multipliers};
constexpr Chart nfc{nfcBands, {}};

const Chart* findChart(std::string_view chart) {
    if (chart == "CS-1") return &cs1;
    if (chart == "CS-2") return &cs2;
    if (chart == "HA-1") return &ha1;
    if (chart == "NFC-2" || chart == "NFC-3") return &nfc;
    return nullptr;
}

// The band holding T; a T on a limit stays in the lower band. Above every
// finite limit the open last band applies.
const Band* bandFor(const Chart& chart, double T) {
    if (std::isnan(T)) return nullptr;
    for (const Band& band : chart.bands)
        if (T <= band.upTo) return &band;
    return &chart.bands.back();
}

std::optional<double> multiplierFor(const Chart& chart, double T) {
    for (const Multiplier& m : chart.multipliers)
        if (T > m.lowerLimit && T <= m.upTo) return m.factor;
    return std::nullopt;
}

}  // namespace

bool isKnownChart(std::string_view chart) { return findChart(chart) != nullptr; }

std::span<const ChartPoint> bandBreakpoints(std::string_view chart, double T) {
    const Chart* c = findChart(chart);
    if (!c) return {};
    const Band* band = bandFor(*c, T);
    if (!band) return {};
    return band->points;
}

std::optional<double> chartMultiplier(std::string_view chart, double T) {
    const Chart* c = findChart(chart);
    if (!c) return std::nullopt;
    return multiplierFor(*c, T);
}

std::optional<double> factorB(std::string_view chart, double T, double A) {
    const Chart* c = findChart(chart);
    if (!c) return std::nullopt;
    const Band* band = bandFor(*c, T);
    if (!band) return std::nullopt;
    const auto pts = band->points;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // A NaN fails both comparisons and so finds no segment.
        if (pts[i].a <= A && A < pts[i + 1].a) {
            double B = pts[i].b + (A - pts[i].a) / (pts[i + 1].a - pts[i].a) *
                                      (pts[i + 1].b - pts[i].b);
            if (auto m = multiplierFor(*c, T)) B *= *m;
            return B;
        }
    }
    return std::nullopt;
}

bool aboveChartLimit(std::string_view chart, double T) {
    const Chart* c = findChart(chart);
    if (!c) return false;
    // The last band is open above; only the end of the temperature
    // multipliers marks where a chart stops. A chart without multipliers
    // (the nonferrous one) reads its last band at any temperature.
    if (c->multipliers.empty()) return false;
    double limit = -HUGE_VAL;
    for (const Multiplier& m : c->multipliers)
        if (m.upTo > limit) limit = m.upTo;
    return T > limit;
}

std::vector<ChartCurve> chartCurves(std::string_view chart) {
    std::vector<ChartCurve> out;
    const Chart* c = findChart(chart);
    if (!c) return out;
    double lower = -HUGE_VAL;
    for (const Band& band : c->bands) {
        // The band as it stands up to the first multiplier within it, then
        // once for each multiplier it carries.
        double plainUpTo = band.upTo;
        for (const Multiplier& m : c->multipliers)
            if (m.lowerLimit >= lower && m.lowerLimit < band.upTo) plainUpTo = std::min(plainUpTo, m.lowerLimit);
        out.push_back({plainUpTo, band.points, 1});
        for (const Multiplier& m : c->multipliers)
            if (m.lowerLimit >= lower && m.lowerLimit < band.upTo) out.push_back({m.upTo, band.points, m.factor});
        lower = band.upTo;
    }
    return out;
}

std::optional<std::size_t> curveFor(std::string_view chart, double T) {
    const Chart* c = findChart(chart);
    if (!c || std::isnan(T)) return std::nullopt;
    const Band* band = bandFor(*c, T);
    const double factor = multiplierFor(*c, T).value_or(1);
    const auto curves = chartCurves(chart);
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (curves[i].points.data() == band->points.data() && curves[i].multiplier == factor) return i;
    return std::nullopt;
}

}  // namespace plandor::shells
