// The built-in bolt table: the coarse-thread (UNC) and 8-pitch series of the
// TEMA bolting data, one row a nominal size, in size order, with the option
// of the bolt screen that offers it.
#pragma once

#include <span>
#include <string_view>

namespace plandor::flanges {

struct BoltSize {
  std::string_view control;     // the bolt screen's option ("option516", "Option2", ...)
  std::string_view caption;     // "5/16\"", "3/8\" ", "1-1/8\"" ...
  std::string_view sizeText;    // for the bolting description: "5/16", "1 1/8" ...
  double a;                     // nominal diameter, in.
  double rootCoarse;            // root area of one bolt, coarse thread, sq. in.
  double root8;                 // root area, 8 threads an inch; 0 where the series has none
  std::string_view threadText;  // coarse thread: " - 18", " - 10" ...
  double minSpacing;            // minimum bolt spacing for wrench clearance, in.
  bool hasWrenchData;           // whether R, E and the nut dimension are held
  double R;                     // radial distance the wrench needs from the bolt circle, in.
  double E;                     // edge distance from the bolt circle to the flange OD, in.
  double nut;                   // nut across corners, in.
};

// The 15 sizes, smallest first.
std::span<const BoltSize> boltSizes();

// The row offered by an option of the bolt screen, or nullptr.
const BoltSize* findBoltOption(std::string_view control);

// The option the bolt screen sets for a bolt diameter when it is shown:
// only the sizes 1/2 to 1-1/2 except 9/16 and matched exactly; nullptr for
// any other diameter.
const BoltSize* presetBoltFor(double diameter);

}  // namespace plandor::flanges
