// The material list and allowable-stress lookup every component screen
// performs, written once: fill a list with the names of some type codes, and
// show the stresses at the test and design temperatures of a picked name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "materials/material_file.h"

namespace plandor::materials {

// The text a design-temperature box shows when the material has no
// allowable stress there.
inline constexpr const char* kOverMax = "> Max Allow";

// The material file named in the session, as the material model holds it
// (materials/material_model.h): read only when the file in use changed.
const FileContents& readForScreen(Session& session);

// Fills `list` with the names of every record of the given type codes, one
// pass per code in the order given ("PS": all pipe, then all plate).
void fillList(Session& session, Control& list, std::string_view types);

// A pick in a menu of material types ("Plate/Sheet", "Pipe", "Tube") of
// which one item at most is checked: `item` is checked or unchecked;
// checking it unchecks the other `items` and fills the list named `list`
// with the names of `types`. Unchecking leaves the list as it is.
void typeMenuPick(Screen& screen, const std::string& item,
                  std::initializer_list<const char*> items, const std::string& list,
                  std::string_view types);

// Fills every material list of the loaded screens again from the material
// file now in use, each with the types it was last filled with; the typed
// names stay.
void refillLists(Session& session);

// Where a design-temperature stress came from, for its box's tooltip:
// "Allowable stress at 675 °F, interpolated between 650 and 700".
std::string stressSource(const Allowable& found, double T);

// Looks up `name` at calctemp and shows the 100 °F stress in `testBox` and
// the design-temperature stress (or "> Max Allow") in `designBox`, both
// "#####". Returns what was found (found == false leaves both boxes as they
// were).
Allowable lookupInto(Session& session, std::string_view name, Control& testBox,
                     Control& designBox);

// The lookup a material list runs on a pick or on leaving the list, at the
// temperature in use (the component's own side's). The name is the list's
// text. `picked` is kept for the callers that tell the two apart.
Allowable lookUpListed(Session& session, const Control& list, Control& testBox,
                       Control& designBox, bool picked);

// After a side switch: the list's material looked up again at the
// temperature in use, into the boxes that still hold what the last lookup
// wrote (a stress typed over it stays). Returns whether the design box changed.
bool lookUpAgain(Session& session, const Control& list, Control& testBox, Control& designBox);

// The file a new session uses when no setting names one.
std::string defaultMaterialFile();

}  // namespace plandor::materials
