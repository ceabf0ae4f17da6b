// What the bolted flange screen and its table screens leave program-wide:
// the geometry, allowables, gasket and bolt data and the loads, moments and
// gasket diameter that the flat covers and the tubesheet take over.
#pragma once

#include <string>

namespace plandor {

// The flange types; none until one is chosen from the Type menu.
enum class FlangeKind { None, Loose, WeldNeck, Reverse };

// The rule the bolt spacing is checked by: the Taylor Forge rule (in force
// from the first load) or TEMA's.
enum class BoltSpaceRule { Taylor, Tema };

struct FlangeValues {
  FlangeKind flangeType = FlangeKind::None;
  BoltSpaceRule boltSpaceRule = BoltSpaceRule::Taylor;
  double flgA = 0, flgC = 0, flgB = 0, flgCA = 0, flgWeld = 0;
  double flgG0 = 0, flgG1 = 0, flgHubH = 0, flgBprime = 0, flgT = 0;
  double flgTused = 0, flgTreq = 0;
  double flgSfo = 0, flgSfa = 0, flgSb = 0, flgSa = 0;
  std::string boltMaterialName;
  double gasketM = 0, gasketY = 0, gasketN = 0, gasketOD = 0, gasketB = 0;
  double flgG = 0;
  std::string gasketDesc;
  bool gasketRecalc = false;  // the gasket table has just supplied N and OD
  bool passRib = false;  // a pass-rib gasket: its area joins the bolt loads
  double passRibArea = 0;
  double boltCount = 0;
  double boltRootArea = 0, boltDia = 0, boltMinSpacing = 0, boltRadialR = 0, boltEdgeE = 0,
         nutCorners = 0;
  std::string boltSizeText, boltThreadText;
  std::string boltDescText;
  double flgWm1 = 0, flgWm2 = 0, flgW = 0;
  double flghG = 0;
  double flgMo = 0, flgMg = 0;
  double flgM1 = 0, flgM2 = 0;
  bool spaceCorrected = false;  // the moments were corrected for the bolt spacing
  std::string spaceFactorText, boltSpacingText;
  double flgK = 0, flgY = 0;
  std::string flgDescText;
  std::string stOperText, stGasketText;
  // Set by the ANSI drilling table.
  std::string flgClassText;
  double flgPipeOD = 0;
};

}  // namespace plandor
