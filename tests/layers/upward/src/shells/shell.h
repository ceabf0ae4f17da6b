#pragma once
#include "core/screen.h"
