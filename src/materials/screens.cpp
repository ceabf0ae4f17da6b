/*
 * Adds the material editor's screen to the registry it is given.
 */
#include "materials/screens.h"

#include "materials/editor.h"

namespace plandor::materials {

void registerScreens(ScreenRegistry& registry) { registry.add<MaterialsScreen>(); }

}  // namespace plandor::materials
