/*
 * Holds the bolt sizes as one constant table and answers three kinds of request: the whole list,
 * the row behind a screen option, and the row to preselect for a diameter. The bolt screen builds
 * its options from the list and later looks the chosen option up again, so a row's control name
 * ties the two together. Both lookups give nullptr when nothing fits, and callers have to test for
 * it.
 */
#include "flanges/bolt_table.h"

#include <array>

#include "flanges/option_rows.h"

namespace plandor::flanges {

namespace {

// clang-format off
constexpr std::array<BoltSize, 15> kBolts{{
    //  option       caption        size     a       coarse  8 TPI  thread     spacing  wrench  R       E       nut
    {"option516", "5/16\"",   "5/16",  0.3125, 0.045, 0,     " - 18",  0.94,   false, 0,      0,      0},
    {"Option2",   "3/8\" ",   "3/8",   0.375,  0.068, 0,     " - 16",  0.99,   false, 0,      0,      0},
    {"Option11",  "7/16\"",   "7/16",  0.4375, 0.093, 0,     " - 14",  1.14,   false, 0,      0,      0},
    {"Option3",   "1/2\" ",   "1/2",   0.5,    0.126, 0,     " - 13",  1.25,   true,  0.8125, 0.625,  0.969},
    // The 9/16 nut is held as the 1/2 one.
    {"Option4",   "9/16\" ",  "9/16",  0.5625, 0.162, 0,     " - 12",  1.5,    true,  0.875,  0.6875, 0.969},
    {"Option5",   "5/8\" ",   "5/8",   0.625,  0.202, 0,     " - 11",  1.5,    true,  0.9375, 0.75,   1.175},
    {"Option6",   "3/4\" ",   "3/4",   0.75,   0.302, 0,     " - 10",  1.75,   true,  1.125,  0.8125, 1.383},
    {"Option7",   "7/8\"",    "7/8",   0.875,  0.419, 0,     " - 9",   2.0625, true,  1.25,   0.9375, 1.589},
    {"Option8",   "1\"",      "1",     1,      0.551, 0.551, " - 8",   2.25,   true,  1.375,  1.0625, 1.796},
    {"Option9",   "1-1/8\"",  "1 1/8", 1.125,  0.693, 0.728, " - 7",   2.5,    true,  1.5,    1.125,  2.002},
    {"Option10",  "1-1/4\"",  "1 1/4", 1.25,   0.89,  0.929, " - 7",   2.8125, true,  1.75,   1.25,   2.209},
    {"Option12",  "1-3/8\"",  "1 3/8", 1.375,  1.054, 1.155, " - 6",   3.0625, true,  1.875,  1.375,  2.416},
    {"Option1",   "1-1/2\"",  "1 1/2", 1.5,    1.294, 1.405, " - 6",   3.25,   true,  2,      1.5,    2.622},
    {"Option13",  "1-5/8\"",  "1 5/8", 1.625,  1.515, 1.68,  " - 5.5", 3.5,    true,  2.125,  1.625,  2.828},
    {"Option14",  "1-3/4\"",  "1 3/4", 1.75,   1.744, 1.98,  " - 5",   3.75,   true,  2.25,   1.75,   3.035},
}};
// clang-format on

}  // namespace

// The span and the row pointers refer to static constant data, so they stay valid for the whole
// run and need no copy.
std::span<const BoltSize> boltSizes() { return kBolts; }

const BoltSize* findBoltOption(std::string_view control) {
  return rowOfOption(boltSizes(), control);
}

// Exact comparison works because these diameters are whole sixteenths of an inch, which a double
// holds exactly: 0.625 finds the 5/8 row, 0.63 finds none.
const BoltSize* presetBoltFor(double diameter) {
  for (const BoltSize& b : kBolts) {
    // 9/16 lies inside the range and so needs its own test; 0.5625 ends in nullptr.
    if (b.a < 0.5 || b.a > 1.5 || b.sizeText == "9/16") continue;
    if (b.a == diameter) return &b;
  }
  return nullptr;
}

}  // namespace plandor::flanges
