// The screens of the nozzles and openings.
#pragma once

#include "core/desktop.h"

namespace plandor::nozzles {

void registerScreens(ScreenRegistry& registry);

}  // namespace plandor::nozzles
