/*
 * Completes a cone's geometry from three of its four dimensions and works out the wall thickness
 * it needs under internal pressure, on inside or outside diameters. The free functions hold the
 * formulas and know nothing of the screen. ConeScreen reads its boxes into members, completes the
 * geometry, solves for the thickness and writes it to the result box. updateStatus afterwards
 * takes that box's text as the sign that a result exists, and rates and weighs the cone from the
 * members, so the box and the members have to change together.
 */
#include "heads/cone.h"

#include <cmath>
#include <limits>

#include "core/factors.h"
#include "core/numbers.h"
#include "core/side_menu.h"
#include "heads/dished_head.h"
#include "materials/material_list.h"

namespace plandor::heads {

namespace {
constexpr float kPi = 3.1415926f;

// Works in single precision throughout, so the trigonometric calls that take its result do too.
float radians(double degrees) { return numbers::single(degrees) * kPi / 180.0f; }
}  // namespace

// Zero means missing. The dimensions are tried in the order L, angle, d, D, and the first zero
// found is filled in from the others; a second zero is not. D 48, d 0 and 30 degrees, with L
// empty, give L 41.57 as for a full cone and leave d at 0, which calculate() then refuses. On
// failure g is unchanged, because a value is stored after its check.
std::optional<ConeUnknown> completeGeometry(ConeGeometry& g) {
  double x = g.D / 2 - g.d / 2;
  auto finite = [](double v) { return std::isfinite(v); };
  if (g.L == 0) {
    double tanA = std::tan(radians(g.alpha));
    // An angle that is missing as well gives a tangent of 0, and L cannot be found. Otherwise D
    // 48, d 24 and 30 degrees give L = 12 / 0.5774 = 20.78.
    if (tanA == 0) return std::nullopt;
    double L = x / tanA;
    if (!finite(L)) return std::nullopt;
    g.L = L;
    return ConeUnknown::L;
  }
  if (g.alpha == 0) {
    // L is not zero here, since that case has returned above. Equal diameters give an angle of 0,
    // which counts as completed here but is refused by calculate().
    float angle = std::atan(numbers::single(x / g.L)) * 180.0f / kPi;
    if (!finite(angle)) return std::nullopt;
    g.alpha = angle;
    return ConeUnknown::Alpha;
  }
  double tanA = std::tan(radians(g.alpha));
  if (g.d == 0) {
    // Can come out negative when the cone would close before its length is used up: D 48, L 50 and
    // 30 degrees give d = -9.74.
    double d = (g.D / 2 - g.L * tanA) * 2;
    if (!finite(d)) return std::nullopt;
    g.d = d;
    return ConeUnknown::d;
  }
  if (g.D == 0) {
    double D = g.d + 2 * g.L * tanA;
    if (!finite(D)) return std::nullopt;
    g.D = D;
    return ConeUnknown::D;
  }
  // Nothing was missing. This is a success that changes no box, unlike the empty result.
  return ConeUnknown::None;
}

namespace {
// 2 cos(alpha) (S E - 0.6 P), or (S E + 0.4 P) on the outside diameter.
double coneDivisor(double P, double alphaDegrees, double S, float E, bool insideDiameter) {
  double c = std::cos(radians(alphaDegrees));
  // For P 100, S 20000 and E 0.85 the inside basis gives 17000 - 60 = 16940. This goes to zero or
  // below when the pressure is too high for the stress, whereas the outside form stays positive
  // for positive inputs.
  double stress = insideDiameter ? S * E - 0.6 * P : S * E + 0.4 * P;
  return 2 * c * stress;
}
}  // namespace

std::optional<double> coneThickness(double P, double D, double alphaDegrees, double S, float E,
                                    bool insideDiameter) {
  // With the figures above, D 48 and 30 degrees, 4800 / 29341 gives 0.1636 in. on the inside
  // basis.
  return thicknessQuotient(P * D, coneDivisor(P, alphaDegrees, S, E, insideDiameter));
}

// The thickness formula solved for P, so the two must be changed together. On the inside basis 2 c
// t (S E - 0.6 P) = P D becomes P = 2 c S E t / (D + 1.2 c t); a thickness of 0.1636 on D 48 at 30
// degrees returns the pressure of 100.
double conePressure(double t, double D, double alphaDegrees, double S, float E,
                    bool insideDiameter) {
  const double c = std::cos(radians(alphaDegrees));
  const double divisor = insideDiameter ? D + 1.2 * c * t : D - 0.8 * c * t;
  // A wall used up by corrosion arrives here as t of zero or less and gives NaN, not a pressure of
  // zero. The negated comparisons catch inputs that are NaN themselves.
  if (!(t > 0) || !(c > 0) || !(divisor > 0) || !std::isfinite(divisor))
    return std::numeric_limits<double>::quiet_NaN();
  return 2 * c * S * static_cast<double>(E) * t / divisor;
}

ConeScreen::ConeScreen(Session& session) : Screen(session, std::string(id), "Conical Section") {
  addCheck(cone::kUseShellData, "Use Data ");
  addLabel(cone::kFromShellLabel, "from shell");
  addList(cone::kMaterial, "Material");
  addText(cone::kDesignStress, "Sa @ Design Temp", "psi");
  addText(cone::kTestStress, "Sa @ Test Temp", "psi");
  addText(cone::kCorrosion, "Corrosion Allow", "in.");
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the cone's lowest point above the vessel bottom, for the liquid's head";
  addResult(cone::kExternalPressure, "External Pressure", "psig");
  addFrame(cone::kQualityFrame, "Quality Factor");
  addOption(cone::kFullRadiography, "1.0", cone::kQualityFrame);
  addOption(cone::kSpotRadiography, "0.85", cone::kQualityFrame);
  addOption(cone::kNoRadiography, "0.70", cone::kQualityFrame);
  addLabel(cone::kFeaturesLabel, "Enter any 3 features");
  addFrame(cone::kBasisFrame, "Dimensions base on . . .");
  addOption(cone::kByInside, "I.D.", cone::kBasisFrame);
  addOption(cone::kByOutside, "O.D.", cone::kBasisFrame);
  addText(cone::kLargeDiameter, "D", "in.");
  addText(cone::kSmallDiameter, "d", "in.");
  addText(cone::kLength, "L", "in.");
  addText(cone::kHalfAngle, "\u03C6", "degrees");
  addButton(cone::kCalculateGeometry, "Calc Geometry");
  addButton(cone::kCalculate, "Calculate");
  addResult(cone::kRequired, "Min THK required", "in.");
  addText(cone::kThicknessUsed, "Shell THK Used", "in.");
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the cone's weight; empty: by its external-pressure chart";
  addMenu("conefile", "&File");
  addMenuItem("coneprint", "&Print Cone", "conefile");
  addMenuItem("closecone", "&Close", "conefile");
  addSideMenu("&Shell or Tube").visible = false;
  setCloseAction(Verb::Menu, "closecone");
  setMainButton(cone::kCalculate);
  showStatus("Cone");
  // Thickness used and density are not listed, as they affect the rating and the weight but not
  // the required thickness. The check box is listed because it rewrites several of the inputs.
  ownsResults("main", {cone::kRequired},
              {cone::kMaterial, cone::kDesignStress, cone::kTestStress, cone::kCorrosion,
               kElevationBox, cone::kFullRadiography, cone::kSpotRadiography, cone::kNoRadiography,
               cone::kByInside, cone::kByOutside, cone::kLargeDiameter, cone::kSmallDiameter,
               cone::kLength, cone::kHalfAngle, cone::kUseShellData});
  control(cone::kDesignStress).tooltip =
      "Allowable stress of the material at the design temperature";
  control(cone::kTestStress).tooltip = "Allowable stress of the material at the test temperature";
  control(cone::kCorrosion).tooltip = "Corrosion allowance";
  control(cone::kLargeDiameter).tooltip = "Diameter at the large end";
  control(cone::kSmallDiameter).tooltip = "Diameter at the small end";
  control(cone::kLength).tooltip = "Axial length of the cone";
  control(cone::kHalfAngle).tooltip = "Half-apex angle, up to 30 degrees";
  control(cone::kThicknessUsed).tooltip = "Thickness of the cone as built";

  numberBoxes({{cone::kDesignStress, BoxKind::Stress},
               {cone::kTestStress, BoxKind::Stress},
               {cone::kCorrosion, BoxKind::Thickness},
               {cone::kLargeDiameter, BoxKind::Length},
               {cone::kSmallDiameter, BoxKind::Length},
               {cone::kLength, BoxKind::Length},
               {cone::kHalfAngle, BoxKind::Angle},
               {cone::kThicknessUsed, BoxKind::Thickness},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});
  onActivate([this] { showSideMenu(*this); });
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control(cone::kMaterial), control(cone::kTestStress),
                           control(cone::kDesignStress));
  });
  onLoad([this] {
    materials::fillList(this->session(), control(cone::kMaterial), "S");
    setText(cone::kExternalPressure, numbers::format(0, "###.##"));
  });
  // The chart is kept for the weight's density; calculate() looks it up again, since the material
  // can also be set without a pick.
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, cone::kMaterial, [this, picked = v == Verb::Pick] {
      chart_ =
          materials::lookUpListed(this->session(), control(cone::kMaterial),
                                  control(cone::kTestStress), control(cone::kDesignStress), picked)
              .chart;
    });
  on(Verb::Click, cone::kUseShellData, [this] { takeShellData(checked(cone::kUseShellData)); });
  on(Verb::Type, weights::kDensityBox, [this] { updateStatus(); });
  // Also reached from takeShellData, which performs a Type on this box.
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, cone::kThicknessUsed, [this] {
      tused_ = number(cone::kThicknessUsed);
      updateStatus();
    });
  // Fills in the missing dimension without calculating a thickness.
  on(Verb::Click, cone::kCalculateGeometry, [this] {
    if (!calcGeometry())
      message("These dimensions do not make a cone: enter any 3 of D, d, L and the angle, "
              "the angle above 0.",
              "Cone Warning");
  });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), "Cone Warning"); });
  on(Verb::Click, cone::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), "Cone Warning")) calculate();
  });
  on(Verb::Menu, "coneprint", [this] {
    if (!confirmPrint()) return;
    if (auto* printer = this->session().services.printer) printer->print(sheet());
  });
  on(Verb::Menu, "closecone", [this] { navigator().hide(std::string(id)); });
}

// Copies the shell's values into the boxes, or empties the same boxes when the check is cleared;
// what was typed there before is not brought back. The stresses are the shell's texts as they
// stand, with no material lookup.
void ConeScreen::takeShellData(bool on) {
  const auto& shell = session().shell;
  setText(cone::kMaterial, on ? shell.shellMatName : "");
  setText(cone::kDesignStress, on ? shell.shellStext : "");
  setText(cone::kTestStress, on ? shell.shellSttext : "");
  setText(cone::kCorrosion, on ? shell.shellCAtext : "");
  setText(cone::kExternalPressure, on ? numbers::format(shell.shellPe, "###.##") : "");
  // Performed as typing, not set as text, so that the handler runs and tused_ and the status
  // follow the box.
  perform(Verb::Type, cone::kThicknessUsed, on ? numbers::plainForm(shell.shellTused) : "");
}

// Reads the boxes anew on each call, so g_ never carries over a dimension from an earlier one. A
// false return leaves the boxes as they were.
bool ConeScreen::calcGeometry() {
  g_ = {number(cone::kLargeDiameter), number(cone::kSmallDiameter), number(cone::kLength),
        number(cone::kHalfAngle)};
  auto done = completeGeometry(g_);
  if (!done) return false;
  // g_ keeps the full value and the box gets the rounded one. L 20.7846 is shown as 20.78, and the
  // next call, finding the box filled, works with 20.78.
  switch (*done) {
    case ConeUnknown::L: setText(cone::kLength, numbers::format(g_.L, "###.##")); break;
    case ConeUnknown::Alpha: setText(cone::kHalfAngle, numbers::format(g_.alpha, "##.#")); break;
    case ConeUnknown::d: setText(cone::kSmallDiameter, numbers::format(g_.d, "###.###")); break;
    case ConeUnknown::D: setText(cone::kLargeDiameter, numbers::format(g_.D, "###.###")); break;
    case ConeUnknown::None: break;
  }
  return true;
}

void ConeScreen::calculate() {
  S_ = number(cone::kDesignStress);
  St_ = number(cone::kTestStress);
  CA_ = number(cone::kCorrosion);
  // With no quality option chosen, E_ keeps the value it had.
  if (auto factor =
          chosenFactor(*this, cone::kFullRadiography, cone::kSpotRadiography, cone::kNoRadiography))
    E_ = *factor;
  // The dimensions as the boxes hold them, a missing one completed as "Calc
  // Geometry" completes it; the sheet prints these. A refusal empties the
  // result, so no thickness of other dimensions stays.
  const bool complete = calcGeometry();
  // Catches a second missing dimension, which completeGeometry leaves at zero, and an angle worked
  // out as 0 from equal diameters.
  if (!complete || g_.D == 0 || g_.d == 0 || g_.L == 0 || g_.alpha == 0)
    return fail("Enter any 3 of D, d, L and the angle");
  // Completed dimensions can be negative: D 24, d 48 and 30 degrees give L -20.78, which ends
  // here.
  if (!(g_.D > 0 && g_.d >= 0 && g_.L > 0 && g_.alpha > 0))
    return fail("These dimensions do not form a cone: D must be larger than d, and L and the "
                "angle above 0");
  // An angle of exactly 30 is accepted.
  if (g_.alpha > 30) return fail("Cone angle is greater than 30 degrees");
  bool id = checked(cone::kByInside), od = checked(cone::kByOutside);
  if (!id && !od) return fail("Choose I.D. or O.D. under \"Dimensions base on . . .\".");
  head_ = staticHead(session().design, elevation_.value, side() == Side::Tube);
  // The chart of the material named, for its density.
  chart_ = materials::lookup(materials::readForScreen(session()).records, text(cone::kMaterial),
                             session().design.calctemp, session().global.interpflag)
               .chart;
  double P = sidePressure() + head_;
  P_ = P;
  auto t = coneThickness(P, g_.D, g_.alpha, S_, E_, id);
  if (!t) {
    // Works the divisor out again to tell the two causes apart. On the inside basis S 100, E 0.7
    // and P 150 give 70 - 90 = -20, so the stress is to blame; with a positive divisor the fault
    // lies in the quotient.
    if (!(coneDivisor(P, g_.alpha, S_, E_, id) > 0))
      return fail(std::string("The allowable stress is too low for this pressure: 2 cos \u00D8 (S E ") +
                  (id ? "- 0.6" : "+ 0.4") + " P) is not positive.");
    return fail("The required thickness works out below zero or too large to show; check the "
                "pressure and the diameter.");
  }
  t_ = *t;
  basis_ = id ? DiameterBasis::Inside : DiameterBasis::Outside;
  double treq = t_ + CA_;
  // A negative allowance can pull the sum below zero even though the thickness itself was valid.
  if (!std::isfinite(treq) || treq < 0)
    return fail("The corrosion allowance leaves no thickness to show; check it.");
  treq_ = treq;
  // Has to be written before updateStatus, which treats an empty result box as no calculation.
  setText(cone::kRequired, numbers::format(treq_, "#.####"));
  calculated("main");
  updateStatus();
}

weights::Shape ConeScreen::shape(double t) const {
  // The wall as a band of its slant height s = sqrt(L² + ((D - d)/2)²) on
  // the mean diameters; the inside as the frustum of the inside diameters.
  weights::Shape shape;
  const bool id = basis_ == DiameterBasis::Inside;
  // Brings both bases to inside diameters. On the outside basis a small end of 1 with a wall of
  // 0.75 gives d = -0.5, which is refused below, while d = 0, a cone closed at its tip, is
  // allowed.
  const double D = id ? g_.D : g_.D - 2 * t, d = id ? g_.d : g_.d - 2 * t;
  if (!(D > 0) || d < 0 || !(g_.L > 0) || t < 0) {
    shape.missing = "the cone's dimensions give no shape";
    return shape;
  }
  const double slant = std::sqrt(g_.L * g_.L + (D - d) * (D - d) / 4);
  shape.ok = true;
  // D 48, d 24, L 20.78 and t 0.5 give a slant of 24 and a mean diameter of 36.5, so about 1376
  // cubic inches of metal.
  shape.metal = weights::kPi * ((D + t) + (d + t)) / 2 * slant * t;
  shape.volume = weights::frustumVolume(D, d, g_.L);
  // Corrosion takes the allowance off the wall all round, so each inside diameter grows by twice
  // its value: 48 becomes 48.25 for 0.125.
  shape.volumeCorroded = weights::frustumVolume(D + 2 * CA_, d + 2 * CA_, g_.L);
  shape.height = g_.L;
  return shape;
}

// The one way out for a refused calculation: the thicknesses and the basis are cleared together
// with the result, so no later rating can use them.
void ConeScreen::fail(const std::string& why) {
  t_ = treq_ = 0;
  basis_ = DiameterBasis::None;
  failed("main", why, "Cone Warning");
}

// Rebuilds the status from nothing on each call, so checks, rating and weight of an earlier
// thickness cannot linger. Without a result just the component and material remain.
void ConeScreen::updateStatus() {
  ComponentStatus& st = editStatus();
  st = ComponentStatus{};
  st.component = "Cone";
  st.material = text(cone::kMaterial);
  if (text(cone::kRequired).empty()) return;
  st.calculated = true;
  st.allowance = CA_;
  st.required = text(cone::kRequired);
  st.used = text(cone::kThicknessUsed);
  // An empty box means that no thickness has been chosen yet: the status is calculated, but has no
  // check, rating or weight. A typed 0 does go through the check.
  if (!text(cone::kThicknessUsed).empty()) {
    const double used = number(cone::kThicknessUsed);
    st.checks.push_back(thicknessCheck(treq_, used));
    // Hot and corroded at the design stress; new and cold at the test
    // stress with no allowance, on the dimensions the thickness used.
    const bool id = basis_ == DiameterBasis::Inside;
    // With 0.375 used and an allowance of 0.125, the first pressure is worked out for 0.25: on D
    // 48 at 30 degrees, S 20000 and E 0.85, about 152.5 psi on the inside basis. The second uses
    // the full 0.375.
    rate(st, conePressure(used - CA_, g_.D, g_.alpha, S_, E_, id),
         conePressure(used, g_.D, g_.alpha, St_, E_, id), P_, sideTemperature(),
         S_, St_);
    st.rating.staticHead = head_;
    st.mass = weights::weigh(shape(used), weights::density(number(weights::kDensityBox), chart_),
                             chart_, elevation_.value);
    // Any failed check outlines the thickness box, the one value here the user can raise without a
    // new calculation.
    for (const auto& check : st.checks)
      if (!check.ok) st.outlined = cone::kThicknessUsed;
  }
}

}  // namespace plandor::heads
