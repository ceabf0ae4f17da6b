/*
 * Enters the closure's three screens in the program's registry, from which the desktop creates one
 * when needed.
 */
#include "closure/screens.h"

#include "closure/ring_sketch.h"
#include "closure/locking_ring.h"
#include "closure/wedge.h"

namespace plandor::closure {

void registerScreens(ScreenRegistry& registry) {
  registry.add<LockingRingScreen>();
  registry.add<WedgeScreen>();
  registry.add<RingSketchScreen>();
}

}  // namespace plandor::closure
