/*
 * Keeps the standard drilling as constant tables, one of pressure classes and one of nominal
 * sizes, and looks sizes up by screen option or by pipe outside diameter. A class has no key
 * inside a size row: its position in the class list is the index into the row's drilling array, so
 * the two orders must stay the same. Sizes without data are still listed, marked as not held, and
 * their figures are zeros that must not be used.
 */
#include "flanges/drilling_table.h"

#include "flanges/option_rows.h"

namespace plandor::flanges {

namespace {

// Reordering these rows without reordering the three drilling columns below would give a button
// another class's dimensions.
constexpr std::array<FlangeClass, kClassCount> kClasses{{
    {"Command1", "150 lb ANSI", "150# ANSI"},
    {"Command2", "300 lb ANSI", "300# ANSI"},
    {"Command3", "600 lb ANSI", "600# ANSI"},
}};

// clang-format off
constexpr std::array<DrillingSize, 16> kSizes{{
    //                       pipe OD   150: A  C      n   a        300: A  C      n   a        600: A  C      n   a
    {"flg03", "03", true,  3.5,    {{{7.5,  6,     4,  0.625}, {8.25, 6.625,  8,  0.75},  {8.25,  6.625, 8,  0.75}}}},
    {"flg04", "04", true,  4.5,    {{{9,    7.5,   8,  0.625}, {10,   7.875,  8,  0.75},  {10.75, 8.5,   8,  0.875}}}},
    {"flg05", "05", true,  5.563,  {{{10,   8.5,   8,  0.75},  {11,   9.125,  8,  0.75},  {13,    10.5,  8,  1}}}},
    {"flg06", "06", true,  6.625,  {{{11,   9.5,   8,  0.75},  {12.5, 10.625, 12, 0.75},  {14,    11.5,  12, 1}}}},
    {"flg08", "08", true,  8.625,  {{{13.5, 11.75, 8,  0.75},  {15,   13,     12, 0.875}, {16.5,  13.75, 12, 1.125}}}},
    {"flg10", "10", true,  10.75,  {{{16,   14.25, 12, 0.875}, {17.5, 15.25,  16, 1},     {20,    17,    16, 1.25}}}},
    {"flg12", "12", true,  12.75,  {{{19,   17,    12, 0.875}, {20.5, 17.75,  16, 1.125}, {22,    19.25, 20, 1.25}}}},
    {"flg13", "14", true,  14,     {{{21,   18.75, 16, 1},     {23,   20.25,  20, 1.125}, {23.75, 20.75, 20, 1.375}}}},
    {"flg15", "16", true,  16,     {{{23.5, 21.25, 16, 1},     {25.5, 22.5,   20, 1.25},  {27,    23.75, 20, 1.5}}}},
    {"flg17", "18", true,  18,     {{{25,   22.75, 16, 1.125}, {28,   24.75,  24, 1.25},  {29.25, 25.75, 20, 1.625}}}},
    {"flg19", "20", true,  20,     {{{27.5, 25,    20, 1.125}, {30.5, 27,     24, 1.25},  {32,    28.5,  24, 1.625}}}},
    {"flg21", "22", false, 0,      {}},
    {"flg23", "24", true,  24,     {{{32,   29.5,  20, 1.25},  {36,   32,     24, 1.5},   {37,    33,    24, 1.875}}}},
    {"flg25", "26", false, 0,      {}},
    {"flg27", "28", false, 0,      {}},
    {"flg29", "30", false, 0,      {}},
}};
// clang-format on

}  // namespace

std::span<const FlangeClass> flangeClasses() { return kClasses; }

std::span<const DrillingSize> drillingSizes() { return kSizes; }

// This finds rows that are not held as well, so the caller has to check both for nullptr and for
// held.
const DrillingSize* findDrillingOption(std::string_view control) {
  return rowOfOption(drillingSizes(), control);
}

// The comparison is exact: 5.563, as stored in the table, finds size 05, but 5.5625 finds nothing.
const DrillingSize* drillingForPipeOD(double pipeOD) {
  // The held test keeps a pipe diameter of 0 from matching the zero in the row for size 22.
  for (const DrillingSize& s : kSizes)
    if (s.held && s.pipeOD == pipeOD) return &s;
  return nullptr;
}

}  // namespace plandor::flanges
