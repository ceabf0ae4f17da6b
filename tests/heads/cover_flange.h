// A flange on a 20 in. gasket (G 20, hG 1.5, Wm1 60000 lb, W 80000 lb) as
// the flange screen leaves it for the bolted cover: the covers' screen and
// sheet tests start from it.
#pragma once

#include "flanges/values.h"

namespace plandor::heads {

inline void twentyInchCoverFlange(FlangeValues& f) {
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
