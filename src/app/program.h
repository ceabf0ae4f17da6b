// The whole program's screens and how a run begins, shared by the GUI and
// the headless replay.
#pragma once

#include "app/main_screen.h"
#include "core/desktop.h"

namespace plandor::app {

// Main, design, job and the cover page.
void registerScreens(ScreenRegistry& registry);

// Every screen the program has built.
ScreenRegistry allScreens();

// Opens the main window (the only one shown at start) with the menu items
// of the built screens enabled.
MainScreen& start(Desktop& desktop);

}  // namespace plandor::app
