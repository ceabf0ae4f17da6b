// The screens of this folder, for the program's screen registry.
#pragma once

#include "core/desktop.h"

namespace plandor::shells {
void registerScreens(ScreenRegistry& registry);
}
