#include "flanges/flange.h"
#include "flanges/flange_screen_parts.h"

#include <algorithm>
#include <cmath>

#include "core/desktop.h"
#include "core/numbers.h"
#include "core/side_menu.h"
#include "materials/material_list.h"

namespace plandor::flanges {

namespace {

using namespace detail;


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

FlangeScreen::FlangeScreen(Session& session)
    : Screen(session, std::string(id), "Bolted Flange - Choose a Type") {
  build();
}

void FlangeScreen::build() {
  addControls();
  numberBoxes({{"CAflangetext", BoxKind::Thickness}, {"Atext", BoxKind::Length, "A"},
               {"Ctext", BoxKind::Length, "C"}, {"Btext", BoxKind::Length, "B"},
               {"ytext", BoxKind::Stress, "y"}, {"mtext", BoxKind::Plain, "m"},
               {"Ntext", BoxKind::Length, "N"}, {"gasketODtext", BoxKind::Length, "Gasket OD"},
               {"bqtytext", BoxKind::Count, "Bolt Qty"},
               {"SaFdtext", BoxKind::Stress, "Flange Sa @ Design"},
               {"SaFttext", BoxKind::Stress, "Flange Sa @ Atmos"},
               {"SaBdtext", BoxKind::Stress, "Bolt Sa @ Design"},
               {"SaBttext", BoxKind::Stress, "Bolt Sa @ Atmos"},
               {"weldtext", BoxKind::Thickness, "Weld Size"}, {"tflangetext", BoxKind::Thickness},
               {"gotext", BoxKind::Thickness, "g0"}, {"g1text", BoxKind::Thickness, "g1"},
               {"htext", BoxKind::Length, "h"}, {"Bprimetext", BoxKind::Length, "B'"},
               {"tassumedtext", BoxKind::Thickness}});
  numberBoxes({{kElevationBox, BoxKind::Length, "Elevation"}, {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({"Atext", "Ctext", "Btext", "tflangetext", "Ntext", "bqtytext", kElevationBox});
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
    // The sketch shows the flange as typed, before or after Update.
    f.flgWeld = number("weldtext");
    f.flgG0 = number("gotext");
    f.flgG1 = number("g1text");
    f.flgHubH = number("htext");
    f.flgBprime = number("Bprimetext");
    f.flgT = number("tassumedtext");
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
  on(Verb::Menu, "loose", [this] { chooseType(FlangeKind::Loose); });
  on(Verb::Menu, "weldneck", [this] { chooseType(FlangeKind::WeldNeck); });
  on(Verb::Menu, "reverse", [this] { chooseType(FlangeKind::Reverse); });
  on(Verb::Menu, "checkspace", [this] { toggleRule("checkspace", "temaspace", BoltSpaceRule::Taylor); });
  on(Verb::Menu, "temaspace", [this] { toggleRule("temaspace", "checkspace", BoltSpaceRule::Tema); });
  on(Verb::Menu, "norib", [this, &f] {
    f.passRibArea = 0;
    f.passRib = false;
    staleAll();
  });
  on(Verb::Menu, "rib", [this, &f] {
    f.passRib = true;
    staleAll();
    navigator().open("flgpassrib");
  });
  on(Verb::Menu, "shellside", [this] { sideMenuPick(*this, Side::Shell); });
  on(Verb::Menu, "tubeside", [this] { sideMenuPick(*this, Side::Tube); });
  onSideChange([this, &f] {
    Session& s = this->session();
    // The boxes' values are what the calculation reads, as after a pick.
    if (materials::lookUpAgain(s, control("flangematerial"), control("SaFttext"),
                               control("SaFdtext"))) {
      f.flgSfo = number("SaFdtext");
      f.flgSfa = number("SaFttext");
    }
    if (materials::lookUpAgain(s, control("boltmaterial"), control("SaBttext"),
                               control("SaBdtext"))) {
      f.flgSb = number("SaBdtext");
      f.flgSa = number("SaBttext");
    }
    staleAll();
  });
}

void FlangeScreen::load() {
  Session& s = session();
  auto& f = s.flange;
  for (const char* p : {"Picture1", "Picture2", "Picture3", "Command4"}) setVisible(p, false);
  for (const auto& name : kWidePanel) setVisible(name, false);
  // The check marks follow the rule in force (a new flange keeps it).
  setChecked("checkspace", f.boltSpaceRule == BoltSpaceRule::Taylor);
  setChecked("temaspace", f.boltSpaceRule == BoltSpaceRule::Tema);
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
  return out + f.boltSizeText + "," + f.boltThreadText + "," + (f.passRib ? "rib," : ",") +
         f.gasketDesc + (f.boltSpaceRule == BoltSpaceRule::Tema ? ",TEMA" : ",TAYLOR");
}

void FlangeScreen::activate() {
  Session& s = session();
  auto& f = s.flange;
  const bool hx = s.design.vesseltype == VesselType::Exchanger;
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
  // The gasket preview works the loads out afresh; over the loads of an
  // Update that still stands for these inputs it would only change their
  // last digits (a return from the drawing is no change of inputs).
  const bool updateStands = isFresh("main") && !control("Wm2text").stale;
  if (f.gasketRecalc && !updateStands) {
    leaveN();
    preview(false);
  }
}

void FlangeScreen::chooseType(FlangeKind type) {
  auto& f = session().flange;
  f.flangeType = type;
  const bool loose = type == FlangeKind::Loose, weldNeck = type == FlangeKind::WeldNeck,
             reverse = type == FlangeKind::Reverse;
  setChecked("loose", loose);
  setChecked("weldneck", weldNeck);
  setChecked("reverse", reverse);
  setTitle(loose      ? "Loose Type Flange - No Hub"
           : weldNeck ? "Weld Neck Type Flange - Integral Hub"
           : reverse  ? "Reverse Type Flange - Integral Hub"
                      : "Bolted Flange - Choose a Type");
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

void FlangeScreen::toggleRule(const std::string& item, const std::string& other, BoltSpaceRule rule) {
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
  if (leaving && f.flangeType != FlangeKind::Loose) return;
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

void FlangeScreen::inputRefused() {
  auto& f = session().flange;
  f.stOperText.clear();
  f.stGasketText.clear();
  calc_.tused = 0;
  failFlange({});
}

void FlangeScreen::failFlange(const std::string& why) {
  calc_.flange = false;
  calc_.treqText.clear();
  for (auto& condition : kStressBoxes)
    for (auto& row : condition) control(row.stress).colour.clear();
  failed("flange", why, kTitle);
}

// The program-wide values an Update leaves, written from its record in one
// place each: the dimensions as typed (before the corroded condition), then
// the loads and moments the bolted covers take.
void FlangeScreen::publishInputs(const FlangeCalc& c) {
  auto& f = session().flange;
  f.flgWeld = c.weld;
  f.flgG0 = c.g0;
  f.flgG1 = c.g1;
  f.flgHubH = c.h;
  f.flgBprime = c.Bprime;
  f.flgT = c.t;
  f.gasketOD = c.gasketOD;
}

void FlangeScreen::publishLoads(const FlangeCalc& c) {
  auto& f = session().flange;
  // G goes with the loads it gave: a refused Update leaves the covers and
  // the tubesheet the whole set of the last one that finished.
  f.flgG = c.G;
  f.flgWm1 = c.Wm1;
  f.flgWm2 = c.Wm2;
  f.flgW = c.W;
  f.flghG = c.hG;
  f.flgMo = c.Mo;
  f.flgMg = c.Mg;
}

// What Update reads: the pressure of the side in use, the boxes, the
// corroded condition, the bolting and the gasket reaction diameter G.
FlangeCalc FlangeScreen::readUpdateInputs(double& typedB, double& typedH) {
  Session& s = session();
  auto& f = s.flange;
  FlangeCalc c;
  // The pressure of the side in use, with the liquid's head at the flange.
  c.type = f.flangeType;
  c.head = staticHead(s.design, elevation_.value, side() == Side::Tube);
  c.P = sidePressure() + c.head;
  const bool reverse = c.type == FlangeKind::Reverse;
  // The dimensions typed into the boxes.
  c.g0 = number("gotext");
  c.g1 = number("g1text");
  c.h = number("htext");
  typedH = c.h;
  c.Bprime = number("Bprimetext");
  c.weld = number("weldtext");
  c.B = number("Btext");
  typedB = c.B;
  c.t = number("tassumedtext");
  c.gasketOD = number("gasketODtext");
  publishInputs(c);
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
  return c;
}

// The gasket's and the bolts' checks, the bolt loads and areas, the flange
// loads, lever arms and moments, shown; false (with the results emptied)
// where the data cannot give them.
bool FlangeScreen::loadsAndMoments(FlangeCalc& c, double typedB) {
  Session& s = session();
  auto& f = s.flange;
  const auto& g = s.global;
  const bool loose = c.type == FlangeKind::Loose, weldNeck = c.type == FlangeKind::WeldNeck,
             reverse = c.type == FlangeKind::Reverse;
  auto refuse = [&](const std::string& text) {
    calc_ = FlangeCalc{};
    failFlange("");
    failed("main", text, kTitle, Icon::Critical);
    return false;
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
  const double P = c.P, G = c.G;
  c.ribArea = f.passRib ? f.passRibArea : 0;
  const BoltLoads bolts = boltLoads(P, G, c.b, c.m, c.y, c.ribArea, c.Sa, c.Sb);
  c.Wm2 = bolts.Wm2;
  c.Hp = bolts.Hp;
  c.H = bolts.H;
  c.Wm1 = bolts.Wm1;
  c.Am = bolts.Am;
  c.amBy = bolts.amBy;
  setText("Wm2text", format(c.Wm2, "#,###,###"));
  setText("Wm1text", format(c.Wm1, "#,###,###"));
  setText("Amtext", format(c.Am, "###.###"));
  // The narrowest gasket the bolt load does not crush.
  c.rootArea = f.boltRootArea;
  c.boltDia = f.boltDia;
  c.Ab = f.boltRootArea * f.boltCount;
  const double Nmin = minimumGasketWidth(c.Ab, c.Sa, c.y, G).value_or(0);
  c.NminText = c.y > 0 ? format(Nmin, "#.###") : "0";
  if (Nmin > c.N) warn("WARNING - Gasket width < min of " + c.NminText, "Gasket");
  // The gasket's inside diameter.
  c.gasketID = c.gasketOD - 2 * c.N;
  // The bolt area against the area the bolt loads need.
  if (c.Am > c.Ab) warn("Bolt Area < req'd Area Am", "Bolting");
  // Flange design bolt load.
  c.W = flangeDesignBoltLoad(c.Am, c.Ab, c.Sa);
  setText("Wtext", format(c.W, "#,###,###"));
  setText("WHgtext", format(c.W, "#,###,###"));
  // The end, gasket and face loads.
  const FlangeLoads loads = flangeLoads(P, c.B, c.H, c.Wm1);
  c.HD = loads.HD;
  c.HG = loads.HG;
  c.HT = loads.HT;
  setText("Hdtext", format(c.HD, "#,###,###"));
  setText("Hgtext", format(c.HG, "#,###,###"));
  setText("Httext", format(c.HT, "#,###,###"));
  // Lever arms.
  const LeverArms arms = leverArms(c.type, c.A, c.B, c.C, G, c.g0, c.g1);
  c.hD = arms.hD;
  c.hG = arms.hG;
  c.hT = arms.hT;
  c.h0 = arms.h0;
  setText("hDltext", format(c.hD, "#0.000"));
  setText("hGltext", format(c.hG, "#0.000"));
  setText("hTltext", format(c.hT, "#0.000"));
  setText("hGl2text", format(c.hG, "#0.000"));
  // Moments.
  const FlangeMoments moments = flangeMoments(loads, arms, c.W, reverse);
  c.MD = moments.MD;
  c.MG = moments.MG;
  c.MT = moments.MT;
  c.Mo = moments.Mo;
  c.Mg = moments.Mg;
  setText("MDtext", format(c.MD, "#,###,###"));
  setText("MGtext", format(c.MG, "#,###,###"));
  setText("MTtext", format(c.MT, "#,###,###"));
  setText("Mo1text", format(c.Mo, "#,###,###"));
  setText("Mo2text", format(c.Mg, "#,###,###"));
  publishLoads(c);
  if (!allFinite({c.Wm1, c.Wm2, c.Am, c.W, c.HD, c.HG, c.HT, c.Mo, c.Mg}))
    return refuse(g.msgmissing);
  c.loads = true;
  calculated("main");
  return true;
}

void FlangeScreen::update() {
  if (!elevation_.take(session(), text(kElevationBox), kTitle)) return;
  warnings_.clear();
  // The stresses of the last Final Calc belong to the loads this Update
  // replaces (or refuses): they go, and Final Calc works them out again.
  auto& flange = session().flange;
  flange.stOperText.clear();
  flange.stGasketText.clear();
  calc_.tused = 0;
  double typedB = 0, typedH = 0;
  FlangeCalc c = readUpdateInputs(typedB, typedH);
  if (!loadsAndMoments(c, typedB)) return;
  auto& f = session().flange;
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
  f.spaceCorrected = false;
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

  flangeStep(typedH);
}

// The flange type's own step after the loads: the loose flange's required
// thickness, or an integral or reverse flange's stresses.
void FlangeScreen::flangeStep(double typedH) {
  const FlangeCalc& c = calc_;
  const bool loose = c.type == FlangeKind::Loose, weldNeck = c.type == FlangeKind::WeldNeck,
             reverse = c.type == FlangeKind::Reverse;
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
  s.flange.flangeType = FlangeKind::None;
  setTitle(fresh.title());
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
