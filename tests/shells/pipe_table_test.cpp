/*
 * Checks the pipe table, which holds an outside diameter, a standard wall and one wall per
 * schedule for each size, and the option lists that the pipe screen offers from it. A wall of 0
 * stands for no entry. wallFor combines a size with a schedule, scheduleIndex gives the schedule's
 * column in a row, and presetSizeForOD goes the other way, from a diameter to a size. The option
 * lists and the rows must agree, except for one size that is offered but has no row.
 */
#include "shells/pipe_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plandor::shells {
namespace {

// An unknown size, an unknown schedule and a gap in the table all give 0, so a caller can't tell
// them apart. Texts are matched exactly: 40S has a wall at size 12, but 40s has none.
TEST(PipeWall, LookupBySizeAndSchedule) {
    struct Case {
        std::string_view size;
        std::string_view sched;
        double wall;  // 0: no entry
    };
    const Case cases[] = {
        {"12", "120", 1},       {"1", "STD", 0},       {"1", "40", 0.133},
        {"1", "XXS", 0.358},    {"1-1/4", "80", 0.191}, {"3-1/2", "160", 0},
        {"4", "120", 0.438},    {"5", "XXS", 0.75},    {"8", "XXS", 0.875},
        {"8", "160", 0.906},    {"10", "XS", 0.5},     {"10", "XXS", 0},
        {"12", "40", 0.406},    {"12", "40S", 0.375},  {"14", "10", 0.25},
        {"14", "40S", 0},       {"24", "160", 2.343},  {"30", "40", 0},
        {"30", "10", 0.312},    {"30", "XS", 0.5},
        {"7", "40", 0},         {"", "40", 0},         {"12", "40s", 0},
        {"12", "sch40", 0},     {"12", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wallFor(c.size, c.sched), c.wall) << c.size << " / " << c.sched;
}

// Tries the schedules the screen offers and keeps those with a wall. The set holds views, not
// copies, so the option texts must outlive it.
std::set<std::string_view> schedulesWithEntry(std::string_view size) {
    std::set<std::string_view> found;
    for (const auto& option : scheduleOptions())
        if (wallFor(size, option.text) > 0) found.insert(option.text);
    return found;
}

// Comparing whole sets catches an entry too many as well as one missing. Related columns can
// differ: size 1 has a 40S wall but no STD wall.
TEST(PipeWall, WhichSchedulesASizeHas) {
    EXPECT_EQ(schedulesWithEntry("30"),
              (std::set<std::string_view>{"10", "10S", "30", "STD", "XS"}));
    EXPECT_EQ(schedulesWithEntry("1"),
              (std::set<std::string_view>{"10S", "40", "40S", "80", "160", "XXS"}));
    EXPECT_EQ(schedulesWithEntry("3-1/2"),
              (std::set<std::string_view>{"10S", "40", "40S", "80", "XXS"}));
    EXPECT_EQ(schedulesWithEntry("14"),
              (std::set<std::string_view>{"10", "10S", "30", "40", "60", "80", "STD", "120",
                                          "160", "XS"}));
}

// The size can be picked on the screen through p2q, yet findSize returns null for it. Code that
// goes from an option to a row has to allow for that.
TEST(PipeWall, TwoAndAQuarterHasNoRow) {
    EXPECT_EQ(findSize("2-1/4"), nullptr);
    for (const auto& option : scheduleOptions())
        EXPECT_EQ(wallFor("2-1/4", option.text), 0) << option.text;
    const SizeOption* option = findSizeOption("p2q");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->size, "2-1/4");
}

// Wall thickness does not follow the order of the schedule names, so nothing should assume that
// XXS is the thickest wall of a size.
TEST(PipeWall, EightInchDoubleExtraIsThinnerThanSchedule160) {
    const double xxs = wallFor("8", "XXS");
    const double s160 = wallFor("8", "160");
    EXPECT_EQ(xxs, 0.875);
    EXPECT_EQ(s160, 0.906);
    EXPECT_LT(xxs, s160);
}

TEST(PipeTable, RowsAreConsistent) {
    const auto sizes = pipeSizes();
    ASSERT_EQ(sizes.size(), 19u);
    // Columns are found by name, so these checks don't depend on the order of the schedules.
    const std::size_t sStd = *scheduleIndex("STD");
    const std::size_t s40s = *scheduleIndex("40S");
    const std::size_t s40 = *scheduleIndex("40");
    const std::size_t s80 = *scheduleIndex("80");
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PipeSize& row = sizes[i];
        SCOPED_TRACE(std::string(row.size));
        // Compares addresses: findSize must return a pointer to the table's own row, not to a
        // copy.
        EXPECT_EQ(findSize(row.size), &row);
        // Strictly rising diameters also mean that no two rows share one. The first row has
        // nothing before it to compare with.
        if (i > 0) {
            EXPECT_GT(row.od, sizes[i - 1].od);
        }
        EXPECT_GT(row.stdWall, 0);
        // The standard-weight wall is the STD and 40S wall wherever those exist.
        if (row.wall[sStd] > 0) {
            EXPECT_EQ(row.wall[sStd], row.stdWall);
        }
        if (row.wall[s40s] > 0) {
            EXPECT_EQ(row.wall[s40s], row.stdWall);
        }
        // Gaps are stored as 0, so the two walls are compared only where both exist.
        if (row.wall[s40] > 0 && row.wall[s80] > 0) {
            EXPECT_GT(row.wall[s80], row.wall[s40]);
        }
        for (double w : row.wall) {
            EXPECT_GE(w, 0);
            EXPECT_LT(w, row.od / 2);  // a wall thinner than the radius
        }
    }
    // This is 5.5625, not the 5.563 that presetSizeForOD accepts, so the row's own diameter
    // preselects nothing.
    EXPECT_EQ(findSize("5")->od, 5.5625);
}

TEST(PipeOptions, SchedulesInScreenOrder) {
    const std::vector<std::pair<std::string_view, std::string_view>> expected = {
        {"sch10", "10"},   {"sch10s", "10S"}, {"sch30", "30"},   {"sch40", "40"},
        {"sch40s", "40S"}, {"sch60", "60"},   {"sch80", "80"},   {"schstd", "STD"},
        {"sch120", "120"}, {"sch160", "160"}, {"schxs", "XS"},   {"schxxs", "XXS"}};
    const auto options = scheduleOptions();
    ASSERT_EQ(options.size(), expected.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        EXPECT_EQ(options[i].control, expected[i].first) << i;
        EXPECT_EQ(options[i].text, expected[i].second) << i;
        // A schedule's column equals its place in the option list; reordering one without the
        // other would pair captions with the wrong walls.
        EXPECT_EQ(scheduleIndex(options[i].text), i);
    }
    EXPECT_FALSE(scheduleIndex("xs").has_value());
}

// Captions are the size followed by an inch mark, except for p1q, which has none. Of the 20
// options only p2q lacks a row, which leaves 19 distinct sizes to match the 19 rows.
TEST(PipeOptions, SizesInScreenOrderWithTheirCaptions) {
    const std::vector<std::string_view> controls = {
        "p1", "p1q", "p1h", "p2",  "p2q", "p2h", "p3",  "p3h", "p4",  "p5",
        "p6", "p8",  "p10", "p12", "p14", "p16", "p18", "p20", "p24", "p30"};
    const auto options = sizeOptions();
    ASSERT_EQ(options.size(), controls.size());
    std::set<std::string_view> rowsOffered;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const SizeOption& o = options[i];
        SCOPED_TRACE(std::string(o.control));
        EXPECT_EQ(o.control, controls[i]);
        EXPECT_EQ(findSizeOption(o.control), &o);
        if (o.control == "p1q") {
            EXPECT_EQ(o.caption, "1-1/4");
        } else {
            EXPECT_EQ(o.caption, std::string(o.size) + "\"");
        }
        if (o.control == "p2q") {
            EXPECT_EQ(o.caption, "2-1/4\"");
            EXPECT_EQ(findSize(o.size), nullptr);
        } else {
            EXPECT_NE(findSize(o.size), nullptr);
            rowsOffered.insert(o.size);
        }
    }
    // Every table row can be picked.
    EXPECT_EQ(rowsOffered.size(), pipeSizes().size());
    EXPECT_EQ(findSizeOption("p2 "), nullptr);
}

// The diameter is compared exactly, with no tolerance: 5.563 selects size 5 and 5.5625 selects
// nothing. Even the nearest double to 1.9 or 30 is refused, and a value that is not a number
// matches nothing.
TEST(PipePreset, OnlyTheListedOutsideDiametersPreselect) {
    struct Case {
        double od;
        std::string_view size;  // empty: nothing preselected
    };
    const Case cases[] = {
        {5.563, "5"},  {5.5625, ""}, {1.315, ""},     {1.66, ""},   {2.875, ""},
        {4, ""},       {1.9, "1-1/2"}, {2.375, "2"}, {10.75, "10"}, {30, "30"},
        {std::nextafter(1.9, 2.0), ""}, {std::nextafter(30.0, 0.0), ""},
        {0, ""},       {-1.9, ""},   {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(presetSizeForOD(c.od), c.size) << "od=" << c.od;
}

TEST(PipePreset, TableODSelectsItsOwnRowExceptTheSmallAndOddSizes) {
    // Sizes whose table diameter selects nothing, such as 1 with 1.315. A new row must either
    // preselect itself or be added here.
    const std::set<std::string_view> never = {"1", "1-1/4", "2-1/2", "3-1/2", "5"};
    for (const PipeSize& row : pipeSizes()) {
        const std::string_view expected = never.count(row.size) ? std::string_view{} : row.size;
        EXPECT_EQ(presetSizeForOD(row.od), expected) << row.size;
    }
}

}  // namespace
}  // namespace plandor::shells
