/*
 * Holds the pipe sizes, schedules and preselection values as constant tables and answers lookups
 * by plain linear search. A wall is found in two steps: the size text picks a row, and the
 * position of the schedule text picks the column in that row. The option tables tie the screen's
 * control names to those same texts, so a text must be spelled alike in each table it appears in.
 * Nothing here changes at run time.
 */
#include "shells/pipe_table.h"

namespace plandor::shells {
namespace {

constexpr double no = 0;  // no wall listed for this schedule

// Columns:            10     10S    30     40     40S    60     80     STD    120    160    XS     XXS
constexpr PipeSize kSizes[] = {
    {"1",     1.315,  0.133, {no,    0.109, no,    0.133, 0.133, no,    0.179, no,    no,    0.25,  no,  0.358}},
    {"1-1/4", 1.66,   0.14,  {no,    0.109, no,    0.14,  0.14,  no,    0.191, no,    no,    0.25,  no,  0.382}},
    {"1-1/2", 1.9,    0.145, {no,    0.109, no,    0.145, 0.145, no,    0.2,   no,    no,    0.281, no,  0.4}},
    {"2",     2.375,  0.154, {no,    0.109, no,    0.154, 0.154, no,    0.218, no,    no,    0.343, no,  0.436}},
    {"2-1/2", 2.875,  0.203, {no,    0.12,  no,    0.203, 0.203, no,    0.276, no,    no,    0.375, no,  0.552}},
    {"3",     3.5,    0.216, {no,    0.12,  no,    0.216, 0.216, no,    0.3,   no,    no,    0.438, no,  0.6}},
    {"3-1/2", 4,      0.226, {no,    0.12,  no,    0.226, 0.226, no,    0.318, no,    no,    no,    no,  0.636}},
    {"4",     4.5,    0.237, {no,    0.12,  no,    0.237, 0.237, no,    0.337, 0.237, 0.438, 0.531, no,  0.674}},
    {"5",     5.5625, 0.258, {no,    0.134, no,    0.258, 0.258, no,    0.375, 0.258, 0.5,   0.625, no,  0.75}},
    {"6",     6.625,  0.28,  {no,    0.134, no,    0.28,  0.28,  no,    0.432, 0.28,  0.562, 0.718, no,  0.864}},
    {"8",     8.625,  0.322, {no,    0.148, 0.277, 0.322, 0.322, 0.406, 0.5,   0.322, 0.719, 0.906, no,  0.875}},
    {"10",    10.75,  0.365, {no,    0.165, 0.307, 0.365, 0.365, 0.5,   0.593, 0.365, 0.844, 1.125, 0.5, no}},
    {"12",    12.75,  0.375, {no,    0.18,  0.33,  0.406, 0.375, 0.562, 0.687, 0.375, 1,     1.312, 0.5, no}},
    {"14",    14,     0.375, {0.25,  0.188, 0.375, 0.438, no,    0.594, 0.75,  0.375, 1.094, 1.406, 0.5, no}},
    {"16",    16,     0.375, {0.25,  0.188, 0.375, 0.5,   no,    0.656, 0.843, 0.375, 1.219, 1.593, 0.5, no}},
    {"18",    18,     0.375, {0.25,  0.188, 0.438, 0.562, no,    0.75,  0.937, 0.375, 1.375, 1.781, 0.5, no}},
    {"20",    20,     0.375, {0.25,  0.218, 0.5,   0.593, no,    0.812, 1.031, 0.375, 1.5,   1.968, 0.5, no}},
    {"24",    24,     0.375, {0.25,  0.25,  0.562, 0.687, no,    0.969, 1.218, 0.375, 1.812, 2.343, 0.5, no}},
    {"30",    30,     0.375, {0.312, 0.312, 0.625, no,    no,    no,    no,    0.375, no,    no,    0.5, no}},
};

// The order must follow the wall columns of kSizes, since a position here is used directly as the
// index into `wall`: "STD" is entry 7, and wall[7] of the 10" row is 0.365. Moving an entry
// without its column would silently return another schedule's wall.
constexpr ScheduleOption kSchedules[kScheduleCount] = {
    {"sch10", "10"},   {"sch10s", "10S"}, {"sch30", "30"},   {"sch40", "40"},
    {"sch40s", "40S"}, {"sch60", "60"},   {"sch80", "80"},   {"schstd", "STD"},
    {"sch120", "120"}, {"sch160", "160"}, {"schxs", "XS"},   {"schxxs", "XXS"},
};

// The 1-1/4 caption has never carried the inch mark; kept as users know it.
constexpr SizeOption kSizeOptions[] = {
    {"p1", "1\"", "1"},           {"p1q", "1-1/4", "1-1/4"},    {"p1h", "1-1/2\"", "1-1/2"},
    {"p2", "2\"", "2"},           {"p2q", "2-1/4\"", "2-1/4"},  {"p2h", "2-1/2\"", "2-1/2"},
    {"p3", "3\"", "3"},           {"p3h", "3-1/2\"", "3-1/2"},  {"p4", "4\"", "4"},
    {"p5", "5\"", "5"},           {"p6", "6\"", "6"},           {"p8", "8\"", "8"},
    {"p10", "10\"", "10"},        {"p12", "12\"", "12"},        {"p14", "14\"", "14"},
    {"p16", "16\"", "16"},        {"p18", "18\"", "18"},        {"p20", "20\"", "20"},
    {"p24", "24\"", "24"},        {"p30", "30\"", "30"},
};

// The preselection compares the caller's OD for equality with these values,
// which are the nominal ODs as callers set them (5.563 for the 5" pipe).
struct Preset {
    double od;
    // Must equal the `size` of an entry in kSizeOptions, or the pipe screen finds no option to
    // select.
    std::string_view size;
};
// An OD missing here opens the screen without a preselected size; it does not stop that size from
// being chosen by hand.
constexpr Preset kPresets[] = {
    {1.9, "1-1/2"}, {2.375, "2"}, {3.5, "3"},    {4.5, "4"},   {5.563, "5"},
    {6.625, "6"},   {8.625, "8"}, {10.75, "10"}, {12.75, "12"}, {14, "14"},
    {16, "16"},     {18, "18"},   {20, "20"},    {24, "24"},   {30, "30"},
};

}  // namespace

// The spans view constant arrays that last as long as the program, so callers may keep them, and
// pointers to their rows, without copying.
std::span<const PipeSize> pipeSizes() { return kSizes; }
// The pipe screen adds its options in this order, so reordering the table rearranges the screen.
std::span<const SizeOption> sizeOptions() { return kSizeOptions; }
std::span<const ScheduleOption> scheduleOptions() { return kSchedules; }

// Matches the size text, not the caption: "2" finds a row, "2\"" does not.
const PipeSize* findSize(std::string_view size) {
    for (const PipeSize& row : kSizes)
        if (row.size == size) return &row;
    return nullptr;
}

// The result doubles as the column number in PipeSize::wall.
std::optional<std::size_t> scheduleIndex(std::string_view sched) {
    for (std::size_t i = 0; i < kScheduleCount; ++i)
        if (kSchedules[i].text == sched) return i;
    return std::nullopt;
}

// With no size selected the name passed in matches no control, and the null result lets the pipe
// screen treat it like a size without a row.
const SizeOption* findSizeOption(std::string_view control) {
    for (const SizeOption& option : kSizeOptions)
        if (option.control == control) return &option;
    return nullptr;
}

// "12" with "80" reads column 6 of the 12" row, 0.687; "10" with "XXS" meets an empty column and
// gives 0.
double wallFor(std::string_view size, std::string_view sched) {
    const PipeSize* row = findSize(size);
    const auto index = scheduleIndex(sched);
    // Must come before the read below, which dereferences both lookups.
    if (!row || !index) return 0;
    return row->wall[*index];
}

// Exact equality works because callers pass the same decimal literals; an OD that was calculated
// or rounded differently, even slightly, finds nothing.
std::string_view presetSizeForOD(double od) {
    for (const Preset& preset : kPresets)
        if (od == preset.od) return preset.size;
    return {};
}

}  // namespace plandor::shells
