/*
 * Registers FlangeScreen alone; registerTableScreens adds the table and small screens.
 */
#include "flanges/screens.h"

#include "flanges/flange.h"

namespace plandor::flanges {

void registerScreens(ScreenRegistry& registry) { registry.add<FlangeScreen>(); }

}  // namespace plandor::flanges
