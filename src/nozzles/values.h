// What the nozzle screens share program-wide: the record of the nozzle in
// work, read and written by the nozzle screen and its style screens, and
// what the large-opening screens keep.
#pragma once

#include <string>

namespace plandor {

struct NozzleValues {};

}  // namespace plandor
