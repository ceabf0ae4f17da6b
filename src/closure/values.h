// What the locking-ring closure shares with its wedge and sketch screens.
#pragma once

#include <string>

namespace plandor {

struct ClosureValues {};

}  // namespace plandor
