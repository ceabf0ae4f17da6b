// What the flange screen's own files share: its message title.
#pragma once

#include <string>

#include "flanges/flange_calc.h"

namespace plandor::flanges::detail {

inline constexpr const char* kTitle = "Flange";

}  // namespace plandor::flanges::detail
