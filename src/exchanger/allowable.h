// The allowable-stress lookup of the exchanger screens: a tube or tubesheet
// sees both the shell-side and the tube-side fluid, so its stress is taken
// at the higher of the two design temperatures, leaving the temperature in
// use (calctemp) as the other screens set it.
#pragma once

#include "core/screen.h"
#include "materials/material_file.h"
#include "session/session.h"

namespace plandor::exchanger {

// The higher of designtemp and designtemptube.
double exchangerTemperature(const Session& session);

// Looks the list's text up at that temperature and shows the 100 °F stress
// in `testBox` and the one at the temperature (or "> Max Allow") in
// `designBox`, both "#####", interpolated by the program-wide setting.
materials::Allowable lookUpAtExchangerTemperature(Session& session, const Control& list,
                                                  Control& testBox, Control& designBox);

}  // namespace plandor::exchanger
