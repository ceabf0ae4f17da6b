#include "flanges/flange.h"

#include <algorithm>
#include <cmath>

#include "core/desktop.h"
#include "core/numbers.h"
#include "core/side_menu.h"
#include "core/weights.h"
#include "materials/material_list.h"

namespace plandor::flanges {

namespace {

constexpr const char* kTitle = "Flange";
const std::string kLoose = "LOOSE", kWeldNeck = "WELDNECK", kReverse = "REVERSE";

using numbers::format;

using numbers::allFinite;

using numbers::plainForm;

// A value refilled into a box: empty while nothing was entered.
std::string refillText(double v) { return v == 0 ? std::string() : plainForm(v); }
std::string refillText(double v, std::string_view pattern) {
  return v == 0 ? std::string() : format(v, pattern);
}

// The loads and moments an Update shows.
const std::vector<std::string> kLoadResults = {
    "Gtext",  "Wm1text", "Wm2text", "Wtext",   "Amtext", "Hdtext",  "hDltext",
    "MDtext", "Hgtext",  "hGltext", "MGtext",  "Httext", "hTltext", "MTtext",
    "Mo1text", "WHgtext", "hGl2text", "Mo2text", "boltdesc"};

// The thickness or the stresses a flange type's step owns.
std::vector<std::string> flangeResults() {
  std::vector<std::string> out = {"tfreqtext"};
  for (const auto& condition : kStressBoxes)
    for (const auto& row : condition) {
      out.push_back(row.stress);
      out.push_back(row.allowable);
    }
  return out;
}

// The boxes an Update reads; the thickness used is Final Calc's.
const std::vector<std::string> kUpdateInputs = {
    "flangematerial", "boltmaterial", "CAflangetext", kElevationBox, "Atext", "Ctext", "Btext",
    "ytext",          "mtext",        "Ntext",        "gasketODtext", "bqtytext", "qtyscroll",
    "SaFdtext",       "SaFttext",     "SaBdtext",     "SaBttext", "weldtext",  "gotext",
    "g1text",         "htext",        "Bprimetext",   "tassumedtext"};

// The hub panel and the stress panels, beyond the loose flange's width.
const std::vector<std::string> kWidePanel = {
    "geomlabel2", "gotext",   "g1text",    "htext",     "Bprimetext", "tassumedtext",
    "stresslabel", "SHotext", "SfoSHtext", "SRotext",   "SfoSRtext",  "STotext",
    "SfoSTtext",  "SCotext",  "SfoSCtext", "seatlabel", "SHgtext",    "SfaShtext",
    "SRgtext",    "SfaSRtext", "STgtext",  "SfaSTtext", "SCgtext",    "SfaSCtext"};

// The loose flange's thickness area.
const std::vector<std::string> kThicknessArea = {"tflangetext", "tfreqtext", "Command2",
                                                 "thklabel"};

// Buttons and menu items that open the small flange screens.
const std::pair<const char*, const char*> kOpeners[] = {
    {"Command5", "stdflg"},    {"Command3", "Gasket"},   {"Command1", "bolts"},
    {"Command4", "flangest"},  {"Command6", "flangedwg"}, {"flgdesc", "flangedes"},
    {"rib", "flgpassrib"},
};

// "( 8)": the number of bolts with the blank a positive number prints with.
std::string boltCountText(double n) {
  std::string text = numbers::printForm(n);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

double seatingWidth(double N) {
  const double b0 = N / 2;
  return b0 > 0.25 ? 0.5 * std::sqrt(b0) : b0;
}

double boltSpacing(double C, double n) {
  return C * std::sin((360 / n / 2) * 3.14159 / 180);
}

FlangeScreen::FlangeScreen(Session& session)
    : Screen(session, std::string(id), "Loose Type Flange - No Hub") {
  build();
}

void FlangeScreen::build() {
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

  ownsResults("main", kLoadResults, kUpdateInputs);
  std::vector<std::string> flangeInputs = kUpdateInputs;
  flangeInputs.push_back("tflangetext");
  ownsResults("flange", flangeResults(), flangeInputs);

  onLoad([this] { load(); });
  onActivate([this] { activate(); });

  auto& f = session().flange;
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  on(Verb::Type, weights::kDensityBox, [this] { fillStatus(); });
  on(Verb::Pick, "flangematerial", [this] { lookUpMaterial(true, true); });
  on(Verb::Leave, "flangematerial", [this] { lookUpMaterial(true, false); });
  on(Verb::Pick, "boltmaterial", [this] { lookUpMaterial(false, true); });
  on(Verb::Leave, "boltmaterial", [this] { lookUpMaterial(false, false); });
  on(Verb::Type, "SaFdtext", [this, &f] { f.flgSfo = number("SaFdtext"); });
  on(Verb::Type, "SaFttext", [this, &f] { f.flgSfa = number("SaFttext"); });
  on(Verb::Type, "SaBdtext", [this, &f] { f.flgSb = number("SaBdtext"); });
  on(Verb::Type, "SaBttext", [this, &f] { f.flgSa = number("SaBttext"); });
  on(Verb::Leave, "Atext", [this, &f] { checkPositive("Atext", f.flgA); });
  on(Verb::Leave, "Ctext", [this, &f] { checkPositive("Ctext", f.flgC); });
  on(Verb::Leave, "Btext", [this, &f] { checkPositive("Btext", f.flgB); });
  on(Verb::Type, "bqtytext", [this] { boltQuantity(); });
  on(Verb::Type, "qtyscroll", [this] {
    double v = std::round(number("qtyscroll"));
    if (!(v >= 2)) v = 2;
    if (v > 200) v = 200;
    setText("qtyscroll", plainForm(v));
    perform(Verb::Type, "bqtytext", plainForm(v));
  });
  on(Verb::Type, "CAflangetext", [this, &f] { f.flgCA = number("CAflangetext"); });
  on(Verb::Leave, "ytext", [this, &f] { f.gasketY = number("ytext"); });
  on(Verb::Leave, "mtext", [this, &f] { f.gasketM = number("mtext"); });
  on(Verb::Leave, "Ntext", [this] { leaveN(); });
  on(Verb::Leave, "gasketODtext", [this, &f] {
    f.gasketOD = number("gasketODtext");
    preview(true);
  });
  on(Verb::Leave, "tflangetext", [this, &f] {
    checkPositive("tflangetext", f.flgTused);
    checkedThickness_ = text("tflangetext");
  });

  on(Verb::Click, "update", [this] { update(); });
  on(Verb::Click, "Command2", [this] { finalCalc(); });
  on(Verb::Click, "Command6", [this, &f] {
    f.flgWeld = number("weldtext");
    navigator().open("flangedwg");
  });
  for (const auto& [opener, screen] : kOpeners) {
    if (std::string_view(opener) == "Command6" || std::string_view(opener) == "rib") continue;
    Verb verb = std::string_view(opener) == "flgdesc" ? Verb::Menu : Verb::Click;
    on(verb, opener, [this, screen = std::string(screen)] { navigator().open(screen); });
  }

  on(Verb::Menu, "printflange", [this] { print(); });
  on(Verb::Menu, "newflg", [this] { newFlange(); });
  on(Verb::Menu, "closeflange", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "loose", [this] { chooseType(kLoose); });
  on(Verb::Menu, "weldneck", [this] { chooseType(kWeldNeck); });
  on(Verb::Menu, "reverse", [this] { chooseType(kReverse); });
  on(Verb::Menu, "checkspace", [this] { toggleRule("checkspace", "temaspace", "TAYLOR"); });
  on(Verb::Menu, "temaspace", [this] { toggleRule("temaspace", "checkspace", "TEMA"); });
  on(Verb::Menu, "norib", [this, &f] {
    f.passRibArea = 0;
    f.passRibFlag = "N";
    staleAll();
  });
  on(Verb::Menu, "rib", [this, &f] {
    f.passRibFlag = "Y";
    staleAll();
    navigator().open("flgpassrib");
  });
  on(Verb::Menu, "shellside", [this] { sideMenuPick(*this, "shellside", "tubeside", "SHELL"); });
  on(Verb::Menu, "tubeside", [this] { sideMenuPick(*this, "tubeside", "shellside", "TUBE"); });
}

void FlangeScreen::load() {
  Session& s = session();
  auto& f = s.flange;
  for (const char* p : {"Picture1", "Picture2", "Picture3", "Command4"}) setVisible(p, false);
  for (const auto& name : kWidePanel) setVisible(name, false);
  if (f.boltSpaceRule.empty()) f.boltSpaceRule = "TAYLOR";
  // The check marks follow the rule in force (a new flange keeps it).
  setChecked("checkspace", f.boltSpaceRule == "TAYLOR");
  setChecked("temaspace", f.boltSpaceRule == "TEMA");
  materials::fillList(s, control("flangematerial"), "S");
  materials::fillList(s, control("boltmaterial"), "B");
  // A small screen not built yet cannot be opened.
  if (auto* desk = dynamic_cast<Desktop*>(&navigator()))
    for (const auto& [opener, screen] : kOpeners)
      setEnabled(opener, desk->registry().knows(screen));
}

void FlangeScreen::staleAll() {
  markStale("main");
  markStale("flange");
}

void FlangeScreen::refill(const std::string& box, const std::string& text) {
  if (this->text(box) == text) return;
  // Only another value, not another way of writing it, dates the results.
  const bool changed = numbers::leading(this->text(box)) != numbers::leading(text);
  setText(box, text);
  if (!changed) return;
  staleAll();
}

std::string FlangeScreen::inputSignature() const {
  const auto& f = session().flange;
  std::string out;
  for (double v : {f.boltRootArea, f.boltDia, f.boltMinSpacing, f.boltRadialR, f.boltEdgeE,
                   f.nutCorners, f.passRibArea, f.gasketM, f.gasketY, f.gasketN, f.gasketOD})
    out += numbers::printForm(v) + ",";
  return out + f.boltSizeText + "," + f.boltThreadText + "," + f.passRibFlag + "," +
         f.gasketDesc + "," + f.boltSpaceRule;
}

void FlangeScreen::activate() {
  Session& s = session();
  auto& f = s.flange;
  const bool hx = s.design.vesseltype == "HX";
  setEnabled("shelltube", hx);
  if (hx) sideMenuChecks(*this);
  if (!signature_.empty() && inputSignature() != signature_) {
    staleAll();
  }
  refill("Ctext", refillText(f.flgC));
  refill("Btext", refillText(f.flgB));
  refill("bqtytext", refillText(f.boltCount));
  if (f.boltCount >= 2 && f.boltCount <= 200) setText("qtyscroll", plainForm(std::round(f.boltCount)));
  refill("tflangetext", refillText(f.flgTused));
  refill("ytext", refillText(f.gasketY));
  refill("mtext", refillText(f.gasketM));
  refill("Ntext", refillText(f.gasketN, "##.####"));
  refill("gasketODtext", refillText(f.gasketOD, "###.####"));
  refill("Atext", refillText(f.flgA));
  showAb();
  if (f.gasketRecalc == "Y") {
    leaveN();
    preview(false);
  }
}

void FlangeScreen::chooseType(const std::string& type) {
  auto& f = session().flange;
  f.flangeType = type;
  const bool loose = type == kLoose, weldNeck = type == kWeldNeck, reverse = type == kReverse;
  setChecked("loose", loose);
  setChecked("weldneck", weldNeck);
  setChecked("reverse", reverse);
  setVisible("Picture1", loose);
  setVisible("Picture2", weldNeck);
  setVisible("Picture3", reverse);
  for (const auto& name : kThicknessArea) setVisible(name, loose);
  if (loose) setVisible("weldtext", true);
  if (weldNeck) setVisible("weldtext", false);
  for (const auto& name : kWidePanel) setVisible(name, !loose);
  setVisible("Bprimetext", reverse);
  staleAll();
}

void FlangeScreen::toggleRule(const std::string& item, const std::string& other, const char* rule) {
  checkOneOfTwo(*this, item, other);
  session().flange.boltSpaceRule = rule;
  markStale("flange");
}

void FlangeScreen::lookUpMaterial(bool flange, bool picked) {
  Session& s = session();
  auto& f = s.flange;
  const char* list = flange ? "flangematerial" : "boltmaterial";
  const char* test = flange ? "SaFttext" : "SaBttext";
  const char* design = flange ? "SaFdtext" : "SaBdtext";
  const auto found =
      materials::lookUpListed(s, control(list), control(test), control(design), picked);
  if (!found.found) return;
  if (flange) {
    chart_ = found.chart;
    f.flgSfo = number("SaFdtext");
    f.flgSfa = number("SaFttext");
  } else {
    f.flgSb = number("SaBdtext");
    f.flgSa = number("SaBttext");
    if (picked) f.boltMaterialName = text("boltmaterial");
  }
}

bool FlangeScreen::checkPositive(const std::string& box, double& target, bool quiet) {
  const auto& g = session().global;
  const std::string& typed = text(box);
  if (!numbers::isNumeric(typed)) {
    if (!quiet) message(g.msginvalid + g.msgnumeric, kTitle);
    return false;
  }
  target = numbers::leading(typed);
  if (target <= 0 && !quiet) message(g.msginvalid + g.msggtzero, kTitle);
  return true;
}

void FlangeScreen::leaveN() {
  auto& f = session().flange;
  if (!checkPositive("Ntext", f.gasketN)) return;
  f.gasketB = seatingWidth(f.gasketN);
  setText("bbtext", format(f.gasketB, "#.###"));
}

void FlangeScreen::showAb() {
  const auto& f = session().flange;
  // Empty until there are bolts with an area, rather than a lone point.
  const double Ab = f.boltRootArea * f.boltCount;
  setText("Abtext", Ab == 0 ? std::string() : format(Ab, "###.###"));
}

void FlangeScreen::boltQuantity() {
  auto& f = session().flange;
  if (checkPositive("bqtytext", f.boltCount)) {
    const double n = std::round(f.boltCount);
    if (n >= 2 && n <= 200) setText("qtyscroll", plainForm(n));
  }
  showAb();
}

void FlangeScreen::preview(bool leaving) {
  Session& s = session();
  auto& f = s.flange;
  const double G = f.gasketOD - 2 * f.gasketB;
  setText("Gtext", format(G, "###.###"));
  if (!(f.flgSa > 0) || !(f.flgSb > 0) || !(G > 0)) {
    message(s.global.msgmissing, kTitle);
    return;
  }
  const double P = s.design.calcpress, b = f.gasketB;
  const double Wm2 = kFlangePi * b * G * f.gasketY;
  const double Hp = 2 * b * kFlangePi * G * f.gasketM * P;
  const double H = G * G * kFlangePi * P / 4;
  const double Wm1 = Hp + H;
  setText("Wm2text", format(Wm2, "#,###,###"));
  setText("Wm1text", format(Wm1, "#,###,###"));
  setText("Amtext", format(std::max(Wm2 / f.flgSa, Wm1 / f.flgSb), "###.###"));
  if (leaving && f.flangeType != kLoose) return;
  // The widest gasket the bore leaves room for.
  const double B = hasUpdated_ ? lastB_ : f.flgB;
  const double widest = (f.gasketOD - B) / 2;
  if (f.gasketN > widest) {
    if (!(widest > 0)) {
      // A gasket no wider than the bore: no width can be cut back to.
      message(s.global.msgmissing, kTitle, Icon::Critical);
      return;
    }
    message("Specified gasket Width (N) is not possible.", kTitle, Icon::Critical);
    f.gasketN = widest;
    setText("Ntext", format(widest, "##.###"));
  }
}

void FlangeScreen::failFlange(const std::string& why) {
  calc_.flange = false;
  calc_.treqText.clear();
  for (auto& condition : kStressBoxes)
    for (auto& row : condition) control(row.stress).colour.clear();
  failed("flange", why, kTitle);
}

void FlangeScreen::update() {
  Session& s = session();
  auto& f = s.flange;
  auto& d = s.design;
  const auto& g = s.global;
  if (!elevation_.take(s, text(kElevationBox), kTitle)) return;
  warnings_.clear();
  // The pressure of the side in use, with the liquid's head at the flange.
  FlangeCalc c;
  c.type = f.flangeType;
  c.head = staticHead(d, elevation_.value, d.sideflag == "TUBE");
  c.P = pressureOfSide(d) + c.head;
  const bool loose = c.type == kLoose, weldNeck = c.type == kWeldNeck, reverse = c.type == kReverse;
  // The dimensions typed into the boxes.
  c.g0 = number("gotext");
  c.g1 = number("g1text");
  c.h = number("htext");
  const double typedH = c.h;
  c.Bprime = number("Bprimetext");
  c.weld = number("weldtext");
  c.B = number("Btext");
  const double typedB = c.B;
  c.t = number("tassumedtext");
  c.gasketOD = number("gasketODtext");
  f.flgWeld = c.weld;
  f.flgG0 = c.g0;
  f.flgG1 = c.g1;
  f.flgHubH = c.h;
  f.flgBprime = c.Bprime;
  f.flgT = c.t;
  f.gasketOD = c.gasketOD;
  c.A = f.flgA;
  c.C = f.flgC;
  // The corroded condition.
  c.CA = f.flgCA;
  c.B += 2 * c.CA;
  c.g0 -= c.CA;
  c.g1 -= c.CA;
  c.Bprime += 2 * c.CA;
  if (reverse) {
    c.t -= c.CA;
    c.h -= c.CA;
    if (c.h <= 0) c.h = 0.00001;
  }
  lastB_ = c.B;
  hasUpdated_ = true;
  // The bolting description.
  f.boltDescText = "(" + boltCountText(f.boltCount) + ")  " + f.boltSizeText + "\"" +
                   f.boltThreadText + "  BOLTS";
  setText("boltdesc", f.boltDescText);
  // The gasket reaction diameter G, to three decimals as shown.
  c.N = f.gasketN;
  c.b = f.gasketB;
  c.m = f.gasketM;
  c.y = f.gasketY;
  c.Sa = f.flgSa;
  c.Sb = f.flgSb;
  c.Sfo = f.flgSfo;
  c.Sfa = f.flgSfa;
  setText("Gtext", format(c.gasketOD - 2 * c.b, "###.###"));
  c.G = number("Gtext");
  f.flgG = c.G;

  auto refuse = [&](const std::string& text) {
    calc_ = FlangeCalc{};
    failFlange("");
    failed("main", text, kTitle, Icon::Critical);
  };
  // A loose flange's gasket no wider than the bore leaves room for.
  if (loose) {
    const double widest = (c.gasketOD - c.B) / 2;
    if (c.N > widest) {
      if (!(widest > 0)) return refuse(g.msgmissing);
      message("Specified gasket Width (N) is not possible.", kTitle, Icon::Critical);
      c.N = widest;
      f.gasketN = widest;
      setText("Ntext", format(widest, "##.###"));
    }
  }
  // Radial clearance for the wrench and the nut, and the edge distance.
  if (weldNeck) {
    const double R = (c.C - (c.B + 2 * c.g1)) / 2;
    if (f.boltRadialR > R)
      warn("Bolt Circle too Small, not enough radial clearance.  Wrench overlaps hub.", kTitle);
    if (f.nutCorners / 2 > R)
      warn("Bolt Circle too Small, not enough radial clearance.  Bolt overlaps hub.", kTitle,
           Icon::Critical);
  } else if (loose) {
    const double R = (c.C - c.B) / 2 - c.weld;
    if (f.boltRadialR > R)
      warn("Bolt Circle too Small, not enough radial clearance.  Wrench overlaps weld.", kTitle);
    if (f.nutCorners / 2 > R)
      warn("Bolt Circle too Small, not enough radial clearance.  Bolt overlaps weld.", kTitle,
           Icon::Critical);
  }
  if (f.boltEdgeE > (c.A - c.C) / 2) warn("Flange OD (A) too Small for bolt head.", kTitle);
  // Refusals. A gasket the ring table did not find (N and OD of 0), a
  // bolt stress of 0 ("> Max Allow") and dimensions of zero or less are
  // missing data too.
  c.n = f.boltCount;
  const bool missing = !(typedB > 0) || !(c.B > 0) || !(c.G > 0) || !(c.Sa > 0) ||
                       !(c.Sb > 0) || !(c.n > 0) || !(c.A > 0) || !(c.C > 0) || !(c.N > 0) ||
                       !(c.gasketOD > 0) || c.m < 0 || c.y < 0 ||
                       !allFinite({c.P, c.CA, c.m, c.y});
  if (missing) return refuse(g.msgmissing);
  if (c.A < c.C) return refuse("Flange OD is less than Bolt Circle.");
  if (c.B > c.C && !reverse) return refuse("Flange ID is greater than Bolt Circle.");
  // Bolt spacing.
  c.boltSpace = boltSpacing(c.C, c.n);
  f.boltSpacingText = format(c.boltSpace, "##.####");
  if (c.boltSpace < f.boltMinSpacing) warn("Bolt spacing too close for wrench clearance", kTitle);
  // Bolt loads, with the pass-rib gasket area.
  const double P = c.P, G = c.G, b = c.b;
  c.ribArea = f.passRibFlag == "Y" ? f.passRibArea : 0;
  c.Wm2 = (b * kFlangePi * G + 0.5 * c.ribArea) * c.y;
  c.Hp = (2 * b * kFlangePi * G + c.ribArea) * c.m * P;
  c.H = G * G * kFlangePi * P / 4;
  c.Wm1 = c.Hp + c.H;
  setText("Wm2text", format(c.Wm2, "#,###,###"));
  setText("Wm1text", format(c.Wm1, "#,###,###"));
  f.flgWm1 = c.Wm1;
  f.flgWm2 = c.Wm2;
  const double byWm1 = c.Wm1 / c.Sb, byWm2 = c.Wm2 / c.Sa;
  c.Am = byWm2 > byWm1 ? byWm2 : byWm1;
  c.amBy = byWm1 > byWm2 ? 1 : byWm2 > byWm1 ? 2 : 0;
  setText("Amtext", format(c.Am, "###.###"));
  // The narrowest gasket the bolt load does not crush.
  c.rootArea = f.boltRootArea;
  c.boltDia = f.boltDia;
  c.Ab = f.boltRootArea * f.boltCount;
  double Nmin = 0;
  c.NminText = "0";
  if (c.y > 0) {
    Nmin = c.Ab * c.Sa / (2 * c.y * kFlangePi * G);
    c.NminText = format(Nmin, "#.###");
  }
  if (Nmin > c.N) warn("WARNING - Gasket width < min of " + c.NminText, "Gasket");
  // The gasket's inside diameter.
  c.gasketID = c.gasketOD - 2 * c.N;
  // The bolt area against the area the bolt loads need.
  if (c.Am > c.Ab) warn("Bolt Area < req'd Area Am", "Bolting");
  // Flange design bolt load.
  c.W = 0.5 * (c.Am + c.Ab) * c.Sa;
  setText("Wtext", format(c.W, "#,###,###"));
  setText("WHgtext", format(c.W, "#,###,###"));
  f.flgW = c.W;
  // The end, gasket and face loads.
  c.HD = kFlangePi * c.B * c.B * P / 4;
  c.HG = c.Wm1 - c.H;
  c.HT = c.H - c.HD;
  setText("Hdtext", format(c.HD, "#,###,###"));
  setText("Hgtext", format(c.HG, "#,###,###"));
  setText("Httext", format(c.HT, "#,###,###"));
  // Lever arms.
  c.hG = (c.C - G) / 2;
  if (loose) {
    c.hD = (c.C - c.B) / 2;
    c.hT = (c.hD + c.hG) / 2;
  } else if (weldNeck) {
    const double R = (c.C - c.B) / 2 - c.g1;
    c.hD = R + c.g1 / 2;
    c.hT = (R + c.g1 + c.hG) / 2;
    c.h0 = std::sqrt(c.B * c.g0);
  } else if (reverse) {
    c.hD = (c.C + c.g1 - 2 * c.g0 - c.B) / 2;
    c.hT = 0.5 * (c.C - (c.B + G) / 2);
    c.h0 = std::sqrt(c.A * c.g0);
  }
  setText("hDltext", format(c.hD, "#0.000"));
  setText("hGltext", format(c.hG, "#0.000"));
  setText("hTltext", format(c.hT, "#0.000"));
  setText("hGl2text", format(c.hG, "#0.000"));
  f.flghG = c.hG;
  // Moments.
  c.MD = c.HD * c.hD;
  c.MG = c.HG * c.hG;
  c.MT = c.HT * c.hT;
  c.Mo = c.MD + c.MG + c.MT;
  c.Mg = c.W * c.hG;
  if (reverse) c.Mo = std::fabs(c.Mo);
  setText("MDtext", format(c.MD, "#,###,###"));
  setText("MGtext", format(c.MG, "#,###,###"));
  setText("MTtext", format(c.MT, "#,###,###"));
  setText("Mo1text", format(c.Mo, "#,###,###"));
  setText("Mo2text", format(c.Mg, "#,###,###"));
  f.flgMo = c.Mo;
  f.flgMg = c.Mg;
  if (!allFinite({c.Wm1, c.Wm2, c.Am, c.W, c.HD, c.HG, c.HT, c.Mo, c.Mg}))
    return refuse(g.msgmissing);
  c.loads = true;
  calculated("main");
  // The diameter ratio K and its shape factor Y.
  c.K = c.A / c.B;
  c.KText = format(c.K, "##.####");
  if (auto shape = shapeFactors(c.K)) {
    c.Y = shape->Y;
    c.YText = format(c.Y, "####.###");
    f.flgK = c.K;
    f.flgY = c.Y;
  }
  // The moments per inch of B, before any bolt-spacing correction.
  c.M1 = std::fabs(c.Mo / c.B);
  c.M2 = std::fabs(c.Mg / c.B);
  f.flgM1 = c.M1;
  f.flgM2 = c.M2;
  f.spaceCorrected = 0;
  calc_ = c;
  signature_ = inputSignature();

  // The allowables for every type; stresses only for the integral types.
  for (int k = 0; k < 2; ++k) {
    const double S = k == 0 ? c.Sfo : c.Sfa;
    for (int i = 0; i < 4; ++i) {
      setText(kStressBoxes[k][i].allowable, format(i == 0 ? 1.5 * S : S, "###,###"));
      setText(kStressBoxes[k][i].stress, "");
      control(kStressBoxes[k][i].stress).colour = "green";
    }
  }

  auto needs = [&](bool ok, const std::string& what) {
    if (!ok) failFlange(what);
    return ok;
  };
  if (loose) {
    // The loose flange's required thickness.
    if (!needs(c.K > 1 && c.Y > 0,
               "The flange OD (A) must be larger than the corroded flange ID (B) - the flange "
               "thickness is not calculated."))
      return fillStatus();
    if (!needs(c.Sfo > 0 && c.Sfa > 0,
               "Flange allowable stress missing (Design and Atmos) - the flange thickness is not "
               "calculated."))
      return fillStatus();
    looseThickness();
    calc_.flange = true;
    calculated("flange");
  } else if (weldNeck || reverse) {
    if (!needs(c.Sfo > 0 && c.Sfa > 0,
               "Flange allowable stress missing (Design and Atmos) - the flange stresses are not "
               "calculated."))
      return fillStatus();
    if (!needs(c.g0 > 0 && c.g1 > 0,
               "Hub thickness g0 and g1 (after corrosion) missing - the flange stresses are not "
               "calculated."))
      return fillStatus();
    if (!needs(typedH > 0, "Hub length (h) missing - the flange stresses are not calculated."))
      return fillStatus();
    if (!needs(c.t > 0,
               "Flange Thickness (after corrosion) missing - the flange stresses are not "
               "calculated."))
      return fillStatus();
    if (reverse &&
        !needs(c.Bprime > 0, "Reverse flange I.D. (B') missing - the flange stresses are not "
                             "calculated."))
      return fillStatus();
    if (!integralFlange()) return fillStatus();
    calc_.flange = true;
    calculated("flange");
  } else {
    calculated("flange");
  }
  fillStatus();
}

bool FlangeScreen::integralFlange() {
  Session& s = session();
  auto& f = s.flange;
  FlangeCalc& c = calc_;
  const bool reverse = c.type == kReverse;
  auto fail = [this](const std::string& why) {
    failFlange(why);
    return false;
  };
  // Shape factors; a reverse flange's K is that of its own bore B'.
  if (reverse) {
    c.K = c.A / c.Bprime;
    c.KText = format(c.K, "##.####");
  }
  if (!(c.K > 1))
    return fail(std::string("The flange OD (A) must be larger than the corroded ") +
                (reverse ? "flange I.D. (B')" : "flange ID (B)") +
                " - the flange stresses are not calculated.");
  auto shape = shapeFactors(c.K);
  if (!shape) return fail("The shape factors of K = A / B cannot be found - the flange stresses are not calculated.");
  c.shape = *shape;
  c.Y = shape->Y;
  c.YText = format(c.Y, "####.###");
  f.flgK = c.K;
  f.flgY = c.Y;
  if (reverse && c.K > 2) message("K value is greater than 2, results are conservative", kTitle);
  auto hub = hubFactors(c.g0, c.g1, c.h, c.h0);
  if (!hub)
    return fail(reverse ? "The hub factors cannot be found for this hub (its length h after "
                          "corrosion is too short) - the flange stresses are not calculated."
                        : "The hub factors cannot be found for this hub - the flange stresses "
                          "are not calculated.");
  c.hub = *hub;
  auto terms = flangeTerms(c.shape, c.hub, c.g0, c.h0, c.t);
  if (!terms) return fail("The flange factors cannot be found - the flange stresses are not calculated.");
  c.terms = *terms;
  const double K = c.K, t = c.t, e = c.terms.e, T = c.shape.T, Z = c.shape.Z, U = c.shape.U,
               Y = c.shape.Y, V = c.hub.V, ff = c.hub.f;
  if (reverse) {
    c.alphaR = (1 + 0.668 * (K + 1) / Y) / (K * K);
    c.Tr = ((Z + 0.3) / (Z - 0.3)) * c.alphaR * T;
    c.Ur = c.alphaR * U;
    c.Yr = c.alphaR * Y;
    c.dr = (c.Ur / V) * c.h0 * c.g0 * c.g0;
    c.Lr = (t * e + 1) / c.Tr + t * t * t / c.dr;
    if (!allFinite({c.alphaR, c.Tr, c.Ur, c.Yr, c.dr, c.Lr}) || c.Lr == 0)
      return fail("The reverse flange factors cannot be found - the flange stresses are not calculated.");
  }
  // Bolt-spacing correction of the moments.
  c.MoC = c.Mo;
  c.MgC = c.Mg;
  if (correctsSpacing(t)) {
    c.MoC = c.Mo * c.CF;
    c.MgC = c.Mg * c.CF;
    c.M1 = std::fabs(c.MoC / c.B);
    c.M2 = std::fabs(c.MgC / c.B);
    f.flgM1 = c.M1;
    f.flgM2 = c.M2;
  }
  const double g1 = c.g1;
  for (int k = 0; k < 2; ++k) {
    double SH, SR, ST;
    if (!reverse) {
      const double M = k == 0 ? c.M1 : c.M2;
      SH = ff * M / (c.terms.lambda * g1 * g1);
      SR = c.terms.beta * M / (c.terms.lambda * t * t);
      ST = M * Y / (t * t) - Z * SR;
    } else {
      // A corrected moment below the plain one gives way to it, the
      // gasket-seating moment with it.
      double Mo = f.spaceCorrected == 1 ? c.MoC : c.Mo;
      double Mg = f.spaceCorrected == 1 ? c.MgC : c.Mg;
      if (Mo < c.Mo) {
        Mo = c.Mo;
        Mg = c.Mg;
      }
      const double M = k == 0 ? Mo : Mg;
      const double Bp = c.Bprime;
      SH = ff * M / (c.Lr * g1 * g1 * Bp);
      SR = (1.33 * t * e + 1) * M / (c.Lr * t * t * Bp);
      const double ST1 = c.Yr * M / (t * t * Bp) - Z * SR * (0.67 * t * e + 1) / (1.33 * t * e + 1);
      const double ST2 =
          (M / (t * t * Bp)) * (Y - 2 * K * K * (1 + 0.66667 * t * e) / ((K * K - 1) * c.Lr));
      ST = ST1 > ST2 ? ST1 : ST2;
      c.firstTangential[k] = ST1 >= ST2;
    }
    const double SC = (SH + SR) / 2 > (SH + ST) / 2 ? (SH + SR) / 2 : (SH + ST) / 2;
    if (!allFinite({SH, SR, ST, SC})) return fail("The flange stresses cannot be found.");
    const double S = k == 0 ? c.Sfo : c.Sfa;
    c.hub_[k] = {SH, 1.5 * S};
    c.radial[k] = {SR, S};
    c.tangential[k] = {ST, S};
    c.combined[k] = {SC, S};
    const StressRow* rows[] = {&c.hub_[k], &c.radial[k], &c.tangential[k], &c.combined[k]};
    for (int i = 0; i < 4; ++i) {
      Control& box = control(kStressBoxes[k][i].stress);
      box.text = format(rows[i]->stress, "###,###");
      box.colour = stressColour(rows[i]->stress, rows[i]->allowable);
    }
  }
  return true;
}

void FlangeScreen::warn(const std::string& text, const std::string& title, Icon icon) {
  warnings_.push_back(text);
  message(text, title, icon);
}

void FlangeScreen::looseThickness() {
  FlangeCalc& c = calc_;
  const double to = std::sqrt(std::fabs(c.M1) * c.Y / c.Sfo);
  const double tg = std::sqrt(std::fabs(c.M2) * c.Y / c.Sfa);
  c.treq = to > tg ? to : tg;
  c.treqText = format(c.treq, "#.####");
  session().flange.flgTreq = c.treq;
  setText("tfreqtext", c.treqText);
}

bool FlangeScreen::correctsSpacing(double t) {
  auto& f = session().flange;
  FlangeCalc& c = calc_;
  const double a = f.boltDia;
  const double limit = f.boltSpaceRule == "TEMA" ? 2 * a + 6 * t / (c.m + 0.5) : 2 * a + t;
  c.CF = 1;
  if (!(std::isfinite(limit) && limit > 0 && c.boltSpace > limit)) return false;
  f.spaceCorrected = 1;
  c.CF = std::sqrt(c.boltSpace / limit);
  f.spaceFactorText = format(c.CF, "##.####");
  return true;
}

weights::Shape FlangeScreen::shape() const {
  // The ring pi/4 (A² - B²) t as built, and for a hub the band of its mean
  // thickness (g0 + g1)/2 on its mean diameter over its length h.
  weights::Shape shape;
  const double A = number("Atext"), B = number("Btext");
  const bool loose = calc_.type == kLoose;
  const double t = loose ? calc_.tused : number("tassumedtext");
  if (!(A > B) || !(B > 0) || !(t > 0)) {
    shape.missing = loose ? "press Final Calc with the flange's thickness used"
                          : "the flange's dimensions give no shape";
    return shape;
  }
  shape.ok = true;
  shape.metal = weights::kPi / 4 * (A * A - B * B) * t;
  shape.height = t;
  if (!loose) {
    const double g = (number("gotext") + number("g1text")) / 2, h = number("htext");
    if (g > 0 && h > 0) {
      shape.metal += weights::kPi * (B + g) * g * h;
      shape.height += h;
    }
  }
  return shape;
}

void FlangeScreen::fillStatus() {
  const auto& f = session().flange;
  ComponentStatus& st = editStatus();
  st.clear();
  st.calculated = calc_.loads;
  st.description = f.flgDescText;
  st.material = text("flangematerial");
  st.warnings = warnings_;
  if (!calc_.loads) return;
  st.mass = weights::weigh(shape(), weights::density(number(weights::kDensityBox), chart_), chart_,
                           elevation_.value);
  // A flange is checked at its bolt loads, not solved for a pressure.
  st.rating.rated = false;
  st.rating.governs = "Appendix 2 bolt loads: bolt area and flange thickness or stresses";
  st.rating.designPressure = calc_.P;
  st.rating.designTemperature = session().design.calctemp;
  st.rating.Sdesign = calc_.Sfo;
  st.rating.Stest = calc_.Sfa;
  const std::string ab = format(calc_.Ab, "###.###"), am = format(calc_.Am, "###.###");
  st.checks.push_back({calc_.Am > calc_.Ab
                           ? "Bolt area Ab " + ab + " sq. in. < required Am " + am + " sq. in."
                           : "Bolt area Ab " + ab + " sq. in. \u2265 required Am " + am + " sq. in.",
                       !(calc_.Am > calc_.Ab)});
  if (calc_.type.empty()) {
    st.checks.push_back({"No flange type chosen: the flange is not checked", false});
    return;
  }
  if (!calc_.flange) {
    st.checks.push_back({"Flange not checked: data missing", false});
    return;
  }
  if (calc_.type == kLoose) {
    st.required = format(calc_.treq, "#.####");
    if (calc_.tused > 0) {
      st.used = format(calc_.tused, "#.####");
      st.checks.push_back(thicknessCheck(calc_.treq, calc_.tused));
      if (!st.checks.back().ok) st.outlined = "tflangetext";
    } else {
      st.checks.push_back({"Required " + st.required + " in.: press Final Calc with the thickness used", false});
    }
    return;
  }
  st.used = format(calc_.t + (calc_.type == kReverse ? calc_.CA : 0), "#.####");
  const char* names[2][4] = {{"Hub (operating)", "Radial (operating)", "Tangential (operating)",
                              "Combined (operating)"},
                             {"Hub (seating)", "Radial (seating)", "Tangential (seating)",
                              "Combined (seating)"}};
  for (int k = 0; k < 2; ++k) {
    const StressRow* rows[] = {&calc_.hub_[k], &calc_.radial[k], &calc_.tangential[k],
                               &calc_.combined[k]};
    for (int i = 0; i < 4; ++i) {
      // A stress equal to its allowable passes, as its green box says.
      const bool ok = !(rows[i]->stress > rows[i]->allowable);
      st.checks.push_back({std::string(names[k][i]) + " " + format(rows[i]->stress, "###,###") +
                               " psi " + (ok ? "\u2264" : ">") + " allowable " +
                               format(rows[i]->allowable, "###,###") + " psi",
                           ok});
      if (!ok) st.outlined = "tassumedtext";
    }
  }
}

void FlangeScreen::finalCalc() {
  Session& s = session();
  auto& f = s.flange;
  if (f.flangeType != kLoose) return;
  setVisible("Command4", true);
  auto clearStresses = [&] {
    f.stOperText.clear();
    f.stGasketText.clear();
    calc_.tused = 0;
  };
  // The box was just checked when it was left: its message is not repeated.
  if (!checkPositive("tflangetext", f.flgTused, text("tflangetext") == checkedThickness_)) {
    // A thickness that is no number is no thickness to work with.
    clearStresses();
    return fillStatus();
  }
  const double t = f.flgTused;
  if (t == 0) {
    message("You must enter the Flange Thickness Used", kTitle);
    clearStresses();
    return fillStatus();
  }
  if (t < 0) {
    clearStresses();
    return fillStatus();
  }
  if (!calc_.loads || calc_.type != kLoose || !calc_.flange) {
    // No requirement of this flange to check the thickness against.
    message("Update the loose flange first - there is no required thickness to check.", kTitle);
    clearStresses();
    return fillStatus();
  }
  FlangeCalc& c = calc_;
  c.tused = t;
  if (t < f.flgTreq) {
    warn("WARNING - thickness < required " + text("tfreqtext"), kTitle);
  }
  c.boltSpace = boltSpacing(c.C, c.n);
  f.boltSpacingText = format(c.boltSpace, "##.####");
  f.spaceCorrected = 0;
  const bool tema = f.boltSpaceRule == "TEMA";
  c.M1 = std::fabs(c.Mo / c.B);
  c.M2 = std::fabs(c.Mg / c.B);
  if (correctsSpacing(t)) {
    warn(tema ? "Bolt spacing exceeds 2a + (6t/(m+.5)) , Moments modified."
              : "Bolt spacing exceeds 2a + t, Moments modified.",
         kTitle);
    c.M1 = c.Mo * c.CF / c.B;
    c.M2 = c.Mg * c.CF / c.B;
  }
  f.flgM1 = c.M1;
  f.flgM2 = c.M2;
  if (c.boltSpace < f.boltMinSpacing) warn("Bolt spacing too close for wrench clearance", kTitle);
  looseThickness();
  f.stOperText = format(c.M1 * c.Y / (t * t), "###,###");
  f.stGasketText = format(c.M2 * c.Y / (t * t), "###,###");
  calculated("flange");
  fillStatus();
}

void FlangeScreen::newFlange() {
  Session& s = session();
  auto* desk = dynamic_cast<Desktop*>(&navigator());
  // The gasket, description and bolt screens start afresh, as first loaded.
  if (desk) {
    for (const char* other : {"Gasket", "flangedes", "bolts"}) {
      Screen* loaded = navigator().find(other);
      if (!loaded) continue;
      navigator().hide(other);
      if (auto fresh = desk->registry().make(other, s)) {
        for (const auto& cp : fresh->controls())
          if (loaded->has(cp->name)) loaded->control(cp->name) = *cp;
        loaded->runLoad();
      }
    }
  }
  // This screen too: every box empty, no type chosen, the lists filled again;
  // the program-wide values stay and the activation shows them.
  FlangeScreen fresh(s);
  for (const auto& cp : fresh.controls()) control(cp->name) = *cp;
  calc_ = FlangeCalc{};
  lastB_ = 0;
  hasUpdated_ = false;
  signature_.clear();
  warnings_.clear();
  s.flange.flangeType.clear();
  failed("main", "", kTitle);
  failed("flange", "", kTitle);
  load();
  activate();
}

void FlangeScreen::print() {
  if (!confirmPrint()) return;
  if (auto* printer = session().services.printer) printer->print(sheet());
}

}  // namespace plandor::flanges
