// A component uses the layers below it and its own values.
#pragma once
#include "core/screen.h"
#include "session/session.h"
#include "shells/values.h"
