/*
 * Enters the nozzle screen, the five style screens it opens by name and the fabricated-nozzle
 * screen into the registry the caller passes in.
 */
#include "nozzles/screens.h"

#include "nozzles/fabricated_nozzle.h"
#include "nozzles/nozzle.h"
#include "nozzles/styles.h"

namespace plandor::nozzles {

void registerScreens(ScreenRegistry& registry) {
  registry.add<NozzleScreen>();
  registry.add<Nozz1Screen>();
  registry.add<Nozz2Screen>();
  registry.add<Nozz3Screen>();
  registry.add<Nozz4Screen>();
  registry.add<Nozz5Screen>();
  registry.add<FabricatedNozzleScreen>();
}

}  // namespace plandor::nozzles
