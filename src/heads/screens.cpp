#include "heads/screens.h"

namespace plandor::heads {

void registerScreens(ScreenRegistry& registry) { (void)registry; }

}  // namespace plandor::heads
