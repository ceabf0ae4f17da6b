// The flange calculation of the bolted covers' worked example, as the
// screen and the sheet tests set it.
#pragma once

#include "flanges/values.h"

namespace plandor::heads {

inline void workedExampleFlange(FlangeValues& f) {
  f.flgWm1 = 60000;
  f.flgW = 80000;
  f.flgG = 20;
  f.flghG = 1.5;
  f.flgCA = 0.125;
  f.flgA = 28.5;
  f.flgC = 25.5;
  f.boltMaterialName = "SA-193-B7";
  f.boltDescText = "(20) 3/4 in. bolts";
  f.flgSa = 25000;
  f.flgSb = 25000;
}

}  // namespace plandor::heads
