// The vessel's rating from its components' ratings: the MAWP (at the top of
// the vessel: each component's less the liquid's head above it) and the MAP
// (new and cold) of the weakest rated component, and the hydrostatic test
// pressure of UG-99(b), 1.5 times the MAWP times the lowest ratio of the
// allowable stress at the test temperature to that at the design
// temperature over the rated components' materials. A heat exchanger has
// two pressure chambers and a nameplate line for each: each side is rated
// over its own components, the tubes counting on both.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/status.h"

namespace plandor::app {

struct VesselRating {
  std::string chamber;  // "Shell side", "Tube side", or "" for a vessel of one chamber
  bool rated = false;  // at least one component is rated
  std::optional<double> mawp;
  std::string mawpBy;
  double temperature = 0;  // the design temperature of the governing component
  std::optional<double> map;
  std::string mapBy;
  std::optional<double> hydro;
  double stressRatio = 0;  // the lowest St/S the test pressure used
  // With liquid in operation each component's MAWP is taken less the head
  // above it, so the MAWP and the test pressure are those at the top.
  bool atTop = false;
  // Where the vessel height is given: the test pressure at the lowest point,
  // the test water's head over the height added.
  double waterHead = 0;
  std::optional<double> hydroBottom;

  // The three lines the job summary and the package print, or the one
  // that says no component is rated.
  std::vector<std::string> lines() const;
};

// The name a component goes by in "governed by" (its summary name, and its
// description when it has one).
std::string componentName(const ComponentStatus& status);

// `testWaterHead` is the water's head over the vessel's height (0 when the
// height is not given); the liquid, and so the height, is the shell side's.
// The vessel of one chamber over all the components.
VesselRating rateVessel(const std::vector<const ComponentStatus*>& components,
                        double testWaterHead = 0);
// One chamber of a heat exchanger over the components on that side (the
// tubes' shell-side rating on the shell side).
VesselRating rateChamber(const std::vector<const ComponentStatus*>& components, Side side,
                         double testWaterHead = 0);
// The vessel's ratings: one for a vessel of one chamber, the shell side's
// and the tube side's for a heat exchanger.
std::vector<VesselRating> rateChambers(const std::vector<const ComponentStatus*>& components,
                                       bool exchanger, double testWaterHead = 0);
// Every rating's lines, in order.
std::vector<std::string> ratingLines(const std::vector<VesselRating>& ratings);

}  // namespace plandor::app
