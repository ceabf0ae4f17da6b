#include "flanges/gasket.h"

#include "flanges/gasket_table.h"

namespace plandor::flanges {

GasketScreen::GasketScreen(Session& session) : Screen(session, std::string(id), "Gasket") {
  addLabel(gasket::kMaterialHeading, "Gasket Material");
  addLabel(gasket::kFactorHeading, "Gasket Factor      (m)");
  addLabel(gasket::kSeatingHeading, "Min Design Seating stress         (y)");
  addFrame(gasket::kMaterialFrame, "");
  for (const GasketMaterial& g : gasketMaterials()) {
    addOption(std::string(g.control), std::string(g.caption), gasket::kMaterialFrame);
    if (g.keepsFactors) continue;
    addLabel(std::string(g.control) + "m", std::string(g.mLabel));
    addLabel(std::string(g.control) + "y", std::string(g.yLabel));
  }
  addText(gasket::kDescription, "Description").tooltip =
      "the gasket description, replacing the material's";
  addLabel(gasket::kHint, "Select an Option");
  addButton(gasket::kEnterGeometry, "Enter Geometry");
  addButton(gasket::kStandardRing, "ANSI Std Ring");
  setMainButton(gasket::kEnterGeometry);
  setEscapeCloses();  // as the window's close: nothing chosen

  onLoad([this] { select("gasket5"); });
  on(Verb::Click, gasket::kEnterGeometry, [this] {
    const GasketMaterial* row = takeMaterial();
    this->session().flange.gasketRecalc = false;
    leave(row);
  });
  on(Verb::Click, gasket::kStandardRing, [this] {
    const GasketMaterial* row = takeMaterial();
    ansiRing(row);
    leave(row);
  });
}

const GasketMaterial* GasketScreen::takeMaterial() {
  auto& f = session().flange;
  const GasketMaterial* row = findGasketOption(selected(gasket::kMaterialFrame));
  double m = f.gasketM, y = f.gasketY;
  std::string description = f.gasketDesc;
  if (row) {
    description = row->keepsFactors ? text(gasket::kDescription) : std::string(row->description);
    if (!row->keepsFactors) m = row->m, y = row->y;
  }
  if (text(gasket::kDescription).size() > 1) description = text(gasket::kDescription);
  f.gasketM = m;
  f.gasketY = y;
  f.gasketDesc = description;
  return row;
}

void GasketScreen::ansiRing(const GasketMaterial* row) {
  auto& f = session().flange;
  // A spiral-wound gasket has no standard ring on a 600# flange, whatever
  // description was typed for it.
  const bool spiralWound =
      (row && row->description == kSpiralWound) || f.gasketDesc == kSpiralWound;
  const bool held = f.flgClassText == "150# ANSI" || f.flgClassText == "300# ANSI" ||
                    (f.flgClassText == "600# ANSI" && !spiralWound);
  if (!held) {
    message(std::string(kNoGasket), "Gasket");
    // No ring: the width and diameter are gone, and the seating width
    // follows the width, so the flange sees a gasket to be typed.
    f.gasketN = 0;
    f.gasketOD = 0;
    f.gasketB = 0;
    f.gasketRecalc = false;
    return;
  }
  const RingGasket* ring = ringFor(f.flgPipeOD);
  if (!ring) {
    // Nothing new to take over: the flange keeps the gasket it has.
    message(std::string(kNoRing), "Gasket");
    return;
  }
  f.gasketN = ring->N;
  f.gasketOD = ring->od;
  if (f.gasketN > 0) f.gasketRecalc = true;
}

void GasketScreen::leave(const GasketMaterial* row) {
  // Hidden before the thickness screen shows, so that one is in front.
  navigator().hide(std::string(id));
  if (!row || !row->asksThickness) return;
  if (auto* thickness = dynamic_cast<GasketThicknessScreen*>(
          navigator().open(std::string(GasketThicknessScreen::id))))
    thickness->describe(session().flange.gasketDesc);
}

GasketThicknessScreen::GasketThicknessScreen(Session& session)
    : Screen(session, std::string(id), "Gasket Thickness") {
  addLabel("Label1", "Enter the Gasket Thickness");
  addText(gasket_thickness::kThickness, "", "Inches").tooltip = "the gasket thickness";
  addCloseButton(gasket_thickness::kClose, "Close");

  // Shown without the gasket screen naming a description: the one in force,
  // unless it is the one this screen made.
  onActivate([this] {
    const std::string& now = this->session().flange.gasketDesc;
    if (!handed_ && now != composed_) base_ = now;
  });
  on(Verb::Click, gasket_thickness::kClose, [this] {
    handed_ = false;
    const std::string& thickness = text(gasket_thickness::kThickness);
    const bool blank = thickness.find_first_not_of(" \t") == std::string::npos;
    composed_ = blank ? base_ : thickness + " in. thk " + base_;
    this->session().flange.gasketDesc = composed_;
    navigator().hide(std::string(id));
  });
}

}  // namespace plandor::flanges
