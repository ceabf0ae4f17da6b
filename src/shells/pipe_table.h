// The built-in pipe table: nominal sizes with their outside diameter, the
// standard-weight wall and the wall for each schedule, and the size and
// schedule options the pipe screen offers (control name and caption).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace plandor::shells {

inline constexpr std::size_t kScheduleCount = 12;

// One row of the table (inches). wall[i] belongs to schedule i of
// scheduleOptions(); 0 means the size has no such schedule.
struct PipeSize {
    std::string_view size;  // the size text, as handed back ("1-1/4", "12")
    double od;
    double stdWall;
    std::array<double, kScheduleCount> wall;
};

// A size option of the pipe screen. `size` is the text looked up in the
// table; the 2-1/4 option has no row.
struct SizeOption {
    std::string_view control;  // "p1", "p1q", ...
    std::string_view caption;  // "1\"", "1-1/4", ...
    std::string_view size;     // "1", "1-1/4", ...
};

// A schedule option; its caption is the schedule text handed back.
struct ScheduleOption {
    std::string_view control;  // "sch10", "sch10s", ...
    std::string_view text;     // "10", "10S", ...
};

// The 19 sizes, smallest first.
std::span<const PipeSize> pipeSizes();

// The 20 size options and the 12 schedule options, in screen order.
std::span<const SizeOption> sizeOptions();
std::span<const ScheduleOption> scheduleOptions();

// The row for a size text; nullptr for "2-1/4" and any text not in the table.
const PipeSize* findSize(std::string_view size);

// The position of a schedule text in scheduleOptions(), or none.
std::optional<std::size_t> scheduleIndex(std::string_view sched);

// The option with the given control name, or nullptr.
const SizeOption* findSizeOption(std::string_view control);

// The wall for a size and schedule; 0 when either is unknown or the size has
// no entry for that schedule (the pipe screen refuses a 0 wall).
double wallFor(std::string_view size, std::string_view sched);

// The size whose option is selected when the screen opens for a preset
// outside diameter. Only the ODs 1.9, 2.375, 3.5, 4.5, 5.563, 6.625, 8.625,
// 10.75, 12.75, 14, 16, 18, 20, 24 and 30 preselect, each compared exactly;
// 5.563 selects "5" though the table lists 5.5625. Empty for any other OD
// (so "1", "1-1/4", "2-1/2" and "3-1/2" are never preselected).
std::string_view presetSizeForOD(double od);

}  // namespace plandor::shells
