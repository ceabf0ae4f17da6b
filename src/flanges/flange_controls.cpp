// The flange screen's controls, in reading order: the left column of
// materials, geometry, gasket and bolting, the allowables and calculated
// values, the sketches and the load table, the hub and stress panels, and
// the menus.
#include "flanges/flange.h"

namespace plandor::flanges {

// Creates the controls and sets their starting state; no calculation happens here. Each add call
// returns the new control, so its tooltip, shortcut or checked state is set in the same statement.
// The control names are also the words of the journal and the job file, so changing one affects
// more than the screen.
void FlangeScreen::addControls() {
  showStatus("Flange");
  // Left column.
  addList(flange::kFlangeMaterial, "Flange Material").tooltip = "Flange plate or forging material";
  addList(flange::kBoltMaterial, "Bolting Material").tooltip = "Bolting material";
  addText(flange::kCorrosion, "Corr. Allowance", "in.").tooltip = "Corrosion allowance";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the flange's lowest point above the vessel bottom, for the liquid's head";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the flange material for its weight; empty: by its external-pressure chart";
  addLabel(flange::kGeometryLabel, "Flange Geometry");
  addButton(flange::kStandardFlanges, "ANSI");
  addText(flange::kOutsideDiameter, "A =", "in.").tooltip = "Flange outside diameter";
  addText(flange::kBoltCircle, "C =", "in.").tooltip = "Bolt circle diameter";
  // B changes meaning with the flange type: for a reverse flange it is the nozzle bore, and the
  // flange's own bore goes in the separate B' box.
  addText(flange::kInsideDiameter, "B =", "in.").tooltip =
      "Flange inside diameter (nozzle inside diameter of a reverse flange)";
  addLabel(flange::kGasketLabel, "Gasket");
  addButton(flange::kGasketType, "Type");
  // Zero is a meaningful entry here: it marks a self-energizing gasket, for which
  // minimumGasketWidth gives no minimum.
  addText(flange::kSeatingStress, "y =", "psi").tooltip = "Gasket minimum design seating stress";
  addText(flange::kGasketFactor, "m =").tooltip = "Gasket factor";
  addText(flange::kGasketWidth, "N =", "in.").tooltip = "Gasket width";
  addText(flange::kGasketOutside, "OD =", "in.").tooltip = "Gasket outside diameter";
  addLabel(flange::kBoltingLabel, "Bolting");
  addResult(flange::kAreaRequired, "Req'd (Am)", "sq. in.");
  addResult(flange::kAreaAvailable, "Avail (Ab)", "sq. in.");
  addButton(flange::kSelectBolt, "Select Bolt Size");
  // The bolt count has two controls, this box and an uncaptioned scroll, which share a tooltip.
  addText(flange::kBoltCount, "Qty = ").tooltip = "Number of bolts";
  addText(flange::kBoltCountScroll, "").tooltip = "Number of bolts";
  // The scroll must already have been added, because control() finds it by name.
  control(flange::kBoltCountScroll).text = "2";
  // Middle column.
  addLabel(flange::kAllowablesLabel, "Allowable Stresses");
  // The flange and bolt pairs carry the same captions, so only the tooltips tell them apart.
  // Design stresses go with the operating condition and atmospheric ones with gasket seating: Sb
  // divides Wm1, while Sa divides Wm2.
  addText(flange::kFlangeDesignStress, "Design", "psi").tooltip =
      "Flange allowable stress at design temperature (Sfo)";
  addText(flange::kFlangeAtmosStress, "Atmos", "psi").tooltip =
      "Flange allowable stress at atmospheric temperature (Sfa)";
  addText(flange::kBoltDesignStress, "Design", "psi").tooltip =
      "Bolt allowable stress at design temperature (Sb)";
  addText(flange::kBoltAtmosStress, "Atmos", "psi").tooltip =
      "Bolt allowable stress at atmospheric temperature (Sa)";
  addText(flange::kWeld, " Weld Size", "in.").tooltip =
      "Size of the weld of a loose flange to its pipe";
  addButton(flange::kUpdate, "Update");
  addLabel(flange::kCalculatedLabel, "Calculated Values");
  addResult(flange::kReactionDiameter, "G", "in.");
  addResult(flange::kSeatingWidth, "b", "in.");
  addResult(flange::kOperatingBoltLoad, "Wm1", "lb");
  addResult(flange::kSeatingBoltLoad, "Wm2", "lb");
  addResult(flange::kDesignBoltLoad, "W", "lb");
  addLabel(flange::kThicknessLabel, "Thickness");
  // Applies to a loose flange; the thickness to be checked for a weld neck or reverse flange has
  // its own box in the hub panel.
  addText(flange::kThicknessUsed, "Thickness Used", "in.").tooltip = "Loose flange thickness used";
  addButton(flange::kFinalCalc, "Final Calc");
  addButton(flange::kViewStress, "View Stress");
  addButton(flange::kDraw, "DRAW");
  // Centre: the sketches and the load table.
  addLabel(flange::kLooseSketch, "");
  addLabel(flange::kWeldNeckSketch, "");
  addLabel(flange::kReverseSketch, "");
  addLabel(flange::kBoltDescription, "");
  addLabel(flange::kOperatingLabel, "Operating Condition");
  // Each group of three reads as one line of the table, load X arm = moment. An end load of 50000
  // lb on an arm of 2.5 in. shows 125000 in-lb. The D, G and T moments add up to the operating
  // total, of which a reverse flange takes the size.
  addResult(flange::kEndLoad, "D", "lb");
  addResult(flange::kEndArm, "X", "in.");
  addResult(flange::kEndMoment, "=", "in-lb");
  addResult(flange::kGasketLoad, "G", "lb");
  addResult(flange::kGasketArm, "X", "in.");
  addResult(flange::kGasketMoment, "=", "in-lb");
  addResult(flange::kFaceLoad, "T", "lb");
  addResult(flange::kFaceArm, "X", "in.");
  addResult(flange::kFaceMoment, "=", "in-lb");
  addResult(flange::kOperatingMoment, "Total Moment Operating", "in-lb");
  addLabel(flange::kSeatingLabel, "Gasket Seating");
  // Seating has a single line, the design bolt load W times the gasket arm hG, so its load needs
  // no letter.
  addResult(flange::kSeatingLoad, "", "lb");
  addResult(flange::kSeatingArm, "X", "in.");
  addResult(flange::kSeatingMoment, "=", "in-lb");
  addResult(flange::kThicknessRequired, "Thk Req'd = ", "inch");
  // Right: the hub and the stresses of weld-neck and reverse flanges.
  addLabel(flange::kHubLabel, "Additional Geometry");
  // These hub sizes enter the lever arms and h0 as well as the stresses, so they matter before any
  // stress is found.
  addText(flange::kHubSmallEnd, "g\u2080 =", "in.").tooltip = "Hub thickness at the small end (g0)";
  addText(flange::kHubBack, "g\u2081 =", "in.").tooltip =
      "Hub thickness at the back of the flange (g1)";
  addText(flange::kHubLength, "h =", "in.").tooltip = "Hub length";
  addText(flange::kReverseInside, "B' =", "in.").tooltip = "Inside diameter of the reverse flange";
  addText(flange::kThicknessAssumed, "Flange Thickness", "in.").tooltip =
      "Flange thickness to check";
  addLabel(flange::kOperatingStressLabel, "Stress - Operating");
  // The captions must stay in the column order of kStressBoxes: hub, radial, tangential, combined.
  // Both stress panels use them.
  const char* rows[] = {"S hub", "S rad", "S tan", "Comb"};
  for (int i = 0; i < 4; ++i) {
    // Row 0 of kStressBoxes is operating and row 1 gasket seating. The allowable is added right
    // after its stress and has no caption of its own.
    addResult(kStressBoxes[0][i].stress, rows[i], "psi");
    addResult(kStressBoxes[0][i].allowable, "", "psi");
  }
  addLabel(flange::kSeatingStressLabel, "Stress - Gasket Seating");
  // A second loop, not one nested loop, because the seating heading has to come between the two
  // groups of eight boxes.
  for (int i = 0; i < 4; ++i) {
    addResult(kStressBoxes[1][i].stress, rows[i], "psi");
    addResult(kStressBoxes[1][i].allowable, "", "psi");
  }

  addMenu("flgfile", "&File");
  // The third argument names the parent menu and must match the name given to addMenu.
  addMenuItem("printflange", "&Print this Flange", "flgfile").shortcut = "Ctrl+P";
  addMenuItem("newflg", "&New Flange", "flgfile");
  addMenuItem("closeflange", "&Close", "flgfile").shortcut = "Ctrl+C";
  addMenu("type", "&Type");
  addMenuItem("loose", "&Loose Type", "type", true);
  addMenuItem("weldneck", "&Weld Neck", "type", true);
  addMenuItem("reverse", "&Reverse Flange", "type", true);
  addMenu("flgdesc", "&Description");
  addMenu("flgconfig", "&Bolt Space");
  // The Taylor Forge rule starts checked. Its limit is 2a + t against TEMA's 2a + 6t / (m + 0.5),
  // so with a = 1, t = 2 and m = 3 the limits are 4 and about 5.43, and a spacing of 5 is
  // corrected only under the first.
  addMenuItem("checkspace", "Bolt space Correction per Taylor Forge", "flgconfig", true).checked = true;
  addMenuItem("temaspace", "Bolt space Correction per TEMA", "flgconfig", true);
  addMenu("passrib", "&Pass Rib");
  // A rib's area adds to the gasket area in boltLoads, raising both the seating load and the
  // operating load.
  addMenuItem("norib", "No Pass Rib", "passrib");
  addMenuItem("rib", "Pass Rib", "passrib");
  addSideMenu("&Shell or Tube").enabled = false;
  // Closing the screen is tied to the Close menu item by name, so this text must match the item
  // added above.
  setCloseAction(Verb::Menu, "closeflange");
  setMainButton(flange::kUpdate);
}

}  // namespace plandor::flanges
