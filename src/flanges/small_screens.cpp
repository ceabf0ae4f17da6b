/*
 * Builds three small dialogs that exchange values with the session's flange data. The stress
 * screen only shows result texts held there, while the description and pass-rib screens write
 * their box back when Close is clicked. Each Close handler hides its screen, but the pass-rib one
 * first insists on an area that is not negative.
 */
#include "flanges/small_screens.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor::flanges {

FlangeStressScreen::FlangeStressScreen(Session& session)
    : Screen(session, std::string(id), "Flange Stresses") {
  addResult(flange_stress::kOperating, "Tangential Stress (Operating)", "psi");
  addResult(flange_stress::kGasketSeating, "Tangential Stress (Gasket Seat)", "psi");
  addLabel("Label3", "Stress Calculations based on thickness used");
  addCloseButton(flange_stress::kClose, "Close");

  // Copied on each activation rather than once in the constructor, so the boxes follow results
  // that changed since the screen was last shown.
  onActivate([this] {
    setText(flange_stress::kOperating, this->session().flange.stOperText);
    setText(flange_stress::kGasketSeating, this->session().flange.stGasketText);
  });
  on(Verb::Click, flange_stress::kClose, [this] { navigator().hide(std::string(id)); });
}

FlangeDescriptionScreen::FlangeDescriptionScreen(Session& session)
    : Screen(session, std::string(id), "Flange Description") {
  addText(flange_description::kDescription, "Description:").tooltip =
      "the flange's description on its sheet";
  addCloseButton(flange_description::kClose, "Close");

  on(Verb::Click, flange_description::kClose, [this] {
    // Stored unchecked, so closing with an empty box replaces an earlier description.
    this->session().flange.flgDescText = text(flange_description::kDescription);
    navigator().hide(std::string(id));
  });
}

PassRibScreen::PassRibScreen(Session& session) : Screen(session, std::string(id), "Pass Rib ") {
  addText(pass_rib::kArea, "Pass Rib area (sq. in)").tooltip = "the gasket area of the pass ribs";
  addCloseButton(pass_rib::kClose, "Close");

  numberBoxes({{pass_rib::kArea, BoxKind::Area, "Pass Rib area"}});
  ownNumberChecks({pass_rib::kArea});
  // A negative area would take load off the gasket: refused, and the
  // screen stays for a proper value.
  auto negative = [this] {
    // Zero passes; -2 brings the message and returns true.
    if (number(pass_rib::kArea) >= 0) return false;
    message(this->session().global.msginvalid + " - Value can not be negative", "Pass Rib ");
    return true;
  };
  // The result is dropped here: leaving the box only warns.
  on(Verb::Leave, pass_rib::kArea, [negative] { negative(); });
  on(Verb::Click, pass_rib::kClose, [this, negative] {
    const double area = number(pass_rib::kArea);
    // Returns before the store, so a refused value leaves the session's previous area in force.
    if (negative()) return;
    this->session().flange.passRibArea = area;
    navigator().hide(std::string(id));
  });
}

}  // namespace plandor::flanges
