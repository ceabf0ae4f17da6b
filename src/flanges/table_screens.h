// The bolt, gasket and drilling tables and the small screens the flange
// screen opens.
#pragma once

#include "core/desktop.h"

namespace plandor::flanges {

void registerTableScreens(ScreenRegistry& registry);

}  // namespace plandor::flanges
