/*
 * Computes required thickness, rated pressure and volume for torispherical, 2:1 ellipsoidal and
 * hemispherical heads, and runs the screen such heads share. The free functions hold no state:
 * thickness formulas come in pairs with their inverses solved for pressure, and the shape
 * functions turn dimensions into metal and contents. On the screen, readInputs copies the boxes
 * into members, a calculation ends through done, fail or sayNotEnoughData, and updateStatus
 * rebuilds the verdict from those members and the boxes. The external check belongs to another
 * screen: leaveThickness puts the wall left and the chart into session().head and opens it, and
 * activated picks up the Pa found there on return. Since heads share that one session record,
 * ownPa compares its tag with this screen's id before the figure counts.
 */
#include "heads/dished_head.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/factors.h"
#include "core/numbers.h"
#include "core/side_menu.h"
#include "materials/material_list.h"

namespace plandor::heads {

namespace {
constexpr const char* kMissing = "Not Enough Data Entered";

// Table 1-4.2 as the screen uses it: the upper bound of each L/r band and
// its M. Bands end halfway between the Code's tabulated ratios, except that
// 1 to 1.375 all take 1.03.
struct MRow {
  // Kept in single precision like the ratio factorM receives, so a ratio lying exactly on a bound
  // compares equal to it.
  float upTo;
  double M;
};
// Bounds must stay in ascending order, because factorM takes the first row that is large enough.
constexpr std::array<MRow, 33> kMTable{{
    {1.0f, 1.00},   {1.375f, 1.03}, {1.625f, 1.06}, {1.875f, 1.08}, {2.125f, 1.10},
    {2.375f, 1.13}, {2.625f, 1.15}, {2.875f, 1.17}, {3.125f, 1.18}, {3.375f, 1.20},
    {3.75f, 1.22},  {4.25f, 1.25},  {4.75f, 1.28},  {5.25f, 1.31},  {5.75f, 1.34},
    {6.25f, 1.36},  {6.75f, 1.39},  {7.25f, 1.41},  {7.75f, 1.44},  {8.25f, 1.46},
    {8.75f, 1.48},  {9.25f, 1.50},  {9.75f, 1.52},  {10.25f, 1.54}, {10.75f, 1.56},
    {11.25f, 1.58}, {11.75f, 1.60}, {12.5f, 1.62},  {13.5f, 1.65},  {14.5f, 1.69},
    {15.5f, 1.72},  {16.5f, 1.75},  {16.66667f, 1.77},
}};

// K1 steps for D/(2h): over `above` (up to the next row's bound) gives K1.
struct K1Row {
  // The lower bound is exclusive and the upper inclusive, so a ratio of exactly 2.0 belongs to the
  // row 1.8 to 2.0 and gives 0.90.
  double above, upTo, K1;
};
constexpr std::array<K1Row, 10> kK1Table{{
    {2.8, 3.0, 1.36}, {2.6, 2.8, 1.27}, {2.4, 2.6, 1.18}, {2.2, 2.4, 1.08}, {2.0, 2.2, 0.99},
    {1.8, 2.0, 0.90}, {1.6, 1.8, 0.81}, {1.4, 1.6, 0.73}, {1.2, 1.4, 0.65}, {1.0, 1.2, 0.57},
}};
}  // namespace

// Common gate of the thickness formulas. Testing !(divisor > 0) instead of divisor <= 0 refuses a
// NaN as well. A zero numerator passes and gives a thickness of 0, while a negative or overflowing
// quotient gives nothing.
std::optional<double> thicknessQuotient(double numerator, double divisor) {
  if (!(divisor > 0) || !std::isfinite(numerator)) return std::nullopt;
  double q = numerator / divisor;
  if (!std::isfinite(q) || q < 0) return std::nullopt;
  return q;
}

// P = 100, L = 96, S = 20000 and E = 1 give 8496 / 19990 = 0.425.
std::optional<double> torisphericalThickness(double P, double L, double S, float E) {
  return thicknessQuotient(0.885 * P * L, S * E - 0.1 * P);
}

// The 0.885 of torisphericalThickness is half of M = 1.77, so at that M both formulas agree: 100 x
// 96 x 1.77 / (40000 - 20) is again 0.425.
std::optional<double> appendixThickness(double P, double L, double M, double S, float E) {
  return thicknessQuotient(P * L * M, 2 * S * E - 0.2 * P);
}

// The allowance enters through the diameter, which grows by CA on both sides as the metal
// corrodes: D = 48 with CA = 0.125 is worked at 48.25. The result is still the bare thickness,
// without CA added.
std::optional<double> ellipsoidalThickness(double P, double D, double CA, double S, float E) {
  return thicknessQuotient(P * (D + 2 * CA), 2 * S * E - 0.2 * P);
}

// The factors of 1 stand where appendixThickness has M and E, so this equals that formula with
// both set to 1, whatever radiography is chosen.
std::optional<double> seamlessThickness(double P, double R, double S) {
  return thicknessQuotient(P * R * 1, 2 * S * 1 - 0.2 * P);
}

// Returns NaN, not zero, when no wall is left, so that "no pressure can be given" stays distinct
// from a rating of 0. The wall t is tested apart from the quotient because a negative t could
// otherwise yield a negative pressure that looks like a result.
double wallPressure(double numerator, double t, double divisor) {
  if (!(t > 0) || !(divisor > 0) || !std::isfinite(divisor))
    return std::numeric_limits<double>::quiet_NaN();
  return numerator / divisor;
}

// From t (S E - 0.1 P) = 0.885 P L, gathering the terms in P gives this divisor. The two must be
// changed together: t = 0.425 with L = 96, S = 20000 and E = 1 leads back to 8500 / 85.0025, about
// 100.
double torisphericalPressure(double t, double L, double S, float E) {
  return wallPressure(S * static_cast<double>(E) * t, t, 0.885 * L + 0.1 * t);
}

// Inverse of appendixThickness; the 0.2 P of its divisor becomes 0.2 t here.
double appendixPressure(double t, double L, double M, double S, float E) {
  return wallPressure(2 * S * static_cast<double>(E) * t, t, L * M + 0.2 * t);
}

// CA must match the state being rated: updateStatus passes the allowance with the corroded wall,
// and 0 with the full wall of a new head.
double ellipsoidalPressure(double t, double D, double CA, double S, float E) {
  return wallPressure(2 * S * static_cast<double>(E) * t, t, D + 2 * CA + 0.2 * t);
}

// Picks the first band whose bound is not below the ratio: 10 passes over 9.75 and stops at 10.25,
// giving 1.54. Ratios under 1 also take 1.00. Above 16.66667, or for a NaN, no row matches and the
// result is empty.
std::optional<double> factorM(float LoverR) {
  for (const auto& row : kMTable)
    if (LoverR <= row.upTo) return row.M;
  return std::nullopt;
}

// Unlike factorM, this reports a ratio outside its table as 0, so a caller has to test for that
// before multiplying by it.
double factorK1(double ratio) {
  for (const auto& row : kK1Table)
    if (ratio > row.above && ratio <= row.upTo) return row.K1;
  if (ratio <= 1) return 0.50;
  return 0;  // over 3, or not a number
}

// With h fixed at a quarter of D the ratio works out as 2: D = 48 gives h = 12 and 48 / 24 = 2,
// hence 0.90. The test on h keeps a zero diameter from becoming 0 / 0.
std::optional<double> ellipsoidalK1(double D) {
  double h = D / 4;
  if (h == 0 || !std::isfinite(h)) return std::nullopt;
  return factorK1(D / (2 * h));
}

// On any basis other than Inside, vesseldia is taken as the outside diameter and the used wall
// comes off twice: 48 with a 0.5 wall gives 47.
double shellInsideDiameter(const Session& s) {
  if (s.shell.shellDiaBasis == DiameterBasis::Inside) return 2 * s.shell.shellRi;
  return s.design.vesseldia - 2 * s.shell.shellTused;
}

// Mirror of shellInsideDiameter: the wall is added on the inside basis, and vesseldia is used as
// it stands otherwise.
double shellOutsideDiameter(const Session& s) {
  if (s.shell.shellDiaBasis == DiameterBasis::Inside)
    return 2 * s.shell.shellRi + 2 * s.shell.shellTused;
  return s.design.vesseldia;
}

namespace {
// Takes volumes, not diameters, for its first three arguments. One empty value is enough to refuse
// the whole shape with a reason, and the negated comparison also refuses NaN volumes and an
// outside smaller than the inside.
weights::Shape shapeOf(std::optional<double> inside, std::optional<double> outside,
                       std::optional<double> corroded, std::optional<double> depth) {
  weights::Shape s;
  if (!inside || !outside || !corroded || !depth || !(*outside >= *inside)) {
    s.missing = "the head's dimensions give no shape";
    return s;
  }
  s.ok = true;
  // The metal is what lies between the outer and inner surfaces, so both volumes must describe the
  // same head.
  s.metal = *outside - *inside;
  s.volume = *inside;
  s.volumeCorroded = *corroded;
  s.height = *depth;
  return s;
}
}  // namespace

// Moving a dished surface outwards by t adds t to the crown and knuckle radii and 2 t to the
// diameter, which keeps the centres of curvature in place. Corrosion moves the inner surface in
// the same way by CA. The depth is that of the outer surface.
weights::Shape torisphericalShape(double Di, double L, double r, double t, double CA) {
  using weights::torisphericalVolume;
  return shapeOf(torisphericalVolume(Di, L, r), torisphericalVolume(Di + 2 * t, L + t, r + t),
                 torisphericalVolume(Di + 2 * CA, L + CA, r + CA),
                 weights::torisphericalDepth(Di + 2 * t, L + t, r + t));
}

weights::Shape ellipsoidalShape(double Di, double t, double CA) {
  if (!(Di > 0) || !(t >= 0)) return shapeOf({}, {}, {}, {});
  using weights::halfEllipsoidVolume;
  return shapeOf(weights::ellipsoidalVolume(Di), halfEllipsoidVolume(Di / 2 + t, Di / 4 + t),
                 halfEllipsoidVolume(Di / 2 + CA, Di / 4 + CA), Di / 4 + t);
}

// The height is the outer radius: Di = 48 and t = 0.5 give 24.5.
weights::Shape hemisphericalShape(double Di, double t, double CA) {
  if (!(Di > 0) || !(t >= 0)) return shapeOf({}, {}, {}, {});
  return shapeOf(weights::hemisphereVolume(Di), weights::hemisphereVolume(Di + 2 * t),
                 weights::hemisphereVolume(Di + 2 * CA), (Di + 2 * t) / 2);
}

// Creates only the controls above the geometry. A head's own dimension boxes have to be added
// after this and before addLowerPart, which collects the boxes present when it runs. The form
// parameter has been moved from, so the body reads form_.
DishedHeadScreen::DishedHeadScreen(Session& session, std::string id, std::string title,
                                   HeadForm form)
    : Screen(session, std::move(id), std::move(title)), form_(std::move(form)) {
  addText(form_.descriptionBox, "Description");
  addCheck(dished::kUseShellData, "Use Data ");
  addLabel(dished::kFromShellLabel, "from shell");
  addList(dished::kMaterial, "Material");
  addText(dished::kDesignStress, "Sa @ Design Temp", "psi");
  addText(dished::kTestStress, "Sa @ Test Temp", "psi");
  addFrame(dished::kQualityFrame, "Quality Factor");
  addOption(dished::kFullRadiography, "1.0", dished::kQualityFrame);
  addOption(dished::kSpotRadiography, "0.85", dished::kQualityFrame);
  addOption(dished::kNoRadiography, "0.70", dished::kQualityFrame);
  addText(dished::kCorrosion, form_.caCaption, "in.");
  numberBoxes({{dished::kDesignStress, BoxKind::Stress}, {dished::kTestStress, BoxKind::Stress},
               {dished::kCorrosion, BoxKind::Thickness}});
}

void DishedHeadScreen::addLowerPart() {
  // The required thickness follows every box above (material, stresses,
  // factor, allowance, geometry); Pa follows the wall and the geometry.
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the head's lowest point above the vessel bottom, for the liquid's head";
  // Collected before the external pressure, thickness used and density boxes exist, so changes to
  // those do not count against the required thickness. The rfind at position 0 is a prefix test:
  // text boxes named "Sa..." are inputs of the thickness but not of Pa. The elevation, already
  // added, lands in both lists.
  std::vector<std::string> inputs, geometry;
  for (const auto& c : controls()) {
    const bool box = (c->kind == ControlKind::Text && !c->readOnly) || c->kind == ControlKind::List ||
                     c->kind == ControlKind::Option || c->kind == ControlKind::Check;
    if (!box || c->name == form_.descriptionBox) continue;
    inputs.push_back(c->name);
    if (c->kind == ControlKind::Text && c->name.rfind("Sa", 0) != 0) geometry.push_back(c->name);
  }
  addText(dished::kExternalPressure, "External Pressure", "psig");
  addButton(dished::kCalculate, form_.calcCaption);
  addResult(dished::kRequired, "Min THK required", "in.");
  addText(dished::kThicknessUsed, "Head THK Used", "in.");
  addResult(dished::kExternalAllowable, form_.paCaption, "psig");
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the head's weight; empty: by its external-pressure chart";

  addMenu(form_.fileMenu, "&File");
  addMenuItem(form_.printItem, "&Print this Head", form_.fileMenu).shortcut = form_.printShortcut;
  addMenuItem(form_.closeItem, "&Close", form_.fileMenu).shortcut = form_.closeShortcut;
  addMenu(form_.settingsMenu, "&Settings");
  // Every dished head of a heat exchanger stands on a side of its own.
  addSideMenu("Shell or &Tube").visible = false;
  setCloseAction(Verb::Menu, form_.closeItem);
  setMainButton(dished::kCalculate);
  showStatus(!form_.component.empty()           ? form_.component
             : form_.kind == HeadKind::Elliptical ? "2:1 Head"
                                              : "F&D Head");
  ownsResults("main", {dished::kRequired}, inputs);
  // Added only now, after the main list is registered: the wall as built affects Pa but not the
  // thickness required.
  geometry.push_back(dished::kThicknessUsed);
  ownsResults("external", {dished::kExternalAllowable}, geometry);
  control(form_.descriptionBox).tooltip = "What this head is, for the sheet's section title";
  control(dished::kDesignStress).tooltip =
      "Allowable stress of the material at the design temperature";
  control(dished::kTestStress).tooltip = "Allowable stress of the material at the test temperature";
  control(dished::kCorrosion).tooltip = "Corrosion allowance";
  control(dished::kExternalPressure).tooltip = "External design pressure; leave empty for none";
  control(dished::kThicknessUsed).tooltip = "Thickness of the head as built";
  numberBoxes({{dished::kExternalPressure, BoxKind::Pressure},
               {dished::kThicknessUsed, BoxKind::Thickness},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});

  onLoad([this] { materials::fillList(session(), control(dished::kMaterial), "S"); });
  onActivate([this] { activated(); });

  on(Verb::Type, form_.descriptionBox, [this] { description_ = text(form_.descriptionBox); });
  // Picking from the list and leaving it share one handler; the captured flag tells the lookup
  // which of the two happened.
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, dished::kMaterial, [this, picked = v == Verb::Pick] {
      material_ = text(dished::kMaterial);
      materials::lookUpListed(session(), control(dished::kMaterial), control(dished::kTestStress),
                              control(dished::kDesignStress), picked);
    });
  on(Verb::Click, dished::kUseShellData, [this] { takeShellData(checked(dished::kUseShellData)); });
  on(Verb::Type, dished::kExternalPressure, [this] {
    Pext_ = number(dished::kExternalPressure);
    updateStatus();
  });
  on(Verb::Type, dished::kThicknessUsed, [this] {
    tused_ = number(dished::kThicknessUsed);
    // Goes to the session at each keystroke, without waiting for a calculation as the figures in
    // publish do.
    session().head.headTused = tused_;
    updateStatus();
  });
  on(Verb::Leave, dished::kThicknessUsed, [this] { leaveThickness(); });
  on(Verb::Type, weights::kDensityBox, [this] { updateStatus(); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), form_.messageTitle); });
  on(Verb::Click, dished::kCalculate, [this] {
    // The elevation feeds the static head, so it is taken before the calculation, and a refused
    // one stops Calculate with the earlier results untouched.
    if (!elevation_.take(this->session(), text(kElevationBox), form_.messageTitle)) return;
    calculate();
    updateStatus();  // also after a refusal, which shows the last t with the new allowance
    // With an external pressure and a wall to check, a Calculate that
    // finished goes on to the external check as leaving the thickness would.
    Pext_ = number(dished::kExternalPressure);
    // The last condition spares a second trip to the external screen when this head's Pa still
    // stands.
    if (isFresh("main") && Pext_ != 0 && !text(dished::kThicknessUsed).empty() &&
        !externalCurrent())
      leaveThickness();
  });
  on(Verb::Menu, form_.printItem, [this] {
    if (confirmPrint()) print();
  });
  on(Verb::Menu, form_.closeItem, [this] { navigator().hide(this->id()); });
  on(Verb::Menu, form_.settingsMenu, [this] { navigator().open("Headset"); });
  onSideChange([this] {
    materials::lookUpAgain(session(), control(dished::kMaterial), control(dished::kTestStress),
                           control(dished::kDesignStress));
  });
}

void DishedHeadScreen::activated() {
  // A single-side vessel has no side to choose.
  showSideMenu(*this);
  showPa();
  const auto& head = session().head;
  // A count is compared instead of Pa itself, since a new external calculation can come to the
  // same figure. It is noted even when the Pa was for another head, so that one is not considered
  // again at the next activation.
  if (head.headPaCount != paSeen_) {
    paSeen_ = head.headPaCount;
    // Pa is this head's own only when it was worked out for this head.
    if (head.headPaFor == id()) calculated("external");
  }
  updateStatus();
}

// The result is marked first because updateStatus gives no verdict unless "main" is fresh.
void DishedHeadScreen::done() {
  calculated("main");
  updateStatus();
}

// Puts the two kinds of refusal by thicknessQuotient into words. The divisor passed in must be the
// one the formula used, or the message names the wrong cause.
std::string DishedHeadScreen::whyNoThickness(const std::string& divisorName, double divisor) {
  if (!(divisor > 0))
    return "The allowable stress is too low for this pressure: " + divisorName +
           " is not positive.";
  return "The required thickness works out below zero or too large to show; check the "
         "pressure and the dimensions.";
}

// Clears the thicknesses so that no later step works with those of an earlier success. The status
// is not refreshed here; the Calculate handler does that once calculate returns.
void DishedHeadScreen::fail(const std::string& why) {
  t_ = tmin_ = 0;
  failed("main", why, form_.messageTitle);
}

// Rebuilds the status from nothing on each call, so no check of an earlier state lingers; only the
// component name is carried over. The internal verdict needs a fresh result, and the rating and
// weight also need a thickness used.
void DishedHeadScreen::updateStatus() {
  ComponentStatus& st = editStatus();
  const std::string component = st.component;
  st = ComponentStatus{};
  st.component = component;
  st.description = description_;
  st.material = text(dished::kMaterial);
  // A refused Calculate leaves no verdict, whatever the box still shows.
  if (text(dished::kRequired).empty() || !isFresh("main")) return;
  st.calculated = true;
  st.allowance = CA_;
  st.required = text(dished::kRequired);
  st.used = text(dished::kThicknessUsed);
  if (!text(dished::kThicknessUsed).empty()) {
    const double used = number(dished::kThicknessUsed);
    // Both sides include the allowance: 0.425 required plus 0.125 makes 0.55, held against the
    // full wall entered.
    st.checks.push_back(thicknessCheck(tmin_, used));
    // Hot and corroded at the design stress; new and cold at the test
    // stress with no allowance.
    rate(st, ratedPressure(used - CA_, S_, CA_), ratedPressure(used, St_, 0), P_,
         sideTemperature(), S_, St_);
    // P_ already contains this head; it is recorded separately for information and must not be
    // added again.
    st.rating.staticHead = head_;
    // Runs before the external checks are appended, so it outlines the thickness box only for
    // failures found up to here.
    for (const auto& check : st.checks)
      if (!check.ok) st.outlined = dished::kThicknessUsed;
    st.mass = weights::weigh(shape(), weights::density(number(weights::kDensityBox), chart_),
                             chart_, elevation_.value);
  }
  // The three branches exclude each other, so an external pressure adds exactly one entry: no
  // metal left, checked against Pa, or not checked. A wall of 0.125 with an allowance of 0.125
  // leaves 0 and falls into the first, even if an older Pa is still shown.
  if (Pext_ > 0 && !text(dished::kThicknessUsed).empty() &&
      !(number(dished::kThicknessUsed) - CA_ > 0)) {
    st.checks.push_back({"No metal left after corrosion for the external pressure", false});
    st.outlined = dished::kThicknessUsed;
  } else if (auto Pa = ownPa(); Pext_ > 0 && Pa && externalCurrent()) {
    st.checks.push_back(externalCheck(*Pa, Pext_));
    st.external = "Pa " + numbers::inText(*Pa, "###.##") + " psi";
  } else if (Pext_ > 0) {
    st.checks.push_back(externalNotChecked(Pext_));
  }
}

// Pa counts only if it was worked out for this head, is shown in the box, and no input it depends
// on has made it stale.
bool DishedHeadScreen::externalCurrent() const {
  return ownPa() && !text(dished::kExternalAllowable).empty() &&
         !control(dished::kExternalAllowable).stale;
}

// The session holds a single Pa for all heads, so one calculated for another head is treated as
// absent.
std::optional<double> DishedHeadScreen::ownPa() const {
  const auto& head = session().head;
  if (head.headPaFor != id()) return std::nullopt;
  return head.headPa;
}

// Shows the session's Pa whichever head it belongs to; ownPa decides whether it is used.
void DishedHeadScreen::showPa() {
  setText(dished::kExternalAllowable, numbers::format(session().head.headPa, "###.##"));
}

// Takes the inputs into members together, so that the later rating and checks use the values of
// the calculation and not what has been typed since.
void DishedHeadScreen::readInputs() {
  auto& s = session();
  S_ = number(dished::kDesignStress);
  St_ = number(dished::kTestStress);
  CA_ = number(dished::kCorrosion);
  material_ = text(dished::kMaterial);
  // A form without a basis of its own follows the shell's.
  basis_ = form_.basis == DiameterBasis::None ? s.shell.shellDiaBasis : form_.basis;
  sidePressure_ = sidePressure();
  // The design pressure is the side's pressure plus the liquid's head, which depends on the
  // elevation taken beforehand: 100 psi with 5 psi of liquid is calculated at 105.
  head_ = staticHead(s.design, elevation_.value, side() == Side::Tube);
  P_ = sidePressure_ + head_;
  if (auto factor = chosenFactor(*this, dished::kFullRadiography, dished::kSpotRadiography,
                                 dished::kNoRadiography))
    E_ = *factor;
  // The chart gives the density, and the hemispherical head's B.
  chart_ = materials::lookup(materials::readForScreen(s).records, material_, s.design.calctemp,
                             s.global.interpflag)
               .chart;
}

void DishedHeadScreen::publish(double tr, double extL) {
  // The nozzles take S, CA and tr of one and the same head, and the
  // external check its radius: all are handed over together, only by a
  // calculation that finished.
  auto& head = session().head;
  head.headKind = form_.kind;
  // This tag covers the internal figures only. The external check and its Pa carry their own tags,
  // because they may belong to a different head.
  head.headFor = id();
  head.headS = S_;
  head.headCA = CA_;
  head.headTr = tr;
  head.headExtL = extL;
}

// The result is withdrawn before the status is rebuilt, and the message comes last, when the
// screen already shows no verdict.
void DishedHeadScreen::sayNotEnoughData() {
  // No verdict stands on the results kept.
  notCalculated("main");
  updateStatus();
  message(kMissing, form_.messageTitle);
}

// t_ is the bare thickness, so the allowance is added once here: 0.425 + 0.125 = 0.55. Rounding
// affects only the text, as later checks use tmin_ unrounded. A sum that is negative or not finite
// leaves the former value and box as they were.
void DishedHeadScreen::showMinimum() {
  double tmin = t_ + CA_;
  if (!std::isfinite(tmin) || tmin < 0) return;
  tmin_ = tmin;
  setText(dished::kRequired, numbers::format(tmin_, "#.####"));
}

void DishedHeadScreen::takeShellData(bool on) {
  const auto& s = session();
  // The boxes are written as if typed, so the values they feed follow.
  if (on) {
    setText(dished::kCorrosion, s.shell.shellCAtext);
    showPa();
    // Not every head form has a diameter box, hence the test. Going through perform runs the box's
    // Type handlers, which a plain setText is not relied on to do.
    if (has(dished::kDiameter)) perform(Verb::Type, dished::kDiameter, diameterFromShell());
    perform(Verb::Type, dished::kExternalPressure, numbers::plainForm(s.shell.shellPe));
  } else {
    // Switching off empties the boxes; values typed before the shell's data was taken are not
    // restored.
    setText(dished::kCorrosion, "");
    setText(dished::kExternalAllowable, "");
    if (has(dished::kDiameter)) perform(Verb::Type, dished::kDiameter, "");
    perform(Verb::Type, dished::kExternalPressure, "");
  }
}

// Reached both by leaving the thickness box and from a finished Calculate, so it reads the boxes
// again itself. The external screen opens only after a current internal result, the thicknessLeft
// step, an external pressure and some remaining metal have all been established.
void DishedHeadScreen::leaveThickness() {
  tused_ = number(dished::kThicknessUsed);
  Pext_ = number(dished::kExternalPressure);
  // The external check works on the corroded wall: 0.625 used less 0.125 leaves 0.5.
  session().head.headExtT = tused_ - CA_;
  updateStatus();
  // The external check takes its length and radius from the head's own
  // calculation: none is worked out from inputs it was not made for.
  if (Pext_ != 0 && !text(dished::kThicknessUsed).empty() &&
      (text(dished::kRequired).empty() || !isFresh("main") || control(dished::kRequired).stale)) {
    message("Calculate the head first", form_.messageTitle);
    return;
  }
  // Comes before the test for an external pressure, so this step also runs for heads that have
  // none.
  if (!thicknessLeft()) return;
  if (Pext_ == 0) return;
  if (!text(dished::kThicknessUsed).empty() && !(tused_ - CA_ > 0)) {
    // No wall is left to carry the external pressure.
    failed("external",
           "No metal is left after corrosion: the thickness used less the corrosion allowance "
           "is zero or less.",
           form_.messageTitle);
    updateStatus();
    return;
  }
  externalCheck_ = true;
  // Owner and chart are handed over before the screen opens, so they are in place by the time it
  // is shown.
  session().head.headExtFor = id();
  session().head.headExtChart = materialChart();
  navigator().open("Exthead1");
}

// Looked up afresh because chart_ dates from the last readInputs, while the material or the design
// temperature may have changed since.
std::string DishedHeadScreen::materialChart() {
  Session& s = session();
  return materials::lookup(materials::readForScreen(s).records, material_, s.design.calctemp,
                           s.global.interpflag)
      .chart;
}

// Without a printer service this does nothing.
void DishedHeadScreen::print() const {
  if (auto* printer = session().services.printer) printer->print(sheet());
}

}  // namespace plandor::heads
