#include "shells/shell.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/factors.h"
#include "core/numbers.h"
#include "materials/material_list.h"

namespace plandor::shells {

namespace {

bool usableDivisor(double d) { return std::isfinite(d) && d > 0; }
bool finite(double v) { return std::isfinite(v); }

// A radiography option, its joint efficiency and the text the sheet prints.
struct Seam {
  const char* option;
  float E;
  const char* text;
};
const Seam kLongSeams[] = {
    {"radfull", kFullFactor, "Full   E = 1.0"},
    {"radspot", kSpotFactor, "Spot   E = 0.85"},
    {"radnone", kNoneFactor, "None   E = 0.70"},
};
const Seam kGirthSeams[] = {
    {"radfullg", kFullFactor, "Full   E = 1.0"},
    {"radspotg", kSpotFactor, "Spot   E = 0.85"},
    {"radnoneg", kNoneFactor, "None   E = 0.70"},
};

// The chosen seam of a group, or none (efficiency 0, no text).
template <std::size_t N>
Seam chosenSeam(const Screen& screen, const Seam (&seams)[N]) {
  for (const Seam& seam : seams)
    if (screen.checked(seam.option)) return seam;
  return {"", 0.0f, ""};
}

// The rows the screen's tall height shows for a pipe.
constexpr const char* kPipeRows[] = {"wallacttext", "pipedesc"};

}  // namespace

std::optional<ShellThickness> thicknessByOutsideDiameter(double P, double D, double S, double CA,
                                                         float E, float Ec) {
  const double Ro = D / 2;
  const double circumferential = S * static_cast<double>(E) + 0.4 * P;
  const double longitudinal = 2 * S * static_cast<double>(Ec) + 0.4 * P;
  const double withoutJoint = S + 0.4 * P;
  if (!usableDivisor(circumferential) || !usableDivisor(longitudinal) ||
      !usableDivisor(withoutJoint))
    return std::nullopt;
  ShellThickness r;
  r.tc = (P * Ro) / circumferential;
  r.R = Ro - r.tc + CA;
  r.tl = P * r.R / longitudinal;
  r.tr = (P * Ro) / withoutJoint;
  if (!finite(r.tc) || !finite(r.tl) || !finite(r.tr)) return std::nullopt;
  return r;
}

std::optional<ShellThickness> thicknessByInsideDiameter(double P, double D, double S, double CA,
                                                        float E, float Ec) {
  const double R = D / 2 + CA;
  const double circumferential = S * static_cast<double>(E) - 0.6 * P;
  const double longitudinal = 2 * S * static_cast<double>(Ec) + 0.4 * P;
  const double withoutJoint = S - 0.6 * P;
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

double shellPressure(bool outsideDiameter, double D, double S, double CA, float E, float Ec,
                     double tn, double t) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double SE = S * static_cast<double>(E);
  const double R = outsideDiameter ? D / 2 - tn + CA : D / 2 + CA;
  const double circumferentialDivisor = outsideDiameter ? D / 2 - 0.4 * t : R + 0.6 * t;
  if (t <= 0 || !usableDivisor(circumferentialDivisor)) return nan;
  const double circumferential = SE * t / circumferentialDivisor;
  const double longitudinalDivisor = R - 0.4 * t;
  if (!usableDivisor(longitudinalDivisor)) return circumferential;
  const double longitudinal = 2 * S * static_cast<double>(Ec) * t / longitudinalDivisor;
  return std::min(circumferential, longitudinal);
}

UnderTolerance pipeUnderTolerance(double tn) {
  UnderTolerance u;
  u.ut = 0.125 * tn;
  u.tnet = tn - u.ut;
  return u;
}

ShellScreen::ShellScreen(Session& session) : Screen(session, std::string(id), "Shell   [UG-27]") {
  addList("shellmaterial", "Material");
  addText("SaSdtext", "Sa @ Design Temp", "psi");
  addText("SaSttext", "Sa @ Test Temp", "psi");
  addText("Pext", "External Pressure", "psi");
  addText("CAstext", "Corrosion Allowance", "in.");
  // The diameter is the vessel's; it is changed on the design conditions.
  addResult("shelldiatext", "Diameter", "in.");
  addText("shellT", "Shell THK Used", "in.");
  addCheck("shellcheck", "Shell is Pipe");
  addFrame("Frame1", "Type");
  addOption("odoption", "Calc by O.D.", "Frame1");
  addOption("idoption", "Calc by I.D.", "Frame1");
  addFrame("Frame2", "X-Ray Long Seam");
  addOption("radfull", "Full  (1.0)", "Frame2");
  addOption("radspot", "Spot  (.85)", "Frame2");
  addOption("radnone", "None  (.70)", "Frame2");
  addFrame("Frame3", "X-Ray Girth Seam");
  addOption("radfullg", "Full  (1.0)", "Frame3");
  addOption("radspotg", "Spot  (.85)", "Frame3");
  addOption("radnoneg", "None  (.70)", "Frame3");
  addResult("Shellthkc", "Min THK required", "in.");
  addResult("Pastext", "Max External Press.", "psi");
  addResult("wallacttext", "Pipe undertol thks:", "in.");
  addResult("pipedesc", "Pipe Description");
  addButton("calcshell", "Calculate Shell");
  addButton("Command1", "Use Pipe for Shell");

  addMenu("shellfile", "&File");
  addMenuItem("shellprint", "&Print this Shell", "shellfile");
  addMenuItem("shellclose", "&Close", "shellfile");
  addMenu("shelldes", "&Description");
  addMenu("shellmaterials", "&Materials");
  addMenuItem("plates", "Plate/Sheet", "shellmaterials", true);
  addMenuItem("pipem", "Pipe", "shellmaterials", true);
  addMenuItem("tube", "Tube", "shellmaterials", true);
  addMenu("shelltube", "&Shell or Tube").enabled = false;
  addMenuItem("shellside", "Shell Side", "shelltube", true);
  addMenuItem("tubeside", "Tube Side", "shelltube", true);
  setCloseAction(Verb::Menu, "shellclose");

  onLoad([this] {
    for (const char* row : kPipeRows) setVisible(row, false);  // the compact height
    materials::fillList(this->session(), control("shellmaterial"), "PS");
  });
  onActivate([this] { activate(); });

  on(Verb::Pick, "shellmaterial", [this] { lookUpMaterial(true); });
  on(Verb::Leave, "shellmaterial", [this] { lookUpMaterial(false); });
  on(Verb::Click, "calcshell", [this] { calculate(); });
  on(Verb::Leave, "shellT", [this] { leaveThickness(); });
  // The values handed to the external-pressure check follow every change
  // they depend on, so the check never works on stale geometry.
  auto refresh = [this] {
    refreshHandOver();
    pipeStep();
  };
  on(Verb::Type, "shellT", [this, refresh] {
    this->session().pipe.pipemode = "plate";
    refresh();
  });
  on(Verb::Type, "CAstext", refresh);
  on(Verb::Click, "odoption", refresh);
  on(Verb::Click, "idoption", refresh);
  on(Verb::Mouse, "background", refresh);
  on(Verb::Leave, "Pext", [this] {
    Pe_ = number("Pext");
    this->session().shell.shellPe = Pe_;
  });
  on(Verb::Click, "shellcheck", [this] { clickPipe(); });
  on(Verb::Click, "Command1", [this] {
    auto& pipe = this->session().pipe;
    pipe.pipecaller = "shell";
    pipe.pipemode = "pipe";
    setChecked("shellcheck", true);
    navigator().open("Pipes");
  });

  on(Verb::Menu, "shellprint", [this] { print(); });
  on(Verb::Menu, "shellclose", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "shelldes", [this] { navigator().open("shelldesf"); });
  on(Verb::Menu, "plates", [this] { materialsMenu("plates", "S"); });
  on(Verb::Menu, "pipem", [this] { materialsMenu("pipem", "P"); });
  on(Verb::Menu, "tube", [this] { materialsMenu("tube", "T"); });
  on(Verb::Menu, "shellside", [this] { sideMenu("shellside", "tubeside", "SHELL"); });
  on(Verb::Menu, "tubeside", [this] { sideMenu("tubeside", "shellside", "TUBE"); });
}

void ShellScreen::activate() {
  Session& s = session();
  const bool hx = s.design.vesseltype == "HX";
  setEnabled("shelltube", hx);
  if (hx) {
    setChecked("shellside", s.design.sideflag == "SHELL");
    setChecked("tubeside", s.design.sideflag == "TUBE");
  }
  setText("shelldiatext", numbers::format(s.design.vesseldia, "###.####"));
  setText("Pastext", numbers::format(s.shell.extPa, "###.##"));
  if (s.pipe.pipemode == "pipe") {
    setText("shellT", numbers::format(s.pipe.pipeShellWall, "#.###"));
    setText("pipedesc", s.pipe.pipesize + " in. SCH " + s.pipe.pipesched);
  }
  // The diameter or a chosen pipe may have changed while another screen
  // was in front.
  refreshHandOver();
  pipeStep();
}

void ShellScreen::lookUpMaterial(bool picked) {
  Session& s = session();
  const std::string name = text("shellmaterial");
  const materials::Allowable found = materials::lookUpListed(
      s, control("shellmaterial"), control("SaSttext"), control("SaSdtext"), picked);
  if (found.found) s.shell.matchart = found.chart;
  // Only a pick names the shell's material for the other screens; leaving
  // the list just looks its text up again.
  if (picked) s.shell.shellMatName = name;
}

void ShellScreen::materialsMenu(const std::string& item, std::string_view type) {
  Control& chosen = control(item);
  chosen.checked = !chosen.checked;
  if (!chosen.checked) return;
  for (const char* other : {"plates", "pipem", "tube"})
    if (item != other) setChecked(other, false);
  materials::fillList(session(), control("shellmaterial"), type);
}

void ShellScreen::sideMenu(const std::string& item, const std::string& other, const char* side) {
  Control& chosen = control(item);
  chosen.checked = !chosen.checked;
  setChecked(other, false);
  session().design.sideflag = side;
}

void ShellScreen::calculate() {
  Session& s = session();
  auto& d = s.design;
  auto& shell = s.shell;
  if (d.sideflag == "SHELL") d.calcpress = d.designpress;
  if (d.sideflag == "TUBE") d.calcpress = d.designpresstube;
  P_ = d.calcpress;
  D_ = d.vesseldia;

  S_ = number("SaSdtext");
  St_ = number("SaSttext");
  CA_ = number("CAstext");
  Pe_ = number("Pext");
  shell.shellS = S_;
  shell.shellCA = CA_;
  shell.shellPe = Pe_;
  shell.shellStext = text("SaSdtext");
  shell.shellSttext = text("SaSttext");
  shell.shellCAtext = text("CAstext");

  const Seam longSeam = chosenSeam(*this, kLongSeams);
  const Seam girthSeam = chosenSeam(*this, kGirthSeams);
  E_ = longSeam.E;
  Ec_ = girthSeam.E;
  longText_ = longSeam.text;
  girthText_ = girthSeam.text;

  // The inside radius is left for the heads and nozzles whatever follows.
  struct RadiusOnLeaving {
    ShellValues& shell;
    double D;
    ~RadiusOnLeaving() { shell.shellRi = D / 2; }
  } radius{shell, D_};

  // A seam without an efficiency would divide by zero or give a
  // meaningless thickness, so it counts as missing data.
  if (S_ == 0 || D_ == 0 || P_ == 0 || E_ == 0 || Ec_ == 0) {
    message("Not Enough Data Entered", "Shell Calculation");
    return;
  }

  if (checked("odoption")) {
    auto r = thicknessByOutsideDiameter(P_, D_, S_, CA_, E_, Ec_);
    if (!r) return;
    tc_ = r->tc;
    tl_ = r->tl;
    shell.shellTr = r->tr;
    Do_ = D_;
    shell.extDo = Do_;
    shell.shellDiaBasis = "O.D.";
    shell.shellOD = numbers::single(D_);
    basis_ = "O.D.";
    reference_ = "[App. 1-1]";
  } else if (checked("idoption")) {
    auto r = thicknessByInsideDiameter(P_, D_, S_, CA_, E_, Ec_);
    if (!r) return;
    R_ = r->R;
    tc_ = r->tc;
    tl_ = r->tl;
    shell.shellTr = r->tr;
    shell.shellDiaBasis = "I.D.";
    basis_ = "I.D.";
    reference_ = "[UG-27c(1)]";
  } else {
    return;  // without a "Type" choice nothing is computed
  }

  t_ = tc_ > tl_ ? tc_ : tl_;
  treq_ = t_ + CA_;
  setText("Shellthkc", numbers::format(treq_, "#.####"));
}

void ShellScreen::refreshHandOver() {
  Session& s = session();
  tn_ = number("shellT");
  tcorr_ = tn_ - number("CAstext");
  s.shell.shellTcorr = tcorr_;
  s.shell.extT = tcorr_;
  const double D = s.design.vesseldia;
  if (checked("idoption")) Do_ = D + 2 * tn_;
  if (checked("odoption")) Do_ = D;
  s.shell.extDo = Do_;
}

void ShellScreen::pipeStep() {
  const bool pipe = checked("shellcheck");
  pipeFlag_ = pipe ? "Y" : "N";
  if (pipe) {
    const UnderTolerance u = pipeUnderTolerance(tn_);
    ut_ = u.ut;
    tnet_ = u.tnet;
    setText("wallacttext", numbers::format(tnet_, "#.####"));
  }
  for (const char* row : kPipeRows) setVisible(row, pipe);
}

void ShellScreen::thicknessCheck() {
  if (text("shellT").empty()) return;
  if (tn_ < treq_ || (pipeFlag_ == "Y" && tnet_ < treq_))
    message("Shell thickness used is less than required.", "Shell");
}

void ShellScreen::recomputeLongitudinal() {
  if (basis_ != "O.D.") return;
  if (auto r = longitudinalWithThicknessUsed(P_, D_, S_, CA_, Ec_, tn_)) {
    R_ = r->R;
    tl_ = r->tl;
  }
}

void ShellScreen::leaveThickness() {
  Session& s = session();
  refreshHandOver();
  s.shell.shellTused = tn_;
  s.shell.shellTusedText = text("shellT");
  if (Pe_ != 0) navigator().open("External");
  pipeStep();
  thicknessCheck();
  recomputeLongitudinal();
}

void ShellScreen::clickPipe() {
  // The rows follow at the next refresh; only the check uses the net wall now.
  tn_ = number("shellT");
  if (checked("shellcheck")) {
    pipeFlag_ = "Y";
    const UnderTolerance u = pipeUnderTolerance(tn_);
    ut_ = u.ut;
    tnet_ = u.tnet;
  } else {
    pipeFlag_ = "N";
  }
  thicknessCheck();
}

void ShellScreen::print() {
  tn_ = number("shellT");
  recomputeLongitudinal();
  ShellSheetData data;
  data.P = P_;
  data.D = D_;
  data.S = S_;
  data.St = St_;
  data.CA = CA_;
  data.Pe = Pe_;
  data.E = E_;
  data.Ec = Ec_;
  data.longSeamText = longText_;
  data.girthSeamText = girthText_;
  data.materialName = text("shellmaterial");
  data.basis = basis_;
  data.reference = reference_;
  data.t = t_;
  data.tl = tl_;
  data.R = R_;
  data.treq = treq_;
  data.thicknessUsedText = text("shellT");
  data.pipe = pipeFlag_ == "Y";
  data.ut = ut_;
  data.tnet = tnet_;
  data.pipeDescription = text("pipedesc");
  if (auto* printer = session().services.printer) printer->print(shellSheet(session(), data));
}

ShellDescriptionScreen::ShellDescriptionScreen(Session& session)
    : Screen(session, std::string(id), "Shell Description") {
  addText("shelldescriptiontext", "Shell Component Description:");
  addButton("Command1", "Close");
  setCloseAction(Verb::Click, "Command1");
  on(Verb::Click, "Command1", [this] {
    this->session().shell.shelldesc = text("shelldescriptiontext");
    navigator().hide(std::string(id));
  });
}

}  // namespace plandor::shells
