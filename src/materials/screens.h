// The screens of this folder, for the program's screen registry.
#pragma once

#include "core/desktop.h"

namespace plandor::materials {
void registerScreens(ScreenRegistry& registry);
}
