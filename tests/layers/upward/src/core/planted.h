// A core header that reaches up into a component: the layer check refuses it.
#pragma once
#include "core/screen.h"
#include "shells/shell.h"
