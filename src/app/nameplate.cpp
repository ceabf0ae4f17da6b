/*
 * Lays out the nameplate data sheet from results worked out beforehand: the session's design
 * conditions, the chamber ratings, the component statuses and the cover page answers.
 * nameplatePage writes a block for each rating and then the rows that hold for the whole vessel,
 * with largestAllowance supplying each block's corrosion allowance. Where a figure is missing, the
 * sheet mostly says why in words.
 */
#include "app/nameplate.h"

#include <algorithm>

#include "report/report.h"
#include "core/numbers.h"
#include "session/session.h"

namespace plandor::app {

namespace {
constexpr int kCaption = 13, kValue = 55;

void row(SheetWriter& w, const std::string& caption, const std::string& value) {
  w.at(kCaption, caption).at(kValue, value);
  w.endLine();
}

// Without a pressure the unit and temperature are dropped too, so the text for a missing rating
// stands alone.
std::string pressureAt(const std::optional<double>& P, double T) {
  return P ? ratingText(P) + " psi at " + numbers::plainForm(T) + " F" : ratingText(P);
}

std::string vesselType(VesselType type) {
  if (type == VesselType::Exchanger) return "Heat Exchanger";
  if (type == VesselType::Tank) return "Tank";
  return "not chosen on the design conditions";
}
}  // namespace

std::optional<double> largestAllowance(const std::vector<const ComponentStatus*>& components,
                                       std::optional<Side> side) {
  std::optional<double> largest;
  auto take = [&](const std::optional<double>& a) {
    // Tests whether a value is present, not its size, so an allowance of 0 counts: 0 and 0.125
    // give 0.125, and 0 alone gives 0, not an empty result.
    if (a && (!largest || *a > *largest)) largest = a;
  };
  for (const ComponentStatus* c : components) {
    if (!c || !c->calculated) continue;
    // With no side given the whole vessel is one chamber, so all three allowances compete.
    if (!side) {
      take(c->allowance);
      take(c->shellAllowance);
      take(c->tubeAllowance);
      continue;
    }
    // A part with a face in each chamber brings that face's allowance.
    const std::optional<double>& face = *side == Side::Shell ? c->shellAllowance : c->tubeAllowance;
    // The face's own allowance wins over the general one. For the shell side, a shell component
    // with no face value and a general 0.125 brings 0.125; the same component marked bothSides
    // brings nothing, as its general figure belongs to neither chamber alone.
    if (face)
      take(face);
    else if (c->side == *side && !c->bothSides)
      take(c->allowance);
  }
  return largest;
}

Sheet nameplatePage(const Session& s, const std::vector<VesselRating>& ratings,
                    const std::vector<const ComponentStatus*>& components,
                    const std::vector<std::pair<std::string, std::string>>& cover) {
  const DesignValues& d = s.design;
  const bool exchanger = d.vesseltype == VesselType::Exchanger;
  SheetWriter w("Nameplate data");
  report::headerTop(w, s);
  w.blank(2);
  w.setFont({10, true, false});
  w.line(10, "Nameplate data");
  w.blank();
  w.setFont({10, false, false});
  row(w, "Vessel type:", vesselType(d.vesseltype));

  for (const VesselRating& r : ratings) {
    // The chamber's text is the key: anything but exactly "Tube side", empty included, takes the
    // shell side's design values, so a change of that wording must be made here too.
    const bool tube = r.chamber == "Tube side";
    w.blank();
    w.setBold(true);
    w.line(10, r.chamber.empty() ? "Vessel" : r.chamber);
    w.setBold(false);
    const double P = tube ? d.designpresstube : d.designpress;
    const double T = tube ? d.designtemptube : d.designtemp;
    row(w, "Design pressure:", numbers::plainForm(P) + " psi at " + numbers::plainForm(T) + " F");
    if (!r.rated) {
      row(w, "MAWP:", "no rated component");
    } else {
      row(w, "MAWP:", pressureAt(r.mawp, r.temperature) + (r.atTop ? " at the top" : "") +
                          "  (governed by: " + r.mawpBy + ")");
      row(w, "MAP (new and cold):",
          (r.map ? ratingText(r.map) + " psi" : ratingText(r.map)) + "  (governed by: " + r.mapBy +
              ")");
      // A missing test pressure has two explanations: with a MAWP present the test-temperature
      // stress is lacking, without one there was nothing to start from.
      row(w, "Hydrostatic test pressure [UG-99(b)]:",
          r.hydro ? ratingText(r.hydro) + " psi" + (r.atTop ? " at the top" : "")
                  : std::string(r.mawp ? "no test-temperature stress to rate it"
                                       : "no positive rating"));
      if (r.hydroBottom)
        row(w, "Test pressure at the lowest point:", ratingText(r.hydroBottom) + " psi");
    }
    std::optional<Side> side;
    // Left empty for other vessels, which makes largestAllowance look at every calculated
    // component.
    if (exchanger) side = tube ? Side::Tube : Side::Shell;
    const std::optional<double> ca = largestAllowance(components, side);
    row(w, "Corrosion allowance (largest):",
        ca ? numbers::plainForm(*ca) + " in." : "no component calculated");
  }

  w.blank();
  row(w, "Minimum design metal temperature:", numbers::plainForm(d.designtempmin) + " F");
  // Radiography is chosen component by component, as each joint efficiency.
  row(w, "Radiography:", "as each component's sheet states its joint efficiency");
  for (const auto& [caption, answer] : cover)
    row(w, caption + ":", answer.empty() ? "not answered on the cover page" : answer);
  return w.finish();
}

}  // namespace plandor::app
