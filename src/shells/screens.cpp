/*
 * Adds the shell, shell description, external check and pipe table screens to the registry its
 * caller passes in.
 */
#include "shells/screens.h"

#include "shells/external.h"
#include "shells/pipes.h"
#include "shells/shell.h"

namespace plandor::shells {

void registerScreens(ScreenRegistry& registry) {
  registry.add<ShellScreen>();
  registry.add<ShellDescriptionScreen>();
  registry.add<ExternalScreen>();
  registry.add<PipesScreen>();
}

}  // namespace plandor::shells
