// The liquid in the vessel: its head adds to the design pressure of every
// component below the liquid level, by the component's lowest point, and the
// water of the hydrostatic test adds its head over the vessel's height.
#pragma once

#include <string>

#include "core/session.h"

namespace plandor {

// Water presses 62.4 lb/ft³ / 1728 in.³/ft³ = 0.0361 psi per inch of depth.
inline constexpr double kWaterHeadPerInch = 0.0361;

// The static head over a component whose lowest point lies `elevation` in.
// above the vessel bottom: 0.0361 SG (level - elevation) psi, and 0 when the
// level is at or below it, with no liquid (SG 0), or for a component on the
// tube side of a heat exchanger (the liquid belongs to the shell side). A
// component is worked at its side's pressure plus this.
double staticHead(const DesignValues& d, double elevation, bool tubeSide);

// The test water's head over the vessel's height (SG 1), 0 when the height
// is not given.
inline double testWaterHead(const DesignValues& d) {
  return d.vesselHeight > 0 ? kWaterHeadPerInch * d.vesselHeight : 0;
}

// The design pressure as a sheet prints it: "P = 250 + 3.61 static head =
// 253.61 psig" where a head applies (head and sum to 0.01 psi), else the
// print form of the pressure followed by "   psig".
std::string designPressureText(double sidePressure, double head);

// The box every pressure component carries for where it sits in the vessel.
inline constexpr const char* kElevationBox = "elevationtext";
inline constexpr const char* kElevationCaption =
    "Elevation of its lowest point above the vessel bottom (in.)";

// Why a typed elevation cannot be taken (negative, not a number, above
// 10,000 in. or above the vessel's height where that is given), or empty
// when it can. An empty box
// is 0, the bottom.
std::string elevationRefusal(const DesignValues& d, const std::string& typed);
// The elevation a text the refusal lets through stands for (empty: 0).
double elevationOf(const std::string& typed);

// The elevation a screen works with, read from its box on leaving it and
// again before each calculation, so a refused text never reaches one.
struct Elevation {
  double value = 0;
  // Takes the box's text, or says why not (message titled `title`) and
  // returns false, keeping the last good value. Any session with the design
  // conditions and a message().
  template <class AnySession>
  bool take(const AnySession& session, const std::string& typed, const std::string& title) {
    const std::string why = elevationRefusal(session.design, typed);
    if (!why.empty()) {
      session.message(why, title);
      return false;
    }
    value = elevationOf(typed);
    return true;
  }
};

}  // namespace plandor
