// What the large-opening screen keeps of its last calculation for its sheet,
// and what its side screens hand it: the descriptions of a fabricated shell
// or nozzle and of the head. None of it is read by another component, so it
// lives with the screen.
#pragma once

#include <string>

#include "flanges/factors.h"

namespace plandor {

// The factors of one side of the head ring (the nozzle or the shell hub).
struct LargeOpeningSide {
  flanges::ShapeFactors shape;
  flanges::HubFactors hub;
  flanges::FlangeTerms terms;
  double h0 = 0, h = 0;
  double B1 = 0;  // B + g1 when f is below 1, else B + g0
};

struct LargeOpeningValues {
  // Inputs as read, and the corroded dimensions the formulas use.
  double P = 0, temperature = 0;
  double head = 0;  // the liquid's static head within P
  double A = 0, Bs = 0, g0s = 0, weld1 = 0, g1s = 0;
  double Bn = 0, g0n = 0, weld2 = 0, g1n = 0, t = 0;
  double Sa = 0, SaTest = 0, CAh = 0, CAn = 0, Sn = 0, SnTest = 0;
  float E = 0;
  double trn = 0;
  // Results.
  double K = 0, h0s = 0, h0n = 0, hD = 0, hT = 0;
  double HD = 0, H = 0, HT = 0, MD = 0, MT = 0, Mo = 0;
  LargeOpeningSide nozzle, shell;
  double SHstar = 0, SRstar = 0, STstar = 0, EOstar = 0, MH = 0, X1 = 0, Z1 = 0;
  double SHS = 0, SRS = 0, STS = 0, SHO = 0, SRO = 0, STO = 0;
  double allowHub = 0, allow = 0;  // 1.5 Sa and Sa
  bool done = false;               // the results belong to the boxes as they stand

  // From the side screens.
  std::string headDescription;
  std::string fabShellDescription, fabNozzleDescription;
};

}  // namespace plandor
