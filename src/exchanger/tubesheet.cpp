#include "exchanger/tubesheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "exchanger/allowable.h"
#include "heads/dished_head.h"
#include "materials/material_list.h"

namespace plandor::exchanger {

namespace {
constexpr const char* kTitle = "Tubesheet";
constexpr const char* kNotUsed = "Not Used";
// The boxes of the plate's weight.
constexpr const char* kPlateDiameter = "tsODtext";
constexpr const char* kTubeHoles = "tsholestext";
constexpr const char* kNoRoot =
    "The thickness cannot be worked out from these values: P / (n S) is negative or out of "
    "range.";

// The class menu items and the class each sets.
struct ClassItem {
  const char* item;
  const char* cls;
};
constexpr ClassItem kClasses[] = {
    {"temab", "B"}, {"temac", "C"}, {"temar", "R"}, {"nontema", "None"}};
}  // namespace

EffectivePressure boltedPressure(double Pt, double Ps, double PBt, double PBs) {
  const EffectivePressure candidates[] = {
      {std::fabs(Pt + PBt), "P  =  Pt  +  PBt"},
      // The shell side and its bolting pressure act against each other: the
      // text says what is worked out, so the printed equation holds.
      {std::fabs(Ps - PBs), "P  =  | Ps  -  PBs |"},
      {std::fabs(Pt), "P  =  Pt"},
      {std::fabs(Ps), "P  =  Ps"},
  };
  EffectivePressure best = candidates[0];
  for (const auto& c : candidates)
    if (c.P > best.P) best = c;  // a tie keeps the earlier one
  return best;
}

EffectivePressure unboltedPressure(double Pt, double Ps) {
  if (Pt >= Ps) {
    if (Ps < 0) return {Pt + std::fabs(Ps), "P  =  Pt  + |Ps|"};
    return {Pt, "P  =  Pt"};
  }
  if (Pt < 0) return {Ps + std::fabs(Pt), "P  =  Ps  +  |Pt|"};
  return {Ps, "P  =  Ps"};
}

Side governingSide(const std::string& formula) {
  // The first pressure after the equals sign is the one that governs.
  const std::size_t from = formula.find('=');
  const std::size_t t = formula.find("Pt", from), s = formula.find("Ps", from);
  return s < t ? Side::Shell : Side::Tube;
}

double boltingPressure(double M, double F, double G) { return 6.2 * M / (F * F * G * G * G); }

double patternFactor(double k, double pitch, double Do) {
  const double ratio = pitch / Do;
  return 1 - k / (ratio * ratio);
}

std::optional<double> bendingThickness(double F, double G, double P, double n, double S) {
  const double quotient = P / (n * S);
  if (!std::isfinite(quotient)) return std::nullopt;
  const float held = numbers::single(quotient);
  if (!std::isfinite(held) || held < 0) return std::nullopt;
  const double T = (F * G / 3) * std::sqrt(static_cast<double>(held));
  if (!std::isfinite(T)) return std::nullopt;
  return T;
}

double shearLimit(double Do, double pitch) {
  const double ligament = 1 - Do / pitch;
  return 1.6 * ligament * ligament;
}

double layoutDiameter(double A, double C) { return 4 * A / C; }

std::optional<double> shearThickness(double DL, double Do, double pitch, double P, double S) {
  const double T = 0.31 * DL / (1 - Do / pitch) * (P / S);
  if (!std::isfinite(T) || T < 0) return std::nullopt;
  return T;
}

double temaCMinimum(double Do) {
  if (Do <= 1) return 0.75 * Do;
  if (Do <= 1.25) return 0.875;
  if (Do <= 1.5) return 1;
  return 1.25;
}

weights::Shape tubesheetPlateShape(double D, double t, double holes, double Do) {
  weights::Shape plate;
  const double solid = weights::discVolume(D, t);
  const double drilled = holes > 0 ? holes * weights::discVolume(Do, t) : 0;
  if (!(D > 0) || !(t >= 0)) {
    plate.missing = "enter the tubesheet's outside diameter";
  } else if (!(holes > 0 ? holes * Do * Do < D * D : true)) {
    plate.missing = "the tube holes leave no plate";
  } else {
    plate.ok = true;
    plate.metal = solid - drilled;
    plate.height = t;
  }
  return plate;
}

TubesheetScreen::TubesheetScreen(Session& session)
    : Screen(session, std::string(id), "TEMA Tubesheet [RCB-7.132]") {
  addText(tubesheet::kDescription, "Desc:").tooltip = "Description printed on the sheet";
  addLabel(tubesheet::kPressureLabel, "Design Pressure");
  addText(tubesheet::kShellPressure, "Shell", "psig").tooltip =
      "Shell-side design pressure; Calculate makes it the design pressure of the shell side "
      "everywhere";
  addText(tubesheet::kTubePressure, "Tubes", "psig").tooltip =
      "Tube-side design pressure; Calculate makes it the design pressure of the tube side "
      "everywhere";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the tubesheet's lowest point above the vessel bottom, for the shell side's "
      "liquid head";
  addFrame(tubesheet::kTypeFrame, "TubeSheet Type");
  addOption(tubesheet::kSupported, "Supported", tubesheet::kTypeFrame);
  addOption(tubesheet::kUTube, "U-Tube", tubesheet::kTypeFrame);
  addText(tubesheet::kGasketDiameter, "Mean Gasket Dia", "in.").tooltip = "Mean gasket diameter G";
  addLabel(tubesheet::kCorrosionLabel, "Corrosion Allowance");
  addText(tubesheet::kShellCorrosion, "Shell Side", "in.").tooltip =
      "Corrosion allowance, shell side";
  addText(tubesheet::kTubeCorrosion, "Tube Side", "in.").tooltip = "Corrosion allowance, tube side";
  addCheck(tubesheet::kBolted, "Tube Sheet Bolted");
  addText(tubesheet::kBoltUpMoment, "M\u2090\u209C\u2098", "in-lb").tooltip =
      "Moment caused from bolt up";
  addText(tubesheet::kPressureMoment, "M\u2092\u209A", "in-lb").tooltip =
      "Moment caused from pressure";
  addFrame(tubesheet::kPatternFrame, "Tube Pattern ");
  addOption(tubesheet::kSquare, "Square", tubesheet::kPatternFrame);
  addOption(tubesheet::kTriangular, "Tri", tubesheet::kPatternFrame);
  addText(tubesheet::kTubeDiameter, "Tube Dia", "in.").tooltip = "Tube Outside Diameter";
  addText(tubesheet::kTubePitch, "Tube Pitch", "in.").tooltip = "Tube pitch";
  addList(tubesheet::kMaterial, "Tube Sheet Material");
  addText(tubesheet::kDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress at the higher of the two design temperatures";
  addText(tubesheet::kTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress at the test temperature";
  addText(tubesheet::kLayoutPerimeter, "Tube layout perimeter C", "in.").tooltip =
      "Perimeter of the tube layout, stepped one pitch at a time through the outermost tube "
      "centres; with the area it gives the shear check";
  addText(tubesheet::kLayoutArea, "Tube layout area A", "in.\u00B2").tooltip =
      "Area enclosed by the tube layout perimeter";
  addButton(tubesheet::kCalculate, "Calculate");
  addResult(tubesheet::kPressure, "Design Pressure", "psig");
  addResult(tubesheet::kRequired, "Req'd Thk ", "in.");
  addText(tubesheet::kThicknessUsed, "Thk Used", "in.").tooltip = "Thickness of the tubesheet used";
  addText(kPlateDiameter, "Outside Dia", "in.").tooltip =
      "Outside diameter of the tubesheet plate, for its weight";
  addText(kTubeHoles, "Tube holes").tooltip =
      "Number of tube holes drilled through the plate, taken off its weight; empty: none";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the tubesheet's weight; empty: by its external-pressure "
      "chart";

  addMenu("tubeshtfile", "&File");
  addMenuItem("printts", "&Print", "tubeshtfile").shortcut = "Ctrl+P";
  addMenuItem("closets", "&Close", "tubeshtfile");
  addMenu("tema", "&Tema Class");
  addMenuItem("temab", "Tema &B", "tema", true);
  addMenuItem("temac", "Tema &C", "tema", true);
  addMenuItem("temar", "Tema &R", "tema", true);
  addMenuItem("nontema", "&None", "tema", true);
  setCloseAction(Verb::Menu, "closets");
  setMainButton(tubesheet::kCalculate);
  showStatus("Tubesheet");
  // The pressure stands on its own; the thickness also needs the pattern.
  const std::vector<std::string> pressureInputs = {
      tubesheet::kShellPressure, tubesheet::kTubePressure,   tubesheet::kSupported,
      tubesheet::kUTube,         tubesheet::kGasketDiameter, tubesheet::kBolted,
      tubesheet::kBoltUpMoment,  tubesheet::kPressureMoment, kElevationBox};
  ownsResults("pressure", {tubesheet::kPressure}, pressureInputs);
  std::vector<std::string> thicknessInputs = pressureInputs;
  for (const char* name :
       {tubesheet::kSquare, tubesheet::kTriangular, tubesheet::kTubeDiameter, tubesheet::kTubePitch,
        tubesheet::kMaterial, tubesheet::kDesignStress, tubesheet::kShellCorrosion,
        tubesheet::kTubeCorrosion, tubesheet::kLayoutPerimeter, tubesheet::kLayoutArea})
    thicknessInputs.push_back(name);
  ownsResults("main", {tubesheet::kRequired}, thicknessInputs);

  numberBoxes({{tubesheet::kShellPressure, BoxKind::Pressure, "Shell Pressure"},
               {tubesheet::kTubePressure, BoxKind::Pressure, "Tube Pressure"},
               {tubesheet::kGasketDiameter, BoxKind::Length},
               {tubesheet::kShellCorrosion, BoxKind::Thickness, "Corrosion Allowance Shell Side"},
               {tubesheet::kTubeCorrosion, BoxKind::Thickness, "Corrosion Allowance Tube Side"},
               {tubesheet::kBoltUpMoment, BoxKind::Moment, "Moment from bolt up"},
               {tubesheet::kPressureMoment, BoxKind::Moment, "Moment from pressure"},
               {tubesheet::kTubeDiameter, BoxKind::Length},
               {tubesheet::kTubePitch, BoxKind::Length},
               {tubesheet::kDesignStress, BoxKind::Stress},
               {tubesheet::kTestStress, BoxKind::Stress},
               {tubesheet::kThicknessUsed, BoxKind::Thickness},
               {tubesheet::kLayoutPerimeter, BoxKind::Length},
               {tubesheet::kLayoutArea, BoxKind::Area},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {kPlateDiameter, BoxKind::Length, "Outside Dia"},
               {kTubeHoles, BoxKind::Count, "Tube holes"},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});
  // Taken from the flange: G when the screen is first loaded, the moments
  // when "Tube Sheet Bolted" is ticked; the design pressures on every
  // activation (their change puts the results out of date, which the
  // status line says).
  importsFrom("flange G", {tubesheet::kGasketDiameter},
              [this] { return numbers::format(this->session().flange.flgG, "###.###"); },
              kFlangeGChanged);
  importsFrom("flange moments", {tubesheet::kBoltUpMoment, tubesheet::kPressureMoment}, [this] {
    const FlangeValues& f = this->session().flange;
    return numbers::format(f.flgMg, "#######") + ";" + numbers::format(f.flgMo, "#######");
  }, kFlangeMomentsChanged);
  importsFrom("design", {tubesheet::kShellPressure, tubesheet::kTubePressure}, [this] {
    const auto& d = this->session().design;
    return numbers::plainForm(d.designpress) + ";" + numbers::plainForm(d.designpresstube);
  }, {});
  onLoad([this] { firstLoad(); });
  onActivate([this] { activated(); });
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, tubesheet::kMaterial, [this, picked = v == Verb::Pick] {
      if (picked) material_ = text(tubesheet::kMaterial);
      const materials::Allowable found = lookUpAtExchangerTemperature(
          this->session(), control(tubesheet::kMaterial), control(tubesheet::kTestStress),
          control(tubesheet::kDesignStress));
      chart_ = found.found ? found.chart : "";
    });
  on(Verb::Click, tubesheet::kBolted, [this] { bolted(checked(tubesheet::kBolted)); });
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, tubesheet::kThicknessUsed, [this] {
      tused_ = number(tubesheet::kThicknessUsed);
      updateStatus();
    });
  for (const char* box : {kPlateDiameter, kTubeHoles, weights::kDensityBox})
    on(Verb::Type, box, [this] { updateStatus(); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  on(Verb::Click, tubesheet::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculate();
  });
  on(Verb::Menu, "printts", [this] { print(); });
  on(Verb::Menu, "closets", [this] { navigator().hide(std::string(id)); });
  for (const auto& c : kClasses)
    on(Verb::Menu, c.item, [this, c] { chooseClass(c.item, c.cls); });
}

void TubesheetScreen::firstLoad() {
  const Session& s = session();
  if (number(tubesheet::kTubeDiameter) == 0 && s.exchanger.tubeOD > 0)
    setText(tubesheet::kTubeDiameter, numbers::plainForm(s.exchanger.tubeOD));
  setText(tubesheet::kGasketDiameter, numbers::format(s.flange.flgG, "###.###"));
  took("flange G");
  setText(tubesheet::kBoltUpMoment, kNotUsed);
  setText(tubesheet::kPressureMoment, kNotUsed);
  if (class_.empty()) {
    class_ = "C";
    setChecked("temac", true);
  }
  materials::fillList(session(), control(tubesheet::kMaterial), "S");
}

void TubesheetScreen::activated() {
  // The pressures are the design pressures; they may have changed on the
  // design conditions while another screen was in front.
  const auto& d = session().design;
  setText(tubesheet::kShellPressure, numbers::plainForm(d.designpress));
  setText(tubesheet::kTubePressure, numbers::plainForm(d.designpresstube));
  took("design");
}

void TubesheetScreen::bolted(bool on) {
  const FlangeValues& f = session().flange;
  setText(tubesheet::kBoltUpMoment, on ? numbers::format(f.flgMg, "#######") : kNotUsed);
  setText(tubesheet::kPressureMoment, on ? numbers::format(f.flgMo, "#######") : kNotUsed);
  took("flange moments", on);
}

void TubesheetScreen::chooseClass(const std::string& item, const char* cls) {
  Control& chosen = control(item);
  chosen.checked = !chosen.checked;
  for (const auto& c : kClasses)
    if (item != c.item) setChecked(c.item, false);
  class_ = cls;
}

void TubesheetScreen::calculate() {
  Session& s = session();
  Do_ = number(tubesheet::kTubeDiameter);
  pitch_ = number(tubesheet::kTubePitch);
  G_ = number(tubesheet::kGasketDiameter);
  Pt_ = number(tubesheet::kTubePressure);
  Ps_ = number(tubesheet::kShellPressure);
  S_ = number(tubesheet::kDesignStress);
  St_ = number(tubesheet::kTestStress);
  CAs_ = number(tubesheet::kShellCorrosion);
  CAt_ = number(tubesheet::kTubeCorrosion);
  if (checked(tubesheet::kSupported)) {
    F_ = 1;
    typeText_ = "Supported Tube Sheet";
  } else if (checked(tubesheet::kUTube)) {
    F_ = 1.25;
    typeText_ = "U-Tube Tube Sheet";
  }
  if (checked(tubesheet::kSquare)) {
    k_ = 0.785;
    patternText_ = "Square";
  } else if (checked(tubesheet::kTriangular)) {
    k_ = 0.907;
    patternText_ = "TRI";
  }

  // The typed pressures are the design pressures of the two sides; the
  // pressure in use follows the shell side as on the design conditions.
  auto& d = s.design;
  if (d.designpress != Ps_) d.calcpress = Ps_;
  d.designpress = Ps_;
  d.designpresstube = Pt_;
  took("design");  // the boxes are what the design conditions now hold
  // The design conditions show the pressures they now hold.
  if (Screen* design = navigator().find("design")) {
    for (auto [box, value] : {std::pair{"Pressure", Ps_}, std::pair{"pressuretube", Pt_}})
      if (design->has(box) && design->number(box) != value)
        design->setText(box, numbers::plainForm(value));
  }

  // The liquid is the shell side's: its head adds to the shell-side pressure
  // over the tubesheet's lowest point, never to the tube side's.
  head_ = staticHead(d, elevation_.value, false);
  const double Ps = Ps_ + head_;

  T_ = Tr_ = Tb_ = Ts_ = DL_ = 0;
  shearGiven_ = shearUnchecked_ = false;
  P_ = PBt_ = PBs_ = M1_ = M2_ = 0;
  formula_.clear();
  // Without a stress the thickness would be infinite, and without a pattern
  // there is no ligament to speak of.
  if (Do_ == 0 || pitch_ == 0 || F_ == 0 || G_ == 0 || S_ == 0 || k_ == 0) {
    failed("pressure", "", kTitle);
    failed("main", "Missing Data", kTitle);
    return;
  }

  bolted_ = checked(tubesheet::kBolted);
  if (bolted_) {
    M1_ = number(tubesheet::kPressureMoment);
    M2_ = number(tubesheet::kBoltUpMoment);
    PBt_ = boltingPressure(M1_, F_, G_);
    PBs_ = boltingPressure(M2_, F_, G_);
    EffectivePressure e = boltedPressure(Pt_, Ps, PBt_, PBs_);
    P_ = e.P;
    formula_ = e.formula;
    reference_ = "RCB-7.132  &  RCB-7.162";
  } else {
    EffectivePressure e = unboltedPressure(Pt_, Ps);
    P_ = e.P;
    formula_ = e.formula;
    reference_ = "RCB-7.132";
  }
  P_ = std::fabs(P_);
  // The tubesheet stands between the chambers; its status names the side
  // whose pressure governs it.
  standOn(governingSide(formula_));
  if (!std::isfinite(P_)) {
    failed("pressure", "", kTitle);
    failed("main", "The effective pressure cannot be worked out from these values.", kTitle);
    P_ = 0;
    return;
  }
  setText(tubesheet::kPressure, numbers::format(P_, "#,###"));
  calculated("pressure");

  n_ = patternFactor(k_, pitch_, Do_);
  if (!(n_ > 0)) {
    failed("main", "Pitch is too small.", kTitle);
    return;
  }
  auto T = bendingThickness(F_, G_, P_, n_, S_);
  if (!T) {
    failed("main", kNoRoot, kTitle);
    return;
  }
  Tb_ = *T;
  // Shear through the ligaments at the edge of the tube layout.
  C_ = number(tubesheet::kLayoutPerimeter);
  A_ = number(tubesheet::kLayoutArea);
  shearGiven_ = C_ > 0 && A_ > 0;
  PoverS_ = P_ / S_;
  shearLimit_ = shearLimit(Do_, pitch_);
  Ts_ = DL_ = 0;
  shearUnchecked_ = false;
  if (shearGiven_) {
    DL_ = layoutDiameter(A_, C_);
    auto Ts = shearThickness(DL_, Do_, pitch_, P_, S_);
    if (!Ts) {
      failed("main", "The thickness for shear cannot be worked out from these values.", kTitle);
      return;
    }
    Ts_ = *Ts;
  } else {
    shearUnchecked_ = PoverS_ > shearLimit_;
  }
  T_ = std::max(Tb_, Ts_);
  Tr_ = T_ + CAs_ + CAt_;
  setText(tubesheet::kRequired, numbers::format(Tr_, "##.####"));
  calculatedStatus("main", {.material = material_,
                            .allowance = CAs_ + CAt_,
                            .shellAllowance = CAs_,
                            .tubeAllowance = CAt_,
                            .description = text(tubesheet::kDescription)});
  classChecks();
  updateStatus();
}

void TubesheetScreen::classChecks() {
  ComponentStatus& status = editStatus();
  if (class_ == "B" && Tr_ < 0.75) {
    const std::string text = "Min thickness for TEMA B is 3/4 in. for expanded tube joints";
    status.warnings.push_back(text);
    message(text, "Tubesheet Thickness");
  } else if (class_ == "C") {
    const double minimum = temaCMinimum(Do_);
    if (T_ < minimum) {
      const std::string text = "Min thickness per TEMA C-7.131 is " + numbers::plainForm(minimum);
      status.warnings.push_back(text);
      message(text, kTitle);
    }
  }
}

void TubesheetScreen::updateStatus() {
  ComponentStatus& status = editStatus();
  if (!status.calculated) return;
  status.checks = {thicknessCheck(Tr_, tused_)};
  if (shearUnchecked_) status.checks.push_back({std::string(kShearMayGovern), false});
  status.required = numbers::format(Tr_, "#.####");
  status.used = numbers::format(tused_, "#.####");
  status.outlined = status.checks.front().ok ? "" : tubesheet::kThicknessUsed;
  const double holes = number(kTubeHoles);
  status.mass = weights::weigh(tubesheetPlateShape(number(kPlateDiameter), tused_, holes, Do_),
                               weights::density(number(weights::kDensityBox), chart_), chart_,
                               elevation_.value);
  if (status.mass.known)
    status.mass.note = holes > 0 ? numbers::plainForm(holes) + " tube holes taken off"
                                 : "no tube holes typed: weighed solid";
}

void TubesheetScreen::print() {
  if (!confirmPrint()) return;
  if (auto* printer = session().services.printer) printer->print(sheet());
}

}  // namespace plandor::exchanger
