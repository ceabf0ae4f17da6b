#include "shells/screens.h"

namespace plandor::shells {

void registerScreens(ScreenRegistry& registry) { (void)registry; }

}  // namespace plandor::shells
