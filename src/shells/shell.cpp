/*
 * Works out the wall a cylindrical shell needs under internal pressure, rates the wall it has, and
 * runs the screen around both. Free functions hold the formulas; ShellScreen reads its boxes into
 * calc_, runs them, and copies the results to the session for other screens. Box handlers keep
 * tn_, tcorr_ and Do_ in step through refreshHandOver, which has to run before the steps that read
 * them. External pressure and pipe choice happen on other screens, and activate collects their
 * results when this one returns to the front. updateStatus then rebuilds the verdict that print
 * puts on the sheet.
 */
#include "shells/shell.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/factors.h"
#include "core/numbers.h"
#include "core/side_menu.h"
#include "core/weights.h"
#include "materials/material_list.h"
#include "shells/pipes.h"

namespace plandor::shells {

namespace {

// NaN, infinity, zero and negative divisors are all refused here, so the formulas need no separate
// tests for them.
bool usableDivisor(double d) { return std::isfinite(d) && d > 0; }
bool finite(double v) { return std::isfinite(v); }

// A radiography option, its joint efficiency and the text the sheet prints.
struct Seam {
  // Name of the option control; chosenSeam passes it to checked, so it has to match a control the
  // constructor adds.
  const char* option;
  float E;
  const char* text;
};
const Seam kLongSeams[] = {
    {shell::kLongFull, kFullFactor, "Full   E = 1.0"},
    {shell::kLongSpot, kSpotFactor, "Spot   E = 0.85"},
    {shell::kLongNone, kNoneFactor, "None   E = 0.70"},
};
const Seam kGirthSeams[] = {
    {shell::kGirthFull, kFullFactor, "Full   E = 1.0"},
    {shell::kGirthSpot, kSpotFactor, "Spot   E = 0.85"},
    {shell::kGirthNone, kNoneFactor, "None   E = 0.70"},
};

// The chosen seam of a group, or none (efficiency 0, no text).
template <std::size_t N>
Seam chosenSeam(const Screen& screen, const Seam (&seams)[N]) {
  // The first checked option wins. With none checked the efficiency is 0, which calculate treats
  // as missing data.
  for (const Seam& seam : seams)
    if (screen.checked(seam.option)) return seam;
  return {"", 0.0f, ""};
}

// The rows the screen's tall height shows for a pipe.
constexpr const char* kPipeRows[] = {shell::kPipeWall, shell::kPipeDescription};

}  // namespace

// The thickness formulas and whyNoThickness both take their divisors from here, so a refusal and
// its explanation agree. By the inside diameter, P = 150, S = 20000 and E = Ec = 0.85 give about
// 17000 - 90 = 16910, 34000 + 60 = 34060 and 20000 - 90 = 19910. The longitudinal divisor is the
// same for both bases.
ShellDivisors shellDivisors(double P, double S, float E, float Ec, bool outside) {
  ShellDivisors d;
  d.circumferential = outside ? S * static_cast<double>(E) + 0.4 * P
                              : S * static_cast<double>(E) - 0.6 * P;
  d.longitudinal = 2 * S * static_cast<double>(Ec) + 0.4 * P;
  d.withoutJoint = outside ? S + 0.4 * P : S - 0.6 * P;
  return d;
}

// The order of steps matters: tc gives the radius R, and R gives tl. With P = 150, D = 48, S =
// 20000, CA = 0.125 and both efficiencies 0.85, Ro is 24, tc = 3600 / 17060 = 0.211, R = 24 -
// 0.211 + 0.125 = 23.914, tl = 0.105 and tr = 3600 / 20060 = 0.179.
std::optional<ShellThickness> thicknessByOutsideDiameter(double P, double D, double S, double CA,
                                                         float E, float Ec) {
  const double Ro = D / 2;
  // The names bind by position to the fields of ShellDivisors. All three are doubles, so
  // reordering that struct would swap them here without a compile error.
  const auto [circumferential, longitudinal, withoutJoint] = shellDivisors(P, S, E, Ec, true);
  if (!usableDivisor(circumferential) || !usableDivisor(longitudinal) ||
      !usableDivisor(withoutJoint))
    return std::nullopt;
  ShellThickness r;
  r.tc = (P * Ro) / circumferential;
  r.R = Ro - r.tc + CA;
  r.tl = P * r.R / longitudinal;
  r.tr = (P * Ro) / withoutJoint;
  // Usable divisors do not rule out an overflowing numerator or a NaN input, so the results are
  // tested as well.
  if (!finite(r.tc) || !finite(r.tl) || !finite(r.tr)) return std::nullopt;
  return r;
}

// The allowance enters through the radius, so all three results are for the corroded shell but do
// not include CA. With the inputs P = 150, D = 48, S = 20000, CA = 0.125 and efficiencies 0.85, R
// = 24.125, tc = 3618.75 / 16910 = 0.214, tl = 0.106 and tr = 0.182.
std::optional<ShellThickness> thicknessByInsideDiameter(double P, double D, double S, double CA,
                                                        float E, float Ec) {
  const double R = D / 2 + CA;
  const auto [circumferential, longitudinal, withoutJoint] = shellDivisors(P, S, E, Ec, false);
  if (!usableDivisor(circumferential) || !usableDivisor(longitudinal) ||
      !usableDivisor(withoutJoint))
    return std::nullopt;
  ShellThickness r;
  r.R = R;
  r.tc = P * R / circumferential;
  r.tl = P * R / longitudinal;
  r.tr = P * R / withoutJoint;
  if (!finite(r.tc) || !finite(r.tl) || !finite(r.tr)) return std::nullopt;
  return r;
}

// Here the radius comes from the real wall instead of the calculated tc: D = 48, tn = 0.375 and CA
// = 0.125 give R = 23.75, and with P = 150 over a divisor of 34060, tl = 0.105.
std::optional<Longitudinal> longitudinalWithThicknessUsed(double P, double D, double S, double CA,
                                                          float Ec, double tn) {
  const double divisor = 2 * S * static_cast<double>(Ec) + 0.4 * P;
  if (!usableDivisor(divisor)) return std::nullopt;
  Longitudinal r;
  r.R = D / 2 - tn + CA;
  r.tl = P * r.R / divisor;
  if (!finite(r.R) || !finite(r.tl)) return std::nullopt;
  return r;
}

// Two walls come in: tn sets the radius of the outside-diameter longitudinal form, while t is the
// metal that carries the pressure. By the inside diameter, D = 48, CA = 0.125, t = 0.25, S = 20000
// and efficiencies 0.85 give 4250 / 24.275 = 175 psi around and 8500 / 24.025 = 354 psi along, so
// 175 is returned.
double shellPressure(bool outsideDiameter, double D, double S, double CA, float E, float Ec,
                     double tn, double t) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double SE = S * static_cast<double>(E);
  const double R = outsideDiameter ? D / 2 - tn + CA : D / 2 + CA;
  const double circumferentialDivisor = outsideDiameter ? D / 2 - 0.4 * t : R + 0.6 * t;
  // A NaN wall slips past the comparison with zero but makes the divisor NaN, so it ends in the
  // same return.
  if (t <= 0 || !usableDivisor(circumferentialDivisor)) return nan;
  const double circumferential = SE * t / circumferentialDivisor;
  const double longitudinalDivisor = R - 0.4 * t;
  if (!usableDivisor(longitudinalDivisor)) return circumferential;
  const double longitudinal = 2 * S * static_cast<double>(Ec) * t / longitudinalDivisor;
  return std::min(circumferential, longitudinal);
}

// A nominal 0.375 in. wall gives ut = 0.0469 and tnet = 0.3281.
UnderTolerance pipeUnderTolerance(double tn) {
  UnderTolerance u;
  u.ut = 0.125 * tn;
  u.tnet = tn - u.ut;
  return u;
}

// Controls are added first, then the rules for stale results and number boxes, then the handlers,
// since the later steps refer to controls by name.
ShellScreen::ShellScreen(Session& session) : Screen(session, std::string(id), "Shell   [UG-27]") {
  addList(shell::kMaterial, "Material");
  addText(shell::kDesignStress, "Sa @ Design Temp", "psi");
  addText(shell::kTestStress, "Sa @ Test Temp", "psi");
  addText(shell::kExternalPressure, "External Pressure", "psig");
  addText(shell::kCorrosion, "Corrosion Allowance", "in.");
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the shell's lowest point above the vessel bottom, for the liquid's head";
  // The diameter is the vessel's; it is changed on the design conditions.
  addResult(shell::kDiameter, "Diameter", "in.");
  addText(shell::kThicknessUsed, "Shell THK Used", "in.");
  addText(shell::kLength, "Length", "in.").tooltip =
      "Length of the shell, for its weight and volume";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the shell's weight; empty: by its external-pressure chart";
  addCheck(shell::kIsPipe, "Shell is Pipe");
  addFrame(shell::kTypeFrame, "Type");
  addOption(shell::kByOutside, "Calc by O.D.", shell::kTypeFrame);
  addOption(shell::kByInside, "Calc by I.D.", shell::kTypeFrame);
  addFrame(shell::kLongSeamFrame, "X-Ray Long Seam");
  addOption(shell::kLongFull, "Full  (1.0)", shell::kLongSeamFrame);
  addOption(shell::kLongSpot, "Spot  (.85)", shell::kLongSeamFrame);
  addOption(shell::kLongNone, "None  (.70)", shell::kLongSeamFrame);
  addFrame(shell::kGirthSeamFrame, "X-Ray Girth Seam");
  addOption(shell::kGirthFull, "Full  (1.0)", shell::kGirthSeamFrame);
  addOption(shell::kGirthSpot, "Spot  (.85)", shell::kGirthSeamFrame);
  addOption(shell::kGirthNone, "None  (.70)", shell::kGirthSeamFrame);
  addResult(shell::kRequired, "Min THK required", "in.");
  addResult(shell::kExternalAllowable, "Max External Press.", "psig");
  addResult(shell::kPipeWall, "Pipe undertol thks:", "in.");
  addResult(shell::kPipeDescription, "Pipe Description");
  addButton(shell::kCalculate, "Calculate Shell");
  addButton(shell::kUsePipe, "Use Pipe for Shell");

  addMenu("shellfile", "&File");
  addMenuItem("shellprint", "&Print this Shell", "shellfile");
  addMenuItem("shellclose", "&Close", "shellfile");
  addMenu("shelldes", "&Description");
  addMenu("shellmaterials", "&Materials");
  addMenuItem("plates", "Plate/Sheet", "shellmaterials", true);
  addMenuItem("pipem", "Pipe", "shellmaterials", true);
  addMenuItem("tube", "Tube", "shellmaterials", true);
  // Starts disabled; activate sets the state again from the vessel type whenever the screen comes
  // to the front.
  Control& sides = addSideMenu("&Shell or Tube");
  sides.enabled = false;
  sides.tooltip = "For a heat exchanger only: choose \"Heat Exchanger\" under Design Conditions";
  setCloseAction(Verb::Menu, "shellclose");
  setMainButton(shell::kCalculate);
  showStatus("Shell");
  control(shell::kDesignStress).tooltip =
      "Allowable stress of the material at the design temperature";
  control(shell::kTestStress).tooltip = "Allowable stress of the material at the test temperature";
  control(shell::kExternalPressure).tooltip = "External design pressure; leave empty for none";
  control(shell::kCorrosion).tooltip = "Corrosion allowance";
  control(shell::kThicknessUsed).tooltip =
      "Thickness of the shell as built (nominal wall for pipe)";
  // The required thickness follows the stresses, the allowance, the type
  // and the seams; Pa follows the wall and the diameter basis.
  ownsResults(
      "main", {shell::kRequired},
      {shell::kMaterial, shell::kDesignStress, shell::kTestStress, shell::kCorrosion, kElevationBox,
       shell::kByOutside, shell::kByInside, shell::kLongFull, shell::kLongSpot, shell::kLongNone,
       shell::kGirthFull, shell::kGirthSpot, shell::kGirthNone});
  // Thickness, allowance or basis changes outdate Pa without outdating the required thickness,
  // which is why the two results form separate groups. The allowance and the basis belong to both.
  ownsResults("external", {shell::kExternalAllowable},
              {shell::kThicknessUsed, shell::kCorrosion, shell::kByOutside, shell::kByInside});

  numberBoxes({{shell::kDesignStress, BoxKind::Stress},
               {shell::kTestStress, BoxKind::Stress},
               {shell::kExternalPressure, BoxKind::Pressure},
               {shell::kCorrosion, BoxKind::Thickness},
               {shell::kThicknessUsed, BoxKind::Thickness},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {shell::kLength, BoxKind::Length},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox, shell::kLength});
  onLoad([this] {
    for (const char* row : kPipeRows) setVisible(row, false);  // the compact height
    materials::fillList(this->session(), control(shell::kMaterial), "PS");
  });
  onActivate([this] { activate(); });

  // Pick and Leave share one lookup; the flag tells it whether to record the name in the session.
  on(Verb::Pick, shell::kMaterial, [this] { lookUpMaterial(true); });
  on(Verb::Leave, shell::kMaterial, [this] { lookUpMaterial(false); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), "Shell Calculation"); });
  // The elevation is taken again before calculating because the static head in P depends on it. If
  // it is refused, the calculation does not start.
  on(Verb::Click, shell::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), "Shell Calculation")) calculate();
  });
  on(Verb::Leave, shell::kThicknessUsed, [this] { leaveThickness(); });
  on(Verb::Type, shell::kLength, [this] { updateStatus(); });
  // The message does not alter the box; updateStatus separately treats a length of zero or less as
  // not entered.
  on(Verb::Leave, shell::kLength, [this] {
    if (number(shell::kLength) < 0)
      message("Length: " + text(shell::kLength) + " in. is negative; it must be 0 or more.",
              "Shell Calculation");
  });
  on(Verb::Type, weights::kDensityBox, [this] { updateStatus(); });
  // The values handed to the external-pressure check follow every change
  // they depend on, so the check never works on stale geometry.
  auto refresh = [this] {
    // This has to come first, because pipeStep works the net wall from the tn_ it sets.
    refreshHandOver();
    pipeStep();
  };
  // A typed thickness no longer comes from the pipe table, so the mode goes back to "plate";
  // activate sets "pipe" when a table pipe is taken. The "Shell is Pipe" box is left alone.
  on(Verb::Type, shell::kThicknessUsed, [this, refresh] {
    this->session().pipe.pipemode = "plate";
    refresh();
    updateStatus();
  });
  on(Verb::Type, shell::kCorrosion, refresh);
  on(Verb::Click, shell::kByOutside, refresh);
  on(Verb::Click, shell::kByInside, refresh);
  on(Verb::Mouse, "background", refresh);
  // startExternal and updateStatus read calc_.Pe rather than the box, so it is updated on leaving,
  // without waiting for Calculate.
  on(Verb::Leave, shell::kExternalPressure, [this] {
    calc_.Pe = number(shell::kExternalPressure);
    this->session().shell.shellPe = calc_.Pe;
    updateStatus();
  });
  on(Verb::Click, shell::kIsPipe, [this] { clickPipe(); });
  // The shell becomes pipe only when the pipe table hands a pipe back
  // (takePipe in activate); a Cancel there leaves the shell as it was.
  on(Verb::Click, shell::kUsePipe, [this] {
    // The request is filed before the table opens, and "shell" has to match the name activate
    // gives to takePipe, or the chosen pipe would not be collected.
    askForPipe(this->session(), "shell");
    navigator().open("Pipes");
  });

  on(Verb::Menu, "shellprint", [this] {
    if (confirmPrint()) print();
  });
  on(Verb::Menu, "shellclose", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "shelldes", [this] { navigator().open("shelldesf"); });
  on(Verb::Menu, "plates", [this] { materialsMenu("plates", "S"); });
  on(Verb::Menu, "pipem", [this] { materialsMenu("pipem", "P"); });
  on(Verb::Menu, "tube", [this] { materialsMenu("tube", "T"); });
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control(shell::kMaterial), control(shell::kTestStress),
                           control(shell::kDesignStress));
  });
}

// Brings in what changed while another screen was in front. The pipe is taken before
// refreshHandOver, so the thickness handed over is the new one, and the status comes last because
// it reads everything before it.
void ShellScreen::activate() {
  Session& s = session();
  const bool hx = s.design.vesseltype == VesselType::Exchanger;
  setEnabled("shelltube", hx);
  if (hx) sideMenuChecks(*this);
  setText(shell::kDiameter, numbers::format(s.design.vesseldia, "###.####"));
  setText(shell::kExternalAllowable, numbers::format(s.shell.extPa, "###.##"));
  // A Pa finished since the last activation is current with the wall it
  // was worked from.
  if (s.shell.extChecks != extChecksSeen_) {
    // Remembering the count stops a later activation from marking the same old check as fresh
    // again.
    extChecksSeen_ = s.shell.extChecks;
    calculated("external");
  }
  // takePipe answers true once per chosen pipe, so coming back later does not overwrite a
  // thickness typed since.
  if (takePipe(s, "shell")) {
    // A chosen pipe is a new thickness used: what follows from it is redone.
    setChecked(shell::kIsPipe, true);
    setText(shell::kThicknessUsed, numbers::format(s.pipe.pipeShellWall, "#.###"));
    // This follows the extChecks test on purpose: if a check finished and a pipe was chosen since
    // the last activation, Pa still ends up stale, as it belongs to the earlier wall.
    markStale("external");
    s.pipe.pipemode = "pipe";
    setText(shell::kPipeDescription, s.pipe.pipesize + " in. SCH " + s.pipe.pipesched);
  }
  // The diameter or a chosen pipe may have changed while another screen
  // was in front.
  refreshHandOver();
  pipeStep();
  updateStatus();
}

// The name is read before the lookup, which is handed the list control itself.
void ShellScreen::lookUpMaterial(bool picked) {
  Session& s = session();
  const std::string name = text(shell::kMaterial);
  const materials::Allowable found =
      materials::lookUpListed(s, control(shell::kMaterial), control(shell::kTestStress),
                              control(shell::kDesignStress), picked);
  // A name that is not found leaves the chart of the last material in place.
  if (found.found) s.shell.matchart = found.chart;
  // Only a pick names the shell's material for the other screens; leaving
  // the list just looks its text up again.
  if (picked) s.shell.shellMatName = name;
}

void ShellScreen::materialsMenu(const std::string& item, std::string_view type) {
  materials::typeMenuPick(*this, item, {"plates", "pipem", "tube"}, shell::kMaterial, type);
}

// Fills the input half of calc_ and no results. calculate runs it before its checks, so a refused
// calculation has already replaced the earlier inputs; print runs it when there is no finished
// calculation.
void ShellScreen::takeInputs() {
  const DesignValues& d = session().design;
  calc_.head = staticHead(d, elevation_.value, side() == Side::Tube);
  // P includes the liquid's head, so the thickness formulas and the rating both work against the
  // total pressure.
  calc_.P = sidePressure() + calc_.head;
  calc_.D = d.vesseldia;
  calc_.S = number(shell::kDesignStress);
  calc_.St = number(shell::kTestStress);
  calc_.CA = number(shell::kCorrosion);
  calc_.Pe = number(shell::kExternalPressure);
  const Seam longSeam = chosenSeam(*this, kLongSeams);
  const Seam girthSeam = chosenSeam(*this, kGirthSeams);
  calc_.E = longSeam.E;
  calc_.Ec = girthSeam.E;
  calc_.longSeamText = longSeam.text;
  calc_.girthSeamText = girthSeam.text;
}

// Reads the boxes, refuses incomplete data, runs the formulas for the chosen basis, then publishes
// to the session, the box and the status in that order. With an external pressure it may go on to
// open the external check.
void ShellScreen::calculate() {
  Session& s = session();
  takeInputs();

  // A seam without an efficiency would divide by zero or give a
  // meaningless thickness, so it counts as missing data.
  if (calc_.S == 0 || calc_.D == 0 || calc_.P == 0 || calc_.E == 0 || calc_.Ec == 0) {
    // The boxes keep the last thickness, but no verdict stands on it.
    notCalculated("main");
    updateStatus();
    message("Not Enough Data Entered", "Shell Calculation");
    return;
  }

  const bool outside = checked(shell::kByOutside);
  // Without a basis there is no formula to choose. Unlike the missing-data case, fail also clears
  // the results kept in calc_.
  if (!outside && !checked(shell::kByInside)) {
    fail("Choose \"Calc by O.D.\" or \"Calc by I.D.\" under Type.");
    return;
  }
  // What the heads, the cone and the nozzles take of the shell is gathered
  // here and handed over whole once the shell is worked out: a refused
  // calculation leaves them the last one that finished, never a new S with
  // an old tr.
  ShellValues out = s.shell;
  // Worked out ahead of the formulas but used when they return nothing. If all the divisors are
  // positive, it holds the message about a thickness too large to work out.
  const std::string why = whyNoThickness(calc_.P, calc_.S, calc_.E, calc_.Ec, outside);
  if (outside) {
    auto r = thicknessByOutsideDiameter(calc_.P, calc_.D, calc_.S, calc_.CA, calc_.E, calc_.Ec);
    // Returning here leaves the session untouched, since out is still a local copy.
    if (!r) return fail(why);
    tc_ = r->tc;
    calc_.tl = r->tl;
    out.shellTr = r->tr;
    // By the outside diameter, Do is the vessel diameter itself. The other branch leaves it alone
    // because there it depends on the thickness used, which refreshHandOver adds.
    Do_ = calc_.D;
    out.extDo = Do_;
    out.shellDiaBasis = DiameterBasis::Outside;
    out.shellOD = numbers::single(calc_.D);
    calc_.basis = DiameterBasis::Outside;
    calc_.reference = "[App. 1-1]";
  } else {
    auto r = thicknessByInsideDiameter(calc_.P, calc_.D, calc_.S, calc_.CA, calc_.E, calc_.Ec);
    if (!r) return fail(why);
    // This radius does not depend on the wall, so it is final here. For the outside basis,
    // recomputeLongitudinal fills it from the thickness used.
    calc_.R = r->R;
    tc_ = r->tc;
    calc_.tl = r->tl;
    out.shellTr = r->tr;
    out.shellDiaBasis = DiameterBasis::Inside;
    calc_.basis = DiameterBasis::Inside;
    calc_.reference = "[UG-27c(1)]";
  }

  // The larger thickness governs and the allowance is added afterwards: tc = 0.214 and tl = 0.106
  // with CA = 0.125 give t = 0.214 and treq = 0.339.
  calc_.t = tc_ > calc_.tl ? tc_ : calc_.tl;
  calc_.treq = calc_.t + calc_.CA;
  out.shellS = calc_.S;
  out.shellCA = calc_.CA;
  out.shellPe = calc_.Pe;
  out.shellStext = text(shell::kDesignStress);
  out.shellSttext = text(shell::kTestStress);
  out.shellCAtext = text(shell::kCorrosion);
  out.shellRi = calc_.D / 2;
  // One assignment hands everything over together. Code added between the copy and this line must
  // not write to s.shell directly, or its change would be lost here.
  s.shell = out;
  setText(shell::kRequired, numbers::format(calc_.treq, "#.####"));
  // The box is filled and the group marked current before updateStatus, which reports a result
  // when it finds both.
  calculated("main");
  updateStatus();
  // With an external pressure and a wall to check, Calculate goes on to the
  // external check as leaving the thickness box would.
  if (calc_.Pe != 0 && !text(shell::kThicknessUsed).empty() && !externalCurrent()) {
    // startExternal decides by tcorr_, so that has to be refreshed from the boxes first.
    refreshHandOver();
    startExternal();
    updateStatus();
  }
}

// Tests the divisors in the order the formulas use them. By the inside diameter, P = 150, S = 100
// and E = 0.85 give 85 - 90 = -5, so the first message is returned. Writing the tests as not
// greater than zero catches NaN too.
std::string whyNoThickness(double P, double S, float E, float Ec, bool outside) {
  const ShellDivisors d = shellDivisors(P, S, E, Ec, outside);
  if (!(d.circumferential > 0))
    return outside ? "The allowable stress is too low for this pressure: S E + 0.4 P is not positive."
                   : "The allowable stress is too low for this pressure: S E - 0.6 P is not positive.";
  if (!(d.longitudinal > 0))
    return "The allowable stress is too low for this pressure: 2 S E + 0.4 P is not positive.";
  if (!(d.withoutJoint > 0))
    return std::string("The allowable stress is too low for this pressure: S ") +
           (outside ? "+ 0.4" : "- 0.6") + " P is not positive.";
  return "The required thickness is too large to work out; check the pressure, the diameter "
         "and the allowable stress.";
}

void ShellScreen::fail(const std::string& why) {
  // Nothing of the last calculation may print beside the new inputs.
  calc_.t = tc_ = calc_.tl = calc_.treq = calc_.R = 0;
  // With no basis, recomputeLongitudinal returns at once, so leaving the thickness box cannot put
  // R and tl back.
  calc_.basis = DiameterBasis::None;
  calc_.reference.clear();
  failed("main", why, "Shell Calculation");
}

// Rebuilds the whole status from nothing on each call, so no check or outline survives from an
// earlier state. Results come from calc_, while the thickness and length are read from their
// boxes, so typing there changes the verdict without a new calculation.
void ShellScreen::updateStatus() {
  Session& s = session();
  ComponentStatus& st = editStatus();
  // Text in the box is not enough, because a refused calculation can leave the last thickness
  // showing.
  const bool done = !text(shell::kRequired).empty() && isFresh("main");
  st = ComponentStatus{};
  st.component = "Shell";
  st.description = s.shell.shelldesc;
  st.material = text(shell::kMaterial);
  // Without a current calculation the status stops at the names, and the external checks below are
  // skipped too.
  if (!done) return;
  st.allowance = calc_.CA;
  st.calculated = true;
  st.required = text(shell::kRequired);
  st.used = text(shell::kThicknessUsed);
  if (!text(shell::kThicknessUsed).empty()) {
    // A pipe is judged by its wall less the mill under-tolerance.
    const double used = checked(shell::kIsPipe)
                            ? pipeUnderTolerance(number(shell::kThicknessUsed)).tnet
                            : number(shell::kThicknessUsed);
    // The namespace is needed because the member function thicknessCheck hides the free function
    // of the same name.
    st.checks.push_back(plandor::thicknessCheck(calc_.treq, used));
    // The pressure the shell holds with this wall, by the formulas of its
    // basis: hot and corroded at the design stress, new and cold at the
    // test stress with no allowance.
    const bool od = calc_.basis == DiameterBasis::Outside;
    const double tn = number(shell::kThicknessUsed);
    // The radius uses the nominal tn and the strength uses the wall left. For pipe with tn = 0.375
    // and CA = 0.125, the hot case has 0.328 - 0.125 = 0.203 in. and the cold case 0.328 in.
    rate(st, shellPressure(od, calc_.D, calc_.S, calc_.CA, calc_.E, calc_.Ec, tn, used - calc_.CA),
         shellPressure(od, calc_.D, calc_.St, 0, calc_.E, calc_.Ec, tn, used), calc_.P, sideTemperature(), calc_.S, calc_.St);
    st.rating.staticHead = calc_.head;
    // Its weight and volume on the inside diameter of its basis.
    const double length = number(shell::kLength);
    weights::Shape shape;
    // An outside diameter of 48 with a 0.375 wall leaves a bore of 47.25; an inside diameter is
    // the bore already.
    const double Di = od ? calc_.D - 2 * tn : calc_.D;
    if (!(length > 0)) {
      shape.missing = "enter the shell's length";
    } else if (Di > 0 && tn >= 0) {
      shape.ok = true;
      // Metal is the outer cylinder less the bore. The corroded volume widens the bore by the
      // allowance on both sides, so 47.25 with CA = 0.125 becomes 47.5.
      shape.metal = weights::cylinderVolume(Di + 2 * tn, length) - weights::cylinderVolume(Di, length);
      shape.volume = weights::cylinderVolume(Di, length);
      shape.volumeCorroded = weights::cylinderVolume(Di + 2 * calc_.CA, length);
      shape.height = length;
    }
    st.mass = weights::weigh(shape, weights::density(number(weights::kDensityBox), s.shell.matchart),
                             s.shell.matchart, elevation_.value);
    // This runs before the external checks are added, so a failed external check does not outline
    // the box through this loop; the case with no metal left sets the outline itself.
    for (const auto& check : st.checks)
      if (!check.ok) st.outlined = shell::kThicknessUsed;
  }
  // With an external pressure exactly one of three outcomes is recorded: no metal left, compared
  // with a current Pa, or not yet checked. The metal is worked from the boxes, so this does not
  // depend on tcorr_ being refreshed.
  if (calc_.Pe > 0 && !text(shell::kThicknessUsed).empty() &&
      !(number(shell::kThicknessUsed) - number(shell::kCorrosion) > 0)) {
    st.checks.push_back({"No metal left after corrosion for the external pressure", false});
    st.outlined = shell::kThicknessUsed;
  } else if (calc_.Pe > 0 && externalCurrent()) {
    st.checks.push_back(externalCheck(s.shell.extPa, calc_.Pe));
    st.external = "Pa " + numbers::inText(s.shell.extPa, "###.##") + " psi";
  } else if (calc_.Pe > 0) {
    st.checks.push_back(externalNotChecked(calc_.Pe));
  }
}

// Pa counts when a check has finished, its box has text and no later change has made it stale.
// calculate uses this to avoid reopening a check that still holds.
bool ShellScreen::externalCurrent() const {
  return session().shell.extdone && !text(shell::kExternalAllowable).empty() &&
         !control(shell::kExternalAllowable).stale;
}

// Reads the boxes afresh into tn_, tcorr_ and Do_ and copies the last two to the session. tcorr_
// may be zero or negative here; startExternal tests for that.
void ShellScreen::refreshHandOver() {
  Session& s = session();
  tn_ = number(shell::kThicknessUsed);
  tcorr_ = tn_ - number(shell::kCorrosion);
  s.shell.shellTcorr = tcorr_;
  s.shell.extT = tcorr_;
  const double D = s.design.vesseldia;
  // By the inside diameter the wall lies outside D, so D = 48 and tn = 0.375 give Do = 48.75. By
  // the outside diameter Do stays 48.
  if (checked(shell::kByInside)) Do_ = D + 2 * tn_;
  if (checked(shell::kByOutside)) Do_ = D;
  s.shell.extDo = Do_;
}

// Relies on tn_ being current. For a plain shell ut and tnet keep their last values, so readers
// have to look at calc_.pipe first, as thicknessCheck does.
void ShellScreen::pipeStep() {
  const bool pipe = checked(shell::kIsPipe);
  calc_.pipe = pipe;
  if (pipe) {
    const UnderTolerance u = pipeUnderTolerance(tn_);
    calc_.ut = u.ut;
    calc_.tnet = u.tnet;
    setText(shell::kPipeWall, numbers::format(calc_.tnet, "#.####"));
  }
  for (const char* row : kPipeRows) setVisible(row, pipe);
}

void ShellScreen::thicknessCheck() {
  if (text(shell::kThicknessUsed).empty()) return;
  // Pipe can pass on its nominal wall and still be short: with treq = 0.339, tn = 0.375 is enough
  // but tnet = 0.328 is not, so the message appears.
  if (tn_ < calc_.treq || (calc_.pipe && calc_.tnet < calc_.treq))
    message("Shell thickness used is less than required.", "Shell");
}

// Updates just R and tl for the wall in tn_; t and treq stay as calculated. If the formula gives
// no result, the earlier pair is kept.
void ShellScreen::recomputeLongitudinal() {
  if (calc_.basis != DiameterBasis::Outside) return;
  if (auto r = longitudinalWithThicknessUsed(calc_.P, calc_.D, calc_.S, calc_.CA, calc_.Ec, tn_)) {
    calc_.R = r->R;
    calc_.tl = r->tl;
  }
}

// The order carries the data: refreshHandOver supplies tn_ and tcorr_ to the rest, and pipeStep
// has to set tnet before thicknessCheck compares it. The status is rebuilt last, from the outcome
// of all of them.
void ShellScreen::leaveThickness() {
  Session& s = session();
  refreshHandOver();
  s.shell.shellTused = tn_;
  s.shell.shellTusedText = text(shell::kThicknessUsed);
  startExternal();
  pipeStep();
  thicknessCheck();
  recomputeLongitudinal();
  updateStatus();
}

// Reads tcorr_ and calc_.Pe as they stand, so callers refresh the wall first. With no external
// pressure it does nothing.
void ShellScreen::startExternal() {
  Session& s = session();
  if (calc_.Pe != 0 && !text(shell::kThicknessUsed).empty() && !(tcorr_ > 0)) {
    // No wall is left to carry the external pressure: no check, and no Pa
    // from an earlier wall stays to be printed.
    s.shell.extPa = 0;
    // Clearing the flag makes externalCurrent false, so the status and the sheet do not treat an
    // earlier check as valid.
    s.shell.extdone = false;
    failed("external",
           "No metal is left after corrosion: the thickness used less the corrosion allowance "
           "is zero or less.",
           "Shell Calculation");
  } else if (calc_.Pe != 0) {
    navigator().open("External");
  }
}

void ShellScreen::clickPipe() {
  // The rows follow at the next refresh; only the check uses the net wall now.
  tn_ = number(shell::kThicknessUsed);
  // The flag and net wall are set here because thicknessCheck reads both from calc_ just below.
  if (checked(shell::kIsPipe)) {
    calc_.pipe = true;
    const UnderTolerance u = pipeUnderTolerance(tn_);
    calc_.ut = u.ut;
    calc_.tnet = u.tnet;
  } else {
    calc_.pipe = false;
  }
  thicknessCheck();
  updateStatus();
}

// Completes calc_ with the texts, status and radius that belong to the wall now in the box, then
// builds the sheet from that one record.
void ShellScreen::print() {
  tn_ = number(shell::kThicknessUsed);
  recomputeLongitudinal();
  // The calculation's own record, with what the boxes show as printed.
  calc_.materialName = text(shell::kMaterial);
  calc_.thicknessUsedText = text(shell::kThicknessUsed);
  calc_.pipeDescription = text(shell::kPipeDescription);
  // A copy of the status as updateStatus last left it; its calculated flag decides below whether
  // the inputs are read again.
  calc_.status = status();
  calc_.externalCurrent = externalCurrent();
  // A sheet of nothing worked out shows the inputs as they stand now.
  if (!calc_.status.calculated) takeInputs();
  // Without a printer service no sheet is built and nothing is reported.
  if (auto* printer = session().services.printer) printer->print(shellSheet(session(), calc_));
}

ShellDescriptionScreen::ShellDescriptionScreen(Session& session)
    : Screen(session, std::string(id), "Shell Description") {
  addText(shell_description::kDescription, "Shell Component Description:").tooltip =
      "What this shell course is, for the sheet's section title";
  addCloseButton(shell_description::kClose, "Close");
  // The text reaches the session through this button, before the screen hides; the shell screen
  // picks it up the next time updateStatus runs.
  on(Verb::Click, shell_description::kClose, [this] {
    this->session().shell.shelldesc = text(shell_description::kDescription);
    navigator().hide(std::string(id));
  });
}

}  // namespace plandor::shells
