// The large-opening screen and its side screens, for the program's screen
// registry.
#pragma once

#include "core/desktop.h"

namespace plandor::nozzles {
void registerLargeOpeningScreens(ScreenRegistry& registry);
}
