#include "materials/screens.h"

namespace plandor::materials {

void registerScreens(ScreenRegistry& registry) { (void)registry; }

}  // namespace plandor::materials
