/*
 * Fills list controls with material names by type code and puts the allowable stresses of a named
 * material into a pair of text boxes. Records come through readForScreen(), so the file is read
 * again only when the model behind it decides to. lookupInto() does the shared work: it writes
 * both boxes and remembers what it wrote in their lookedUp fields. lookUpAgain() compares text
 * with lookedUp to tell a typed stress from a looked-up one.
 */
#include "materials/material_list.h"

#include <cstdlib>

#include "core/numbers.h"
#include "materials/material_model.h"
#include "session/session.h"

namespace plandor::materials {

// The reference points into the model kept in the session; use it at once, since a later reading
// may replace that model.
const FileContents& readForScreen(Session& session) { return materialsInUse(session); }

std::string stressSource(const Allowable& found, double T) {
  std::string at = numbers::format(T, "####.#");
  if (!at.empty() && at.back() == '.') at.pop_back();
  if (at.empty()) at = "0";
  at = "at " + at + " \u00B0F";
  const std::string prefix = "Allowable stress " + at;
  if (found.design == 0)
    return "No allowable stress " + at + ": above the material's highest temperature";
  if (found.interpolated)
    return prefix + ", interpolated between " + std::to_string(found.below) + " and " +
           std::to_string(found.column);
  // substr(3) drops the leading "at " so the rounded temperature can be compared: T 620 with
  // column 650 reads "from the 650 °F column", T 650 just "the 650 °F column".
  if (found.column != 0 && numbers::leading(at.substr(3)) < found.column && found.column > 100)
    return prefix + ", from the " + std::to_string(found.column) + " \u00B0F column";
  return prefix + ", the " + std::to_string(found.column) + " \u00B0F column";
}

void fillList(Session& session, Control& list, std::string_view types) {
  list.items.clear();
  const FileContents& contents = readForScreen(session);
  list.items = namesOfTypes(contents.records, types);
  list.materialTypes = std::string(types);
}

void typeMenuPick(Screen& screen, const std::string& item,
                  std::initializer_list<const char*> items, const std::string& list,
                  std::string_view types) {
  Control& chosen = screen.control(item);
  chosen.checked = !chosen.checked;
  if (!chosen.checked) return;
  for (const char* other : items)
    if (item != other) screen.setChecked(other, false);
  fillList(screen.session(), screen.control(list), types);
}

// Without a navigator nothing is refilled. Lists never filled by type have an empty materialTypes
// and are passed over.
void refillLists(Session& session) {
  Navigator* navigator = session.services.navigator;
  if (!navigator) return;
  for (Screen* screen : navigator->loaded())
    for (const auto& c : screen->controls())
      if (c->kind == ControlKind::List && !c->materialTypes.empty())
        fillList(session, *c, std::string(c->materialTypes));
}

Allowable lookupInto(Session& session, std::string_view name, Control& testBox,
                     Control& designBox) {
  const FileContents& contents = readForScreen(session);
  Allowable found = lookup(contents.records, name, session.design.calctemp,
                           session.global.interpflag == "Y");
  // Leaves before either box, tooltip or lookedUp is touched.
  if (!found.found) return found;
  testBox.text = numbers::format(found.test, "#####");
  designBox.text = found.design == 0 ? kOverMax : numbers::format(found.design, "#####");
  testBox.tooltip = "Allowable stress at the test temperature: the 100 \u00B0F column";
  designBox.tooltip = stressSource(found, session.design.calctemp);
  testBox.lookedUp = testBox.text;
  designBox.lookedUp = designBox.text;
  return found;
}

Allowable lookUpListed(Session& session, const Control& list, Control& testBox,
                       Control& designBox, bool /*picked*/) {
  return lookupInto(session, list.text, testBox, designBox);
}

bool lookUpAgain(Session& session, const Control& list, Control& testBox, Control& designBox) {
  if (list.text.empty() || designBox.text != designBox.lookedUp) return false;
  // Taken before the lookup, which overwrites the box, so the return value can tell whether the
  // text changed.
  const std::string before = designBox.text;
  // A test-temperature stress typed over the looked-up one stays as typed.
  const std::string typedTest = testBox.text != testBox.lookedUp ? testBox.text : "";
  // A flag of its own, because a test box cleared by hand also counts as typed over and has to
  // stay empty.
  const bool keepTest = testBox.text != testBox.lookedUp;
  if (!lookupInto(session, list.text, testBox, designBox).found) return false;
  if (keepTest) testBox.text = typedTest;
  return designBox.text != before;
}

// A variable that is set but empty counts as unset; with neither usable the path is relative to
// the working directory.
std::string defaultMaterialFile() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.local/share";
  else
    base = ".";
  return base + "/plandor/mat-ss.txt";
}

}  // namespace plandor::materials
