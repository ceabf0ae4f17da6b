/*
 * Sizes exchanger tubes for pressure from inside and outside and weighs the bundle. Activating the
 * screen brings in the session's pressures, a material lookup fills the stresses and the chart,
 * and Calculate stores the inputs and results in members such as Do_, S_ and Dot_. From these
 * updateStatus builds the checks, ratings and mass, so a typed factor B or a changed weight box
 * refreshes the status without a new calculation. Calculate has to come first: enterB needs its
 * Do/t, and updateStatus returns while the status is not calculated.
 */
#include "exchanger/tube.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/numbers.h"
#include "exchanger/allowable.h"
#include "heads/dished_head.h"
#include "materials/material_list.h"
#include "shells/charts.h"
#include "shells/external.h"

namespace plandor::exchanger {

namespace {
constexpr const char* kWarning = "Tube Warning";
constexpr const char* kExternal = "External Pressure";
// The boxes of the bundle's weight.
constexpr const char* kTubeCount = "tubecounttext";
constexpr const char* kTubeLength = "tubelengthtext";

// Pairs of gauge number and wall in inches. A higher number means a thinner wall.
constexpr std::array<Gauge, 15> kGauges{{
    {7, 0.180}, {8, 0.165}, {10, 0.134}, {11, 0.120}, {12, 0.109},
    {13, 0.095}, {14, 0.083}, {15, 0.072}, {16, 0.065}, {18, 0.049},
    {20, 0.035}, {22, 0.028}, {24, 0.022}, {26, 0.018}, {27, 0.016},
}};

// Factor A of long tubes against Do/t.
struct APoint {
  double Dot, A;
};
// Do/t has to rise from point to point, as longTubeFactorA takes the first and last entries for
// its limits and looks for the interval between neighbours.
constexpr std::array<APoint, 12> kFactorA{{
    {2, 0.12}, {4, 0.078}, {5, 0.0454}, {6, 0.0312}, {8, 0.0174}, {10, 0.0111},
    {15, 0.0049}, {20, 0.00275}, {25, 0.00176}, {30, 0.00122}, {40, 0.000688}, {50, 0.00044},
}};

// The external-pressure boxes, emptied when no allowable pressure belongs
// to the inputs.
constexpr const char* kExternalBoxes[] = {tube::kFactorA, tube::kFactorB, tube::kExternalAllowable};
}  // namespace

std::span<const Gauge> bwgTable() { return kGauges; }

// The match is exact: 14 gives 0.083, while 9 or 14.5 is not in the table and gives nothing.
std::optional<double> gaugeWall(double bwg) {
  for (const Gauge& g : kGauges)
    if (bwg == g.bwg) return g.wall;
  return std::nullopt;
}

std::optional<double> tubeRequiredWall(double P, double Do, double S) {
  // The thick-wall formula on the outside radius, t = P Ro / (S + 0.4 P), with a joint efficiency
  // of 1. For P = 150, Do = 0.75 and S = 15000: 56.25 / 15060 = 0.0037 in.
  const double divisor = S + 0.4 * P;
  if (!(divisor > 0) || !std::isfinite(divisor)) return std::nullopt;
  const double t = (P * Do / 2) / divisor;
  // A negative pressure would give a negative wall and is refused; a pressure of 0 gives a wall of
  // 0.
  if (!std::isfinite(t) || t < 0) return std::nullopt;
  return t;
}

// tubeRequiredWall solved for P: P = S t / (Ro - 0.4 t). For t = 0.083, Do = 0.75 and S = 15000:
// 1245 / 0.3418 = about 3642 psi. Failure is a NaN here, not an empty optional, so a caller cannot
// find it by comparing with 0.
double tubePressure(double t, double Do, double S) {
  const double divisor = Do / 2 - 0.4 * t;
  // A wall of 2.5 Ro or more is reached by no pressure at all.
  if (!(t > 0) || !(S > 0) || !(divisor > 0) || !std::isfinite(divisor))
    return std::numeric_limits<double>::quiet_NaN();
  return S * t / divisor;
}

weights::Shape tubeBundleShape(double count, double length, double Do, double t) {
  weights::Shape shape;
  const double di = Do - 2 * t;
  if (!(count > 0) || !(length > 0)) {
    shape.missing = "enter the number of tubes and their length";
    return shape;
  }
  // A bore of exactly 0 passes as a solid bar; a wall above half the diameter does not.
  if (!(t > 0) || !(di >= 0)) {
    shape.missing = "the tubes' diameter and wall give no shape";
    return shape;
  }
  using weights::cylinderVolume;
  shape.ok = true;
  shape.metal = count * (cylinderVolume(Do, length) - cylinderVolume(di, length));
  // No allowance is taken off a tube: the bore is the same corroded.
  shape.volume = shape.volumeCorroded = count * cylinderVolume(di, length);
  // The whole outside cylinder, metal and bore together, is lost to the shell. Being above 0, it
  // also makes weights::add count the bores under `within`.
  shape.displaced = count * cylinderVolume(Do, length);
  // The part below the liquid level is thus reckoned along the length of the tubes.
  shape.height = length;
  return shape;
}

std::optional<double> longTubeFactorA(double Dot) {
  // Outside Do/t of 2 to 50 nothing is extrapolated. The negated test turns away a NaN as well.
  if (!(Dot >= kFactorA.front().Dot && Dot <= kFactorA.back().Dot)) return std::nullopt;
  // The intervals below leave out their upper end, so the last point needs a case of its own.
  if (Dot == kFactorA.back().Dot) return kFactorA.back().A;
  for (std::size_t i = 0; i + 1 < kFactorA.size(); ++i) {
    const APoint& a = kFactorA[i];
    const APoint& b = kFactorA[i + 1];
    // Straight-line interpolation. Do/t = 9 lies halfway between 8 and 10, so A = 0.0174 - 0.5 *
    // (0.0174 - 0.0111) = 0.01425.
    if (a.Dot <= Dot && Dot < b.Dot) return a.A - ((Dot - a.Dot) / (b.Dot - a.Dot)) * (a.A - b.A);
  }
  return std::nullopt;
}

TubeScreen::TubeScreen(Session& session) : Screen(session, std::string(id), "Tubes") {
  addLabel(tube::kGeometryLabel, "Tube Geometry");
  addText(tube::kDiameter, "Tube Diameter", "in.").tooltip = "Tube Outside Diameter";
  addText(tube::kGageOrWall, "Gage or Wall thk").tooltip = "BWG number, or decimal wall thickness";
  addText(tube::kLength, "Tube Length ", "in.").tooltip = "Maximum unsupported tube length";
  addList(tube::kMaterial, "Material");
  addText(tube::kDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress at the higher of the two design temperatures";
  addText(tube::kTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress at the test temperature";
  addLabel(tube::kPressureLabel, "Design Pressure");
  addText(tube::kTubePressure, "Tubes", "psig").tooltip = "Tube-side (internal) design pressure";
  addText(tube::kShellPressure, "Shell", "psig").tooltip = "Shell-side (external) design pressure";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the tubes' lowest point above the vessel bottom, for the shell side's liquid "
      "head on them";
  addButton(tube::kCalculate, "Calculate");
  addResult(tube::kRequired, "Wall thick Req'd", "in.");
  addResult(tube::kWall, "Wall thickness", "in.");
  addLabel(tube::kExternalLabel, "External Pressure");
  addResult(tube::kLengthRatio, "L/Do =");
  addResult(tube::kDiameterRatio, "Do/t  =");
  addResult(tube::kChart, "Chart");
  addResult(tube::kFactorA, "A =");
  addText(tube::kFactorB, "\u00DF =", "psi").tooltip =
      "Factor B from the chart; type one and press Enter to work out the pressure from it";
  addResult(tube::kExternalAllowable, "Max Ext Pressure", "psig");
  addLabel(tube::kLimitNote,
           "Design temperature above the chart's limit: B is read from its highest band")
      .visible = false;
  addLabel(tube::kElasticNote, "Factor A falls left of the chart: Pa = 2 A E / 3(Do/t)").visible =
      false;
  addText(kTubeCount, "Number of tubes").tooltip =
      "Number of tubes in the bundle, for their weight and volume";
  addText(kTubeLength, "Length of each tube", "in.").tooltip =
      "Length of each tube over the tubesheets (the developed length of a U-tube), for the "
      "weight and volume";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the tubes' weight; empty: by its external-pressure chart";

  addMenu("tubefile", "&File");
  addMenuItem("printtube", "&Print", "tubefile").shortcut = "Ctrl+P";
  addMenuItem("closetube", "&Close", "tubefile");
  addMenu("material", "&Material");
  addMenuItem("tubes", "&Tube", "material", true).checked = true;
  addMenuItem("pipe", "&Pipe", "material", true);
  setCloseAction(Verb::Menu, "closetube");
  setMainButton(tube::kCalculate);
  showStatus("Tubes");
  // The tubes hold the tube side's pressure inside and the shell side's
  // outside: rated in both chambers.
  standOn(Side::Tube);
  // The first list holds the results of "main", the second the inputs they rest on. Tube count,
  // tube length and density are left out because they bear on the weight alone, which updateStatus
  // works out again as they are typed.
  ownsResults(
      "main",
      {tube::kRequired, tube::kWall, tube::kLengthRatio, tube::kDiameterRatio, tube::kFactorA,
       tube::kFactorB, tube::kExternalAllowable},
      {tube::kDiameter, tube::kGageOrWall, tube::kLength, tube::kMaterial, tube::kDesignStress,
       tube::kTestStress, tube::kTubePressure, tube::kShellPressure, kElevationBox});

  numberBoxes({{tube::kDiameter, BoxKind::Length},
               {tube::kGageOrWall, BoxKind::Thickness},
               {tube::kLength, BoxKind::Length},
               {tube::kDesignStress, BoxKind::Stress},
               {tube::kTestStress, BoxKind::Stress},
               {tube::kTubePressure, BoxKind::Pressure, "Tube Pressure"},
               {tube::kShellPressure, BoxKind::Pressure, "Shell Pressure"},
               {tube::kFactorB, BoxKind::Stress, "B"},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {kTubeCount, BoxKind::Count, "Number of tubes"},
               {kTubeLength, BoxKind::Length, "Length of each tube"},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});
  onLoad([this] { materials::fillList(this->session(), control(tube::kMaterial), "T"); });
  onActivate([this] { activated(); });
  on(Verb::Pick, tube::kMaterial, [this] { lookUpMaterial(true); });
  on(Verb::Leave, tube::kMaterial, [this] { lookUpMaterial(false); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kWarning); });
  // The elevation is taken again here, and a refused one stops the calculation, since the static
  // head on the tubes depends on it.
  on(Verb::Click, tube::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kWarning)) calculate();
  });
  for (const char* box : {kTubeCount, kTubeLength, weights::kDensityBox})
    on(Verb::Type, box, [this] { updateStatus(); });
  on(Verb::Enter, tube::kFactorB, [this] { enterB(); });
  on(Verb::Menu, "printtube", [this] { print(); });
  on(Verb::Menu, "closetube", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "tubes", [this] { materialMenu("tubes", "pipe", "T"); });
  on(Verb::Menu, "pipe", [this] { materialMenu("pipe", "tubes", "P"); });
}

// The design pressures are the session's, so they overwrite what the boxes held each time. Results
// go stale just when a text really changes; coming back to the screen with nothing altered keeps
// them.
void TubeScreen::activated() {
  const Session& s = session();
  bool changed = false;
  auto refill = [&](const char* box, const std::string& value) {
    if (text(box) != value) changed = true;
    setText(box, value);
  };
  refill(tube::kShellPressure, numbers::plainForm(s.design.designpress));
  refill(tube::kTubePressure, numbers::plainForm(s.design.designpresstube));
  // The session's diameter fills a box that reads 0 and does not replace one the user gave.
  if (number(tube::kDiameter) == 0 && s.exchanger.tubeOD > 0)
    refill(tube::kDiameter, numbers::plainForm(s.exchanger.tubeOD));
  if (changed) markStale("main");
}

// A pick also records the material's name, which calculate reports in the status; leaving the list
// repeats the lookup but keeps the recorded name.
void TubeScreen::lookUpMaterial(bool picked) {
  if (picked) material_ = text(tube::kMaterial);
  const materials::Allowable found =
      lookUpAtExchangerTemperature(session(), control(tube::kMaterial), control(tube::kTestStress),
                                   control(tube::kDesignStress));
  if (found.found) chart_ = found.chart;
  // Emptied when nothing is found, so that the weight does not use the density of the material
  // before.
  densityChart_ = found.found ? found.chart : "";
}

// The two items exclude each other, but both may be unmarked. Marking one fills the list with its
// type of material.
void TubeScreen::materialMenu(const std::string& item, const std::string& other,
                              const char* type) {
  Control& chosen = control(item);
  chosen.checked = !chosen.checked;
  if (!chosen.checked) return;  // removing a mark leaves the list as it is
  setChecked(other, false);
  materials::fillList(session(), control(tube::kMaterial), type);
}

// Zero in these members means "no value": Pa_ = 0 is read further on as no allowable external
// pressure. It runs before each external check, so one that stops early leaves no old figures on
// the screen.
void TubeScreen::clearExternal() {
  A_ = B_ = Pa_ = 0;
  elastic_ = false;
  for (const char* box : kExternalBoxes) setText(box, "");
  setVisible(tube::kLimitNote, false);
  setVisible(tube::kElasticNote, false);
}

// Inputs are copied to members because enterB and updateStatus use them later, when the boxes may
// already hold something else.
void TubeScreen::calculate() {
  Session& s = session();
  S_ = number(tube::kDesignStress);
  St_ = number(tube::kTestStress);
  Pt_ = number(tube::kTubePressure);
  Ps_ = number(tube::kShellPressure);
  // The liquid is the shell side's: it presses on the tubes' outside, never
  // inside them.
  head_ = staticHead(s.design, elevation_.value, false);
  Do_ = number(tube::kDiameter);
  const double gw = number(tube::kGageOrWall);
  L_ = number(tube::kLength);
  T_ = exchangerTemperature(s);

  // Cleared before the checks, so that after a failed calculation Dot_ is 0 and enterB declines to
  // work from an old ratio.
  tr_ = LDo_ = Dot_ = 0;
  clearExternal();
  // Without a stress or a diameter the wall formula divides by nothing.
  if (S_ == 0 || Do_ == 0) {
    failed("main", s.global.msgmissing, kWarning);
    return;
  }
  auto tr = tubeRequiredWall(Pt_, Do_, S_);
  if (!tr) {
    failed("main",
           "The required wall cannot be worked out from these values: S + 0.4 P must be "
           "positive, the tube-side pressure not negative and both within range.",
           kWarning);
    return;
  }
  tr_ = *tr;
  setText(tube::kRequired, numbers::format(tr_, "#.####"));

  // One box serves both ways of giving the wall: above 1 it is a gauge number, below 1 inches. So
  // 14 is looked up as 0.083, and 0.083 is taken as it stands.
  if (gw > 1) {
    if (auto wall = gaugeWall(gw))
      wall_ = *wall;
    else
      message("Not a valid tube Gage!", kWarning);
  } else if (gw < 1) {
    wall_ = gw;
  } else {
    // Exactly 1 is neither a gauge nor a wall.
    message("Not a valid tube Gage!", kWarning);
  }
  setText(tube::kWall, numbers::format(wall_, "#.###"));

  // Do/t cannot be formed with a wall of 0; Dot_ then stays 0.
  if (wall_ != 0) externalCheck();
  setText(tube::kChart, chart_);
  // The tubesheet is offered the diameter of a tube that was worked out.
  s.exchanger.tubeOD = Do_;
  // Tubes have no corrosion allowance.
  calculatedStatus("main",
                   {.material = material_, .allowance = 0, .shellAllowance = 0, .tubeAllowance = 0});
  // Pa_ is still 0 when no allowable was found, so any external pressure above 0 brings this
  // message too.
  if (Pa_ < externalPressure()) message("Shell pressure greater than tube allowable.", kExternal);
  updateStatus();
}

// Goes from Do/t to A, from A to B by the material's chart, and from B to Pa. Each early return
// leaves Pa_ at 0, as clearExternal set it. L/Do is shown but takes no part in finding A.
void TubeScreen::externalCheck() {
  LDo_ = L_ / Do_;
  Dot_ = Do_ / wall_;
  setText(tube::kLengthRatio, numbers::format(LDo_, "####.##"));
  setText(tube::kDiameterRatio, numbers::format(Dot_, "###.###"));
  auto A = longTubeFactorA(Dot_);
  if (!A) {
    message("Ratio of tube wall to Diameter is not acceptable.", "Tube Error", Icon::Critical);
    return;
  }
  A_ = *A;
  setText(tube::kFactorA, numbers::format(A_, "#.#####"));
  // A needs no chart, but B does, so A is already on the screen when this stops.
  if (!shells::isKnownChart(chart_)) {
    message("No External Pressure Chart found.", kExternal);
    return;
  }
  // The chart is read at the temperature the stresses are taken at.
  const double T = T_;
  const auto band = shells::bandBreakpoints(chart_, T);
  std::optional<double> Pa;
  // The first breakpoint is the left end of the chart's curve. The test for an empty band must
  // come first, as front() on an empty range is undefined.
  if (!band.empty() && A_ < band.front().a) {
    // Left of the chart the tube buckles elastically: no B.
    elastic_ = true;
    Pa = shells::allowableExternalPressureElastic(A_, Dot_);
  } else if (auto B = shells::factorB(chart_, T, A_)) {
    B_ = *B;
    setText(tube::kFactorB, numbers::format(B_, "##,###"));
    Pa = shells::allowableExternalPressure(B_, Dot_);
  } else {
    message("Factor A lies beyond the chart, so no factor B can be read and no allowable "
            "external pressure is given.",
            kExternal);
    return;
  }
  if (!Pa) return;
  Pa_ = *Pa;
  setText(tube::kExternalAllowable, numbers::format(Pa_, "#####"));
  setVisible(tube::kElasticNote, elastic_);
  setVisible(tube::kLimitNote, shells::aboveChartLimit(chart_, T));
}

// Works out Pa again from a B typed by the user, with the Do/t of the last calculation. A and the
// wall stay as they were.
void TubeScreen::enterB() {
  // Without a Calculate there is no Do/t to work the pressure out from.
  if (Dot_ == 0) {
    message(session().global.msgmissing, kWarning);
    return;
  }
  B_ = number(tube::kFactorB);
  // The box shows the chart of the last calculation; a material looked up since may have put
  // another in chart_.
  chart_ = text(tube::kChart);
  auto Pa = shells::allowableExternalPressure(B_, Dot_);
  if (!Pa) return;
  Pa_ = *Pa;
  // The pressure now comes from a B, so the note on the elastic formula no longer applies.
  elastic_ = false;
  setVisible(tube::kElasticNote, false);
  setText(tube::kExternalAllowable, numbers::format(Pa_, "#####"));
  updateStatus();
}

// Rebuilds the status from the members and the weight boxes. It runs after Calculate, after a
// typed B and on typing in a weight box, so it assigns the list of checks afresh instead of adding
// to the old one.
void TubeScreen::updateStatus() {
  ComponentStatus& status = editStatus();
  if (!status.calculated) return;
  // The tube-side pressure the wall holds by the same formula, E = 1, at
  // the stress of the higher design temperature and, new and cold, of the
  // test temperature; the tube has no allowance to take off.
  status.checks = {thicknessCheck(tr_, wall_)};
  rate(status, tubePressure(wall_, Do_, S_), tubePressure(wall_, Do_, St_), Pt_, T_, S_, St_);
  // Without external pressure there is nothing to check. The call is qualified because the member
  // function of the same name would hide the free one.
  if (externalPressure() > 0)
    status.checks.push_back(::plandor::externalCheck(Pa_, externalPressure()));
  // On the shell side the tubes hold their allowable external pressure, hot
  // and cold alike (no allowance to take off): MAWP = MAP = Pa. Without a Pa
  // they have no rating there, and say so.
  status.bothSides = true;
  ComponentRating& shell = status.shellRating;
  // Reset first, so no field of an earlier rating survives.
  shell = {};
  shell.rated = true;
  shell.mawp = shell.map = positiveRating(Pa_);
  shell.designPressure = externalPressure();
  shell.designTemperature = T_;
  shell.Sdesign = S_;
  shell.Stest = St_;
  // The liquid's head belongs to this side, as it presses on the tubes from outside.
  shell.staticHead = head_;
  // Their metal, and their bores on the tube side, which holds no liquid.
  status.mass = weights::weigh(
      tubeBundleShape(number(kTubeCount), number(kTubeLength), Do_, wall_),
      weights::density(number(weights::kDensityBox), densityChart_), densityChart_,
      elevation_.value);
  // Set after weigh, which returns a Mass with the default of true. The operating weight then
  // leaves the bores empty, while the test weight fills them.
  status.mass.holdsLiquid = false;
  // The volume is rounded to hundredths of a cubic foot: 2000 in³ / 1728 = 1.157 becomes 1.16.
  if (status.mass.known)
    status.mass.note =
        "bores on the tube side, outsides taking " +
        numbers::plainForm(std::round(status.mass.displaced /
                                      weights::kCubicInchesPerCubicFoot * 100) / 100) +
        " ft\u00B3 of the shell";
  status.required = numbers::format(tr_, "#.####");
  status.used = numbers::format(wall_, "#.####");
  // Left empty without an allowable pressure, so that no "Pa 0" is reported.
  status.external = Pa_ > 0 ? "Pa " + numbers::inText(Pa_, "###.##") + " psi" : "";
  status.outlined = "";
}

void TubeScreen::print() {
  if (!confirmPrint()) return;
  // The printer service may be absent; the sheet is then not built at all.
  if (auto* printer = session().services.printer) printer->print(sheet());
}

}  // namespace plandor::exchanger
