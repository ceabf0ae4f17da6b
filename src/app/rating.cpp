#include "app/rating.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor::app {

namespace {
// The lower of two ratings, where no positive rating is the lowest of all.
bool lower(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a) return b.has_value();
  return b && *a < *b;
}
}  // namespace

std::string componentName(const ComponentStatus& status) {
  if (status.description.empty()) return status.component;
  return status.component + " - " + status.description;
}

VesselRating rateVessel(const std::vector<const ComponentStatus*>& components,
                        double testWaterHead) {
  VesselRating v;
  bool haveRatio = false;
  for (const ComponentStatus* c : components) {
    if (!c || !c->calculated || !c->rating.rated) continue;
    const ComponentRating& r = c->rating;
    // At the top the liquid above the component no longer presses on it.
    std::optional<double> mawp = r.mawp;
    if (r.staticHead > 0) {
      v.atTop = true;
      if (mawp) mawp = positiveRating(*mawp - r.staticHead);
    }
    if (!v.rated || lower(mawp, v.mawp)) {
      v.mawp = mawp;
      v.mawpBy = componentName(*c);
      v.temperature = r.designTemperature;
    }
    if (!v.rated || lower(r.map, v.map)) {
      v.map = r.map;
      v.mapBy = componentName(*c);
    }
    v.rated = true;
    if (r.Sdesign > 0 && r.Stest > 0) {
      const double ratio = r.Stest / r.Sdesign;
      if (!haveRatio || ratio < v.stressRatio) v.stressRatio = ratio;
      haveRatio = true;
    }
  }
  if (v.mawp && haveRatio) v.hydro = ratingDown(1.5 * *v.mawp * v.stressRatio);
  if (v.hydro && testWaterHead > 0) {
    v.waterHead = testWaterHead;
    v.hydroBottom = ratingDown(*v.hydro + testWaterHead);
  }
  return v;
}

std::vector<std::string> VesselRating::lines() const {
  if (!rated) return {};
  std::vector<std::string> out;
  const std::string top = atTop ? " at the top of the vessel" : "";
  out.push_back("Vessel MAWP:  " + (mawp ? ratingText(mawp) + " psi at " + numbers::plainForm(temperature) + " F" + top
                                         : ratingText(mawp)) +
                "  (governed by: " + mawpBy + ")");
  out.push_back("Vessel MAP (new and cold):  " + (map ? ratingText(map) + " psi" : ratingText(map)) +
                "  (governed by: " + mapBy + ")");
  out.push_back("Hydrostatic test pressure [UG-99(b)]:  " +
                (hydro ? ratingText(hydro) + " psi" + top
                       : std::string(mawp ? "no test-temperature stress to rate it"
                                          : "no positive rating")));
  if (hydroBottom)
    out.push_back("Hydrostatic test pressure at the lowest point:  " + ratingText(hydroBottom) +
                  " psi  (water head " + numbers::plainForm(std::round(waterHead * 100) / 100) +
                  " psi over the vessel height)");
  return out;
}

}  // namespace plandor::app
