// The flange screen's controls, in reading order: the left column of
// materials, geometry, gasket and bolting, the allowables and calculated
// values, the sketches and the load table, the hub and stress panels, and
// the menus.
#include "flanges/flange.h"

namespace plandor::flanges {

void FlangeScreen::addControls() {
  showStatus("Flange");
  // Left column.
  addList("flangematerial", "Flange Material").tooltip = "Flange plate or forging material";
  addList("boltmaterial", "Bolting Material").tooltip = "Bolting material";
  addText("CAflangetext", "Corr. Allowance", "in.").tooltip = "Corrosion allowance";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the flange's lowest point above the vessel bottom, for the liquid's head";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the flange material for its weight; empty: by its external-pressure chart";
  addLabel("geomlabel", "Flange Geometry");
  addButton("Command5", "ANSI");
  addText("Atext", "A =", "in.").tooltip = "Flange outside diameter";
  addText("Ctext", "C =", "in.").tooltip = "Bolt circle diameter";
  addText("Btext", "B =", "in.").tooltip = "Flange inside diameter (nozzle inside diameter of a reverse flange)";
  addLabel("gasketlabel", "Gasket");
  addButton("Command3", "Type");
  addText("ytext", "y =", "psi").tooltip = "Gasket minimum design seating stress";
  addText("mtext", "m =").tooltip = "Gasket factor";
  addText("Ntext", "N =", "in.").tooltip = "Gasket width";
  addText("gasketODtext", "OD =", "in.").tooltip = "Gasket outside diameter";
  addLabel("boltlabel", "Bolting");
  addResult("Amtext", "Req'd (Am)", "sq. in.");
  addResult("Abtext", "Avail (Ab)", "sq. in.");
  addButton("Command1", "Select Bolt Size");
  addText("bqtytext", "Qty = ").tooltip = "Number of bolts";
  addText("qtyscroll", "").tooltip = "Number of bolts";
  control("qtyscroll").text = "2";
  // Middle column.
  addLabel("allowlabel", "Allowable Stresses");
  addText("SaFdtext", "Design", "psi").tooltip = "Flange allowable stress at design temperature (Sfo)";
  addText("SaFttext", "Atmos", "psi").tooltip = "Flange allowable stress at atmospheric temperature (Sfa)";
  addText("SaBdtext", "Design", "psi").tooltip = "Bolt allowable stress at design temperature (Sb)";
  addText("SaBttext", "Atmos", "psi").tooltip = "Bolt allowable stress at atmospheric temperature (Sa)";
  addText("weldtext", " Weld Size", "in.").tooltip = "Size of the weld of a loose flange to its pipe";
  addButton("update", "Update");
  addLabel("calclabel", "Calculated Values");
  addResult("Gtext", "G", "in.");
  addResult("bbtext", "b", "in.");
  addResult("Wm1text", "Wm1", "lb");
  addResult("Wm2text", "Wm2", "lb");
  addResult("Wtext", "W", "lb");
  addLabel("thklabel", "Thickness");
  addText("tflangetext", "Thickness Used", "in.").tooltip = "Loose flange thickness used";
  addButton("Command2", "Final Calc");
  addButton("Command4", "View Stress");
  addButton("Command6", "DRAW");
  // Centre: the sketches and the load table.
  addLabel("Picture1", "");
  addLabel("Picture2", "");
  addLabel("Picture3", "");
  addLabel("boltdesc", "");
  addLabel("operlabel", "Operating Condition");
  addResult("Hdtext", "D", "lb");
  addResult("hDltext", "X", "in.");
  addResult("MDtext", "=", "in-lb");
  addResult("Hgtext", "G", "lb");
  addResult("hGltext", "X", "in.");
  addResult("MGtext", "=", "in-lb");
  addResult("Httext", "T", "lb");
  addResult("hTltext", "X", "in.");
  addResult("MTtext", "=", "in-lb");
  addResult("Mo1text", "Total Moment Operating", "in-lb");
  addLabel("seatinglabel", "Gasket Seating");
  addResult("WHgtext", "", "lb");
  addResult("hGl2text", "X", "in.");
  addResult("Mo2text", "=", "in-lb");
  addResult("tfreqtext", "Thk Req'd = ", "inch");
  // Right: the hub and the stresses of weld-neck and reverse flanges.
  addLabel("geomlabel2", "Additional Geometry");
  addText("gotext", "g\u2080 =", "in.").tooltip = "Hub thickness at the small end (g0)";
  addText("g1text", "g\u2081 =", "in.").tooltip = "Hub thickness at the back of the flange (g1)";
  addText("htext", "h =", "in.").tooltip = "Hub length";
  addText("Bprimetext", "B' =", "in.").tooltip = "Inside diameter of the reverse flange";
  addText("tassumedtext", "Flange Thickness", "in.").tooltip = "Flange thickness to check";
  addLabel("stresslabel", "Stress - Operating");
  const char* rows[] = {"S hub", "S rad", "S tan", "Comb"};
  for (int i = 0; i < 4; ++i) {
    addResult(kStressBoxes[0][i].stress, rows[i], "psi");
    addResult(kStressBoxes[0][i].allowable, "", "psi");
  }
  addLabel("seatlabel", "Stress - Gasket Seating");
  for (int i = 0; i < 4; ++i) {
    addResult(kStressBoxes[1][i].stress, rows[i], "psi");
    addResult(kStressBoxes[1][i].allowable, "", "psi");
  }

  addMenu("flgfile", "&File");
  addMenuItem("printflange", "&Print this Flange", "flgfile").shortcut = "Ctrl+P";
  addMenuItem("newflg", "&New Flange", "flgfile");
  addMenuItem("closeflange", "&Close", "flgfile").shortcut = "Ctrl+C";
  addMenu("type", "&Type");
  addMenuItem("loose", "&Loose Type", "type", true);
  addMenuItem("weldneck", "&Weld Neck", "type", true);
  addMenuItem("reverse", "&Reverse Flange", "type", true);
  addMenu("flgdesc", "&Description");
  addMenu("flgconfig", "&Bolt Space");
  addMenuItem("checkspace", "Bolt space Correction per Taylor Forge", "flgconfig", true).checked = true;
  addMenuItem("temaspace", "Bolt space Correction per TEMA", "flgconfig", true);
  addMenu("passrib", "&Pass Rib");
  addMenuItem("norib", "No Pass Rib", "passrib");
  addMenuItem("rib", "Pass Rib", "passrib");
  addMenu("shelltube", "&Shell or Tube").enabled = false;
  addMenuItem("shellside", "Shell Side", "shelltube", true);
  addMenuItem("tubeside", "Tube Side", "shelltube", true);
  setCloseAction(Verb::Menu, "closeflange");
  setMainButton("update");
}

}  // namespace plandor::flanges
