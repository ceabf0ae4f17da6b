// What the locking-ring closure shares with its wedge and sketch screens:
// the ring as last calculated, the thicknesses to be used, and the wedge
// chosen for it, which the closure sheet prints.
#pragma once

#include <string>

namespace plandor {

struct ClosureValues {
  // Mean gasket diameter, followed on every change of its box.
  double G = 0;
  // Read by Calculate Ring.
  double N = 0, L = 0, b = 0, d = 0, j = 0, S = 0;
  double P = 0;     // the design pressure the ring was calculated for
  double head = 0;  // the liquid's static head within P
  double pi = 0;    // 3.1415926 once a ring was calculated
  bool ringDone = false;  // the values below belong to the boxes as they stand
  std::string ringMaterial;
  // Minimum lug, lower-flange, ring and recess-flange thicknesses, as shown.
  double a = 0, e = 0, f = 0, g = 0;
  std::string atext, etext, ftext, gtext;
  // The "Use" boxes as typed.
  double aUse = 0, eUse = 0, fUse = 0, gUse = 0;
  std::string aUseText, eUseText, fUseText, gUseText;

  // The wedges, from the wedge screen.
  double H = 0;          // total door thrust, lb
  double F = 0;          // force per wedge, lb
  double Sb = 0;         // bearing stress of the chosen wedge, psi
  double allowable = 0;  // 1.6 S, psi
  std::string wedgeDescription;
  double wedgeWidth = 0;  // w, in.
  // "yes" once the wedge screen was closed for the ring as it stands; a new
  // Calculate Ring clears it, so the sheet never pairs a new ring with the
  // wedges of an old one.
  std::string wedgesDone;
};

}  // namespace plandor
