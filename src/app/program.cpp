#include "app/program.h"

#include "app/design_screens.h"

namespace plandor::app {

template <class S>
void add(ScreenRegistry& registry) {
  registry.add(std::string(S::id), [](Session& s) { return std::make_unique<S>(s); });
}

void registerScreens(ScreenRegistry& registry) {
  add<MainScreen>(registry);
  add<DesignScreen>(registry);
  add<JobScreen>(registry);
}

ScreenRegistry allScreens() {
  ScreenRegistry registry;
  registerScreens(registry);
  return registry;
}

MainScreen& start(Desktop& desktop) {
  auto& main = static_cast<MainScreen&>(*desktop.open(std::string(MainScreen::id)));
  main.enableBuiltScreens(desktop.registry());
  return main;
}

}  // namespace plandor::app
