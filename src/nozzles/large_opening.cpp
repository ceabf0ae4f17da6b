/*
 * Checks an integral flat head with one large central opening: it works out the moment on the head
 * ring, the stresses where the ring meets shell and nozzle, the nozzle wall and the weight.
 * readBoxes() turns the boxes into corroded sizes in v_, which the later steps share, so it has to
 * run first. calculate() checks the thickness entered; calculateMin() raises a trial thickness
 * until the stresses pass. Pipes and descriptions chosen on other screens come back through the
 * pending flags and source_, which activate() serves. The small description screens at the end
 * hand their text to the main screen.
 */
#include "nozzles/large_opening.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "core/side_menu.h"
#include "materials/material_list.h"
#include "shells/pipes.h"

namespace plandor::nozzles {

namespace {

constexpr const char* kTitle = "Large Opening [App 14]";
// Tags a request to the pipe table. askPipe() and both takePipe() calls have to use the same tag,
// or this screen would not get its pipe back.
constexpr const char* kPipeCaller = "app14";
constexpr const char* kProjectionBox = large_opening::kProjection;
constexpr const char* kNozzleDensityBox = large_opening::kNozzleDensity;
// The search for the thinnest head ends here.
constexpr double kThickest = 12;
// A backstop only: steps of 0.015 from 0.125 reach 11.99 in. after 791 passes, and the next step
// would exceed kThickest.
constexpr int kMostPasses = 1000;
constexpr double kTrialStep = 0.015;

using numbers::allFinite;

// One stress box, the allowable beside it and the value it shows.
struct StressBox {
  const char* calc;
  const char* allow;
  const char* name;  // in the status line
  // A member pointer, so one row can read its stress from whichever LargeOpeningValues it is
  // given.
  double LargeOpeningValues::*stress;
  bool hub;  // compared with 1.5 Sa
};
// The loops that show, colour, compare and report stresses run over this table. A new row
// therefore needs its two result boxes and a matching member in LargeOpeningValues; the row order
// is also the order of the checks in the status.
constexpr StressBox kStresses[] = {
    {large_opening::kShellHubStress, large_opening::kShellHubAllowable, "SHS",
     &LargeOpeningValues::SHS, true},
    {large_opening::kShellRadialStress, large_opening::kShellRadialAllowable, "SRS",
     &LargeOpeningValues::SRS, false},
    {large_opening::kShellTangentialStress, large_opening::kShellTangentialAllowable, "STS",
     &LargeOpeningValues::STS, false},
    {large_opening::kOpeningHubStress, large_opening::kOpeningHubAllowable, "SHO",
     &LargeOpeningValues::SHO, true},
    {large_opening::kOpeningRadialStress, large_opening::kOpeningRadialAllowable, "SRO",
     &LargeOpeningValues::SRO, false},
    {large_opening::kOpeningTangentialStress, large_opening::kOpeningTangentialAllowable, "STO",
     &LargeOpeningValues::STO, false},
};

// The factors of one side: the shape factors of K are shared, the hub and
// the terms are the side's own.
std::string sideFactors(const flanges::ShapeFactors& shape, double g0, double g1, double h0,
                        double t, double B, LargeOpeningSide& side) {
  // Returns an empty string on success, otherwise the reason as a clause the caller completes with
  // the side's name. The side is written only after both sets of factors exist. A lambda of zero
  // is refused because the ring stresses are divided by it.
  auto hub = flanges::hubFactors(g0, g1, g0, h0);
  if (!hub) return "the hub factors F, V and f cannot be formed";
  auto terms = flanges::flangeTerms(shape, *hub, g0, h0, t);
  if (!terms || terms->lambda == 0) return "the flange terms e, d and L cannot be formed";
  side.shape = shape;
  side.hub = *hub;
  side.terms = *terms;
  side.h0 = h0;
  side.h = g0;
  // The effective diameter takes the thick end of the hub when the raw factor f is below 1,
  // otherwise the thin end. The raw value decides, not the f kept for the stress formulas.
  side.B1 = hub->fRaw < 1 ? B + g1 : B + g0;
  return {};
}

}  // namespace

// Thickness of a cylinder under internal pressure, from its inside radius: P 100, Bn 20, Sn 20000
// and E 0.85 give 1000 / (17000 - 60), about 0.059 in. There is no answer once 0.6 P reaches Sn E,
// where the formula would divide by zero or turn negative. The result carries no corrosion
// allowance.
std::optional<double> nozzleRequiredWall(double P, double Bn, double Sn, float E) {
  const double divisor = Sn * static_cast<double>(E) - 0.6 * P;
  if (!(divisor > 0)) return std::nullopt;
  const double trn = (P * Bn / 2) / divisor;
  if (!std::isfinite(trn)) return std::nullopt;
  return trn;
}

std::string largeOpeningStresses(const LargeOpeningGeometry& g, LargeOpeningValues& v) {
  // Expects corroded sizes. On failure the reason comes back and v keeps whatever was worked out
  // up to that point, so the caller must not show it as a result.
  if (!(g.Bn > 0) || !(g.t > 0) || !(g.Bs > 0) || !(g.g0s > 0) || !(g.g0n > 0) || !(g.g1s > 0) ||
      !(g.g1n > 0))
    return "a diameter, wall or thickness is not positive";
  v.K = g.A / g.Bn;
  v.h0s = numbers::single(std::sqrt(g.Bs * g.g0s));
  v.h0n = numbers::single(std::sqrt(g.Bn * g.g0n));
  // The pressure load is split at the bore: HD acts on the opening and HT on the ring around it,
  // with half the arm. With P 100, Bn 20 and Bs 30 the arms are 5 and 2.5, HD is 31400, H 70650
  // and HT 39250, which gives Mo = 157000 + 98125 = 255125.
  v.hD = (g.Bs - g.Bn) / 2;
  v.hT = v.hD / 2;
  v.HD = 0.785 * g.Bn * g.Bn * g.P;
  v.H = 0.785 * g.Bs * g.Bs * g.P;
  v.HT = v.H - v.HD;
  v.MD = v.HD * v.hD;
  v.MT = v.HT * v.hT;
  v.Mo = v.MD + v.MT;
  // Mo is a divisor further down, and a bore as large as the shell would bring it to zero.
  if (!(v.Mo > 0) || !allFinite({v.K, v.Mo})) return "the total moment is not positive";

  // log K in single precision, as the factors have always been worked out.
  const double logK = numbers::single(std::log(v.K) / std::log(10.0));
  auto shape = flanges::shapeFactors(v.K, logK);
  if (!shape) return "K = A / Bn gives no shape factors";
  const double t = g.t;

  // The nozzle ring.
  if (auto why = sideFactors(*shape, g.g0n, g.g1n, v.h0n, t, g.Bn, v.nozzle); !why.empty())
    return why + " for the nozzle";
  {
    const auto& n = v.nozzle;
    const double f = n.hub.f, L = n.terms.lambda, e = n.terms.e;
    // The starred values are the nozzle junction's stresses as if the ring carried the whole of Mo
    // alone. X1 scales them down later, once the shell's share is known, which is why the nozzle
    // side is worked out before the shell side.
    v.SHstar = f * v.Mo / (L * g.g1n * g.g1n * g.Bn);
    v.SRstar = (1.33 * t * e + 1) * v.Mo / (L * t * t * g.Bn);
    v.STstar = shape->Y * v.Mo / (t * t * g.Bn) - shape->Z * v.SRstar;
    const double ratio = g.g1n / g.g0n;
    // The ring's rotation times the elastic modulus, so no modulus has to be entered. This one
    // value links the nozzle side to the shell side.
    v.EOstar = 0.91 * ratio * ratio * n.B1 * n.hub.V * v.SHstar / (f * v.h0n);
  }

  // The shell hub.
  if (auto why = sideFactors(*shape, g.g0s, g.g1s, v.h0s, t, g.Bs, v.shell); !why.empty())
    return why + " for the shell";
  const auto& s = v.shell;
  const double F = s.hub.F, V = s.hub.V, f = s.hub.f, h0 = v.h0s;
  const double rotation = 1 + F * t / h0;
  // MH is the moment the shell takes from the ring, found by making shell and ring turn together
  // at their junction. X1 is the part of Mo left to the ring: were MH times rotation a quarter of
  // Mo, X1 would be 0.75.
  v.MH = v.EOstar /
         (1.74 * h0 * V / (g.g0s * g.g0s * g.g0s * s.B1) + (v.EOstar / v.Mo) * rotation);
  v.X1 = (v.Mo - v.MH * rotation) / v.Mo;

  v.allowHub = 1.5 * g.Sa;
  v.allow = g.Sa;
  // SHS, SRS and STS belong to the shell junction, so they use the shell's hub, Bs and h0. SHO,
  // SRO and STO below belong to the opening: the starred stresses scaled by X1, with a further
  // term from MH in the tangential one.
  const double hubRatio = g.g1s / g.g0s;
  v.SHS = 1.1 * v.X1 * v.EOstar * h0 * f / (hubRatio * hubRatio * g.Bs * V);
  v.SRS = 1.91 * v.MH * rotation / (g.Bs * t * t) + 0.64 * F * v.MH / (g.Bs * h0 * t);
  v.STS = v.X1 * v.EOstar * t / g.Bs - 0.57 * rotation * v.MH / (g.Bs * t * t) +
          0.64 * F * shape->Z * v.MH / (g.Bs * h0 * t);
  v.SHO = v.X1 * v.SHstar;
  v.SRO = v.X1 * v.SRstar;
  const double K2 = v.K * v.K;
  // Needs K above 1, or the divisor is zero; K = 1.55 gives 4.805 / 1.4025, about 3.43.
  v.Z1 = 2 * K2 / (K2 - 1);
  v.STO = v.X1 * v.STstar + 0.64 * F * v.Z1 * v.MH / (g.Bs * h0 * t);
  // Catches an overflow or a division by zero in the steps above in one place, so no infinite
  // stress reaches the screen.
  if (!allFinite({v.SHstar, v.SRstar, v.STstar, v.EOstar, v.MH, v.X1, v.SHS, v.SRS, v.STS, v.SHO,
               v.SRO, v.STO, v.Z1}))
    return "a stress cannot be worked out";
  return {};
}

// Controls are added before the number kinds and handlers that refer to them by name. Captions
// that occur twice, such as "go" and "g1", get a distinct name in the numberBoxes table so that
// the two sides can be told apart.
LargeOpeningScreen::LargeOpeningScreen(Session& session)
    : Screen(session, std::string(id), "Integral Flat Head with Large Opening [App. 14]") {
  addList(large_opening::kHeadMaterial, "Head Material");
  addText(large_opening::kHeadDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the head at the design temperature";
  addText(large_opening::kHeadTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the head at the test temperature";
  addText(large_opening::kHeadCorrosion, "Corrosion Allow", "in.").tooltip =
      "Corrosion allowance of head and shell";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the head's lowest point above the vessel bottom, for the liquid's head";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the head material for its weight; empty: by its external-pressure chart";
  addList(large_opening::kNozzleMaterial, "Nozzle Material");
  addText(large_opening::kNozzleDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the nozzle at the design temperature";
  addText(large_opening::kNozzleTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the nozzle at the test temperature";
  addText(large_opening::kNozzleCorrosion, "Corrosion Allow", "in.").tooltip =
      "Corrosion allowance of the nozzle";
  addText(large_opening::kNozzleEfficiency, "Joint Efficency").tooltip =
      "Joint efficiency E of the nozzle";
  addResult(large_opening::kNozzleRequired, "Min Nozzle Thk", "in.");
  addText(kProjectionBox, "Nozzle projection", "in.").tooltip =
      "How far the nozzle stands out beyond the head, for its weight and volume";
  addText(kNozzleDensityBox, weights::kDensityCaption).tooltip =
      "Density of the nozzle material for its weight; empty: by its external-pressure chart";
  addText(large_opening::kShellOutside, "A", "in.").tooltip =
      "Shell outside diameter, the head ring's outside diameter";
  addText(large_opening::kShellInside, "Bs", "in.").tooltip = "Shell inside diameter";
  addText(large_opening::kShellWall, "go", "in.").tooltip = "Shell wall at the junction";
  addText(large_opening::kShellWeld, "Inside Weld Size", "in.").tooltip =
      "Fillet weld of head to shell";
  addLabel(large_opening::kEnterOneLabel, "Enter (1) of the following");
  addText(large_opening::kShellHub, "g1", "in.").tooltip = "Shell hub thickness";
  addText(large_opening::kNozzleInside, "Bn", "in.").tooltip = "Nozzle inside diameter";
  addText(large_opening::kNozzleWall, "go", "in.").tooltip = "Nozzle wall";
  addText(large_opening::kNozzleWeld, "Nozzle Weld Size", "in.").tooltip =
      "Fillet weld of nozzle to head";
  addText(large_opening::kNozzleHub, "g1", "in.").tooltip = "Nozzle hub thickness";
  addText(large_opening::kHeadThickness, "Flat head plate  thickness", "in.").tooltip =
      "Head thickness";
  addResult(large_opening::kShellDescription, "SHELL");
  addResult(large_opening::kNozzleDescription, "NOZZLE");
  addResult(large_opening::kEndArm, "Lever Arm  hD", "in.");
  addResult(large_opening::kFaceArm, "Lever Arm  hT", "in.");
  addResult(large_opening::kEndLoad, "Load H  HD", "lbs");
  addResult(large_opening::kFaceLoad, "Load H  HT", "lbs");
  addResult(large_opening::kEndMoment, "Moment  MD", "in-lb");
  addResult(large_opening::kFaceMoment, "Moment  MT", "in-lb");
  addResult(large_opening::kTotalMoment, "Total Moment", "in-lb");
  addLabel(large_opening::kShellStressLabel, "Stress @ Shell Junction");
  addResult(large_opening::kShellHubStress, "S hub  Calc", "psi");
  addResult(large_opening::kShellHubAllowable, "Allow", "psi");
  addResult(large_opening::kShellRadialStress, "S rad  Calc", "psi");
  addResult(large_opening::kShellRadialAllowable, "Allow", "psi");
  addResult(large_opening::kShellTangentialStress, "S tan  Calc", "psi");
  addResult(large_opening::kShellTangentialAllowable, "Allow", "psi");
  addLabel(large_opening::kOpeningStressLabel, "Stress @ Opening Junction");
  addResult(large_opening::kOpeningHubStress, "S hub  Calc", "psi");
  addResult(large_opening::kOpeningHubAllowable, "Allow", "psi");
  addResult(large_opening::kOpeningRadialStress, "S rad  Calc", "psi");
  addResult(large_opening::kOpeningRadialAllowable, "Allow", "psi");
  addResult(large_opening::kOpeningTangentialStress, "S tan  Calc", "psi");
  addResult(large_opening::kOpeningTangentialAllowable, "Allow", "psi");
  addButton(large_opening::kShellPipe, "Shell Pipe");
  addButton(large_opening::kNozzlePipe, "Nozzle Pipe");
  addButton(large_opening::kCalculate, "Calculate");
  addButton(large_opening::kCalculateMinimum, "Calculate Min");

  addMenu("filea14", "&File");
  addMenuItem("printa14", "&Print", "filea14");
  addMenuItem("closea14", "&Close", "filea14");
  addMenu("desA14", "&Description");
  addMenu("shell14", "Fab &Shell");
  addMenu("nozzA14", "Fab &Nozzle");
  addMenu("nozmaterial", "Nozzle &Material");
  addMenuItem("matpipe", "Pipe", "nozmaterial", true).checked = true;
  addMenuItem("matplate", "Plate / Sheet", "nozmaterial", true);
  // The head with the opening may close either chamber of an exchanger
  // ("Fab &Shell" holds the S).
  addSideMenu("Shell or &Tube").visible = false;
  setCloseAction(Verb::Menu, "closea14");
  setMainButton(large_opening::kCalculate);
  showStatus("Large Opening");
  // These boxes form the group "main", the name that markStale(), calculated() and failed() use
  // later. A new result box has to be added here to belong to it; the stress boxes come from
  // kStresses.
  std::vector<std::string> results = {large_opening::kNozzleRequired, large_opening::kEndArm,
                                      large_opening::kFaceArm,        large_opening::kEndLoad,
                                      large_opening::kFaceLoad,       large_opening::kEndMoment,
                                      large_opening::kFaceMoment,     large_opening::kTotalMoment};
  for (const StressBox& b : kStresses) {
    results.push_back(b.calc);
    results.push_back(b.allow);
  }
  ownsResults("main", results);

  numberBoxes({{large_opening::kHeadDesignStress, BoxKind::Stress, "Head Sa @ Design Temp"},
               {large_opening::kHeadTestStress, BoxKind::Stress, "Head Sa @ Test Temp"},
               {large_opening::kHeadCorrosion, BoxKind::Thickness, "Head Corrosion Allow"},
               {large_opening::kNozzleDesignStress, BoxKind::Stress, "Nozzle Sa @ Design Temp"},
               {large_opening::kNozzleTestStress, BoxKind::Stress, "Nozzle Sa @ Test Temp"},
               {large_opening::kNozzleCorrosion, BoxKind::Thickness, "Nozzle Corrosion Allow"},
               {large_opening::kNozzleEfficiency, BoxKind::Efficiency},
               {large_opening::kShellOutside, BoxKind::Length},
               {large_opening::kShellInside, BoxKind::Length},
               {large_opening::kShellWall, BoxKind::Thickness, "Shell go"},
               {large_opening::kShellWeld, BoxKind::Thickness},
               {large_opening::kShellHub, BoxKind::Thickness, "Shell g1"},
               {large_opening::kNozzleInside, BoxKind::Length},
               {large_opening::kNozzleWall, BoxKind::Thickness, "Nozzle go"},
               {large_opening::kNozzleWeld, BoxKind::Thickness},
               {large_opening::kNozzleHub, BoxKind::Thickness, "Nozzle g1"},
               {large_opening::kHeadThickness, BoxKind::Thickness},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {weights::kDensityBox, BoxKind::Density, "Head density"},
               {kProjectionBox, BoxKind::Length, "Nozzle projection"},
               {kNozzleDensityBox, BoxKind::Density, "Nozzle density"}});
  // The elevation has its own check in elevation_.take(), which runs on leaving the box and again
  // before each calculation.
  ownNumberChecks({kElevationBox});
  onLoad([this] {
    materials::fillList(this->session(), control(large_opening::kHeadMaterial), "S");
    // "P" matches the Pipe item, which starts out checked in the Nozzle Material menu; change the
    // two together.
    materials::fillList(this->session(), control(large_opening::kNozzleMaterial), "P");
    source_ = PartSource::None;
    // Nothing has been used here yet: no allowance, and the usual spot
    // efficiency of a nozzle neck.
    setText(large_opening::kHeadCorrosion, "0");
    setText(large_opening::kNozzleCorrosion, "0");
    setText(large_opening::kNozzleEfficiency, ".85");
  });
  onActivate([this] { activate(); });
  sideMenu();
  on(Verb::Pick, large_opening::kHeadMaterial, [this] {
    lookUp(large_opening::kHeadMaterial, large_opening::kHeadTestStress,
           large_opening::kHeadDesignStress, true);
  });
  on(Verb::Pick, large_opening::kNozzleMaterial, [this] {
    lookUp(large_opening::kNozzleMaterial, large_opening::kNozzleTestStress,
           large_opening::kNozzleDesignStress, true);
  });
  // Leaving the head's allowance copies it over the nozzle's, including one typed there before. A
  // different nozzle allowance therefore has to be entered afterwards.
  on(Verb::Leave, large_opening::kHeadCorrosion, [this] {
    perform(Verb::Type, large_opening::kNozzleCorrosion, text(large_opening::kHeadCorrosion));
  });
  // The hub is the wall plus the fillet: a wall of 0.375 and a weld of 0.25 give g1 = 0.625. It is
  // worked out when the weld box is left, and g1 can still be typed over.
  on(Verb::Leave, large_opening::kShellWeld, [this] {
    perform(Verb::Type, large_opening::kShellHub,
            numbers::format(number(large_opening::kShellWall) + number(large_opening::kShellWeld),
                            "#.###"));
  });
  on(Verb::Leave, large_opening::kNozzleWeld, [this] {
    perform(Verb::Type, large_opening::kNozzleHub,
            numbers::format(number(large_opening::kNozzleWall) + number(large_opening::kNozzleWeld),
                            "#.###"));
  });
  // A wall typed here is no longer the pipe's, whose standard wall UG-45 used.
  on(Verb::Type, large_opening::kNozzleWall, [this] { nozzleStdWall_ = 0; });
  // These three boxes affect only weight and volume, so a finished calculation stays valid and
  // just its mass is renewed, from the sizes still held in v_. Before a calculation there is
  // nothing to renew.
  for (const char* box : {weights::kDensityBox, kProjectionBox, kNozzleDensityBox})
    on(Verb::Type, box, [this] {
      if (ComponentStatus& st = editStatus(); st.calculated) st.mass = mass();
    });
  on(Verb::Click, large_opening::kShellPipe, [this] { askPipe(true); });
  on(Verb::Click, large_opening::kNozzlePipe, [this] { askPipe(false); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  // A refused elevation stops the calculation here, as it would give a wrong liquid head and so a
  // wrong pressure.
  on(Verb::Click, large_opening::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculate();
  });
  on(Verb::Click, large_opening::kCalculateMinimum, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculateMin();
  });
  on(Verb::Menu, "printa14", [this] { print(); });
  on(Verb::Menu, "closea14", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "desA14", [this] { navigator().open("A14desc"); });
  on(Verb::Menu, "shell14", [this] { navigator().open("shella14"); });
  on(Verb::Menu, "nozzA14", [this] { navigator().open("noza14"); });
  // At most one of the two is ever checked: unchecking one has nothing else
  // to clear.
  on(Verb::Menu, "matpipe", [this] {
    materials::typeMenuPick(*this, "matpipe", {"matpipe", "matplate"},
                            large_opening::kNozzleMaterial, "P");
  });
  on(Verb::Menu, "matplate", [this] {
    materials::typeMenuPick(*this, "matplate", {"matpipe", "matplate"},
                            large_opening::kNozzleMaterial, "S");
  });
}

// Switching between the shell and tube side can change the design temperature, so both materials
// are looked up again. A design stress typed over the looked-up one keeps its whole pair of boxes
// as they are.
void LargeOpeningScreen::sideMenu() {
  onSideChange([this] {
    Session& s = session();
    materials::lookUpAgain(s, control(large_opening::kHeadMaterial),
                           control(large_opening::kHeadTestStress),
                           control(large_opening::kHeadDesignStress));
    materials::lookUpAgain(s, control(large_opening::kNozzleMaterial),
                           control(large_opening::kNozzleTestStress),
                           control(large_opening::kNozzleDesignStress));
  });
}

void LargeOpeningScreen::lookUp(const char* list, const char* test, const char* design, bool picked) {
  materials::lookUpListed(session(), control(list), control(test), control(design), picked);
}

// The request is noted before the pipe table opens, because activate() acts on these fields when
// this screen comes back. source_ is shared by shell and nozzle, so the latest request decides how
// a pending one is served.
void LargeOpeningScreen::askPipe(bool shell) {
  shells::askForPipe(session(), kPipeCaller);
  source_ = PartSource::Pipe;
  (shell ? shellPending_ : nozzlePending_) = true;
  navigator().open("Pipes");
}

// Called by the description screen before it hides itself; the text reaches the result box at the
// next activation. Only the description changes, no size and no result.
void LargeOpeningScreen::fabricatedShell(const std::string& description) {
  v_.fabShellDescription = description;
  shellPending_ = true;
  source_ = PartSource::Fabricated;
}

void LargeOpeningScreen::fabricatedNozzle(const std::string& description) {
  v_.fabNozzleDescription = description;
  nozzlePending_ = true;
  source_ = PartSource::Fabricated;
}

void LargeOpeningScreen::activate() {
  showSideMenu(*this);
  Session& s = session();
  const auto& pipe = s.pipe;
  // One request is served an activation, the shell's first. A pipe is
  // taken only when the pipe table handed one back to this screen.
  if (shellPending_) {
    if (source_ == PartSource::Pipe && shells::takePipe(s, kPipeCaller)) {
      // A pipe of 24 in. outside diameter and 0.375 in. wall gives Bs = 23.25, and with a 0.25 in.
      // weld already entered g1 = 0.625. The sizes go in as new; the corrosion allowance comes off
      // in readBoxes().
      const double g0 = pipe.pipenomwall, A = pipe.pipeSelOD;
      setText(large_opening::kShellWall, numbers::format(g0, "#.###"));
      setText(large_opening::kShellOutside, numbers::plainForm(A));
      setText(large_opening::kShellInside, numbers::format(A - 2 * g0, "##.###"));
      setText(large_opening::kShellHub,
              numbers::format(g0 + number(large_opening::kShellWeld), "#.###"));
      setText(large_opening::kShellDescription, pipe.pipesize + " in. SCH " + pipe.pipesched);
      markStale("main");
    } else if (source_ == PartSource::Fabricated) {
      setText(large_opening::kShellDescription, v_.fabShellDescription);
    }
    // Cleared even when no pipe was handed back, so a pipe table closed without a pick leaves the
    // boxes alone and is not asked about again.
    shellPending_ = false;
  } else if (nozzlePending_) {
    if (source_ == PartSource::Pipe && shells::takePipe(s, kPipeCaller)) {
      const double g0 = pipe.pipenomwall;
      setText(large_opening::kNozzleWall, numbers::format(g0, "#.###"));
      setText(large_opening::kNozzleInside, numbers::format(pipe.pipeSelOD - 2 * g0, "##.###"));
      setText(large_opening::kNozzleHub,
              numbers::format(g0 + number(large_opening::kNozzleWeld), "#.###"));
      setText(large_opening::kNozzleDescription, pipe.pipesize + " in. SCH " + pipe.pipesched);
      // Kept for the UG-45 check until a wall is typed by hand or a fabricated nozzle replaces the
      // pipe; zero means there is no pipe.
      nozzleStdWall_ = pipe.pipestdwall;
      markStale("main");
    } else if (source_ == PartSource::Fabricated) {
      setText(large_opening::kNozzleDescription, v_.fabNozzleDescription);
      nozzleStdWall_ = 0;
    }
    nozzlePending_ = false;
  }
}

// Fills v_ with corroded sizes: inside diameters grow by twice the allowance and walls shrink by
// it, while the outside diameter A stays. Bs 23.25 and go 0.375 with an allowance of 0.125 become
// 23.5 and 0.25. The pressure is the design pressure plus the liquid's head at the entered
// elevation, for the chamber this side belongs to.
void LargeOpeningScreen::readBoxes(bool withT) {
  const Session& s = session();
  v_.head = staticHead(s.design, elevation_.value, side() == Side::Tube);
  v_.P = s.design.calcpress + v_.head;
  v_.temperature = s.design.calctemp;
  v_.CAh = number(large_opening::kHeadCorrosion);
  v_.CAn = number(large_opening::kNozzleCorrosion);
  v_.A = number(large_opening::kShellOutside);
  v_.Bs = number(large_opening::kShellInside) + 2 * v_.CAh;
  v_.g0s = number(large_opening::kShellWall) - v_.CAh;
  v_.weld1 = number(large_opening::kShellWeld);
  v_.g1s = number(large_opening::kShellHub) - v_.CAh;
  v_.Bn = number(large_opening::kNozzleInside) + 2 * v_.CAn;
  v_.g0n = number(large_opening::kNozzleWall) - v_.CAn;
  v_.weld2 = number(large_opening::kNozzleWeld);
  v_.g1n = number(large_opening::kNozzleHub) - v_.CAn;
  // Left out for the minimum search, which supplies its own thickness.
  if (withT) v_.t = number(large_opening::kHeadThickness) - v_.CAh;
  v_.Sa = number(large_opening::kHeadDesignStress);
  v_.SaTest = number(large_opening::kHeadTestStress);
  v_.Sn = number(large_opening::kNozzleDesignStress);
  v_.SnTest = number(large_opening::kNozzleTestStress);
  // Read from its box by both calculations, so "Calculate Min" never works
  // with an efficiency left from before.
  v_.E = numbers::single(number(large_opening::kNozzleEfficiency));
}

// The common way out of a failed calculation. The stress colours are cleared so that no old
// verdict stays on the screen, and the range warning is dropped with the results it was about.
void LargeOpeningScreen::refuse(const std::string& why, const std::string& title, Icon icon) {
  v_.done = false;
  rangeWarning_.clear();
  for (const StressBox& b : kStresses) control(b.calc).colour.clear();
  failed("main", why, title, icon);
}

// Both calculations pass through here before anything is derived. The last condition makes sure
// the nozzle wall formula has an answer, which nozzleWall() relies on. A NaN fails the
// comparisons, and allFinite() stops infinite sizes.
bool LargeOpeningScreen::dataComplete(bool withT) {
  const LargeOpeningValues& v = v_;
  const bool ok = v.P > 0 && v.Sa > 0 && v.Sn > 0 && v.E > 0 && v.A > 0 && v.Bs > 0 && v.g0s > 0 &&
                  v.g1s > 0 && v.Bn > 0 && v.g0n > 0 && v.g1n > 0 && (!withT || v.t > 0) &&
                  allFinite({v.P, v.A, v.Bs, v.g0s, v.g1s, v.Bn, v.g0n, v.g1n, v.t, v.Sa, v.Sn}) &&
                  nozzleRequiredWall(v.P, v.Bn, v.Sn, v.E).has_value();
  if (ok) return true;
  refuse(session().global.msgmissing, kTitle);
  return false;
}

// An opening under half the head's diameter only warns, and the calculation goes on: with A 48 and
// a bore of 20, 40 is less than 48. The warning is kept in rangeWarning_ so that fillStatus() can
// repeat it with the results.
bool LargeOpeningScreen::rangeChecks() {
  rangeWarning_.clear();
  if (2 * v_.Bn < v_.A) {
    rangeWarning_ =
        "The opening is less than 1/2 the Head diameter.  Do not use this calculation.  Run a "
        "flat head calculation, then a nozzle calculation with the nozzle in the head.";
    message(rangeWarning_, "Out of range of calculation", Icon::Critical);
  } else if (v_.Bn >= v_.Bs) {
    // A bore as large as the shell leaves no head ring: the lever arm would
    // be negative and every stress meaningless.
    refuse("Nozzle is too large!", "Nozzle error", Icon::Critical);
    return false;
  }
  return true;
}

// Dereferences the optional without a test, so dataComplete() must have passed with the same v_.
// trn stays corroded in v_; the box shows it with the allowance added back.
bool LargeOpeningScreen::nozzleWall() {
  v_.trn = *nozzleRequiredWall(v_.P, v_.Bn, v_.Sn, v_.E);
  setText(large_opening::kNozzleRequired, numbers::format(v_.trn + v_.CAn, "#.###"));
  return true;
}

// Works at the corroded thickness t and leaves it in v_.t, where neck(), mass() and fillStatus()
// find it. calculateMin() calls this for each usable trial, so the boxes show the latest one.
bool LargeOpeningScreen::stresses(double t) {
  v_.t = t;
  const LargeOpeningGeometry g{v_.P, v_.A, v_.Bs, v_.g0s, v_.g1s, v_.Bn, v_.g0n, v_.g1n, t, v_.Sa};
  const std::string why = largeOpeningStresses(g, v_);
  if (!why.empty()) {
    refuse("The head cannot be checked: " + why + ".", kTitle);
    return false;
  }
  setText(large_opening::kEndArm, numbers::format(v_.hD, "##.####"));
  setText(large_opening::kFaceArm, numbers::format(v_.hT, "##.###"));
  setText(large_opening::kEndLoad, numbers::format(v_.HD, "###,###"));
  setText(large_opening::kFaceLoad, numbers::format(v_.HT, "###,###"));
  setText(large_opening::kEndMoment, numbers::format(v_.MD, "#,###,###"));
  setText(large_opening::kFaceMoment, numbers::format(v_.MT, "#,###,###"));
  setText(large_opening::kTotalMoment, numbers::format(v_.Mo, "#,###,###"));
  for (const StressBox& b : kStresses) {
    // Hub stresses are held against 1.5 Sa, the others against Sa; with Sa 20000 the limits are
    // 30000 and 20000.
    const double stress = v_.*b.stress, allowable = b.hub ? v_.allowHub : v_.allow;
    setText(b.calc, numbers::format(stress, "###,###"));
    setText(b.allow, numbers::format(allowable, "###,###"));
    control(b.calc).colour = stressColour(stress, allowable);
  }
  v_.done = true;
  return true;
}

// Compares sizes without their sign, as the radial and tangential terms can turn a stress
// negative. A stress equal to its allowable does not pass, and neither does a NaN.
bool LargeOpeningScreen::allBelow() const {
  for (const StressBox& b : kStresses)
    if (!(std::fabs(v_.*b.stress) < (b.hub ? v_.allowHub : v_.allow))) return false;
  return true;
}

NeckWall LargeOpeningScreen::neck() const {
  // This screen's own nozzle: its wall for pressure, the head (its
  // thickness stands for the head's requirement) and the standard wall of
  // the pipe taken here or, for a wall typed here, of the smallest pipe
  // size that holds the nozzle.
  NeckWallInputs in;
  in.trn = v_.trn;
  in.CAn = v_.CAn;
  in.tr = v_.t;
  in.CAv = v_.CAh;
  in.nominal = number(large_opening::kNozzleWall);
  in.pipe = nozzleStdWall_ > 0;
  // Both terms are read from the boxes as entered, since the outside diameter must be that of the
  // uncorroded nozzle: 20 in. inside with a 0.5 in. wall looks up 21 in.
  in.stdWall = in.pipe ? nozzleStdWall_
                       : standardWallForOD(number(large_opening::kNozzleInside) + 2 * in.nominal);
  return neckWall(in);
}

// Run after nozzleWall() and stresses(), whose trn and t it takes from v_. The outcome stays in
// neck_ for fillStatus().
void LargeOpeningScreen::ug45() {
  neck_ = neck();
  message(neckWallMessage(neck_), "UG-45 Check", neck_.ok ? Icon::Information : Icon::Critical);
}

// Rebuilds the status from nothing, so checks and warnings of an earlier run do not pile up. It
// reads v_, neck_ and rangeWarning_, which must belong to the same run; neck_ in particular has to
// be renewed first.
void LargeOpeningScreen::fillStatus() {
  ComponentStatus& st = editStatus();
  st.clear();
  st.calculated = true;
  st.description = v_.headDescription;
  st.material = text(large_opening::kHeadMaterial);
  st.used = text(large_opening::kHeadThickness);
  st.rating.governs = "the stresses at the head junctions (Appendix 14)";
  if (!rangeWarning_.empty()) st.warnings.push_back(rangeWarning_);
  for (const StressBox& b : kStresses)
    st.checks.push_back(stressCheck(b.name, v_.*b.stress, b.hub ? v_.allowHub : v_.allow));
  st.checks.push_back(neckWallCheck(neck_));
  st.mass = mass();
}

weights::Mass LargeOpeningScreen::mass() const {
  // As built: the corroded sizes of the calculation with the allowances
  // given back. The plate is a ring from the nozzle's outside to A; the neck
  // runs through it and stands out L beyond it.
  const LargeOpeningValues& v = v_;
  // ODn needs no allowance given back, because the two corrections cancel: a bore of 20, wall 0.5
  // and allowance 0.125 are held as 20.25 and 0.375, and 20.25 + 0.75 is again 21.
  const double t = v.t + v.CAh, Bn = v.Bn - 2 * v.CAn, ODn = v.Bn + 2 * v.g0n;
  const double L = number(kProjectionBox);
  const Session& s = session();
  auto chartOf = [&](const char* list) {
    return materials::lookup(materials::readForScreen(session()).records, text(list),
                             s.design.calctemp, s.global.interpflag)
        .chart;
  };
  weights::Shape plate;
  // The plate needs an outside diameter larger than the nozzle's, or no ring of metal is left. A
  // part that cannot be formed carries its reason in missing instead of a volume.
  if (t > 0 && v.A > ODn && ODn > 0) {
    plate.ok = true;
    plate.metal = weights::ringVolume(v.A, ODn, t);
    plate.height = t;
  } else {
    plate.missing = "the head's sizes give no plate";
  }
  weights::Shape neck;
  // The neck needs a projection even though part of it lies within the plate; without one the mass
  // reports what to enter.
  if (!(L > 0)) {
    neck.missing = "enter the nozzle's projection";
  } else if (Bn > 0 && ODn > Bn) {
    neck.ok = true;
    neck.metal = weights::ringVolume(ODn, Bn, L + t);
    neck.volume = weights::cylinderVolume(Bn, L + t);
    neck.volumeCorroded = weights::cylinderVolume(Bn + 2 * v.CAn, L + t);
    neck.height = L + t;
  } else {
    neck.missing = "the nozzle's sizes give no neck";
  }
  // Each chart name is looked up from the material now in the list, and serves as the source of
  // the density when the density box is empty.
  const std::string headChart = chartOf(large_opening::kHeadMaterial),
                    nozzleChart = chartOf(large_opening::kNozzleMaterial);
  weights::Mass head = weights::weigh(
      plate, weights::density(number(weights::kDensityBox), headChart), headChart, elevation_.value);
  weights::Mass nozzle =
      weights::weigh(neck, weights::density(number(kNozzleDensityBox), nozzleChart), nozzleChart,
                     elevation_.value);
  // Which of the two materials lacks a density, where one does.
  for (auto [part, whose] : {std::pair{&head, "head's"}, std::pair{&nozzle, "nozzle's"}})
    if (auto at = part->missing.find("the density"); at != std::string::npos)
      part->missing.replace(at, 11, std::string("the ") + whose + " density");
  weights::Mass m = weights::together(head, nozzle);
  if (m.known)
    m.note = "head " + numbers::plainForm(std::round(head.weight)) + " lb, nozzle " +
             numbers::plainForm(std::round(nozzle.weight)) + " lb";
  return m;
}

// Each step needs the one before it and reports its own failure, so the chain simply stops.
// dataComplete() comes before nozzleWall(), and the UG-45 check and the status wait until the
// stresses exist.
void LargeOpeningScreen::calculate() {
  readBoxes(true);
  if (!dataComplete(true) || !nozzleWall() || !rangeChecks() || !stresses(v_.t)) return;
  ug45();
  calculated("main");
  fillStatus();
}

void LargeOpeningScreen::calculateMin() {
  readBoxes(false);
  // Clears the thickness of an earlier run, which dataComplete() would otherwise include in its
  // test for finite values.
  v_.t = 0;
  if (!dataComplete(false) || !rangeChecks() || !nozzleWall()) return;
  // trial is the corroded thickness, the box shows it with the allowance. The first value shown is
  // 0.14 in. With an allowance of 0.25 trial starts at -0.125, and the ninth step is the first
  // with metal left: 0.01, shown as 0.26.
  double trial = 0.125 - v_.CAh;
  bool found = false, tried = false;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const double next = trial + kTrialStep;
    if (next + v_.CAh > kThickest + 1e-9) break;
    trial = next;
    setText(large_opening::kHeadThickness, numbers::format(trial + v_.CAh, "##.####"));
    // A corroded trial of no thickness carries nothing; the search goes on
    // from the first that has some.
    if (!(trial > 0)) continue;
    // A failure here ends the whole search; stresses() has already shown the reason.
    if (!stresses(trial)) return;
    tried = true;
    if (allBelow()) {
      found = true;
      break;
    }
  }
  calculated("main");
  // No trial had any thickness left, which happens when the corrosion allowance uses up the whole
  // range.
  if (!tried) {
    refuse(session().global.msgmissing, kTitle);
    return;
  }
  if (!found) {
    message("No head thickness up to 12 in. keeps every stress below its allowable; the last "
            "thickness tried is shown.",
            kTitle);
    // The neck is still worked out, without the UG-45 message, because fillStatus() reports it
    // together with the stresses of the last trial.
    neck_ = neck();
    fillStatus();
    return;
  }
  ug45();
  fillStatus();
}

void LargeOpeningScreen::print() {
  if (!confirmPrint()) return;
  // A sheet of nothing worked out shows the inputs as they stand now.
  if (!status().calculated) readBoxes(true);
  // Without a printer service nothing is printed.
  if (auto* printer = session().services.printer) printer->print(sheet());
}

// ---- the side screens -------------------------------------------------------

namespace {
// The first `count` characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, int count) {
  // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls before
  // the first byte of character count + 1. In "Ø24" with count 1 the two bytes of Ø are kept and
  // the loop stops at the 2. A text no longer than count comes back whole.
  size_t i = 0;
  for (int n = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == count) break;
  }
  return text.substr(0, i);
}
constexpr int kLongestDescription = 15;
}  // namespace

// One class serves as both description screens; shell selects the box, the wording and the method
// of the main screen that receives the text. Only Save and Close hands anything over.
FabDescriptionScreen::FabDescriptionScreen(Session& session, std::string id, std::string title,
                                           bool shell)
    : Screen(session, id, std::move(title)), shell_(shell) {
  const std::string box =
      shell ? fab_description::kShellDescription : fab_description::kNozzleDescription;
  addLabel(fab_description::kHeading,
           shell ? "Use this form to add a description to the printout for a fabricated shell "
                   "section."
                 : "Use this form to add a description to the printout for a fabricated nozzle.");
  addText(box, "Description").tooltip = "At most 15 characters";
  addButton(fab_description::kSaveAndClose, "Save and Close");
  addButton(fab_description::kClose, "Close");
  setCloseAction(Verb::Click, fab_description::kClose);
  setMainButton(fab_description::kSaveAndClose);
  setEscapeCloses();
  on(Verb::Click, fab_description::kSaveAndClose, [this, box, id] {
    std::string description = text(box);
    // Too long a text is cut to 15 characters, shown in the box and announced, and the shortened
    // text is still handed over before the screen closes.
    if (characterCount(description) > kLongestDescription) {
      description = firstCharacters(description, kLongestDescription);
      setText(box, description);
      message("Description too long.", "Descripton Length");
    }
    // The main screen is looked up by id, and when it is not found the description is dropped. The
    // text has to be passed on before hide(), so that it is waiting when the main screen
    // activates.
    if (auto* app = dynamic_cast<LargeOpeningScreen*>(navigator().find(std::string(LargeOpeningScreen::id)))) {
      if (shell_)
        app->fabricatedShell(description);
      else
        app->fabricatedNozzle(description);
    }
    navigator().hide(id);
  });
  on(Verb::Click, fab_description::kClose, [this, id] { navigator().hide(id); });
}

HeadDescriptionScreen::HeadDescriptionScreen(Session& session)
    : Screen(session, std::string(id), "Head Description") {
  addText(head_description::kDescription, "Head Description").tooltip =
      "Printed above the design conditions";
  addCloseButton(head_description::kClose, "Close");
  // Closing is also saving here: the text is handed over each time, an empty one included, and
  // reaches the status at the next calculation.
  on(Verb::Click, head_description::kClose, [this] {
    if (auto* app = dynamic_cast<LargeOpeningScreen*>(navigator().find(std::string(LargeOpeningScreen::id))))
      app->setHeadDescription(text(head_description::kDescription));
    navigator().hide(std::string(id));
  });
}

}  // namespace plandor::nozzles
