// A component's values may use core only.
#pragma once
#include "core/screen.h"
