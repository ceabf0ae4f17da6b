#include "nozzles/fabricated_nozzle.h"

#include <cmath>

#include "nozzles/size_checks.h"

namespace plandor::nozzles {

FabricatedNozzleScreen::FabricatedNozzleScreen(Session& session)
    : Screen(session, std::string(id), "Fabricated Nozzle") {
  addText("odpipetext", "Outside Dia", "in").tooltip = "Outside diameter of the nozzle";
  addText("pwalltext", "Wall thickness", "in").tooltip = "Nominal wall of the nozzle";
  addFrame("Frame1", "Made from");
  addOption("pipeopt", "Pipe", "Frame1");
  addOption("fabopt", "Fab", "Frame1");
  addButton("Command1", "OK");
  addButton("Command2", "Cancel");
  setMainButton("Command1");
  setEscapeCloses();
  setCloseAction(Verb::Click, "Command2");
  numberBoxes({{"odpipetext", BoxKind::Length}, {"pwalltext", BoxKind::Thickness}});
  // A negative size says so in the screen's own words; refused all the same.
  ownNumberChecks({"odpipetext", "pwalltext"});
  for (const SizeBox& b : kFabricatedBoxes)
    on(Verb::Leave, b.box, [this, b] {
      if (number(b.box) < 0) message(negativeMessage(b), title());
    });
  on(Verb::Click, "Command1", [this] { ok(); });
  on(Verb::Click, "Command2", [this] { navigator().hide(std::string(id)); });
}

void FabricatedNozzleScreen::ok() {
  auto& pipe = session().pipe;
  if (const std::string why = firstNegative(*this, kFabricatedBoxes); !why.empty()) {
    message(why, title());
    return;
  }
  const double OD = number("odpipetext");
  double wall = number("pwalltext");
  if (checked("pipeopt")) wall *= 0.875;  // pipe may be 12.5 % under its nominal wall
  if (checked("pipeopt") || checked("fabopt")) pipe.nozzleKind = NozzleKind::Fabricated;
  if (OD == 0 || wall == 0) {
    message("Not Enough Data Entered", "Fabricated Nozzle");
    return;
  }
  if (!(OD > 0) || !(wall > 0) || !(2 * wall < OD)) {
    message("The wall must be greater than 0 and less than half the outside diameter",
            "Fabricated Nozzle");
    return;
  }
  pipe.pipeSelOD = OD;
  pipe.pipenomwall = wall;
  navigator().hide(std::string(id));
}

}  // namespace plandor::nozzles
