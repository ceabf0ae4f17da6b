// What the tubesheet and tube screens share program-wide.
#pragma once

#include <string>

namespace plandor {

struct ExchangerValues {};

}  // namespace plandor
