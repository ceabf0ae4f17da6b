/*
 * Reads a material's allowable stresses at the higher of the two design temperatures and writes
 * them to the boxes of the calling screen.
 */
#include "exchanger/allowable.h"

#include <algorithm>

#include "core/numbers.h"
#include "materials/material_list.h"

namespace plandor::exchanger {

double exchangerTemperature(const Session& session) {
  return std::max(session.design.designtemp, session.design.designtemptube);
}

materials::Allowable lookUpAtExchangerTemperature(Session& session, const Control& list,
                                                  Control& testBox, Control& designBox) {
  const materials::FileContents& contents = materials::readForScreen(session);
  materials::Allowable found = materials::lookup(contents.records, list.text,
                                                 exchangerTemperature(session),
                                                 session.global.interpflag == "Y");
  // Returning here leaves both boxes with the text they had.
  if (!found.found) return found;
  testBox.text = numbers::format(found.test, "#####");
  // A design stress of 0 is shown as the over-maximum text, while the returned value keeps the 0.
  designBox.text =
      found.design == 0 ? materials::kOverMax : numbers::format(found.design, "#####");
  return found;
}

}  // namespace plandor::exchanger
