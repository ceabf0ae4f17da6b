/*
 * Takes an outside diameter and a wall typed by the user and, on OK, stores them in the session's
 * pipe data as the selected nozzle. The two boxes are checked for negative sizes when left and
 * again in ok(), which closes the screen only after the sizes pass. Cancel hides the screen
 * without storing anything.
 */
#include "nozzles/fabricated_nozzle.h"

#include <cmath>

#include "nozzles/size_checks.h"

namespace plandor::nozzles {

FabricatedNozzleScreen::FabricatedNozzleScreen(Session& session)
    : Screen(session, std::string(id), "Fabricated Nozzle") {
  addText(fabricated_nozzle::kOutsideDiameter, "Outside Dia", "in").tooltip =
      "Outside diameter of the nozzle";
  addText(fabricated_nozzle::kWall, "Wall thickness", "in").tooltip = "Nominal wall of the nozzle";
  addFrame(fabricated_nozzle::kMadeFromFrame, "Made from");
  addOption(fabricated_nozzle::kFromPipe, "Pipe", fabricated_nozzle::kMadeFromFrame);
  addOption(fabricated_nozzle::kFabricated, "Fab", fabricated_nozzle::kMadeFromFrame);
  addButton(fabricated_nozzle::kOk, "OK");
  addButton(fabricated_nozzle::kCancel, "Cancel");
  setMainButton(fabricated_nozzle::kOk);
  setEscapeCloses();
  setCloseAction(Verb::Click, fabricated_nozzle::kCancel);
  numberBoxes({{fabricated_nozzle::kOutsideDiameter, BoxKind::Length},
               {fabricated_nozzle::kWall, BoxKind::Thickness}});
  // A negative size says so in the screen's own words; refused all the same.
  ownNumberChecks({fabricated_nozzle::kOutsideDiameter, fabricated_nozzle::kWall});
  for (const SizeBox& b : kFabricatedBoxes)
    on(Verb::Leave, b.box, [this, b] {
      if (number(b.box) < 0) message(negativeMessage(b), title());
    });
  on(Verb::Click, fabricated_nozzle::kOk, [this] { ok(); });
  on(Verb::Click, fabricated_nozzle::kCancel, [this] { navigator().hide(std::string(id)); });
}

void FabricatedNozzleScreen::ok() {
  auto& pipe = session().pipe;
  // Asked again here because the message on leaving a box does not keep the negative size out of
  // it.
  if (const std::string why = firstNegative(*this, kFabricatedBoxes); !why.empty()) {
    message(why, title());
    return;
  }
  const double OD = number(fabricated_nozzle::kOutsideDiameter);
  double wall = number(fabricated_nozzle::kWall);
  // A 0.5 in. pipe wall becomes 0.4375 in.; a fabricated wall is used as typed.
  if (checked(fabricated_nozzle::kFromPipe))
    wall *= 0.875;  // pipe may be 12.5 % under its nominal wall
  if (checked(fabricated_nozzle::kFromPipe) || checked(fabricated_nozzle::kFabricated))
    pipe.nozzleKind = NozzleKind::Fabricated;
  if (OD == 0 || wall == 0) {
    message("Not Enough Data Entered", "Fabricated Nozzle");
    return;
  }
  // The negated comparisons refuse a NaN too. The wall tested is the reduced one, so the stored
  // pair leaves a bore above zero.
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
