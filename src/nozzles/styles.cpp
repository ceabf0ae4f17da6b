/*
 * Works out the reinforcement areas and weld-strength paths for a chosen nozzle style and runs the
 * screen that collects its sizes. The screen builds only the boxes its style needs, and pressing
 * Continue reads them into a StyleInputs and passes it to continueStyle with the session's shared
 * nozzle record. That record must already hold the nozzle screen's calculation for the same style,
 * since the areas build on its diameter, wall and stresses. continueStyle fills in the areas and
 * then calls weldPaths, which needs them finished. Results stay in the record, and the screen then
 * hides itself.
 */
#include "nozzles/styles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "core/status.h"
#include "materials/material_list.h"
#include "nozzles/nozzle.h"
#include "nozzles/size_checks.h"

namespace plandor::nozzles {

namespace {

// Half of this is 1.570795, which the nozzle sheet prints rounded as 1.5708, so the printed
// factors multiply out to the stored strength.
constexpr double kPi = 3.14159;

// The constructor repeats these style numbers when it adds boxes, so a change here has to be made
// there too. Style 5 answers yes to both tests.
bool projects(int style) { return style == 1 || style == 3 || style == 5; }
bool padded(int style) { return style >= 4; }

// A weld leg smaller than the corrosion allowance leaves no weld after
// corrosion; squaring the difference would count one.
double corrodedLeg(double leg, double CAv) { return leg > CAv ? leg - CAv : 0; }

}  // namespace

namespace {

// With inches and psi the strength comes out in pounds: D 10, size 0.375, factor 0.49 and S 20000
// give about 57,727 lb.
WeldElement element(std::string what, double D, double size, double factor, double S) {
  return {std::move(what), D, size, factor, S, (kPi / 2) * D * size * factor * S};
}

// The areas of a path's load, summed and times Sv, with their printed sum.
struct PathLoad {
  std::string formula, numbers;
  double value = 0;
};
// Builds the symbols, the figures and the sum in one pass so that the terms line up. The list
// needs at least one area, because the opening bracket is written with the first. A2 = 1 and A41 =
// 0.1406 at Sv = 20000 give "(A2 + A41) Sv" and 22,812 lb.
PathLoad pathLoad(const std::vector<std::pair<const char*, double>>& areas, double Sv) {
  PathLoad l;
  double sum = 0;
  for (const auto& [name, area] : areas) {
    const bool first = l.formula.empty();
    l.formula += (first ? "(" : " + ") + std::string(name);
    // An area that would round to zero at four decimals is printed as a plain 0; the sum still
    // takes its exact value.
    l.numbers += (first ? "(" : " + ") +
                 (std::fabs(area) < 5e-5 ? std::string("0") : numbers::format(area, "#.####"));
    sum += area;
  }
  l.formula += ") Sv";
  l.numbers += ") x " + numbers::printForm(Sv);
  l.value = sum * Sv;
  return l;
}

WeldPath path(std::string name, const PathLoad& own, double W,
              std::vector<WeldElement> elements) {
  WeldPath p;
  p.name = std::move(name);
  p.loadFormula = own.formula;
  p.loadNumbers = own.numbers;
  const double pathLoad = own.value;
  p.pathLoad = pathLoad;
  // A path carries no more than the whole weld load, and no load at all when
  // the shell's excess already makes up the area.
  p.load = std::max(0.0, std::min(W, pathLoad));
  p.elements = std::move(elements);
  for (const auto& e : p.elements) p.strength += e.strength;
  p.ok = atMost(p.load, p.strength);
  return p;
}

}  // namespace

// Old results are cleared before either exemption can return, so an exempt nozzle ends with W = 0,
// no paths and a reason, and never with the paths of an earlier style.
void weldPaths(NozzleValues& n, const StyleInputs& in, double pipeSelOD) {
  const int style = in.style;
  n.weldPaths.clear();
  n.weldExempt.clear();
  n.weldNote.clear();
  n.weldW = 0;
  if (exemptFromReinforcement(pipeSelOD, n.t)) {
    n.weldExempt = "Opening exempt from reinforcement [UG-36(c)(3)]: no weld strength check "
                   "[UW-15(b)(2)]";
    return;
  }
  if (style == 2 || style == 3) {
    n.weldExempt = "Full-penetration groove weld without a pad: no weld strength check "
                   "[UW-15(b)(1)]";
    return;
  }
  const double Sn = n.Sn, Sv = n.Sv, Sp = in.Sp, tn = n.tn, t = n.t, OD = pipeSelOD;
  // The shell's thickness beyond what pressure needs; it turns negative when F tr exceeds E1 t,
  // and W then follows it down.
  const double excess = n.E1 * t - n.F * n.tr;
  n.weldW = (n.A - n.A1 + 2 * tn * n.fr1 * excess) * Sv;
  const double through = 2 * tn * t * n.fr1;  // the nozzle wall inserted through the vessel
  // The wall shears on its mean diameter: an OD of 10.75 with tn = 0.5 gives 10.25. The welds
  // below are taken on the OD itself or on the pad's diameter.
  const WeldElement wall = element("nozzle wall shear", OD - tn, tn, 0.70, Sn);
  const std::pair<const char*, double> A2{"A2", n.A2}, A3{"A3", n.A3}, A5{"A5", n.A5},
      A41{"A41", n.A41}, A42{"A42", n.A42}, A43{"A43", n.A43}, wallIn{"2 tn t fr1", through};
  if (style == 1) {
    // Each weld is rated at the lower allowable stress of the two parts it joins, here nozzle and
    // vessel.
    const WeldElement outer = element("outer fillet shear (leg41)", OD, n.leg41, 0.49,
                                      std::min(Sn, Sv));
    const WeldElement inner = element("inner fillet shear (leg43)", OD, n.leg43, 0.49,
                                      std::min(Sn, Sv));
    n.weldPaths.push_back(path("1-1", pathLoad({A2, A41}, Sv), n.weldW, {outer, wall}));
    n.weldPaths.push_back(
        path("2-2", pathLoad({A2, A3, A41, A43, wallIn}, Sv), n.weldW, {outer, inner}));
    n.weldNote = "Fillet welds only: two paths";
    return;
  }
  // With a pad: the outward weld joins nozzle and pad, the pad's outer
  // fillet pad and vessel (on the pad's diameter), the groove weld nozzle
  // and vessel through the vessel wall.
  const WeldElement outer = element("outer fillet shear (leg41)", OD, n.leg41, 0.49,
                                    std::min(Sn, Sp));
  const WeldElement padEdge = element("pad outer fillet shear (leg42)", in.Dp, n.leg42, 0.49,
                                      std::min(Sp, Sv));
  const WeldElement groove = element("groove weld tension (depth t)", OD, t, 0.74,
                                     std::min(Sn, Sv));
  n.weldPaths.push_back(path("1-1", pathLoad({A2, A5, A41, A42}, Sv), n.weldW, {padEdge, wall}));
  n.weldPaths.push_back(
      path("2-2", pathLoad({A2, A3, A41, A43, wallIn}, Sv), n.weldW, {outer, groove}));
  n.weldPaths.push_back(path("3-3", pathLoad({A2, A3, A5, A41, A42, A43, wallIn}, Sv), n.weldW,
                             {padEdge, groove}));
}

double largeOpeningLimit(double d, double tn, double t) {
  return std::max(0.75 * d, d / 2 + tn + t);
}

double filletWithin(double leg, double a) {
  // Written as a negated test so that a NaN leg also returns 0. It also keeps std::clamp from
  // getting an upper bound below its lower one.
  if (!(leg > 0)) return 0;
  a = std::clamp(a, 0.0, leg);
  return 2 * leg * a - a * a;
}

double maxPadDiameter(double d, double tn, double t) {
  return std::max(2 * d, 2 * (d / 2 + tn + t));
}

// The order of steps matters: the diameter is restored, style 2 renews its wall and required area,
// the opening is tested for size, and only then is the diameter widened. Everything after that
// uses the final d, tn and fr1.
void continueStyle(NozzleValues& n, const StyleInputs& in, double pipeSelOD, double pipenomwall,
                   bool flatHead) {
  const int style = in.style;
  n.styleNo = style;
  n.E1 = 1;
  n.largeFlag = false;
  n.d = n.d0;
  double h = projects(style) ? in.h : 0;
  n.leg41 = in.leg41;
  n.leg42 = padded(style) ? in.leg42 : 0;
  n.leg43 = style == 2 || style == 4 ? 0 : in.leg43;

  if (style == 2) {
    // An abutting nozzle has no wall inserted through the vessel to reduce for strength, so its
    // ratio is 1. This ratio and the renewed wall both enter the required area, which is why A, A'
    // and A23 are worked out again here, while d is still unwidened.
    n.fr1 = in.abutting ? 1 : strengthRatio(n.Sn, n.Sv);
    n.tn = pipenomwall - n.CA;
    const RequiredArea req = requiredArea(n.d, n.tr, n.tn, n.F, n.fr1, n.dprime, 0.5, flatHead,
                                          n.Aprime, n.A23);
    n.A = req.A;
    n.Aprime = req.Aprime;
    n.A23 = req.A23;
  }

  // Kept from before the widening below, because both the large-opening test and the greatest pad
  // diameter go by the real opening.
  const double d0 = n.d;
  const double D = n.vesselID;
  // For a 36 in. vessel the limit is 18, for a 48 in. one it is 20. Above 60 the factor is 0.3333,
  // so at 90 in. the limit is 29.997 and an opening of exactly 30 counts as large.
  if (D <= 60) {
    if (d0 > D / 2 || d0 > 20) n.largeFlag = true;
  } else if (d0 > 0.3333 * D || d0 > 40) {
    n.largeFlag = true;
  }

  n.limitFlag = 0;
  const double limit = n.d / 2 + n.tn + n.t;
  // A small opening is widened to the limit: d = 1 with tn = t = 0.5 gives 1.5 and sets the flag.
  // The flag later switches off the large-opening areas.
  if (!(n.d >= limit)) {
    n.d = limit;
    n.limitFlag = 1;
  }
  const double d = n.d, t = n.t, tn = n.tn, tr = n.tr, F = n.F, E1 = n.E1, fr1 = n.fr1,
               fr2 = n.fr2;

  // Only projection within 2.5 times the thinner of the two walls counts: h = 3, t = 0.75 and tn =
  // 0.5 leave 1.25.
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
  // A tie changes only the formula named, not the area: style 2 names the first, the others the
  // second. With d = 10, t = 0.75, tn = 0.5, an excess of 0.25 and fr1 = 1 the forms give 2.5 and
  // 0.625, so the first is used.
  const bool useFirst = style == 2 ? first >= second : first > second;
  n.A1 = useFirst ? first : second;
  n.a1Form = useFirst ? "first" : "second";

  n.A1prime = 0;
  if (n.largeFlag && n.limitFlag == 0)
    n.A1prime = a1Forms(2 * 0.75 * d - d, F).first;

  n.Fp = perpendicularFactor(style);
  const auto [firstP, secondP] = a1Forms(n.dprime, n.Fp);
  n.A1p = firstP > secondP ? firstP : secondP;
  n.a1pForm = firstP > secondP ? "first" : "second";

  const double a2first = 5 * (tn - n.trn) * fr2 * t;
  const double a2second = 5 * (tn - n.trn) * fr2 * tn;
  // The thinner of t and tn governs: tn = 0.5, trn = 0.1, t = 0.75 and fr2 = 1 give 1.5 and 1.0,
  // so the second form is taken.
  n.A2 = std::min(a2first, a2second);
  n.a2Form = a2first < a2second ? "first" : "second";
  n.A2p = n.A2;

  // On a pad the outward weld joins the nozzle to the pad: fr3 takes the
  // weaker of the two over the vessel (Fig. UG-37.1).
  n.fr3 = 0;
  if (padded(style)) {
    n.fr3 = std::min(std::min(n.Sn, in.Sp) / n.Sv, 1.0);
    // When the stresses are all 0 the quotient is NaN, and std::min(NaN, 1.0) hands it back; this
    // test turns it into 0 before it reaches A41.
    if (!std::isfinite(n.fr3) || n.fr3 < 0) n.fr3 = 0;
  }
  n.A41 = n.leg41 * n.leg41 * (padded(style) ? n.fr3 : fr2);
  n.A41p = n.A41;

  // An inward projection corroded through on both faces adds nothing.
  n.A3 = projects(style) ? std::max(0.0, 2 * (tn - n.CA) * fr2 * h) : 0;
  const double leg = corrodedLeg(n.leg43, n.CAv);
  n.A43 = style == 2 || style == 4 ? 0 : leg * leg * fr2;
  n.A42 = 0;
  n.A5 = 0;
  n.fr4 = 0;
  n.padOD = padded(style) ? in.Dp : 0;
  n.padDensity = padded(style) ? in.padDensity : 0;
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
  // Two thirds of the area must lie within the large-opening limit from the
  // axis: only the pad and the pad's edge weld inside it count there.
  n.largeLimit = n.A5prime = n.A42prime = 0;
  if (n.largeFlag && n.limitFlag == 0) {
    n.largeLimit = largeOpeningLimit(d, tn, t);
    if (padded(style)) {
      n.A5prime = std::max(0.0, ((std::min(n.Dp, 2 * n.largeLimit) - d) - 2 * tn) * n.te * n.fr4);
      // Measured from the pad's edge as typed, where the weld really sits, not from the capped
      // diameter. A limit of 30 and a 59 in. pad leave a = 0.5, so a 0.75 leg counts 0.5 of its
      // 0.5625.
      n.A42prime = filletWithin(n.leg42, n.largeLimit - in.Dp / 2) * n.fr4;
    }
  }
  n.A3p = n.A3;
  n.A43p = n.A43;
  n.A42p = n.A42;
  n.A5p = n.A5;

  // Has to come last, as the path loads are sums of the areas set above.
  weldPaths(n, in, pipeSelOD);
}

StyleScreen::StyleScreen(Session& session, std::string id, int style)
    : Screen(session, std::move(id), "Nozzle Style " + std::to_string(style)), style_(style) {
  if (style == 2) {
    addFrame(style::kAttachmentFrame, "Nozzle");
    addOption(style::kAbutting, "Nozzle Abutting Vessel", style::kAttachmentFrame);
    addOption(style::kThrough, "Nozzle Through Vessel", style::kAttachmentFrame);
  }
  if (style == 1 || style == 3)
    addText(style::kInwardProjection, "Enter inward nozzle projection", "in.").tooltip =
        "How far the nozzle projects inside the vessel";
  addText(style::kOutwardWeld, "Enter Outward Weld leg size", "in.").tooltip =
      "Leg of the outside fillet weld (A41)";
  if (style >= 4)
    addText(style::kPadEdgeWeld, "Enter Element Weld leg size", "in.").tooltip =
        "Leg of the fillet weld at the pad's edge (A42)";
  if (style == 1 || style == 3 || style == 5)
    addText(style::kInwardWeld, "Enter Inward Weld leg size", "in.").tooltip =
        "Leg of the inside fillet weld (A43)";
  if (style == 5)
    addText(style::kInwardProjection, "Enter inward projection", "in.").tooltip =
        "How far the nozzle projects inside the vessel";
  if (style == 3)
    addText(style::kGrooveWeld, "Enter Groove Weld size", "in.").tooltip =
        "Size of the groove weld";
  if (style >= 4) {
    addText(style::kGrooveWeld, "Enter Groove Weld leg size", "in.").tooltip =
        "Size of the groove weld";
    addText(style::kPadThickness, "Reinforcement Pad Thk", "in.").tooltip =
        "Thickness of the reinforcing pad (te)";
    addText(style::kPadDiameter, "Reinforcement Pad Dia", "in.").tooltip =
        "Outside diameter of the pad (Dp)";
    addList(style::kPadMaterial, "Pad Material").tooltip = "Material of the reinforcing pad";
    addText(style::kPadStress, "Sa for Pad", "psi").tooltip =
        "Allowable stress of the pad material";
    addText(weights::kDensityBox, "Pad Density (lb/in.\u00B3)").tooltip =
        "Density of the pad material for the pad's weight; empty: by its external-pressure chart";
  }
  addButton(style::kContinue, "Continue");
  setMainButton(style::kContinue);
  // Each style has its own set of these boxes.
  for (const NumberBox& b :
       {NumberBox{style::kInwardProjection, BoxKind::Length, "Inward projection"},
        NumberBox{style::kOutwardWeld, BoxKind::Thickness, "Weld leg (outward)"},
        NumberBox{style::kPadEdgeWeld, BoxKind::Thickness, "Weld leg (pad edge)"},
        NumberBox{style::kInwardWeld, BoxKind::Thickness, "Weld leg (inward)"},
        NumberBox{style::kGrooveWeld, BoxKind::Thickness, "Groove weld"},
        NumberBox{style::kPadThickness, BoxKind::Thickness, "Pad thickness"},
        NumberBox{style::kPadDiameter, BoxKind::Length, "Pad diameter"},
        NumberBox{style::kPadStress, BoxKind::Stress}})
    if (has(b.box)) {
      numberBoxes({b});
      // A negative size says so in the screen's own words.
      ownNumberChecks({b.box});
    }
  if (padded(style)) numberBoxes({{weights::kDensityBox, BoxKind::Density, "Pad density"}});

  onLoad([this] {
    if (style_ == 2) select(style::kThrough);
    if (padded(style_)) materials::fillList(this->session(), control(style::kPadMaterial), "S");
  });
  for (const SizeBox& b : kStyleBoxes)
    if (has(b.box))
      on(Verb::Leave, b.box, [this, b] {
        if (number(b.box) < 0) message(negativeMessage(b), title());
      });
  on(Verb::Click, style::kContinue, [this] { proceed(); });
  if (style >= 4) {
    on(Verb::Pick, style::kPadMaterial, [this] { lookUpPad(); });
    if (style == 4) on(Verb::Leave, style::kPadDiameter, [this] { leavePadDiameter(); });
  }
}

void StyleScreen::lookUpPad() {
  Control scratch;  // no test-temperature stress on this screen
  materials::lookUpListed(session(), control(style::kPadMaterial), scratch,
                          control(style::kPadStress), true);
}

// Only informs: the typed diameter stays in its box, and continueStyle caps the part that counts.
// With d0 = 10, tn = 0.5 and t = 0.75 a 22 in. pad is reported and counted as 20.
void StyleScreen::leavePadDiameter() {
  const auto& n = session().nozzle;
  const double Dmax = maxPadDiameter(n.d0, n.tn, n.t);
  if (number(style::kPadDiameter) > Dmax)
    message("Pad OD is greater than Max Effective of " + numbers::plainForm(Dmax), "Pad Diameter",
            Icon::Information);
}

void StyleScreen::proceed() {
  Session& s = session();
  if (const std::string why = firstNegative(*this, kStyleBoxes); !why.empty()) {
    message(why, title());
    return;
  }
  StyleInputs in;
  in.style = style_;
  // Boxes this style does not have read as 0, so one StyleInputs serves all five styles.
  auto read = [this](const char* box) { return has(box) ? number(box) : 0.0; };
  in.h = read(style::kInwardProjection);
  in.leg41 = read(style::kOutwardWeld);
  in.leg42 = read(style::kPadEdgeWeld);
  in.leg43 = read(style::kInwardWeld);
  in.abutting = style_ == 2 && checked(style::kAbutting);
  in.te = read(style::kPadThickness);
  in.Dp = read(style::kPadDiameter);
  in.Sp = read(style::kPadStress);
  in.padDensity = read(weights::kDensityBox);
  if (has(style::kPadMaterial)) in.padMaterial = text(style::kPadMaterial);
  auto& n = s.nozzle;
  // The record is shared by the style screens, so figures left by a choice of another style must
  // not be used here.
  if (n.calcState == NozzleCalcState::None || n.chosenStyle != style_) {
    message("Click this configuration on the nozzle screen first: its areas build on that "
            "calculation",
            title());
    return;
  }
  const bool flat = n.location == NozzleLocation::Head && s.head.headKind == HeadKind::Flat;
  continueStyle(n, in, s.pipe.pipeSelOD, s.pipe.pipenomwall, flat);
  // New areas are checked against the area required again.
  n.calcState = NozzleCalcState::Calculated;
  // The box is given the projection that was counted, after the 2.5 t and 2.5 tn caps, so a
  // further Continue starts from that value.
  if (has(style::kInwardProjection))
    setText(style::kInwardProjection, numbers::format(n.h, "#.###"));
  // Hidden last: the nozzle screen comes to the front at once and shows
  // what was just worked out.
  navigator().hide(this->id());
}

}  // namespace plandor::nozzles
