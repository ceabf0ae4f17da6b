#include "nozzles/styles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "materials/material_list.h"
#include "nozzles/nozzle.h"

namespace plandor::nozzles {

namespace {

constexpr double kPi = 3.14159;

bool projects(int style) { return style == 1 || style == 3 || style == 5; }
bool padded(int style) { return style >= 4; }

// A weld leg smaller than the corrosion allowance leaves no weld after
// corrosion; squaring the difference would count one.
double corrodedLeg(double leg, double CAv) { return leg > CAv ? leg - CAv : 0; }

}  // namespace

double maxPadDiameter(double d, double tn, double t) {
  return std::max(2 * d, 2 * (d / 2 + tn + t));
}

void continueStyle(NozzleValues& n, const StyleInputs& in, double pipeSelOD, double pipenomwall,
                   bool flatHead) {
  const int style = in.style;
  n.styleNo = style;
  n.E1 = 1;
  n.largeFlag = "N";
  n.d = n.d0;
  double h = projects(style) ? in.h : 0;
  n.leg41 = in.leg41;
  n.leg42 = padded(style) ? in.leg42 : 0;
  n.leg43 = style == 2 || style == 4 ? 0 : in.leg43;

  if (style == 2) {
    n.fr1 = in.abutting ? 1 : strengthRatio(n.Sn, n.Sv);
    n.tn = pipenomwall - n.CA;
    const RequiredArea req = requiredArea(n.d, n.tr, n.tn, n.F, n.fr1, n.dprime, 0.5, flatHead,
                                          n.Aprime, n.A23);
    n.A = req.A;
    n.Aprime = req.Aprime;
    n.A23 = req.A23;
  }

  const double d0 = n.d;
  const double D = n.vesselID;
  if (D <= 60) {
    if (d0 > D / 2 || d0 > 20) n.largeFlag = "Y";
  } else if (d0 > 0.3333 * D || d0 > 40) {
    n.largeFlag = "Y";
  }

  n.limitFlag = 0;
  const double limit = n.d / 2 + n.tn + n.t;
  if (!(n.d >= limit)) {
    n.d = limit;
    n.limitFlag = 1;
  }
  const double d = n.d, t = n.t, tn = n.tn, tr = n.tr, F = n.F, E1 = n.E1, fr1 = n.fr1,
               fr2 = n.fr2;

  if (projects(style)) h = std::min({h, 2.5 * t, 2.5 * tn});
  n.h = h;

  // A1 by its two formulas in a plane of chord dd and correction factor f:
  // over the opening, and over the walls.
  auto a1Forms = [&](double dd, double f) {
    const double excess = E1 * t - f * tr;
    return std::pair{dd * excess - 2 * tn * excess * (1 - fr1),
                     2 * (t + tn) * excess - 2 * tn * excess * (1 - fr1)};
  };
  const auto [first, second] = a1Forms(d, F);
  const bool useFirst = style == 2 ? first >= second : first > second;
  n.A1 = useFirst ? first : second;
  n.a1Form = useFirst ? "first" : "second";

  n.A1prime = 0;
  if (n.largeFlag == "Y" && n.limitFlag == 0)
    n.A1prime = a1Forms(2 * 0.75 * d - d, F).first;

  n.Fp = perpendicularFactor(style);
  const auto [firstP, secondP] = a1Forms(n.dprime, n.Fp);
  n.A1p = firstP > secondP ? firstP : secondP;
  n.a1pForm = firstP > secondP ? "first" : "second";

  const double a2first = 5 * (tn - n.trn) * fr2 * t;
  const double a2second = 5 * (tn - n.trn) * fr2 * tn;
  n.A2 = std::min(a2first, a2second);
  n.a2Form = a2first < a2second ? "first" : "second";
  n.A2p = n.A2;

  n.A41 = n.leg41 * n.leg41 * fr2;
  n.A41p = n.A41;

  // An inward projection corroded through on both faces adds nothing.
  n.A3 = projects(style) ? std::max(0.0, 2 * (tn - n.CA) * fr2 * h) : 0;
  const double leg = corrodedLeg(n.leg43, n.CAv);
  n.A43 = style == 2 || style == 4 ? 0 : leg * leg * fr2;
  n.A42 = 0;
  n.A5 = 0;
  n.fr4 = 0;
  if (padded(style)) {
    n.fr4 = std::min(in.Sp / n.Sv, 1.0);
    if (!std::isfinite(n.fr4)) n.fr4 = 0;
    n.A42 = n.leg42 * n.leg42 * n.fr4;
    n.Dp = std::min(in.Dp, maxPadDiameter(d0, tn, t));
    n.te = in.te;
    n.Sp = in.Sp;
    n.padMaterial = in.padMaterial;
    // A pad no wider than the nozzle adds nothing (and takes nothing away).
    n.A5 = std::max(0.0, ((n.Dp - d) - 2 * tn) * n.te * n.fr4);
  }
  n.A3p = n.A3;
  n.A43p = n.A43;
  n.A42p = n.A42;
  n.A5p = n.A5;

  n.pathLoad1 = n.pathLoad2 = n.pathStrength1 = n.pathStrength2 = n.pathStatus1 =
      n.pathStatus2 = "";
  n.weldNote.clear();
  if (style == 1 || style == 2) {
    const double Sn = n.Sn, Sv = n.Sv;
    const double Smin = std::min(Sn, Sv);
    const double W11 = (n.A2 + n.A41) * Sv;
    const double W22 = (n.A2 + n.A3 + n.A41 + n.A43 + 2 * tn * t * fr1) * Sv;
    // The inner weld of the flush style is its groove weld, for which the
    // screen has no box: its size is taken as the outward leg.
    const double g = style == 1 ? n.leg43 : n.leg41;
    const double S1 = (kPi / 2) * pipeSelOD * n.leg41 * 0.49 * Smin;
    const double S2 = (kPi / 2) * (pipeSelOD - tn) * pipenomwall * 0.70 * Sn;
    const double S3 = (kPi / 2) * pipeSelOD * g * 0.74 * Smin;
    const double path1 = S1 + S2;
    const double path2 = S1 + S3 + S1;
    n.pathLoad1 = numbers::format(W11, "##,###");
    n.pathLoad2 = numbers::format(W22, "##,###");
    n.pathStrength1 = numbers::format(path1, "##,###");
    n.pathStrength2 = numbers::format(path2, "##,###");
    n.pathStatus1 = path1 >= W11 ? "OK" : "NOT OK";
    n.pathStatus2 = path2 >= W22 ? "OK" : "NOT OK";
    if (style == 2)
      n.weldNote = "Path 2: groove weld size g taken as the outward weld leg (" +
                   numbers::plainForm(n.leg41) + " in.)";
  }
}

StyleScreen::StyleScreen(Session& session, std::string id, int style)
    : Screen(session, std::move(id), "Nozzle Style " + std::to_string(style)), style_(style) {
  if (style == 2) {
    addFrame("Frame1", "Nozzle");
    addOption("Option1", "Nozzle Abutting Vessel", "Frame1");
    addOption("Option2", "Nozzle Through Vessel", "Frame1");
  }
  if (style == 1 || style == 3)
    addText("htext", "Enter inward nozzle projection", "in.").tooltip =
        "How far the nozzle projects inside the vessel";
  addText("weld41", "Enter Outward Weld leg size", "in.").tooltip = "Leg of the outside fillet weld (A41)";
  if (style >= 4)
    addText("weld42", "Enter Element Weld leg size", "in.").tooltip =
        "Leg of the fillet weld at the pad's edge (A42)";
  if (style == 1 || style == 3 || style == 5)
    addText("weld43", "Enter Inward Weld leg size", "in.").tooltip = "Leg of the inside fillet weld (A43)";
  if (style == 5)
    addText("htext", "Enter inward projection", "in.").tooltip =
        "How far the nozzle projects inside the vessel";
  if (style == 3)
    addText("grweldtext", "Enter Groove Weld size", "in.").tooltip = "Size of the groove weld";
  if (style >= 4) {
    addText("grweldtext", "Enter Groove Weld leg size", "in.").tooltip = "Size of the groove weld";
    addText("tetext", "Reinforcement Pad Thk", "in.").tooltip = "Thickness of the reinforcing pad (te)";
    addText("Dptext", "Reinforcement Pad Dia", "in.").tooltip = "Outside diameter of the pad (Dp)";
    addList("padmaterial", "Pad Material").tooltip = "Material of the reinforcing pad";
    addText("SaPdtext", "Sa for Pad", "psi").tooltip = "Allowable stress of the pad material";
  }
  addButton("Command1", "Continue");
  setMainButton("Command1");

  onLoad([this] {
    if (style_ == 2) select("Option2");
    if (padded(style_)) materials::fillList(this->session(), control("padmaterial"), "S");
  });
  on(Verb::Click, "Command1", [this] { proceed(); });
  if (style >= 4) {
    on(Verb::Pick, "padmaterial", [this] { lookUpPad(); });
    if (style == 4) on(Verb::Leave, "Dptext", [this] { leavePadDiameter(); });
  }
}

void StyleScreen::lookUpPad() {
  Control scratch;  // no test-temperature stress on this screen
  materials::lookUpListed(session(), control("padmaterial"), scratch, control("SaPdtext"), true);
}

void StyleScreen::leavePadDiameter() {
  const auto& n = session().nozzle;
  const double Dmax = maxPadDiameter(n.d0, n.tn, n.t);
  if (number("Dptext") > Dmax)
    message("Pad OD is greater than Max Effective of " + numbers::plainForm(Dmax), "Pad Diameter",
            Icon::Information);
}

void StyleScreen::proceed() {
  Session& s = session();
  StyleInputs in;
  in.style = style_;
  auto read = [this](const char* box) { return has(box) ? number(box) : 0.0; };
  in.h = read("htext");
  in.leg41 = read("weld41");
  in.leg42 = read("weld42");
  in.leg43 = read("weld43");
  in.abutting = style_ == 2 && checked("Option1");
  in.te = read("tetext");
  in.Dp = read("Dptext");
  in.Sp = read("SaPdtext");
  if (has("padmaterial")) in.padMaterial = text("padmaterial");
  auto& n = s.nozzle;
  if (n.calcState == 0 || n.chosenStyle != style_) {
    message("Click this configuration on the nozzle screen first: its areas build on that "
            "calculation",
            title());
    return;
  }
  const bool flat = n.location == "Head" && s.head.headKind == "FLAT";
  continueStyle(n, in, s.pipe.pipeSelOD, s.pipe.pipenomwall, flat);
  // New areas are checked against the area required again.
  n.calcState = 2;
  if (has("htext")) setText("htext", numbers::format(n.h, "#.###"));
  // Hidden last: the nozzle screen comes to the front at once and shows
  // what was just worked out.
  navigator().hide(this->id());
}

}  // namespace plandor::nozzles
