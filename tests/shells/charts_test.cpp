/*
 * Pins down how factorB turns a chart name, a temperature T and an A into a B: the temperature
 * picks a band of breakpoints, B is interpolated linearly between the two around A, and a
 * multiplier is applied where the chart states one for that temperature. Case tables go through
 * expectLookup, which compares with a hand-worked B or expects no value. Later tests read
 * breakpoints, multipliers and temperature limits directly, so a wrong table entry can be told
 * from a wrong lookup.
 */
#include "shells/charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace plandor::shells {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LookupCase {
    const char* what;
    const char* chart;
    double T;
    double A;
    std::optional<double> B;
};

// An empty c.B means the lookup must give no value. The trace names the case, since the callers
// loop over whole tables.
void expectLookup(const LookupCase& c) {
    SCOPED_TRACE(std::string(c.what) + " [" + c.chart + " T=" + std::to_string(c.T) +
                 " A=" + std::to_string(c.A) + "]");
    const auto got = factorB(c.chart, c.T, c.A);
    if (!c.B) {
        // The streamed text is evaluated only when the expectation fails, that is when got holds a
        // value, so an empty optional is not dereferenced here.
        EXPECT_FALSE(got.has_value()) << "got " << *got;
        return;
    }
    // A failed assertion returns from this helper only; the caller's loop goes on with its next
    // case.
    ASSERT_TRUE(got.has_value());
    // The tolerance is relative, one part in 1e9: for B = 11200 it is 0.0000112. It needs an
    // expected B above zero.
    EXPECT_NEAR(*got, *c.B, 1e-9 * *c.B);
}

// Interpolation is linear in A, not logarithmic like the axes of the printed chart: .0015 is half
// way from .001 to .002, so B = 12300 + 0.5 * 2700 = 13650. The multiplier comes after the table
// value: 8500 * 0.8473 = 7202.05. A flat segment has the same B at both ends and must return
// exactly that.
TEST(ChartFactorB, ValuesReadOffTheChartsAndInterpolation) {
    const LookupCase cases[] = {
        {"half way along a segment", "CS-2", 200, 0.0015, 12300 + 0.5 * 2700},
        {"on a breakpoint, with the 500-700 multiplier", "CS-1", 650, 0.001, 8500 * 0.8473},
        {"nonferrous curve above 400", "NFC-2", 500, 0.00022,
         1550 + 0.4 * 100},
        {"NFC-3 reads the same curves", "NFC-3", 500, 0.00022, 1550 + 0.4 * 100},
        {"first segment, from the lowest breakpoint", "CS-1", 100, 0.000315,
         145 + 0.5 * (8990 - 145)},
        {"last segment, rising to 0.1", "HA-1", 100, 0.055, 14200 + 0.5 * 1800},
        {"flat top of a curve", "CS-1", 100, 0.0999, 13900},
        {"quarter way, uneven segment", "HA-1", 250, 0.002 + 0.25 * 0.001,
         9000 + 0.25 * 1050},
    };
    for (const auto& c : cases) expectLookup(c);
}

// A band includes its upper limit, so CS-1 gives 11200 at 300 but 8500 at 300.5; swapping <= for <
// in the band choice would fail here. The lowest band has no lower limit, which is why -20 still
// reads 11200.
TEST(ChartFactorB, TemperatureOnABandLimitTakesTheLowerBand) {
    const LookupCase cases[] = {
        {"CS-1 at 300", "CS-1", 300, 0.001, 11200},
        {"CS-1 just above 300", "CS-1", 300.5, 0.001, 8500},
        {"CS-2 at 300", "CS-2", 300, 0.001, 12300},
        {"CS-2 just above 300", "CS-2", 300.5, 0.001, 10100},
        {"HA-1 at 120", "HA-1", 120, 0.002, 11500},
        {"HA-1 just above 120", "HA-1", 120.5, 0.002, 9000},
        {"HA-1 at 300", "HA-1", 300, 0.002, 9000},
        {"HA-1 just above 300", "HA-1", 300.5, 0.002, 8270},
        {"HA-1 at 400", "HA-1", 400, 0.002, 8270},
        {"HA-1 at 401", "HA-1", 401, 0.002, 6670},
        {"NFC-2 at 150", "NFC-2", 150, 0.003, 4990},
        {"NFC-2 just above 150", "NFC-2", 150.5, 0.003, 4530},
        {"NFC-3 at 400", "NFC-3", 400, 0.004, 4720},
        {"NFC-3 just above 400", "NFC-3", 400.5, 0.004, 4290},
        {"cold metal reads the lowest band", "CS-1", -20, 0.001, 11200},
    };
    for (const auto& c : cases) expectLookup(c);
}

// Multiplier ranges also include their upper limit and exclude the lower one. Past the last limit
// the multiplier is dropped rather than held, so B steps back up: CS-2 gives 10100 * 0.6588 =
// 6653.88 at 900 and 10100 at 900.5.
TEST(ChartFactorB, MultipliersStartJustAboveTheirLowerLimit) {
    // On the T > 300 curves at A = 0.001: CS-2 gives 10100, HA-1 (T > 400) 5760.
    const LookupCase cases[] = {
        {"CS-2 at 500, none yet", "CS-2", 500, 0.001, 10100},
        {"CS-2 above 500", "CS-2", 500.5, 0.001, 10100 * 0.8176},
        {"CS-2 at 700", "CS-2", 700, 0.001, 10100 * 0.8176},
        {"CS-2 above 700", "CS-2", 700.5, 0.001, 10100 * 0.7294},
        {"CS-2 at 800", "CS-2", 800, 0.001, 10100 * 0.7294},
        {"CS-2 above 800", "CS-2", 800.5, 0.001, 10100 * 0.6588},
        {"CS-2 at 900", "CS-2", 900, 0.001, 10100 * 0.6588},
        {"CS-2 above 900, none", "CS-2", 900.5, 0.001, 10100},
        {"CS-1 at 500, none yet", "CS-1", 500, 0.001, 8500},
        {"CS-1 at 750", "CS-1", 750, 0.001, 8500 * 0.7443},
        {"CS-1 at 850", "CS-1", 850, 0.001, 8500 * 0.6595},
        {"CS-1 far above the chart", "CS-1", 1000, 0.001, 8500},
        {"HA-1 at 700, none yet", "HA-1", 700, 0.001, 5760},
        {"HA-1 above 700", "HA-1", 700.5, 0.001, 5760 * 0.8744},
        {"HA-1 at 900", "HA-1", 900, 0.001, 5760 * 0.8744},
        {"HA-1 above 900", "HA-1", 900.5, 0.001, 5760 * 0.7434},
        {"HA-1 at 1200", "HA-1", 1200, 0.001, 5760 * 0.7434},
        {"HA-1 above 1200, none", "HA-1", 1201, 0.001, 5760},
        {"nonferrous has no multiplier", "NFC-2", 650, 0.001, 3000},
    };
    for (const auto& c : cases) expectLookup(c);
}

// The usable range of A includes 0.00001 and excludes 0.1, whatever the temperature. A value that
// is not a number, in either A or T, gives no result, and so does a chart name that differs by
// case or a trailing blank.
TEST(ChartFactorB, NoValueOffTheChartOrForAnUnknownChart) {
    const LookupCase cases[] = {
        {"A = 0.00001 is the first breakpoint", "CS-1", 100, 0.00001, 145},
        {"first breakpoint of a hot band", "HA-1", 500, 0.00001, 119},
        {"first breakpoint, multiplied", "CS-2", 600, 0.00001, 135 * 0.8176},
        {"A just below the chart", "CS-1", 100, 0.0000099, std::nullopt},
        {"A = 0", "CS-1", 100, 0, std::nullopt},
        {"A negative", "CS-2", 100, -0.001, std::nullopt},
        {"A = 0.1 ends the last segment", "CS-1", 100, 0.1, std::nullopt},
        {"A = 0.1 on a hot band", "NFC-2", 500, 0.1, std::nullopt},
        {"A above the chart", "HA-1", 100, 0.5, std::nullopt},
        {"A not a number", "CS-2", 100, kNaN, std::nullopt},
        {"T not a number", "CS-2", kNaN, 0.001, std::nullopt},
        {"unknown chart", "CS-3", 100, 0.001, std::nullopt},
        {"names match exactly", "cs-1", 100, 0.001, std::nullopt},
        {"no trimming", "CS-1 ", 100, 0.001, std::nullopt},
        {"empty chart name", "", 100, 0.001, std::nullopt},
        {"NFC-1 is not held", "NFC-1", 100, 0.001, std::nullopt},
    };
    for (const auto& c : cases) expectLookup(c);
}

// Names are matched by the same exact rule as in factorB; a leading blank or a bare family name is
// refused too.
TEST(ChartNames, OnlyTheHeldChartsAreKnown) {
    for (const char* name : {"CS-1", "CS-2", "HA-1", "NFC-2", "NFC-3"})
        EXPECT_TRUE(isKnownChart(name)) << name;
    for (const char* name : {"", "CS-3", "cs-1", "HA-2", "NFC-1", "NFC", " CS-1"})
        EXPECT_FALSE(isKnownChart(name)) << '"' << name << '"';
}

// A temperature inside each band of every chart.
struct BandProbe {
    const char* chart;
    double T;
};
// NFC-3 has no probes because it shares the table of NFC-2. The CS and HA temperatures stay at or
// below the first multiplier limit (500 and 700), so factorB returns the bare breakpoint B; a CS-1
// probe at 650 would come back times 0.8473. A band added to a chart needs a probe here to be
// checked.
constexpr BandProbe kBands[] = {
    {"CS-1", 100}, {"CS-1", 400},  {"CS-2", 100},  {"CS-2", 400},
    {"HA-1", 100}, {"HA-1", 200},  {"HA-1", 350},  {"HA-1", 450},
    {"NFC-2", 100}, {"NFC-2", 300}, {"NFC-2", 450},
};

TEST(ChartTables, EveryCurveSpansTheChartAndRisesWithA) {
    for (const auto& probe : kBands) {
        SCOPED_TRACE(std::string(probe.chart) + " T=" + std::to_string(probe.T));
        const auto pts = bandBreakpoints(probe.chart, probe.T);
        // Two points make the first segment, and the front and back reads below need a table that
        // isn't empty.
        ASSERT_GE(pts.size(), 2u);
        EXPECT_EQ(pts.front().a, 0.00001);
        EXPECT_EQ(pts.back().a, 0.1);
        for (std::size_t i = 1; i < pts.size(); ++i) {
            // A must rise strictly, or a segment would have no width to interpolate over; B may
            // repeat, as on the flat top of a curve.
            EXPECT_LT(pts[i - 1].a, pts[i].a) << "breakpoint " << i;
            EXPECT_LE(pts[i - 1].b, pts[i].b) << "breakpoint " << i;
        }
    }
}

TEST(ChartTables, LookupOnEachBreakpointGivesItsB) {
    for (const auto& probe : kBands) {
        SCOPED_TRACE(std::string(probe.chart) + " T=" + std::to_string(probe.T));
        const auto pts = bandBreakpoints(probe.chart, probe.T);
        ASSERT_FALSE(pts.empty());
        // The last breakpoint is left out because A = 0.1 has no value.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const auto B = factorB(probe.chart, probe.T, pts[i].a);
            ASSERT_TRUE(B.has_value()) << "A=" << pts[i].a;
            EXPECT_DOUBLE_EQ(*B, pts[i].b) << "A=" << pts[i].a;
        }
    }
}

TEST(ChartTables, BothNonferrousNamesShareOneTable) {
    for (double T : {100.0, 150.0, 300.0, 400.0, 450.0, 2000.0}) {
        const auto a = bandBreakpoints("NFC-2", T);
        const auto b = bandBreakpoints("NFC-3", T);
        // Comparing addresses, not contents, shows that both names give a view of one table; equal
        // copies would fail.
        EXPECT_EQ(a.data(), b.data()) << "T=" << T;
        EXPECT_EQ(a.size(), b.size()) << "T=" << T;
    }
    EXPECT_TRUE(bandBreakpoints("CS-9", 100).empty());
    EXPECT_TRUE(bandBreakpoints("CS-1", kNaN).empty());
}

// No multiplier is reported as an empty result, not as 1. An unknown chart gives the same empty
// result, so the two cases can't be told apart from this call alone.
TEST(ChartMultiplier, ReportsTheFactorTheLookupApplies) {
    EXPECT_EQ(chartMultiplier("CS-1", 650), 0.8473);
    EXPECT_EQ(chartMultiplier("CS-2", 900), 0.6588);
    EXPECT_EQ(chartMultiplier("HA-1", 1000), 0.7434);
    EXPECT_FALSE(chartMultiplier("CS-1", 500).has_value());
    EXPECT_FALSE(chartMultiplier("HA-1", 650).has_value());
    EXPECT_FALSE(chartMultiplier("NFC-3", 650).has_value());
    EXPECT_FALSE(chartMultiplier("XX", 650).has_value());
}

// The highest limit itself is not above the chart. The nonferrous charts state none, so even 5000
// is false, as are an unknown chart and a T that is not a number; false therefore doesn't prove
// that the chart covers T.
TEST(ChartLimit, AboveTheHighestStatedTemperature) {
    struct Case {
        const char* chart;
        double T;
        bool above;
    };
    const Case cases[] = {
        {"CS-1", 900, false},  {"CS-1", 900.5, true}, {"CS-1", 100, false},
        {"CS-2", 900, false},  {"CS-2", 901, true},
        {"HA-1", 900.5, false}, {"HA-1", 1200, false}, {"HA-1", 1200.5, true},
        {"NFC-2", 400, false}, {"NFC-2", 500, false}, {"NFC-3", 5000, false},
        {"CS-1", kNaN, false}, {"unknown", 5000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(aboveChartLimit(c.chart, c.T), c.above) << c.chart << " T=" << c.T;
}

}  // namespace
}  // namespace plandor::shells
