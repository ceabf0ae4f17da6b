/*
 * Builds the registry of screens and opens the main window from it. registerScreens adds this
 * namespace's own four, allScreens lets each of the other groups add theirs to the same registry,
 * and start works on a Desktop whose registry has been filled beforehand.
 */
#include "app/program.h"

#include "app/coverpage.h"
#include "app/design_screens.h"
#include "flanges/screens.h"
#include "closure/screens.h"
#include "exchanger/screens.h"
#include "flanges/table_screens.h"
#include "heads/screens.h"
#include "materials/screens.h"
#include "nozzles/large_opening_screens.h"
#include "nozzles/screens.h"
#include "shells/screens.h"

namespace plandor::app {

void registerScreens(ScreenRegistry& registry) {
  registry.add<MainScreen>();
  registry.add<DesignScreen>();
  registry.add<JobScreen>();
  registry.add<CoverPageScreen>();
}

ScreenRegistry allScreens() {
  ScreenRegistry registry;
  registerScreens(registry);
  materials::registerScreens(registry);
  shells::registerScreens(registry);
  heads::registerScreens(registry);
  flanges::registerScreens(registry);
  exchanger::registerScreens(registry);
  nozzles::registerScreens(registry);
  flanges::registerTableScreens(registry);
  nozzles::registerLargeOpeningScreens(registry);
  closure::registerScreens(registry);
  return registry;
}

MainScreen& start(Desktop& desktop) {
  // The cast is unchecked, so MainScreen::id must stay registered to MainScreen itself.
  auto& main = static_cast<MainScreen&>(*desktop.open(std::string(MainScreen::id)));
  // Enabling reads the desktop's own registry, so screens have to be registered before start.
  main.enableBuiltScreens(desktop.registry());
  return main;
}

}  // namespace plandor::app
