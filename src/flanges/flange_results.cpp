// The flange step after the loads: an integral or reverse flange's stresses
// against their allowables, the loose flange's required thickness and the
// check of the thickness used (Final Calc), the bolt-spacing correction,
// and the status line.
#include <cmath>

#include "core/numbers.h"
#include "core/weights.h"
#include "flanges/flange.h"
#include "flanges/flange_screen_parts.h"

namespace plandor::flanges {

using namespace detail;
using numbers::allFinite;
using numbers::format;

// Fills calc_ for a weld neck or reverse flange in dependent steps: K gives the shape factors, the
// hub gives its own, both give the flange terms, and those with the moments give the stresses.
// Each step that yields nothing ends the run through fail, so a true return means both conditions
// were worked out and their boxes filled.
bool FlangeScreen::integralFlange() {
  Session& s = session();
  auto& f = s.flange;
  FlangeCalc& c = calc_;
  const bool reverse = c.type == FlangeKind::Reverse;
  auto fail = [this](const std::string& why) {
    failFlange(why);
    return false;
  };
  // Shape factors; a reverse flange's K is that of its own bore B'.
  if (reverse) {
    // A over B' instead of A over B: with A = 42 and B' = 20, K is 2.1, which also brings up the
    // notice for K above 2 further down.
    c.K = c.A / c.Bprime;
    c.KText = format(c.K, "##.####");
  }
  // Written as a negation so that a K that is not a number is refused along with one of 1 or less.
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
  const double K = c.K, t = c.t, e = c.terms.e, Z = c.shape.Z, Y = c.shape.Y, ff = c.hub.f;
  ReverseFactors rf;
  if (reverse) {
    auto factors = reverseFactors(K, c.shape, c.hub.V, c.h0, c.g0, t, e);
    if (!factors)
      return fail("The reverse flange factors cannot be found - the flange stresses are not calculated.");
    rf = *factors;
    c.alphaR = rf.alphaR;
    c.Tr = rf.Tr;
    c.Ur = rf.Ur;
    c.Yr = rf.Yr;
    c.dr = rf.dr;
    c.Lr = rf.Lr;
  }
  // Bolt-spacing correction of the moments.
  c.MoC = c.Mo;
  // MoC and MgC start as the plain moments, so they hold usable figures even when no spacing
  // correction applies.
  c.MgC = c.Mg;
  if (correctsSpacing(t)) {
    c.MoC = c.Mo * c.CF;
    c.MgC = c.Mg * c.CF;
    // The corrected moments per inch of bore replace M1 and M2 here; without a correction the
    // values already in calc_ stand.
    c.M1 = std::fabs(c.MoC / c.B);
    c.M2 = std::fabs(c.MgC / c.B);
    f.flgM1 = c.M1;
    f.flgM2 = c.M2;
  }
  const double g1 = c.g1;
  // k = 0 is the operating condition with allowable Sfo, k = 1 gasket seating with Sfa. The sheet
  // and the status line index the same arrays in this order.
  for (int k = 0; k < 2; ++k) {
    FlangeStresses st;
    if (!reverse) {
      // An integral flange is stressed by the moment per inch of bore, M1 or M2, whereas the
      // reverse branch passes the whole moment together with B'.
      st = integralStresses(k == 0 ? c.M1 : c.M2, ff, c.terms, Y, Z, g1, t);
    } else {
      // A corrected moment below the plain one gives way to it, the
      // gasket-seating moment with it.
      double Mo = f.spaceCorrected ? c.MoC : c.Mo;
      double Mg = f.spaceCorrected ? c.MgC : c.Mg;
      if (Mo < c.Mo) {
        Mo = c.Mo;
        Mg = c.Mg;
      }
      st = reverseStresses(k == 0 ? Mo : Mg, ff, rf, K, Y, Z, g1, t, e, c.Bprime);
      c.firstTangential[k] = st.firstTangential;
    }
    const double SH = st.SH, SR = st.SR, ST = st.ST, SC = st.SC;
    // Checked before this condition's rows and boxes are written, so no infinite or undefined
    // stress reaches them.
    if (!allFinite({SH, SR, ST, SC})) return fail("The flange stresses cannot be found.");
    const double S = k == 0 ? c.Sfo : c.Sfa;
    // The hub stress alone is allowed one and a half times the flange allowable: with S = 20,000
    // psi its limit is 30,000, while the other three stay at 20,000.
    c.hubStress[k] = {SH, 1.5 * S};
    c.radial[k] = {SR, S};
    c.tangential[k] = {ST, S};
    c.combined[k] = {SC, S};
    // The order hub, radial, tangential, combined must match the columns of kStressBoxes, or a
    // stress lands in another one's box.
    const StressRow* rows[] = {&c.hubStress[k], &c.radial[k], &c.tangential[k], &c.combined[k]};
    for (int i = 0; i < 4; ++i) {
      Control& box = control(kStressBoxes[k][i].stress);
      box.text = format(rows[i]->stress, "###,###");
      // The colour is judged on the stress itself, not on the text formatted for the box.
      box.colour = stressColour(rows[i]->stress, rows[i]->allowable);
    }
  }
  return true;
}

// Keeps the warning as well as showing it; fillStatus copies the kept list, so a warning has to be
// raised before the status is filled.
void FlangeScreen::warn(const std::string& text, const std::string& title, Icon icon) {
  warnings_.push_back(text);
  message(text, title, icon);
}

// Needs M1 and M2 in their final form, corrected for bolt spacing where that applies. The result
// goes to calc_, the session and the box together so that they agree.
void FlangeScreen::looseThickness() {
  FlangeCalc& c = calc_;
  c.treq = looseRequiredThickness(c.M1, c.M2, c.Y, c.Sfo, c.Sfa);
  c.treqText = format(c.treq, "#.####");
  session().flange.flgTreq = c.treq;
  setText(flange::kThicknessRequired, c.treqText);
}

// Returns whether a correction applies at thickness t. calc_.boltSpace must be set beforehand. It
// raises spaceCorrected but does not lower it, so the caller clears the flag first, as finalCalc
// does.
bool FlangeScreen::correctsSpacing(double t) {
  auto& f = session().flange;
  FlangeCalc& c = calc_;
  // Back to a neutral factor, so that one from an earlier thickness does not linger when no
  // correction is found.
  c.CF = 1;
  const auto CF = spacingCorrection(c.boltSpace, f.boltDia, t, c.m,
                                    f.boltSpaceRule == BoltSpaceRule::Tema);
  if (!CF) return false;
  f.spaceCorrected = true;
  c.CF = *CF;
  f.spaceFactorText = format(c.CF, "##.####");
  return true;
}

weights::Shape FlangeScreen::shape() const {
  // The ring pi/4 (A² - B²) t as built, and for a hub the band of its mean
  // thickness (g0 + g1)/2 on its mean diameter over its length h.
  weights::Shape shape;
  // Taken from the boxes, not from calc_, because the weight is that of the metal before
  // corrosion.
  const double A = number(flange::kOutsideDiameter), B = number(flange::kInsideDiameter);
  const bool loose = calc_.type == FlangeKind::Loose;
  // A loose ring has a thickness only after Final Calc has accepted one; until then tused is 0 and
  // the shape is reported missing.
  const double t = loose ? calc_.tused : number(flange::kThicknessAssumed);
  if (!(A > B) || !(B > 0) || !(t > 0)) {
    shape.missing = loose ? "press Final Calc with the flange's thickness used"
                          : "the flange's dimensions give no shape";
    return shape;
  }
  shape.ok = true;
  // With A = 20, B = 10 and t = 2 this is pi/4 x (400 - 100) x 2, about 471 cubic inches.
  shape.metal = weights::kPi / 4 * (A * A - B * B) * t;
  shape.height = t;
  if (!loose) {
    const double g = (number(flange::kHubSmallEnd) + number(flange::kHubBack)) / 2,
                 h = number(flange::kHubLength);
    // A hub lacking its thickness or length adds nothing and the ring still counts. For B = 10,
    // ends of 0.5 and 1, and h = 3, the band adds pi x 10.75 x 0.75 x 3, about 76.
    if (g > 0 && h > 0) {
      shape.metal += weights::kPi * (B + g) * g * h;
      shape.height += h;
    }
  }
  return shape;
}

// Rebuilds the whole status from calc_ and leaves early once there is nothing further to check, so
// what was filled up to that point stands.
void FlangeScreen::fillStatus() {
  const auto& f = session().flange;
  ComponentStatus& st = editStatus();
  st.clear();
  st.calculated = calc_.loads;
  st.description = f.flgDescText;
  st.material = text(flange::kFlangeMaterial);
  st.allowance = f.flgCA;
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
  // Decided once; both the wording and the ok flag of the check follow it, so they cannot
  // contradict each other.
  const bool boltsEnough = atMost(calc_.Am, calc_.Ab);
  const auto [am, ab] = figuresApart(calc_.Am, calc_.Ab, "###.###", !boltsEnough);
  st.checks.push_back({boltsEnough
                           ? "Bolt area Ab " + ab + " sq. in. \u2265 required Am " + am + " sq. in."
                           : "Bolt area Ab " + ab + " sq. in. < required Am " + am + " sq. in.",
                       boltsEnough});
  // Entered as a failed check, so that enough bolt area alone does not make an unchecked flange
  // look complete.
  if (calc_.type == FlangeKind::None) {
    st.checks.push_back({"No flange type chosen: the flange is not checked", false});
    return;
  }
  if (!calc_.flange) {
    st.checks.push_back({"Flange not checked: data missing", false});
    return;
  }
  if (calc_.type == FlangeKind::Loose) {
    st.required = format(calc_.treq, "#.####");
    if (calc_.tused > 0) {
      st.used = format(calc_.tused, "#.####");
      st.checks.push_back(thicknessCheck(calc_.treq, calc_.tused));
      if (!st.checks.back().ok) st.outlined = flange::kThicknessUsed;
    } else {
      st.checks.push_back({"Required " + st.required + " in.: press Final Calc with the thickness used", false});
    }
    return;
  }
  // A reverse flange has its corrosion allowance added back before the thickness is shown: 2.875
  // with an allowance of 0.125 gives 3.
  st.used = format(calc_.t + (calc_.type == FlangeKind::Reverse ? calc_.CA : 0), "#.####");
  const char* names[2][4] = {{"Hub (operating)", "Radial (operating)", "Tangential (operating)",
                              "Combined (operating)"},
                             {"Hub (seating)", "Radial (seating)", "Tangential (seating)",
                              "Combined (seating)"}};
  for (int k = 0; k < 2; ++k) {
    const StressRow* rows[] = {&calc_.hubStress[k], &calc_.radial[k], &calc_.tangential[k],
                               &calc_.combined[k]};
    for (int i = 0; i < 4; ++i) {
      // By the rule of the stress box's colour, so the two never disagree.
      st.checks.push_back(stressCheck(names[k][i], rows[i]->stress, rows[i]->allowable));
      // One failure among the eight checks is enough to mark the assumed thickness, and a later
      // check that passes does not unmark it.
      if (!st.checks.back().ok) st.outlined = flange::kThicknessAssumed;
    }
  }
}

// Checks a loose flange at the thickness used. Every refusal past the type test clears the old
// stresses and still refreshes the status.
void FlangeScreen::finalCalc() {
  Session& s = session();
  auto& f = s.flange;
  if (f.flangeType != FlangeKind::Loose) return;
  setVisible(flange::kViewStress, true);
  // With the texts empty the sheet prints the stresses as not calculated, and tused at 0 makes
  // shape and fillStatus ask for Final Calc.
  auto clearStresses = [&] {
    f.stOperText.clear();
    f.stGasketText.clear();
    calc_.tused = 0;
  };
  // The box was just checked when it was left: its message is not repeated.
  if (!checkPositive(flange::kThicknessUsed, f.flgTused,
                     text(flange::kThicknessUsed) == checkedThickness_)) {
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
  // calc_.type is the type the results belong to, which can differ from the type now chosen in the
  // session.
  if (!calc_.loads || calc_.type != FlangeKind::Loose || !calc_.flange) {
    // No requirement of this flange to check the thickness against.
    message("Update the loose flange first - there is no required thickness to check.", kTitle);
    clearStresses();
    return fillStatus();
  }
  FlangeCalc& c = calc_;
  // Stored only after all the refusals, so a tused above 0 marks a thickness that was accepted.
  c.tused = t;
  if (t < f.flgTreq) {
    warn("WARNING - thickness < required " + text(flange::kThicknessRequired), kTitle);
  }
  c.boltSpace = boltSpacing(c.C, c.n);
  f.boltSpacingText = format(c.boltSpace, "##.####");
  f.spaceCorrected = false;
  const bool tema = f.boltSpaceRule == BoltSpaceRule::Tema;
  // Started again from Mo and Mg, so pressing Final Calc twice does not apply the factor twice.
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
  // With M1 = 10,000, Y = 8 and t = 2 this is 10,000 x 8 / 4 = 20,000 psi.
  f.stOperText = format(c.M1 * c.Y / (t * t), "###,###");
  f.stGasketText = format(c.M2 * c.Y / (t * t), "###,###");
  calculated("flange");
  // Comes last, since it reads the new requirement, the thickness used and the warnings raised
  // above.
  fillStatus();
}

}  // namespace plandor::flanges
