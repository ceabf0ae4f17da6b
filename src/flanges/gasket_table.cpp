/*
 * Keeps the gasket materials and standard rings as constant tables and finds single rows in them.
 * GasketScreen makes one option per material row, then hands the selected option's name to
 * findGasketOption to get the factors and description back. For a standard ring it passes the
 * session's pipe diameter to ringFor. Both lookups return a pointer into static storage, which
 * stays valid for the whole run, or nullptr when no row fits.
 */
#include "flanges/gasket_table.h"

#include <array>

#include "flanges/option_rows.h"

namespace plandor::flanges {

namespace {

// clang-format off
constexpr std::array<GasketMaterial, 11> kGaskets{{
    {"gasket1",  "Self Energizing type ",               false, 0,    0,     "0",    "0",     "Self Energizing type",                      true},
    {"gasket2",  "Elastomer < 75A Shore Durometer",     false, 0.5,  0,     "0.5",  "0",     "Elastomer < 75A Shore Durometer",           true},
    {"gasket3",  "Elastomers 75A or higher Shore Dur.", false, 1,    200,   "1.0",  "200",   "Elastomer => 75A Shore Durometer",          true},
    {"gasket4",  "Compressed Fiber -  1/8\" thk.",      false, 2,    1600,  "2.0",  "1600",  "Compressed Fiber with binder - 1/8 in thk",  false},
    {"gasket5",  "Compressed Fiber -  1/16\" thk.",     false, 2.75, 3700,  "2.75", "3700",  "Compressed Fiber with binder - 1/16 in thk", false},
    {"Gasket6",  "Other - Input description below,and enter Factors on Flange form",
                                                        true,  0,    0,     "",     "",      "",                                          true},
    {"gasket7",  "Iron Jacketed Comp Fiber",            false, 3.75, 7600,  "3.75", "7600",  "Iron Jacketed Compressed Fiber",            false},
    {"gasket8",  "Stainless Jacketed Comp Fiber",       false, 3.75, 9000,  "3.75", "9000",  "Stainless Stl Jacketed Compressed Fiber",   false},
    {"gasket9",  "Grafoil GH-E",                        false, 2,    2500,  "2",    "2500",  "GRAFOIL GH-E",                              false},
    {"gasket10", "Klinger SIL C-4409",                  false, 2,    6000,  "2",    "6000",  "KLINGER SIL C-4409",                        false},
    {"gasket11", "Flexitallic Spiral-wound",            false, 3,    10000, "3",    "10000", kSpiralWound,                                false},
}};

// Columns are above, below, N and od. The ranges do not overlap, so at most one row fits and the
// row order does not affect the result. A pipe OD of 8.625 falls between 8 and 10 and gets a ring
// 1 in. wide with a 10.625 in. outside diameter.
constexpr std::array<RingGasket, 12> kRings{{
    {3,  4,  0.75,    5},
    {4,  5,  0.84375, 6.1875},
    {5,  6,  0.87475, 7.3125},
    {6,  8,  0.9375,  8.5},
    {8,  10, 1,       10.625},
    {10, 11, 1,       12.75},
    {11, 13, 1.125,   15},
    {13, 15, 1.125,   16.25},
    {15, 17, 1.25,    18.5},
    {17, 19, 1.5,     21},
    {19, 21, 1.5,     23},
    // No ring is held for the 22-inch pipe.
    {23, 25, 1.625,   27.25},
}};
// clang-format on

}  // namespace

std::span<const GasketMaterial> gasketMaterials() { return kGaskets; }

const GasketMaterial* findGasketOption(std::string_view control) {
  // The match is exact and case-sensitive, so "Gasket6" is found only with its capital G.
  return rowOfOption(gasketMaterials(), control);
}

std::span<const RingGasket> ringGaskets() { return kRings; }

const RingGasket* ringFor(double pipeOD) {
  // Both comparisons are strict: a pipe OD of exactly 4 fits neither the 3 to 4 row nor the 4 to 5
  // row. The session's initial pipe OD of 0 fits none either.
  for (const RingGasket& r : kRings)
    if (pipeOD > r.above && pipeOD < r.below) return &r;
  return nullptr;
}

}  // namespace plandor::flanges
