// What the nozzle screens share program-wide: the record of the nozzle in
// work, read and written by the nozzle screen and its style screens, and
// what the large-opening screens keep.
#pragma once

#include <string>
#include <vector>

namespace plandor {

// How far the nozzle's calculation has come.
enum class NozzleCalcState {
  None,           // nothing calculated (or the pipe changed since)
  ShortageShown,  // the areas were tested and a shortage was said
  Calculated,     // calculated, the areas not yet tested against the requirement
};

// Where the nozzle goes through the vessel: none until a location is chosen.
enum class NozzleLocation { None, Shell, Head };

// "Shell" or "Head", as the sheet names where the nozzle is ("" for none).
inline std::string locationName(NozzleLocation where) {
  return where == NozzleLocation::Shell ? "Shell" : where == NozzleLocation::Head ? "Head" : "";
}

// One weld or wall a weld-strength path passes through: its strength is
// (pi/2) x D x size x factor x S.
struct WeldElement {
  std::string what;  // "outer fillet (leg41)", "nozzle wall", ...
  double D = 0;      // diameter it lies on
  double size = 0;   // leg, groove depth or wall
  double factor = 0; // 0.49 fillet shear, 0.74 groove tension, 0.70 wall shear
  double S = 0;      // lesser allowable of the joined parts
  double strength = 0;
};

// A path of failure through the attachment welds (Fig. UG-41.1).
struct WeldPath {
  std::string name;         // "1-1"
  std::string loadFormula;  // "(A2 + A5 + A41 + A42) Sv"
  std::string loadNumbers;  // the same with the areas and Sv put in
  double pathLoad = 0;      // the path's own load
  double load = 0;          // the load it is compared with: the lesser of W and pathLoad
  double strength = 0;      // the sum of its elements
  bool ok = true;
  std::vector<WeldElement> elements;
};

// The nozzle in work. The nozzle screen writes the first group when a style
// is chosen; the style screen writes the second when "Continue" is pressed;
// the nozzle screen shows and prints both. Nothing clears the record: a new
// nozzle reloads the screens and keeps it.
struct NozzleCalc {
  // Written by the nozzle screen.
  NozzleLocation location = NozzleLocation::None;
  double CAv = 0;        // corrosion allowance of the vessel part
  double Sn = 0;         // nozzle allowable stress, psi
  double CA = 0;         // nozzle corrosion allowance
  std::string CAtext;    // the "C.A." box as typed, for the sheet
  double E = 0;          // joint efficiency of the nozzle pipe
  double F = 1;          // correction factor, 1 in the plane parallel to the axis
  double tr = 0, t = 0, Sv = 0;  // vessel part at the opening
  double P = 0, head = 0;  // the pressure of the nozzle's wall, the liquid's head within it
  double tn = 0;         // nozzle wall less corrosion allowance
  double d = 0;          // corroded opening diameter (the style may widen it)
  double d0 = 0;         // the same as the style choice worked it out, before any widening
  double trn = 0;        // required nozzle wall, seamless
  double trnE = 0;       // with the joint efficiency
  double trnCA = 0;      // trnE + CA
  double fr1 = 0, fr2 = 0;
  double dprime = 0;     // hill-side chord in the perpendicular plane (d')
  double A = 0;          // area required
  double Aprime = 0;     // area required in the perpendicular plane (A')
  double A23 = 0;        // two thirds of A, the large-opening requirement
  std::string styleText;
  NozzleCalcState calcState = NozzleCalcState::None;
  std::string exemptText;
  bool hillSide = false;  // the perpendicular plane was worked out
  int chosenStyle = 0;    // the style whose screen the last choice showed

  // Written by the style screen.
  int styleNo = 0;
  double E1 = 1;
  double h = 0;
  bool largeFlag = false;  // a large opening: wider than the limit for its vessel diameter
  int limitFlag = 0;
  double A1 = 0, A2 = 0, A3 = 0, A5 = 0, A41 = 0, A42 = 0, A43 = 0;
  double A1p = 0, A2p = 0, A3p = 0, A5p = 0, A41p = 0, A42p = 0, A43p = 0;
  double A1prime = 0;  // area in the shell within the large-opening limit (A1')
  // The large-opening limit from the nozzle axis, the larger of 3/4 d and
  // Rn + tn + t, and the pad's and its edge weld's areas within it.
  double largeLimit = 0, A5prime = 0, A42prime = 0;
  std::string a1Form, a2Form;  // "first" or "second"
  std::string a1pForm;         // which A1 formula the perpendicular plane used
  double Fp = 0.5;
  double leg41 = 0, leg42 = 0, leg43 = 0;
  double fr4 = 0;
  double fr3 = 0;  // (lesser of Sn, Sp) / Sv, for the outward weld on a pad
  std::string padMaterial;
  double Sp = 0, te = 0, Dp = 0;
  // The pad as built, for its weight: its outside diameter as typed (Dp is
  // the part of it that counts), and the density typed for its material (0:
  // by the material's chart). Both 0 without a pad.
  double padOD = 0, padDensity = 0;
  // The weld-strength check of UG-41(b): the total weld load W, the paths,
  // or why none is needed.
  double weldW = 0;
  std::vector<WeldPath> weldPaths;
  std::string weldExempt;  // "" or the reason, with its paragraph
  std::string weldNote;    // what the grid says under the paths
};

struct NozzleValues : NozzleCalc {
  // Inside diameter of the vessel for the large-opening limits, left by the
  // nozzle screen at each style choice.
  double vesselID = 0;
};

}  // namespace plandor
