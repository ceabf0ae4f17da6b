// The flange screens, for the program's registry.
#pragma once

#include "core/desktop.h"

namespace plandor::flanges {

void registerScreens(ScreenRegistry& registry);

}  // namespace plandor::flanges
