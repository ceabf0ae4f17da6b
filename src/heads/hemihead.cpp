/*
 * Sizes a spherical wall for internal pressure, rates it, and checks it against external pressure.
 * Free functions do the arithmetic on plain numbers; the screen feeds them its inputs and keeps
 * the diameter, required wall, chart temperature and external result for the sheet. calculate()
 * comes first: it fixes the diameter basis, refuses what the thin-wall formulas do not cover,
 * publishes the wall and then runs the external check if a thickness used is entered.
 * thicknessLeft() repeats only that external check, on the stored inputs.
 */
#include "heads/hemihead.h"

#include <cmath>
#include <limits>

#include "report/report.h"
#include "core/numbers.h"
#include "core/status.h"
#include "materials/material_list.h"
#include "shells/chart_drawing.h"
#include "shells/charts.h"
#include "shells/external.h"

namespace plandor::heads {

namespace {
constexpr const char* kTitle = "Hemispherical Head";
constexpr Font kRegular{10, false, false};
constexpr Font kBold{10, true, false};
constexpr Font kReference{8, false, false};

HeadForm hemiForm() {
  HeadForm f;
  f.descriptionBox = "hemidescriptiontext";
  f.caCaption = "Corrosion Allow.";
  f.calcCaption = "&Calculate Head";
  f.paCaption = "Max Ext Press.";
  f.fileMenu = "hemifile";
  f.printItem = "hemiprint";
  f.closeItem = "hemiclose";
  f.settingsMenu = "hemiset";
  f.printShortcut = "Ctrl+P";
  f.kind = HeadKind::Hemispherical;
  f.reference = "[UG-32f]";
  f.component = kTitle;
  f.messageTitle = kTitle;
  return f;
}

// Leaves the regular font set, so the lines written after it need not reset the font.
void codeReference(SheetWriter& w, std::string_view reference) {
  w.setFont(kReference);
  w.line(20, reference);
  w.setFont(kRegular);
  w.blank();
}
}  // namespace

std::optional<double> sphericalThickness(double P, double L, double S, float E) {
  return thicknessQuotient(P * L, 2 * S * E - 0.2 * P);
}

// The inside formula with L = Ro - t put in and solved for t again, which turns the -0.2 P into
// +0.8 P.
std::optional<double> sphericalThicknessOD(double P, double Ro, double S, float E) {
  return thicknessQuotient(P * Ro, 2 * S * E + 0.8 * P);
}

double sphericalPressure(double t, double L, double S, float E) {
  return wallPressure(2 * S * static_cast<double>(E) * t, t, L + 0.2 * t);
}

double sphericalPressureOD(double t, double Ro, double S, float E) {
  return wallPressure(2 * S * static_cast<double>(E) * t, t, Ro - 0.8 * t);
}

SphereRating sphereRating(double t, double R, double S, float E) {
  const double SE = S * static_cast<double>(E);
  const double thin = sphericalPressure(t, R, S, E);
  // A radius of zero or less stops here, before Y divides by it; by outside diameter that happens
  // once the wall reaches half of D.
  if (!std::isfinite(thin) || !(R > 0)) return {thin, false};
  if (t <= 0.356 * R && thin <= 0.665 * SE) return {thin, false};
  // With R = 10, t = 5 and E = 1 the wall is past 0.356 R = 3.56: Y = 1.5^3 = 3.375 and P = 2 S x
  // 2.375 / 5.375 = 0.884 S, where the thin-wall formula would give 0.909 S.
  const double Y = std::pow((R + t) / R, 3);
  return {2 * SE * (Y - 1) / (Y + 2), true};
}

// P is tested before t, so when both limits are passed the message names the pressure.
std::optional<std::string> thinWallRefusal(double P, double S, float E, double t, double R) {
  const double Plimit = 0.665 * S * static_cast<double>(E);
  if (P > Plimit) {
    const auto [p, limit] = pressuresApart(P, Plimit);
    return "The pressure is beyond the thin-wall limit of UG-27(d): P " + p +
           " psi is above 0.665 S E = " + limit +
           " psi. A thick-walled sphere is not sized by this formula.";
  }
  // The two limits nearly meet: at S E = 20000 and R = 10, P = 13300 just passes the pressure
  // test, yet its t of 3.562 is above 3.56 and is refused here.
  const double tlimit = 0.356 * R;
  if (t > tlimit)
    return "The thickness is beyond the thin-wall limit of UG-27(d): t " +
           numbers::format(t, "#.####") + " in. is above 0.356 R = " +
           numbers::format(tlimit, "#.####") +
           " in. A thick-walled sphere is not sized by this formula.";
  return std::nullopt;
}

SphereExternalResult sphereExternal(std::string_view chart, double T, double Ro, double t) {
  if (!shells::isKnownChart(chart)) return {std::nullopt, "No External Pressure Chart found."};
  const auto points = shells::bandBreakpoints(chart, T);
  const double ratio = Ro / t;
  // The empty test also guards points.front() below. Writing !(t > 0) instead of t <= 0 turns away
  // a NaN wall as well.
  if (points.empty() || !(t > 0) || !std::isfinite(ratio) || !(ratio > 0))
    return {std::nullopt, "The head has no radius or wall for the external check."};
  SphereExternal e;
  e.Ro = Ro;
  e.t = t;
  e.ratio = ratio;
  // Ro = 25 and t = 0.5 give a ratio of 50 and A = 0.0025.
  e.A = 0.125 / ratio;
  // B stays empty on this branch, and writeExternal() and externalChart() take that as the sign of
  // the elastic rule. The rule is the chart's Pa = B / ratio with B = A E / 2.
  if (e.A < points.front().a) {
    e.Pa = 0.0625 * shells::kElasticModulus / (ratio * ratio);
    return {e, {}};
  }
  e.B = shells::factorB(chart, T, e.A);
  if (!e.B)
    return {std::nullopt, "A = " + numbers::format(e.A, "##.#####") +
                              " lies beyond the material chart: the wall is far too thick "
                              "for the chart method."};
  e.Pa = *e.B / ratio;
  return {e, {}};
}

HemiheadScreen::HemiheadScreen(Session& session)
    : DishedHeadScreen(session, std::string(id), "Hemispherical Head / Sphere   [UG-32 (f)]",
                       hemiForm()) {
  addFrame(hemihead::kBasisFrame, "Diameter");
  addOption(hemihead::kByInside, "Inside Dia.", hemihead::kBasisFrame);
  addOption(hemihead::kByOutside, "Outside Dia.", hemihead::kBasisFrame);
  select(hemihead::kByInside);
  addText(dished::kDiameter, "Head Diameter", "in.").tooltip =
      "Diameter of the head or sphere, inside or outside as chosen above";
  // The side menu comes with the dished heads' lower part.
  addLowerPart();
  numberBoxes({{dished::kDiameter, BoxKind::Length}});
  // The shell's data is its inside diameter.
  on(Verb::Click, dished::kUseShellData, [this] {
    // Only ticking the box moves the option; clearing it leaves the basis as it stands.
    if (checked(dished::kUseShellData)) select(hemihead::kByInside);
  });
}

// By inside diameter this follows the thickness used, so it changes with that box and must be
// asked for again after an edit.
double HemiheadScreen::outsideRadius() const {
  return byOutside() ? D_ / 2 : D_ / 2 + tused_;
}

// By outside diameter this depends on t_, so it holds only once t_ is set.
double HemiheadScreen::insideRadius() const {
  return byOutside() ? D_ / 2 - t_ : D_ / 2 + CA_;
}

void HemiheadScreen::calculate() {
  readInputs();
  // byOutside() goes by this stored basis and not by the option button, so it has to be set before
  // any radius is worked out.
  basis_ = checked(hemihead::kByOutside) ? DiameterBasis::Outside : DiameterBasis::Inside;
  D_ = number(dished::kDiameter);
  if (S_ == 0 || D_ == 0 || P_ == 0 || E_ == 0) {
    sayNotEnoughData();
    return;
  }
  // The limit on P holds whatever t comes out; test it first, so a pressure
  // no thin wall carries is named as such.
  if (auto why = thinWallRefusal(P_, S_, E_, 0, 0)) return fail(*why);
  // With P = 150, D = 48, C.A. = 0.125, S = 20000 and E = 1, the inside basis gives 150 x 24.125 /
  // 39970 = 0.0905 and the outside basis 150 x 24 / 40120 = 0.0897. The outside radius takes no
  // allowance.
  auto t = byOutside() ? sphericalThicknessOD(P_, D_ / 2, S_, E_)
                       : sphericalThickness(P_, D_ / 2 + CA_, S_, E_);
  if (!t)
    return byOutside() ? fail(whyNoThickness("2 S E + 0.8 P", 2 * S_ * E_ + 0.8 * P_))
                       : fail(whyNoThickness("2 S E - 0.2 P", 2 * S_ * E_ - 0.2 * P_));
  // Stored before the second limit test because insideRadius() subtracts it on the outside basis.
  t_ = *t;
  if (auto why = thinWallRefusal(P_, S_, E_, t_, insideRadius())) return fail(*why);
  // The opening reinforcement takes the seamless sphere, E = 1, which
  // follows wherever the one with E did.
  auto tr = byOutside() ? sphericalThicknessOD(P_, D_ / 2, S_, 1.0f)
                        : sphericalThickness(P_, D_ / 2 + CA_, S_, 1.0f);
  publish(tr.value_or(0), outsideRadius());
  showMinimum();
  done();
  calculatedOnce_ = true;

  // The chart of the material (read with the inputs) at the temperature
  // its stress is for.
  T_ = session().design.calctemp;
  Pext_ = number(dished::kExternalPressure);
  if (Pext_ != 0 && !text(dished::kThicknessUsed).empty()) return checkExternal();
  // No Pa of other inputs stays behind; with no external pressure there is
  // nothing to check, so the empty box is current.
  external_.reset();
  showPa();
  // A nonzero external pressure reaches this line only with the thickness used left empty; the
  // check is then not marked as calculated.
  if (Pext_ == 0) calculated("external");
}

// Returns false on every path. The work is done here, from the D_, T_ and basis the last
// calculate() stored.
bool HemiheadScreen::thicknessLeft() {
  // The external check is worked out here; the head external screen, where
  // B is typed, is never opened.
  if (Pext_ == 0) {
    // Nothing to check: the empty Pa box is current with the new wall.
    external_.reset();
    showPa();
    calculated("external");
    updateStatus();
    return false;
  }
  if (!calculatedOnce_) {
    failed("external", "Calculate the head first: the external check needs its diameter.",
           kTitle);
    updateStatus();
    return false;
  }
  session().head.headExtL = outsideRadius();
  checkExternal();
  return false;
}

// Drops the old result first, so a refusal leaves no Pa for the sheet or for ownPa() to pick up.
void HemiheadScreen::checkExternal() {
  external_.reset();
  // Corrosion thins the wall from inside, so Ro keeps the full thickness used while t loses the
  // allowance: D = 48 inside, 0.5 used and C.A. 0.125 give Ro = 24.5, t = 0.375 and a ratio of
  // 65.33.
  const double t = tused_ - CA_;
  if (!(t > 0)) {
    failed("external",
           "No metal is left after corrosion: the thickness used less the corrosion allowance "
           "is zero or less.",
           kTitle);
    updateStatus();
    return;
  }
  auto result = sphereExternal(chart_, T_, outsideRadius(), t);
  if (!result.found) {
    failed("external", result.why, kTitle);
    updateStatus();
    return;
  }
  external_ = result.found;
  externalCheck_ = true;
  showPa();
  calculated("external");
  updateStatus();
}

std::optional<double> HemiheadScreen::ownPa() const {
  if (!external_) return std::nullopt;
  return external_->Pa;
}

void HemiheadScreen::showPa() {
  setText(dished::kExternalAllowable, external_ ? numbers::format(external_->Pa, "###.##") : "");
}

double HemiheadScreen::ratedRadius(double t, double CA) const {
  return byOutside() ? D_ / 2 - t : D_ / 2 + CA;
}

double HemiheadScreen::ratedPressure(double t, double S, double CA) const {
  return sphereRating(t, ratedRadius(t, CA), S, E_).P;
}

// The shape takes the new inside diameter, so two walls come off an outside one: 48 with 0.5 used
// gives 47. The allowance is passed separately.
weights::Shape HemiheadScreen::shape() const {
  const double Di = byOutside() ? D_ - 2 * tused_ : D_;
  return hemisphericalShape(Di, tused_, CA_);
}

// Both branches give an inside diameter, matching the option that ticking the shell-data box
// selects.
std::string HemiheadScreen::diameterFromShell() const {
  const auto& s = session();
  const double d = s.shell.shellDiaBasis == DiameterBasis::Inside
                       ? 2 * s.shell.shellRi
                       : s.design.vesseldia - 2 * s.shell.shellTused;
  return numbers::plainForm(d);
}

std::string HemiheadScreen::reference() const {
  return byOutside() ? "[App 1-1]" : "[UG-32f]  [UG-27d]";
}

void HemiheadScreen::writeFormula(SheetWriter& w) const {
  using report::fmt;
  using report::num;
  const double R = D_ / 2;
  if (byOutside()) {
    w.line(13, "Ro = Do / 2 = " + num(D_) + " / 2 = " + num(R));
    w.blank();
    w.line(13, "t =  PRo / (2SE + 0.8P)");
    w.blank();
    w.line(13, "t =  (" + num(P_) + " x " + num(R) + ") / (2 x " + num(S_) + " x " + num(E_) +
                   " + 0.8 x " + num(P_) + ")  =  " + fmt(t_, "#.####"));
  } else {
    w.line(13, "L = D / 2 + C.A. = " + num(D_) + " / 2 + " + num(CA_) + " = " + num(R + CA_));
    w.blank();
    w.line(13, "t =  PL / (2SE - 0.2P)");
    w.blank();
    w.line(13, "t =  (" + num(P_) + " x " + num(R + CA_) + ") / (2 x " + num(S_) + " x " +
                   num(E_) + " - 0.2 x " + num(P_) + ")  =  " + fmt(t_, "#.####"));
  }
  w.blank();
  // Both limits are printed as met without a test, since calculate() refuses a head that passes
  // either.
  w.line(13, "Thin-wall limits:  t = " + fmt(t_, "#.####") + " <= 0.356 R = " +
                 fmt(0.356 * insideRadius(), "#.####") + " in.;   P = " + num(P_) +
                 " <= 0.665 SE = " +
                 numbers::plainForm(std::round(0.665 * S_ * E_ * 100) / 100) + " psi");
  // A wall used past those limits is rated as the thick sphere it is.
  if (!(tused_ > 0)) return;
  struct Rated {
    const char* name;
    double t, CA, S;
  };
  // MAWP takes the corroded wall at the operating stress, MAP the full wall at the test stress
  // with no allowance. Each is judged alone, so one may print without the other.
  for (const Rated& r : {Rated{"MAWP", tused_ - CA_, CA_, S_}, Rated{"MAP", tused_, 0, St_}}) {
    const double Ri = ratedRadius(r.t, r.CA);
    const SphereRating rating = sphereRating(r.t, Ri, r.S, E_);
    if (!rating.thickWall || !std::isfinite(rating.P)) continue;
    // Repeats the Y of sphereRating() for print; the two must stay alike or the printed steps will
    // not lead to the printed P.
    const double Y = std::pow((Ri + r.t) / Ri, 3);
    w.blank();
    w.line(13, std::string(r.name) + " past the thin-wall limits, by Appendix 1-3:");
    w.line(13, "P = 2SE (Y - 1) / (Y + 2),   Y = (Ro / R)^3 = (" + num(Ri + r.t) + " / " + num(Ri) +
                   ")^3 = " + fmt(Y, "#####.####"));
    w.line(13, "P = 2 x " + num(r.S) + " x " + num(E_) + " x (" + fmt(Y, "#####.####") +
                   " - 1) / (" + fmt(Y, "#####.####") + " + 2) = " + fmt(rating.P, "######.##") +
                   " psi");
  }
}

void HemiheadScreen::writeExternal(SheetWriter& w) const {
  using report::fmt;
  using report::num;
  if (!external_ && Pext_ == 0) return;  // the external pressure was taken away
  w.blank(2);
  w.setFont(kBold);
  w.line(10, headKindName(form_.kind) + " HEAD - External Pressure");
  w.setFont(kRegular);
  w.blank();
  codeReference(w, "[UG-33c]");
  if (!external_) {
    w.line(13, "Pa not worked out for the present thickness used");
    return;
  }
  const SphereExternal& e = *external_;
  const std::string Ro = num(e.Ro), t = num(e.t);
  const std::string Pa = fmt(e.Pa, "###.##");
  w.line(13, "A  =  0.125 / (Ro / t)  =     0.125 / (" + Ro + " / " + t + ")  =  " +
                 fmt(e.A, "##.#####"));
  w.blank();
  if (e.B) {
    w.line(13, "B  =  " + fmt(*e.B, "#####.##") + "       [From Subpart 3 Charts, " + chart_ +
                   " at " + num(T_) + " F]");
    w.blank();
    w.line(13, "Pa  =  B / (Ro / t)   =     " + fmt(*e.B, "#####.##") + " / (" + Ro + " / " + t +
                   ") = " + Pa);
  } else {
    w.line(13, "A falls to the left of the " + chart_ + " chart");
    w.blank();
    w.line(13, "Pa  =  0.0625 E / (Ro / t)^2  =     0.0625 x " + num(shells::kElasticModulus) +
                   " / (" + Ro + " / " + t + ")^2 = " + Pa);
  }
  w.blank();
  // The comparison uses the unrounded Pa, while the line prints its rounded text.
  if (e.Pa > Pext_)
    w.line(20, "Pa > External Design Pressure:  (" + Pa + " > " + num(Pext_) + ")");
  else if (Pext_ > e.Pa)
    w.line(20, "Pa < External Design Pressure:  (" + Pa + " < " + num(Pext_) + ")");
}

std::optional<shells::ChartReading> HemiheadScreen::externalChart() const {
  // The check on the present wall, where there is one: left of the chart
  // B is on the elastic line.
  if (!external_ || !shells::isKnownChart(chart_)) return std::nullopt;
  // The last field tells a reading without a chart B from one with it, so the 0 standing in for B
  // is not a value read off the chart.
  return shells::ChartReading{chart_, T_, external_->A, external_->B.value_or(0), !external_->B};
}

}  // namespace plandor::heads
