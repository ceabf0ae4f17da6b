// What a component screen's last calculation found: each check it made
// (required against used, an external pressure against its design value, a
// stress against its allowable), the warnings it raised, and so whether the
// component is acceptable. The status line, the job summary, the calculation
// package and the vessel rating all read this one record; nothing parses
// sheet text to find a result.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/weights.h"

namespace plandor {

// The chamber of a heat exchanger a component holds the pressure of. A
// vessel of one chamber has its components on the shell side.
enum class Side { Shell, Tube };

// "shell side" or "tube side", as the status line and the summary name it.
inline const char* sideName(Side side) { return side == Side::Tube ? "tube side" : "shell side"; }

struct StatusCheck {
  std::string text;  // "Required .6087 in. > used .5 in."
  bool ok = true;
};

// How much of the passing checks a status line shows after the failing ones:
// one line of the window; the tooltip and the summary have them all.
inline constexpr std::size_t kPassingLineWidth = 100;  // characters

// The pressure a component holds with the thickness chosen: its MAWP (hot
// and corroded, S at the design temperature) and MAP (new and cold, no
// corrosion allowance, S at the test temperature), each rounded down to
// 0.1 psi. Components sized from loads or areas are not rated here; the
// check that governs them says why.
struct ComponentRating {
  bool rated = false;
  std::string governs;                // for a component not rated here
  std::optional<double> mawp, map;    // nullopt: no positive rating
  double designPressure = 0;          // of the component's side
  double designTemperature = 0;
  double Sdesign = 0, Stest = 0;      // the allowables of the test-pressure ratio
  double staticHead = 0;              // of the liquid above its lowest point, psi
};

struct ComponentStatus {
  bool calculated = false;          // a calculation of the current kind has run
  std::vector<StatusCheck> checks;  // in the order the status line shows them
  std::vector<std::string> warnings;  // the warnings the last calculation raised
  // The input box to outline red while it fails its check (the thickness used).
  std::string outlined;
  // For the job summary and the calculation package.
  std::string component;    // "Shell", "2:1 Head", "Flange" ...
  std::string description;  // the component's own description text
  std::string material;
  std::string required;     // "#.####" texts, empty where the screen has none
  std::string used;
  std::string external;     // "Pa 22.52 psi" where an external check was made
  weights::Mass mass;       // its metal weight and inside volume, for the totals
  ComponentRating rating;  // on `side`
  // The chamber the component stands in, named only on a heat exchanger
  // (`exchanger`). A part that stands in both chambers (the tubes) is rated
  // on the tube side in `rating` and on the shell side in `shellRating`.
  Side side = Side::Shell;
  bool exchanger = false;
  bool bothSides = false;
  ComponentRating shellRating;
  // The corrosion allowance the calculation took, in. (the nameplate states
  // each chamber's largest); a part with a face in each chamber has one for
  // each face.
  std::optional<double> allowance, shellAllowance, tubeAllowance;

  // "tube side" on a heat exchanger, "" on a vessel of one chamber.
  std::string sideText() const {
    if (!exchanger) return "";
    return bothSides ? "tube and shell sides" : sideName(side);
  }

  // Values this component took from another screen (the flange's loads, the
  // shell's tr) or the design pressure it was worked out under, where their
  // source has changed since: what the status line says of each, first of
  // its failing checks, until the screen takes them again.
  std::vector<std::string> changedSources;

  bool acceptable() const {
    if (!calculated || !changedSources.empty()) return false;
    for (const auto& c : checks)
      if (!c.ok) return false;
    return true;
  }
  // Calculated, with something checked: a calculation without a thickness
  // used (or any other check) is neither acceptable nor not.
  bool checked() const { return calculated && (!checks.empty() || !changedSources.empty()); }
  // What the status line says of a component not calculated yet, where
  // there is something to say ("Not calculated: read from the nozzle file").
  std::string pending;
  // "Acceptable", "Not acceptable", with ", tube side" on a heat exchanger.
  std::string verdict() const;
  // The status line: the verdict, then every failing check, then as many of
  // the passing ones as one line holds ("" before any check was made):
  // "Not acceptable: Pa 10.2 psi < 15 psi; Required .4819 in. ≤ used .5 in."
  // On a heat exchanger the side follows the verdict ("Acceptable, tube
  // side: ..."), so a line never leaves the chamber it speaks of unsaid.
  std::string line() const;
  // The same with every check, for the tooltip and the job summary.
  std::string fullLine() const;
  // Forgets the last calculation; what the component is and where it
  // stands stay.
  void clear() {
    ComponentStatus fresh;
    fresh.component = std::move(component);
    fresh.description = std::move(description);
    fresh.side = side;
    fresh.exchanger = exchanger;
    *this = std::move(fresh);
  }
};

// "Required .6087 in. > used .5 in." (not ok) or "Required .4819 in. ≤ used
// .5 in.", thicknesses as "#.####" (a zero as "0").
StatusCheck thicknessCheck(double required, double used);
// "Pa 22.52 psi ≥ 15 psi" (ok) or "Pa 10.2 psi < 15 psi" (not), compared as
// they are and shown to 0.01 psi, or to as many places as the sign needs.
StatusCheck externalCheck(double Pa, double Pe);
// A pressure as a status line or message shows it: to 0.01 psi, as the sheet
// prints a design pressure with its static head ("154.14", "150").
std::string pressureText(double P);
// Two pressures a sentence says the first of is above the second: to 0.01
// psi, with more places where 0.01 would show them equal.
std::pair<std::string, std::string> pressuresApart(double higher, double lower);
// "External pressure 15 psi not checked yet": a component with an external
// pressure is not acceptable until its external check has a Pa for the
// inputs it shows.
StatusCheck externalNotChecked(double Pe);
// "<what> 12,345 psi ≤ allowable 17,500 psi" (ok when |stress| ≤ allowable).
StatusCheck stressCheck(const std::string& what, double stress, double allowable);

// The colour of a stress box: "red" when the stress exceeds its allowable in
// magnitude (a large compressive stress is no more acceptable than a large
// tensile one), "green" otherwise, an equal stress included. The same rule
// as stressCheck, so a box and its status line never disagree.
inline const char* stressColour(double stress, double allowable) {
  return stressCheck({}, stress, allowable).ok ? "green" : "red";
}

// A pressure rounded down to 0.1 psi: a rating never rounds up. Arithmetic
// noise a millionth of a psi below a tenth does not take the tenth away.
double ratingDown(double P);
// "412.7", or "no positive rating".
std::string ratingText(const std::optional<double>& P);
// "MAWP 412.7 psi ≥ design 250 psi" (ok), "MAWP 97.3 psi < design 250 psi",
// or "MAWP: no positive rating" (not ok); the design with its static head to
// 0.01 psi ("design 154.14 psi"), or to as many places as the sign needs
// ("MAWP 154.1 psi < design 154.1025 psi").
StatusCheck mawpCheck(const std::optional<double>& mawp, double designPressure);
// The rating from a closed-form pressure: rounded down, or nullopt when it
// is not a positive finite number (a thickness at or below its allowance).
std::optional<double> positiveRating(double P);
// Rates a component from the pressures its formula gives for the wall left
// (MAWP) and for the wall when new and cold (MAP), both still unrounded, and
// adds the MAWP against its side's design pressure to the status line.
void rate(ComponentStatus& status, double mawpPressure, double mapPressure,
          double designPressure, double designTemperature, double S, double St);

}  // namespace plandor
