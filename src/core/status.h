// What a component screen's last calculation found: each check it made
// (required against used, an external pressure against its design value, a
// stress against its allowable), the warnings it raised, and so whether the
// component is acceptable. The status line, the job summary, the calculation
// package and the vessel rating all read this one record; nothing parses
// sheet text to find a result.
#pragma once

#include <string>
#include <vector>

namespace plandor {

struct StatusCheck {
  std::string text;  // "Required .6087 in. > used .5 in.: not acceptable"
  bool ok = true;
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

  bool acceptable() const {
    if (!calculated) return false;
    for (const auto& c : checks)
      if (!c.ok) return false;
    return true;
  }
  // The checks joined for the status line ("" before any calculation).
  std::string line() const {
    std::string out;
    for (const auto& c : checks) out += (out.empty() ? "" : ";   ") + c.text;
    return out;
  }
  void clear() { *this = ComponentStatus{component, description}; }
  ComponentStatus() = default;

 private:
  ComponentStatus(std::string c, std::string d) : component(std::move(c)), description(std::move(d)) {}
};

// "Required .6087 in. > used .5 in.: not acceptable" or
// "Required .4819 in. ≤ used .5 in.: acceptable", thicknesses as "#.####".
StatusCheck thicknessCheck(double required, double used);
// "Pa 22.52 psi ≥ 15 psi" (ok) or "Pa 10.2 psi < 15 psi" (not), pressures as
// "###.##" for Pa and the print form for the design value.
StatusCheck externalCheck(double Pa, double Pe);
// "<what> 12,345 psi ≤ allowable 17,500 psi" (ok when |stress| ≤ allowable).
StatusCheck stressCheck(const std::string& what, double stress, double allowable);

}  // namespace plandor
