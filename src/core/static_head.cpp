/*
 * Works out the pressure the liquid adds at a component's elevation, words the design pressure
 * with it and vets a typed elevation. elevationRefusal comes first, and an empty answer means
 * elevationOf may read the text. The number read is the elevation staticHead takes.
 */
#include "core/static_head.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor {

namespace {
std::string hundredths(double v) { return numbers::plainForm(std::round(v * 100) / 100); }
}  // namespace

double staticHead(const DesignValues& d, double elevation, bool tubeSide) {
  if (tubeSide) return 0;
  const double depth = d.liquidLevel - elevation;
  // Written as negations so that a NaN also gives 0. SG 0.8 under 100 in. of depth gives 0.0361 *
  // 0.8 * 100 = 2.888 psi.
  if (!(d.liquidSG > 0) || !(depth > 0)) return 0;
  return kWaterHeadPerInch * d.liquidSG * depth;
}

std::string designPressureText(double sidePressure, double head) {
  if (!(head > 0)) return numbers::printForm(sidePressure) + "   psig";
  // The sum is rounded from the full values, not from the two figures shown: 100.004 and 2.004
  // print as 100 + 2 = 102.01.
  return "P = " + hundredths(sidePressure) + " + " + hundredths(head) +
         " static head = " + hundredths(sidePressure + head) + " psig";
}

std::string elevationRefusal(const DesignValues& d, const std::string& typed) {
  if (typed.empty()) return {};
  const double v = numbers::leading(typed);
  if (!numbers::isNumeric(typed) || !std::isfinite(v))
    return "Elevation: \"" + typed + "\" is not a number.";
  if (v < 0)
    return "Elevation: " + typed + " in. is below the vessel bottom; the elevation is measured "
           "up from the bottom, 0 or more.";
  // Worded as every other box's range message, with what was typed quoted.
  if (v > 10000) return "Elevation: \"" + typed + "\" is out of range: 0 to 10,000 in.";
  if (d.vesselHeight > 0 && v > d.vesselHeight)
    return "Elevation: " + typed + " in. is above the vessel height of " +
           numbers::plainForm(d.vesselHeight) + " in.";
  return {};
}

double elevationOf(const std::string& typed) {
  return typed.empty() ? 0 : numbers::leading(typed);
}

}  // namespace plandor
