/*
 * Registers the large-opening screen and its three side screens by type, in one call on the
 * registry.
 */
#include "nozzles/large_opening_screens.h"

#include "nozzles/large_opening.h"

namespace plandor::nozzles {

void registerLargeOpeningScreens(ScreenRegistry& registry) {
  registry.add<LargeOpeningScreen>();
  registry.add<FabShellScreen>();
  registry.add<FabNozzleScreen>();
  registry.add<HeadDescriptionScreen>();
}

}  // namespace plandor::nozzles
