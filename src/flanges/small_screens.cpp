#include "flanges/small_screens.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor::flanges {

FlangeStressScreen::FlangeStressScreen(Session& session)
    : Screen(session, std::string(id), "Flange Stresses") {
  addResult("STFo", "Tangential Stress (Operating)", "psi");
  addResult("STFg", "Tangential Stress (Gasket Seat)", "psi");
  addLabel("Label3", "Stress Calculations based on thickness used");
  addCloseButton("Command1", "Close");

  onActivate([this] {
    setText("STFo", this->session().flange.stOperText);
    setText("STFg", this->session().flange.stGasketText);
  });
  on(Verb::Click, "Command1", [this] { navigator().hide(std::string(id)); });
}

FlangeDescriptionScreen::FlangeDescriptionScreen(Session& session)
    : Screen(session, std::string(id), "Flange Description") {
  addText("flangedesctext", "Description:").tooltip = "the flange's description on its sheet";
  addCloseButton("Command1", "Close");

  on(Verb::Click, "Command1", [this] {
    this->session().flange.flgDescText = text("flangedesctext");
    navigator().hide(std::string(id));
  });
}

PassRibScreen::PassRibScreen(Session& session) : Screen(session, std::string(id), "Pass Rib ") {
  addText("passribtext", "Pass Rib area (sq. in)").tooltip = "the gasket area of the pass ribs";
  addCloseButton("Command1", "Close");

  numberBoxes({{"passribtext", BoxKind::Area, "Pass Rib area"}});
  ownNumberChecks({"passribtext"});
  // A negative area would take load off the gasket: refused, and the
  // screen stays for a proper value.
  auto negative = [this] {
    if (number("passribtext") >= 0) return false;
    message(this->session().global.msginvalid + " - Value can not be negative", "Pass Rib ");
    return true;
  };
  on(Verb::Leave, "passribtext", [negative] { negative(); });
  on(Verb::Click, "Command1", [this, negative] {
    const double area = number("passribtext");
    if (negative()) return;
    this->session().flange.passRibArea = area;
    navigator().hide(std::string(id));
  });
}

}  // namespace plandor::flanges
