/*
 * Enters the tubesheet and tube screens in the registry, the tubesheet first.
 */
#include "exchanger/screens.h"

#include "exchanger/tube.h"
#include "exchanger/tubesheet.h"

namespace plandor::exchanger {

void registerScreens(ScreenRegistry& registry) {
  registry.add<TubesheetScreen>();
  registry.add<TubeScreen>();
}

}  // namespace plandor::exchanger
