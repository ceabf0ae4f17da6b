// What the tubesheet and tube screens share program-wide.
#pragma once

#include <string>

namespace plandor {

struct ExchangerValues {
  // The tube outside diameter of the tube screen's last Calculate; the
  // tubesheet offers it when it first loads, the tube screen when its box
  // is still empty.
  double tubeOD = 0;
};

}  // namespace plandor
