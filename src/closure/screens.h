// The screens of this folder, for the program's screen registry.
#pragma once

#include "core/desktop.h"

namespace plandor::closure {
void registerScreens(ScreenRegistry& registry);
}
