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
    flange::kReactionDiameter, flange::kOperatingBoltLoad, flange::kSeatingBoltLoad,
    flange::kDesignBoltLoad,   flange::kAreaRequired,      flange::kEndLoad,
    flange::kEndArm,           flange::kEndMoment,         flange::kGasketLoad,
    flange::kGasketArm,        flange::kGasketMoment,      flange::kFaceLoad,
    flange::kFaceArm,          flange::kFaceMoment,        flange::kOperatingMoment,
    flange::kSeatingLoad,      flange::kSeatingArm,        flange::kSeatingMoment,
    flange::kBoltDescription};

// The thickness or the stresses a flange type's step owns.
std::vector<std::string> flangeResults() {
  std::vector<std::string> out = {flange::kThicknessRequired};
  for (const auto& condition : kStressBoxes)
    for (const auto& row : condition) {
      out.push_back(row.stress);
      out.push_back(row.allowable);
    }
  return out;
}

// The boxes an Update reads; the thickness used is Final Calc's.
const std::vector<std::string> kUpdateInputs = {
    flange::kFlangeMaterial,    flange::kBoltMaterial,
    flange::kCorrosion,         kElevationBox,
    flange::kOutsideDiameter,   flange::kBoltCircle,
    flange::kInsideDiameter,    flange::kSeatingStress,
    flange::kGasketFactor,      flange::kGasketWidth,
    flange::kGasketOutside,     flange::kBoltCount,
    flange::kBoltCountScroll,   flange::kFlangeDesignStress,
    flange::kFlangeAtmosStress, flange::kBoltDesignStress,
    flange::kBoltAtmosStress,   flange::kWeld,
    flange::kHubSmallEnd,       flange::kHubBack,
    flange::kHubLength,         flange::kReverseInside,
    flange::kThicknessAssumed};

// The hub panel and the stress panels, beyond the loose flange's width.
const std::vector<std::string> kWidePanel = {
    flange::kHubLabel, flange::kHubSmallEnd, flange::kHubBack, flange::kHubLength,
    flange::kReverseInside, flange::kThicknessAssumed,
    flange::kOperatingStressLabel,
    kStressBoxes[0][0].stress, kStressBoxes[0][0].allowable,
    kStressBoxes[0][1].stress, kStressBoxes[0][1].allowable,
    kStressBoxes[0][2].stress, kStressBoxes[0][2].allowable,
    kStressBoxes[0][3].stress, kStressBoxes[0][3].allowable,
    flange::kSeatingStressLabel,
    kStressBoxes[1][0].stress, kStressBoxes[1][0].allowable,
    kStressBoxes[1][1].stress, kStressBoxes[1][1].allowable,
    kStressBoxes[1][2].stress, kStressBoxes[1][2].allowable,
    kStressBoxes[1][3].stress, kStressBoxes[1][3].allowable};

// The loose flange's thickness area.
const std::vector<std::string> kThicknessArea = {flange::kThicknessUsed, flange::kThicknessRequired,
                                                 flange::kFinalCalc, flange::kThicknessLabel};

// Buttons and menu items that open the small flange screens.
const std::pair<const char*, const char*> kOpeners[] = {
    {flange::kStandardFlanges, "stdflg"},
    {flange::kGasketType, "Gasket"},
    {flange::kSelectBolt, "bolts"},
    {flange::kViewStress, "flangest"},
    {flange::kDraw, "flangedwg"},
    {"flgdesc", "flangedes"},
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
  numberBoxes({{flange::kCorrosion, BoxKind::Thickness},
               {flange::kOutsideDiameter, BoxKind::Length, "A"},
               {flange::kBoltCircle, BoxKind::Length, "C"},
               {flange::kInsideDiameter, BoxKind::Length, "B"},
               {flange::kSeatingStress, BoxKind::Stress, "y"},
               {flange::kGasketFactor, BoxKind::Plain, "m"},
               {flange::kGasketWidth, BoxKind::Length, "N"},
               {flange::kGasketOutside, BoxKind::Length, "Gasket OD"},
               {flange::kBoltCount, BoxKind::Count, "Bolt Qty"},
               {flange::kFlangeDesignStress, BoxKind::Stress, "Flange Sa @ Design"},
               {flange::kFlangeAtmosStress, BoxKind::Stress, "Flange Sa @ Atmos"},
               {flange::kBoltDesignStress, BoxKind::Stress, "Bolt Sa @ Design"},
               {flange::kBoltAtmosStress, BoxKind::Stress, "Bolt Sa @ Atmos"},
               {flange::kWeld, BoxKind::Thickness, "Weld Size"},
               {flange::kThicknessUsed, BoxKind::Thickness},
               {flange::kHubSmallEnd, BoxKind::Thickness, "g0"},
               {flange::kHubBack, BoxKind::Thickness, "g1"},
               {flange::kHubLength, BoxKind::Length, "h"},
               {flange::kReverseInside, BoxKind::Length, "B'"},
               {flange::kThicknessAssumed, BoxKind::Thickness}});
  numberBoxes({{kElevationBox, BoxKind::Length, "Elevation"}, {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({flange::kOutsideDiameter, flange::kBoltCircle, flange::kInsideDiameter,
                   flange::kThicknessUsed, flange::kGasketWidth, flange::kBoltCount,
                   kElevationBox});
  ownsResults("main", kLoadResults, kUpdateInputs);
  std::vector<std::string> flangeInputs = kUpdateInputs;
  flangeInputs.push_back(flange::kThicknessUsed);
  ownsResults("flange", flangeResults(), flangeInputs);

  onLoad([this] { load(); });
  onActivate([this] { activate(); });

  auto& f = session().flange;
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  on(Verb::Type, weights::kDensityBox, [this] { fillStatus(); });
  on(Verb::Pick, flange::kFlangeMaterial, [this] { lookUpMaterial(true, true); });
  on(Verb::Leave, flange::kFlangeMaterial, [this] { lookUpMaterial(true, false); });
  on(Verb::Pick, flange::kBoltMaterial, [this] { lookUpMaterial(false, true); });
  on(Verb::Leave, flange::kBoltMaterial, [this] { lookUpMaterial(false, false); });
  on(Verb::Type, flange::kFlangeDesignStress,
     [this, &f] { f.flgSfo = number(flange::kFlangeDesignStress); });
  on(Verb::Type, flange::kFlangeAtmosStress,
     [this, &f] { f.flgSfa = number(flange::kFlangeAtmosStress); });
  on(Verb::Type, flange::kBoltDesignStress,
     [this, &f] { f.flgSb = number(flange::kBoltDesignStress); });
  on(Verb::Type, flange::kBoltAtmosStress,
     [this, &f] { f.flgSa = number(flange::kBoltAtmosStress); });
  on(Verb::Leave, flange::kOutsideDiameter,
     [this, &f] { checkPositive(flange::kOutsideDiameter, f.flgA); });
  on(Verb::Leave, flange::kBoltCircle, [this, &f] { checkPositive(flange::kBoltCircle, f.flgC); });
  on(Verb::Leave, flange::kInsideDiameter,
     [this, &f] { checkPositive(flange::kInsideDiameter, f.flgB); });
  on(Verb::Type, flange::kBoltCount, [this] { boltQuantity(); });
  on(Verb::Type, flange::kBoltCountScroll, [this] {
    double v = std::round(number(flange::kBoltCountScroll));
    if (!(v >= 2)) v = 2;
    if (v > 200) v = 200;
    setText(flange::kBoltCountScroll, plainForm(v));
    perform(Verb::Type, flange::kBoltCount, plainForm(v));
  });
  on(Verb::Type, flange::kCorrosion, [this, &f] { f.flgCA = number(flange::kCorrosion); });
  on(Verb::Leave, flange::kSeatingStress,
     [this, &f] { f.gasketY = number(flange::kSeatingStress); });
  on(Verb::Leave, flange::kGasketFactor, [this, &f] { f.gasketM = number(flange::kGasketFactor); });
  on(Verb::Leave, flange::kGasketWidth, [this] { leaveN(); });
  on(Verb::Leave, flange::kGasketOutside, [this, &f] {
    f.gasketOD = number(flange::kGasketOutside);
    preview(true);
  });
  on(Verb::Leave, flange::kThicknessUsed, [this, &f] {
    checkPositive(flange::kThicknessUsed, f.flgTused);
    checkedThickness_ = text(flange::kThicknessUsed);
  });

  on(Verb::Click, flange::kUpdate, [this] { update(); });
  on(Verb::Click, flange::kFinalCalc, [this] { finalCalc(); });
  on(Verb::Click, flange::kDraw, [this, &f] {
    // The sketch shows the flange as typed, before or after Update.
    f.flgWeld = number(flange::kWeld);
    f.flgG0 = number(flange::kHubSmallEnd);
    f.flgG1 = number(flange::kHubBack);
    f.flgHubH = number(flange::kHubLength);
    f.flgBprime = number(flange::kReverseInside);
    f.flgT = number(flange::kThicknessAssumed);
    navigator().open("flangedwg");
  });
  for (const auto& [opener, screen] : kOpeners) {
    if (std::string_view(opener) == flange::kDraw || std::string_view(opener) == "rib") continue;
    Verb verb = std::string_view(opener) == "flgdesc" ? Verb::Menu : Verb::Click;
    on(verb, opener, [this, screen = std::string(screen)] { navigator().open(screen); });
  }

  on(Verb::Menu, "printflange", [this] { print(); });
  on(Verb::Menu, "newflg", [this] { newFlange(); });
  on(Verb::Menu, "closeflange", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "loose", [this] { chooseType(FlangeKind::Loose); });
  on(Verb::Menu, "weldneck", [this] { chooseType(FlangeKind::WeldNeck); });
  on(Verb::Menu, "reverse", [this] { chooseType(FlangeKind::Reverse); });
  on(Verb::Menu, "checkspace",
     [this] { toggleRule("checkspace", "temaspace", BoltSpaceRule::Taylor); });
  on(Verb::Menu, "temaspace",
     [this] { toggleRule("temaspace", "checkspace", BoltSpaceRule::Tema); });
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
  onSideChange([this, &f] {
    Session& s = this->session();
    // The boxes' values are what the calculation reads, as after a pick.
    if (materials::lookUpAgain(s, control(flange::kFlangeMaterial),
                               control(flange::kFlangeAtmosStress),
                               control(flange::kFlangeDesignStress))) {
      f.flgSfo = number(flange::kFlangeDesignStress);
      f.flgSfa = number(flange::kFlangeAtmosStress);
    }
    if (materials::lookUpAgain(s, control(flange::kBoltMaterial), control(flange::kBoltAtmosStress),
                               control(flange::kBoltDesignStress))) {
      f.flgSb = number(flange::kBoltDesignStress);
      f.flgSa = number(flange::kBoltAtmosStress);
    }
    staleAll();
  });
}

void FlangeScreen::load() {
  Session& s = session();
  auto& f = s.flange;
  for (const char* p :
       {flange::kLooseSketch, flange::kWeldNeckSketch, flange::kReverseSketch, flange::kViewStress})
    setVisible(p, false);
  for (const auto& name : kWidePanel) setVisible(name, false);
  // The check marks follow the rule in force (a new flange keeps it).
  setChecked("checkspace", f.boltSpaceRule == BoltSpaceRule::Taylor);
  setChecked("temaspace", f.boltSpaceRule == BoltSpaceRule::Tema);
  materials::fillList(s, control(flange::kFlangeMaterial), "S");
  materials::fillList(s, control(flange::kBoltMaterial), "B");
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
  refill(flange::kBoltCircle, refillText(f.flgC));
  refill(flange::kInsideDiameter, refillText(f.flgB));
  refill(flange::kBoltCount, refillText(f.boltCount));
  if (f.boltCount >= 2 && f.boltCount <= 200)
    setText(flange::kBoltCountScroll, plainForm(std::round(f.boltCount)));
  refill(flange::kThicknessUsed, refillText(f.flgTused));
  refill(flange::kSeatingStress, refillText(f.gasketY));
  refill(flange::kGasketFactor, refillText(f.gasketM));
  refill(flange::kGasketWidth, refillText(f.gasketN, "##.####"));
  refill(flange::kGasketOutside, refillText(f.gasketOD, "###.####"));
  refill(flange::kOutsideDiameter, refillText(f.flgA));
  showAb();
  // The gasket preview works the loads out afresh; over the loads of an
  // Update that still stands for these inputs it would only change their
  // last digits (a return from the drawing is no change of inputs).
  const bool updateStands = isFresh("main") && !control(flange::kSeatingBoltLoad).stale;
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
  setVisible(flange::kLooseSketch, loose);
  setVisible(flange::kWeldNeckSketch, weldNeck);
  setVisible(flange::kReverseSketch, reverse);
  for (const auto& name : kThicknessArea) setVisible(name, loose);
  if (loose) setVisible(flange::kWeld, true);
  if (weldNeck) setVisible(flange::kWeld, false);
  for (const auto& name : kWidePanel) setVisible(name, !loose);
  setVisible(flange::kReverseInside, reverse);
  staleAll();
}

void FlangeScreen::toggleRule(const std::string& item, const std::string& other,
                              BoltSpaceRule rule) {
  checkOneOfTwo(*this, item, other);
  session().flange.boltSpaceRule = rule;
  markStale("flange");
}

void FlangeScreen::lookUpMaterial(bool flange, bool picked) {
  Session& s = session();
  auto& f = s.flange;
  const char* list = flange ? flange::kFlangeMaterial : flange::kBoltMaterial;
  const char* test = flange ? flange::kFlangeAtmosStress : flange::kBoltAtmosStress;
  const char* design = flange ? flange::kFlangeDesignStress : flange::kBoltDesignStress;
  const auto found =
      materials::lookUpListed(s, control(list), control(test), control(design), picked);
  if (!found.found) return;
  if (flange) {
    chart_ = found.chart;
    f.flgSfo = number(flange::kFlangeDesignStress);
    f.flgSfa = number(flange::kFlangeAtmosStress);
  } else {
    f.flgSb = number(flange::kBoltDesignStress);
    f.flgSa = number(flange::kBoltAtmosStress);
    if (picked) f.boltMaterialName = text(flange::kBoltMaterial);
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
  if (!checkPositive(flange::kGasketWidth, f.gasketN)) return;
  f.gasketB = seatingWidth(f.gasketN);
  setText(flange::kSeatingWidth, format(f.gasketB, "#.###"));
}

void FlangeScreen::showAb() {
  const auto& f = session().flange;
  // Empty until there are bolts with an area, rather than a lone point.
  const double Ab = f.boltRootArea * f.boltCount;
  setText(flange::kAreaAvailable, Ab == 0 ? std::string() : format(Ab, "###.###"));
}

void FlangeScreen::boltQuantity() {
  auto& f = session().flange;
  if (checkPositive(flange::kBoltCount, f.boltCount)) {
    const double n = std::round(f.boltCount);
    if (n >= 2 && n <= 200) setText(flange::kBoltCountScroll, plainForm(n));
  }
  showAb();
}

void FlangeScreen::preview(bool leaving) {
  Session& s = session();
  auto& f = s.flange;
  const double G = f.gasketOD - 2 * f.gasketB;
  setText(flange::kReactionDiameter, format(G, "###.###"));
  if (!(f.flgSa > 0) || !(f.flgSb > 0) || !(G > 0)) {
    message(s.global.msgmissing, kTitle);
    return;
  }
  const double P = s.design.calcpress, b = f.gasketB;
  const double Wm2 = kFlangePi * b * G * f.gasketY;
  const double Hp = 2 * b * kFlangePi * G * f.gasketM * P;
  const double H = G * G * kFlangePi * P / 4;
  const double Wm1 = Hp + H;
  setText(flange::kSeatingBoltLoad, format(Wm2, "#,###,###"));
  setText(flange::kOperatingBoltLoad, format(Wm1, "#,###,###"));
  setText(flange::kAreaRequired, format(std::max(Wm2 / f.flgSa, Wm1 / f.flgSb), "###.###"));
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
    setText(flange::kGasketWidth, format(widest, "##.###"));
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
  c.g0 = number(flange::kHubSmallEnd);
  c.g1 = number(flange::kHubBack);
  c.h = number(flange::kHubLength);
  typedH = c.h;
  c.Bprime = number(flange::kReverseInside);
  c.weld = number(flange::kWeld);
  c.B = number(flange::kInsideDiameter);
  typedB = c.B;
  c.t = number(flange::kThicknessAssumed);
  c.gasketOD = number(flange::kGasketOutside);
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
  setText(flange::kBoltDescription, f.boltDescText);
  // The gasket reaction diameter G, to three decimals as shown.
  c.N = f.gasketN;
  c.b = f.gasketB;
  c.m = f.gasketM;
  c.y = f.gasketY;
  c.Sa = f.flgSa;
  c.Sb = f.flgSb;
  c.Sfo = f.flgSfo;
  c.Sfa = f.flgSfa;
  setText(flange::kReactionDiameter, format(c.gasketOD - 2 * c.b, "###.###"));
  c.G = number(flange::kReactionDiameter);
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
      setText(flange::kGasketWidth, format(widest, "##.###"));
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
  setText(flange::kSeatingBoltLoad, format(c.Wm2, "#,###,###"));
  setText(flange::kOperatingBoltLoad, format(c.Wm1, "#,###,###"));
  setText(flange::kAreaRequired, format(c.Am, "###.###"));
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
  setText(flange::kDesignBoltLoad, format(c.W, "#,###,###"));
  setText(flange::kSeatingLoad, format(c.W, "#,###,###"));
  // The end, gasket and face loads.
  const FlangeLoads loads = flangeLoads(P, c.B, c.H, c.Wm1);
  c.HD = loads.HD;
  c.HG = loads.HG;
  c.HT = loads.HT;
  setText(flange::kEndLoad, format(c.HD, "#,###,###"));
  setText(flange::kGasketLoad, format(c.HG, "#,###,###"));
  setText(flange::kFaceLoad, format(c.HT, "#,###,###"));
  // Lever arms.
  const LeverArms arms = leverArms(c.type, c.A, c.B, c.C, G, c.g0, c.g1);
  c.hD = arms.hD;
  c.hG = arms.hG;
  c.hT = arms.hT;
  c.h0 = arms.h0;
  setText(flange::kEndArm, format(c.hD, "#0.000"));
  setText(flange::kGasketArm, format(c.hG, "#0.000"));
  setText(flange::kFaceArm, format(c.hT, "#0.000"));
  setText(flange::kSeatingArm, format(c.hG, "#0.000"));
  // Moments.
  const FlangeMoments moments = flangeMoments(loads, arms, c.W, reverse);
  c.MD = moments.MD;
  c.MG = moments.MG;
  c.MT = moments.MT;
  c.Mo = moments.Mo;
  c.Mg = moments.Mg;
  setText(flange::kEndMoment, format(c.MD, "#,###,###"));
  setText(flange::kGasketMoment, format(c.MG, "#,###,###"));
  setText(flange::kFaceMoment, format(c.MT, "#,###,###"));
  setText(flange::kOperatingMoment, format(c.Mo, "#,###,###"));
  setText(flange::kSeatingMoment, format(c.Mg, "#,###,###"));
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
