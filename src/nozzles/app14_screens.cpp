/*
 * Adds the four screens of the large-opening calculation to the registry it is given.
 */
#include "nozzles/app14_screens.h"

#include "nozzles/app14.h"

namespace plandor::nozzles {

void registerApp14Screens(ScreenRegistry& registry) {
  registry.add<App14Screen>();
  registry.add<FabShellScreen>();
  registry.add<FabNozzleScreen>();
  registry.add<HeadDescriptionScreen>();
}

}  // namespace plandor::nozzles
