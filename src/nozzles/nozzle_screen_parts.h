// What the nozzle screen's own files share: the boxes of the areas
// available and the style screens.
#pragma once

#include "nozzles/nozzle.h"

namespace plandor::nozzles::detail {

// The area boxes of the two planes, in the order A1, A2, A3, A5, A41, A42, A43.
inline constexpr const char* kAreaBoxes[] = {nozzle::kAreaA1, nozzle::kAreaA2,  nozzle::kAreaA3,
                                             nozzle::kAreaA5, nozzle::kAreaA41, nozzle::kAreaA42,
                                             nozzle::kAreaA43};
inline constexpr const char* kPerpBoxes[] = {
    nozzle::kAcrossA1,  nozzle::kAcrossA2,  nozzle::kAcrossA3, nozzle::kAcrossA5,
    nozzle::kAcrossA41, nozzle::kAcrossA42, nozzle::kAcrossA43};
inline constexpr const char* kStyleScreens[] = {"Nozz1", "nozz2", "Nozz3", "nozz4", "nozz5"};

}  // namespace plandor::nozzles::detail
