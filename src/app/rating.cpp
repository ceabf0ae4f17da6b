/*
 * Reduces the components' ratings to the weakest one for a vessel or for one side of a heat
 * exchanger, and words the result for printing. The public functions only choose the side and the
 * water head; rate does the work, asking ratingOn which rating a component brings and lower which
 * of two governs. An empty rating ranks below every number, and the printed lines word it
 * differently from a figure.
 */
#include "app/rating.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor::app {

namespace {
// The lower of two ratings, where no positive rating is the lowest of all.
bool lower(const std::optional<double>& a, const std::optional<double>& b) {
  // Two empty ratings are not lower than each other, and neither are equal ones, so the component
  // listed first keeps governing. Against 150, an empty rating is lower; 150 is never lower than
  // an empty one.
  if (!a) return b.has_value();
  return b && *a < *b;
}
}  // namespace

std::string componentName(const ComponentStatus& status) {
  if (status.description.empty()) return status.component;
  return status.component + " - " + status.description;
}

namespace {
// The rating a component brings to a chamber, or nullptr when it brings none.
const ComponentRating* ratingOn(const ComponentStatus& c, const std::optional<Side>& side) {
  if (!c.calculated) return nullptr;
  const ComponentRating* r = &c.rating;
  // A component on both sides brings shellRating to the shell side whatever its own side is. On
  // the tube side it must pass the side test below, and brings its ordinary rating. With no side
  // given, the ordinary rating always counts.
  if (side && c.bothSides && *side == Side::Shell) r = &c.shellRating;
  else if (side && c.side != *side) return nullptr;
  return r->rated ? r : nullptr;
}

VesselRating rate(const std::vector<const ComponentStatus*>& components,
                  const std::optional<Side>& side, double testWaterHead) {
  VesselRating v;
  if (side) v.chamber = *side == Side::Tube ? "Tube side" : "Shell side";
  bool haveRatio = false;
  for (const ComponentStatus* c : components) {
    const ComponentRating* found = c ? ratingOn(*c, side) : nullptr;
    if (!found) continue;
    const ComponentRating& r = *found;
    // At the top the liquid above the component no longer presses on it.
    std::optional<double> mawp = r.mawp;
    // One component with a head is enough to set atTop, even if it does not govern. A MAWP of 150
    // with a head of 5 competes as 145.
    if (r.staticHead > 0) {
      v.atTop = true;
      if (mawp) mawp = positiveRating(*mawp - r.staticHead);
    }
    // The first rated component is taken unconditionally, even with an empty MAWP, so mawpBy is
    // filled whenever rated is true. The temperature follows the component governing the MAWP; the
    // MAP may be governed by another.
    if (!v.rated || lower(mawp, v.mawp)) {
      v.mawp = mawp;
      v.mawpBy = componentName(*c);
      v.temperature = r.designTemperature;
    }
    if (!v.rated || lower(r.map, v.map)) {
      v.map = r.map;
      v.mapBy = componentName(*c);
    }
    // Set only after both comparisons, which use it to recognise the first component.
    v.rated = true;
    if (r.Sdesign > 0 && r.Stest > 0) {
      const double ratio = r.Stest / r.Sdesign;
      if (!haveRatio || ratio < v.stressRatio) v.stressRatio = ratio;
      haveRatio = true;
    }
  }
  // The lowest ratio may come from a component other than the governing one. A MAWP of 100 with
  // ratios 1.25 and 1.1 gives 1.5 * 100 * 1.1 = 165 before ratingDown.
  if (v.mawp && haveRatio) v.hydro = ratingDown(1.5 * *v.mawp * v.stressRatio);
  if (v.hydro && testWaterHead > 0) {
    v.waterHead = testWaterHead;
    v.hydroBottom = ratingDown(*v.hydro + testWaterHead);
  }
  return v;
}
}  // namespace

VesselRating rateVessel(const std::vector<const ComponentStatus*>& components,
                        double testWaterHead) {
  return rate(components, std::nullopt, testWaterHead);
}

VesselRating rateChamber(const std::vector<const ComponentStatus*>& components, Side side,
                         double testWaterHead) {
  return rate(components, side, testWaterHead);
}

std::vector<VesselRating> rateChambers(const std::vector<const ComponentStatus*>& components,
                                       bool exchanger, double testWaterHead) {
  if (!exchanger) return {rateVessel(components, testWaterHead)};
  // The tube side takes the default water head of 0, so it gets no lowest-point figure.
  return {rateChamber(components, Side::Shell, testWaterHead),
          rateChamber(components, Side::Tube)};
}

std::vector<std::string> ratingLines(const std::vector<VesselRating>& ratings) {
  std::vector<std::string> out;
  for (const VesselRating& r : ratings)
    for (std::string& line : r.lines()) out.push_back(std::move(line));
  return out;
}

std::vector<std::string> VesselRating::lines() const {
  if (!rated) return {(chamber.empty() ? std::string("Vessel") : chamber) + ": no rated component"};
  // A chamber's lines each begin with its name, so that each reads alone.
  const std::string mawpHead = chamber.empty() ? "Vessel MAWP:  " : chamber + ": MAWP  ";
  const std::string mapHead =
      chamber.empty() ? "Vessel MAP (new and cold):  " : chamber + ": MAP (new and cold)  ";
  const std::string hydroHead = chamber.empty() ? "Hydrostatic test pressure [UG-99(b)]:  "
                                                : chamber + ": Hydrostatic test pressure [UG-99(b)]  ";
  const std::string top = atTop ? " at the top of the vessel" : "";
  std::vector<std::string> out;
  out.push_back(mawpHead + (mawp ? ratingText(mawp) + " psi at " + numbers::plainForm(temperature) + " F" + top
                                 : ratingText(mawp)) +
                "  (governed by: " + mawpBy + ")");
  out.push_back(mapHead + (map ? ratingText(map) + " psi" : ratingText(map)) +
                "  (governed by: " + mapBy + ")");
  // With a MAWP present, an empty test pressure can only mean that no component gave both
  // stresses.
  out.push_back(hydroHead + (hydro ? ratingText(hydro) + " psi" + top
                                   : std::string(mawp ? "no test-temperature stress to rate it"
                                                      : "no positive rating")));
  if (hydroBottom)
    out.push_back((chamber.empty() ? std::string() : chamber + ": ") +
                  "Hydrostatic test pressure at the lowest point:  " + ratingText(hydroBottom) +
                  " psi  (water head " + numbers::plainForm(std::round(waterHead * 100) / 100) +
                  " psi over the vessel height)");
  return out;
}

}  // namespace plandor::app
