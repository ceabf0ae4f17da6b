// The built-in ANSI B16.5 drilling of the classes 150, 300 and 600: for each
// nominal size the pipe outside diameter and, per class, the flange outside
// diameter, bolt circle, number of bolts and bolt diameter.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace plandor::flanges {

struct Drilling {
  double A;      // flange outside diameter, in.
  double C;      // bolt-circle diameter, in.
  int bolts;     // number of bolts
  double a;      // bolt diameter, in.
};

inline constexpr std::size_t kClassCount = 3;

// The class buttons of the drilling screen, lightest first.
struct FlangeClass {
  std::string_view control;  // "Command1" ...
  std::string_view caption;  // "150 lb ANSI" ...
  std::string_view text;     // "150# ANSI" ...
};
std::span<const FlangeClass> flangeClasses();

struct DrillingSize {
  std::string_view control;  // the screen's option ("flg03" ... "flg29")
  std::string_view caption;  // "03" ... "30"
  bool held;                 // whether the table holds a drilling for the size
  double pipeOD;             // in.; 0 where not held
  std::array<Drilling, kClassCount> drilling;  // by class, as flangeClasses()
};

// The 16 sizes the screen offers, smallest first; 22, 26, 28 and 30 hold
// no drilling.
std::span<const DrillingSize> drillingSizes();
const DrillingSize* findDrillingOption(std::string_view control);

// The size whose pipe outside diameter is exactly `pipeOD`, or nullptr.
const DrillingSize* drillingForPipeOD(double pipeOD);

}  // namespace plandor::flanges
