// A component window in the GUI uses the component and the framework.
#include "gui/drawing.h"
#include "shells/shell.h"
