/*
 * Computes the reinforcement formulas for a nozzle in a shell or head and drives the main nozzle
 * screen around them. Functions that can meet impossible geometry or stress return an empty
 * optional. The screen shares its figures through session().nozzle and session().pipe: location
 * and pipe come first, then a style, after which activate shows and sums the areas and fillStatus
 * turns them into checks. calcState and styleNo gate that path, so activate stops early until
 * there is a calculation; refuse, reload and open put calcState back to None.
 */
#include "nozzles/nozzle.h"

#include <cmath>

#include "core/numbers.h"
#include "core/side_menu.h"
#include "materials/material_list.h"
#include "nozzles/nozzle_file.h"
#include "nozzles/nozzle_screen_parts.h"
#include "nozzles/size_checks.h"

namespace plandor::nozzles {

namespace {

using namespace detail;

bool finite(double v) { return std::isfinite(v); }

// Indexed by style number less one, so the order of the rows must stay. The picture field doubles
// as the control name of the style's button, so a change in its spelling or capitals has to be
// made wherever that button is looked up by name.
const StyleInfo kStyles[] = {
    {"Style1", "Nozzle projects into ID", "Nozz1", true},
    {"STYLE2", "Nozzle flush with ID", "nozz2", false},
    {"style3", "Nozzle projected into ID, full pen. weld", "Nozz3", false},
    {"Style4", "Nozzle flush with I.D. w/ Reinf Pad", "nozz4", false},
    {"style5", "Nozzle projects into I.D. w/ Reinf Pad", "nozz5", true},
};

constexpr const char* kCheckTitle = "Nozzle Check";
constexpr const char* kReinfTitle = "Nozzle Reinforcement";
constexpr const char* kExempt = "Reinforcement not required per [UG-36 (3)a]";

// The rows run in the same order as kAreaBoxes, kPerpBoxes and the two arrays in activate; a row
// moved here alone would put a caption beside another area's figure.
constexpr const char* kAreaCaptions[][2] = {
    {"A1", "Available in Shell"},
    {"A2", "Available in Nozzle - outward"},
    {"A3", "Available in Nozzle - inward"},
    {"A5", "Available in Reinforcement"},
    {"A41", "Available in Weld - outward"},
    {"A42", "Available in Element - outward"},
    {"A43", "Available in Weld - inward"},
};
// Shown and hidden as one by showLargeOpening, so a box added for the large-opening rule has to be
// listed here too.
constexpr const char* kLargeOpening[] = {nozzle::kLargeOpeningLabel, nozzle::kLargeOpeningRule,
                                         nozzle::kLargeOpeningRequired,
                                         nozzle::kLargeOpeningAvailable};
constexpr const char* kHillOnly[] = {nozzle::kPerpendicularAreaRequired,
                                     nozzle::kPerpendicularAreaAvailable,
                                     nozzle::kRequiredParallelLabel,
                                     nozzle::kRequiredPerpendicularLabel,
                                     nozzle::kAvailableParallelLabel,
                                     nozzle::kAvailablePerpendicularLabel,
                                     nozzle::kAcrossA1,
                                     nozzle::kAcrossA2,
                                     nozzle::kAcrossA3,
                                     nozzle::kAcrossA5,
                                     nozzle::kAcrossA41,
                                     nozzle::kAcrossA42,
                                     nozzle::kAcrossA43};

// A screen as first shown: every box and list empty, every option and check
// box cleared and, with `menuMarks`, the menus' check marks too.
void clearControls(Screen& screen, bool menuMarks) {
  // The stale mark goes with the text, since an emptied box has no old result to warn of. Menu
  // marks are cleared on request: reload asks for it, while resetScreen leaves those of the other
  // screens alone.
  for (const auto& c : screen.controls()) {
    switch (c->kind) {
      case ControlKind::Text:
      case ControlKind::List: c->text.clear(); c->stale = false; break;
      case ControlKind::Option:
      case ControlKind::Check: c->checked = false; break;
      case ControlKind::Menu: if (menuMarks && c->checkable) c->checked = false; break;
      default: break;
    }
  }
}

// Row 0 holds the headings and column 0 the path names, so grid1_2_3 is the status of path 2 and
// the results lie in rows and columns 1 to 3.
std::string cell(int row, int column) {
  return "grid1_" + std::to_string(row) + "_" + std::to_string(column);
}

// A box may show a value only when it is a real number.
std::string shown(double v, std::string_view pattern) {
  return finite(v) ? numbers::format(v, pattern) : std::string();
}

// A force in pounds as the grid and the status line show it.
std::string pounds(double v) {
  // A force under half a pound rounds to nothing and is written as 0. A value that is not a number
  // fails this test and comes back from shown as an empty text.
  if (std::fabs(v) < 0.5) return "0";
  return shown(v, "##,###");
}

}  // namespace

// ---- formulas -------------------------------------------------------------

std::optional<NozzleWall> nozzleWall(double P, double OD, double wall, double CA, double Sn,
                                     double E) {
  // The wall is taken corroded, which widens the bore. With P 150, OD 6.625, wall 0.28, CA 0.0625,
  // Sn 15000 and E 0.85, tn is 0.2175 and d is 6.19. Then trn is 464.25 / 14910 = 0.0311 at an
  // efficiency of 1, trnE is 464.25 / 12660 = 0.0367, and the allowance brings trnCA to 0.0992.
  NozzleWall w;
  w.tn = wall - CA;
  w.d = OD - 2 * w.tn;
  const double seamless = Sn * 1 - 0.6 * P;
  const double joint = Sn * E - 0.6 * P;
  // Written as negated comparisons so that a value that is not a number is refused too. A
  // denominator of zero or less means the pressure is too high for the stress, and the quotient
  // would be infinite or a negative wall.
  if (!(seamless > 0) || !(joint > 0)) return std::nullopt;
  w.trn = (P * w.d / 2) / seamless;
  w.trnE = (P * w.d / 2) / joint;
  w.trnCA = w.trnE + CA;
  if (!finite(w.trn) || !finite(w.trnE) || !finite(w.trnCA) || !finite(w.d)) return std::nullopt;
  return w;
}

// Gets the arc cosine from the arc tangent in single precision: atan(-x / sqrt(1 - x²)) plus a
// quarter turn, rounded to 1.5708. At x = 0.25 it gives about 1.3181. At 1 or -1 the root is zero
// and beyond them it is not a number; both come back empty.
std::optional<float> arccosSingle(double x) {
  const float xs = numbers::single(x);
  const float root = std::sqrt(1.0f - xs * xs);
  if (!(root > 0) || !std::isfinite(root)) return std::nullopt;
  return std::atan(-xs / root) + 1.5708f;
}

// Finds the angles at which the opening's two edges meet the circle of radius Rm and returns the
// chord between them. With d 10 and Rm 20, a centred nozzle gives 10 again. Moved out to X = 10
// its edges lie at 0.75 and 0.25 of the radius, the angles are 0.7227 and 1.3181, and the chord
// grows to 11.73.
std::optional<double> hillSideChord(double X, double d, double Rm) {
  // Both edges have to fall inside the circle, as an arc cosine exists only from -1 to 1. The
  // offset may have either sign, and a radius of zero is refused before anything is divided by it.
  if (!(Rm > 0) || !(std::fabs(X) + d / 2 < Rm)) return std::nullopt;
  const double x1 = (X + d / 2) / Rm;
  const double x2 = (X - d / 2) / Rm;
  auto t1 = arccosSingle(x1), t2 = arccosSingle(x2);
  if (!t1 || !t2) return std::nullopt;
  const double c = std::cos((static_cast<double>(*t2) - *t1) / 2);
  // This is the squared sine of half the angle between the edges, so 2 Rm times its root is the
  // chord.
  const double under = 1 - c * c;
  if (under < 0) return std::nullopt;
  const double dprime = 2 * Rm * std::sqrt(under);
  if (!finite(dprime)) return std::nullopt;
  return dprime;
}

// A nozzle stronger than the vessel earns no extra credit: 20000 over 15000 returns 1, while 15000
// over 20000 returns 0.75. In requiredArea a ratio above 1 would turn the nozzle wall's term
// negative and lower the area required.
double strengthRatio(double Sn, double Sv) {
  double fr = Sn / Sv;
  if (!finite(fr)) return 1;  // only reached through Sv = 0, which the screens refuse
  return fr > 1 ? 1 : fr;
}

// Styles 4 and 5, the ones with a pad, count the whole of tr in the area across the axis; the
// others count half of it.
double perpendicularFactor(int style) { return style >= 4 ? 1.0 : 0.5; }

// With d 6, tr 0.4, tn 0.2, F 1 and fr1 0.75 the area is 2.4 + 2 x 0.2 x 0.4 x 0.25 = 2.44, and
// A23, two thirds of it, is 1.6267. The second term makes up for a nozzle weaker than the vessel
// and vanishes at fr1 = 1.
RequiredArea requiredArea(double d, double tr, double tn, double F, double fr1, double dprime,
                          double Fp, bool flatHead, double oldAprime, double oldA23) {
  RequiredArea r;
  r.flat = flatHead;
  // The earlier values go in first because the flat-head branch returns without working out
  // either; the caller then gets back what it passed.
  r.Aprime = oldAprime;
  r.A23 = oldA23;
  if (flatHead) {
    r.A = 0.5 * d * tr;
    return r;
  }
  r.A = d * tr * F + 2 * tn * tr * F * (1 - fr1);
  r.Aprime = dprime * tr * Fp + 2 * tn * tr * Fp * (1 - fr1);
  r.A23 = 2 * r.A / 3;
  return r;
}

// A shell that has both a required thickness and an inside radius gives the diameter; until then
// the one from the design data stands in.
double vesselInsideDiameter(const Session& s) {
  if (s.shell.shellTr > 0 && s.shell.shellRi > 0) return 2 * s.shell.shellRi;
  return s.design.vesseldia;
}

bool exemptFromReinforcement(double OD, double t) {
  return (OD <= 3.5 && t <= 0.375) || (OD <= 2.375 && t >= 0.375);
}

// A number outside 1 to 5, such as the 0 of a nozzle without a style, gives the first row, so the
// reference is valid for every input.
const StyleInfo& styleInfo(int style) { return kStyles[style < 1 || style > 5 ? 0 : style - 1]; }

// ---- the screen ---------------------------------------------------------------

NozzleScreen::NozzleScreen(Session& session)
    : Screen(session, std::string(id), "Nozzle Reinforcement   [UG-37]") {
  addText(nozzle::kIdentification, "Nozzle Identification").tooltip =
      "Name of the nozzle, printed in the sheet title";
  addFrame(nozzle::kLocationFrame, "Nozzle Location");
  addOption(nozzle::kThroughShell, "Thru Shell", nozzle::kLocationFrame);
  addOption(nozzle::kThroughHead, "Thru Head", nozzle::kLocationFrame);
  addList(nozzle::kMaterial, "Nozzle Material").tooltip = "Material of the nozzle pipe";
  addText(nozzle::kAllowableStress, "Sa for Nozzle", "psi").tooltip =
      "Allowable stress of the nozzle material";
  addText(nozzle::kCorrosion, "C.A.", "in.").tooltip = "Corrosion Allowance for nozzle pipe.";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the nozzle's lowest point above the vessel bottom, for the liquid's head";
  addText(nozzle::kEfficiency, "Eff").tooltip = "Joint Efficency of nozzle pipe.";
  addText(nozzle::kProjection, "Projection", "in.").tooltip =
      "Length of the nozzle neck outside the vessel wall, for its weight and volume";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the nozzle material for its weight; empty: by its external-pressure chart";
  addResult(nozzle::kOutsideDiameter, "Nozzle OD", "in.");
  addResult(nozzle::kWall, "Wall Thk.", "in.");
  addResult(nozzle::kPipeDescription, "Pipe is:");
  addResult(nozzle::kRequired, "Req'd Thk", "in.");
  addFrame(nozzle::kTypeFrame, "Nozzle Type");
  addButton(nozzle::kNominalPipe, "Nominal Pipe");
  addButton(nozzle::kFabricated, "Fabricated");
  addButton(nozzle::kThreaded, "NPT");
  addLabel(nozzle::kClickLabel, "Click on Nozzle configuration");
  // The buttons are named from the table, and the click handlers further down are bound through
  // the same field.
  for (int n = 1; n <= 5; ++n) addButton(kStyles[n - 1].picture, "Style " + std::to_string(n));
  // Which picture the pointer stands beside: the style number, or empty.
  addLabel(nozzle::kPointer, "");
  addButton(nozzle::kMinimumNeck, "UG-45");
  addCheck(nozzle::kHillside, "Hill - Side");
  addFrame(nozzle::kHillFrame, "Hill Side Geometry");
  addText(nozzle::kHillOffset, "X =", "in.").tooltip =
      "Offset of the nozzle axis from the vessel axis";
  addResult(nozzle::kHillDiameter, "d'=", "in.");
  addLabel(nozzle::kRequiredParallelLabel, "Parallel");
  addLabel(nozzle::kRequiredPerpendicularLabel, "Perpendicular");
  addResult(nozzle::kAreaRequired, "Area Required", "in²");
  addResult(nozzle::kPerpendicularAreaRequired, "Area Required", "in²");
  addLabel(nozzle::kAvailableParallelLabel, "Parallel");
  addLabel(nozzle::kAvailablePerpendicularLabel, "Perpendicular");
  for (int i = 0; i < 7; ++i) {
    addResult(kAreaBoxes[i], std::string(kAreaCaptions[i][0]) + "  " + kAreaCaptions[i][1], "in²");
    addResult(kPerpBoxes[i], kAreaCaptions[i][0], "in²");
  }
  addResult(nozzle::kAreaAvailable, "Total Area Available", "in²");
  addResult(nozzle::kPerpendicularAreaAvailable, "Total Area Available", "in²");
  addLabel(nozzle::kLargeOpeningLabel, "Large Opening in Shell");
  addLabel(nozzle::kLargeOpeningRule, "App 1-7  ");
  addResult(nozzle::kLargeOpeningRequired, "Areq", "in²");
  addResult(nozzle::kLargeOpeningAvailable, "Aav", "in²");
  addLabel(nozzle::kWeldPathsLabel, "Weld Strength Paths");
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) addLabel(cell(r, c), "");
  addLabel(nozzle::kWeldPathsNote, "");

  addMenu("nozfile", "&File");
  addMenuItem("Nozprint", "&Print This Nozzle", "nozfile");
  addMenuItem("newnozz", "&New Nozzle", "nozfile");
  addMenuItem("opennozzle", "Open Nozzle File", "nozfile");
  addMenuItem("Savenozz", "Save This Nozzle", "nozfile");
  addMenuItem("Closenozz", "&Close", "nozfile");
  addMenu("nozmaterials", "&Materials");
  addMenuItem("pipess", "&Pipe", "nozmaterials", true);
  addMenuItem("tube", "&Tube", "nozmaterials", true);
  addMenuItem("plate", "P&late", "nozmaterials", true);
  addMenu("shelltube", "&Shell or Tube");
  addMenuItem("shellside", "Shell Side", "shelltube", true);
  addMenuItem("tubeside", "Tube Side", "shelltube", true);
  setCloseAction(Verb::Menu, "Closenozz");
  showStatus("Nozzle");

  std::vector<std::string> results = {nozzle::kRequired,
                                      nozzle::kHillDiameter,
                                      nozzle::kAreaRequired,
                                      nozzle::kPerpendicularAreaRequired,
                                      nozzle::kAreaAvailable,
                                      nozzle::kPerpendicularAreaAvailable,
                                      nozzle::kLargeOpeningRequired,
                                      nozzle::kLargeOpeningAvailable};
  for (int i = 0; i < 7; ++i) {
    results.push_back(kAreaBoxes[i]);
    results.push_back(kPerpBoxes[i]);
  }
  // Just the nine inner cells are results; the captions in row 0 and column 0 must survive when
  // results are cleared.
  for (int r = 1; r < 4; ++r)
    for (int c = 1; c < 4; ++c) results.push_back(cell(r, c));
  // The last list names the inputs the results hang on. Projection and density are left out
  // because they change the weight alone, which their own Type handler refreshes.
  ownsResults("main", results,
              {nozzle::kMaterial, nozzle::kAllowableStress, nozzle::kCorrosion, kElevationBox,
               nozzle::kEfficiency, nozzle::kThroughShell, nozzle::kThroughHead, nozzle::kHillside,
               nozzle::kHillOffset});

  numberBoxes({{nozzle::kAllowableStress, BoxKind::Stress},
               {nozzle::kCorrosion, BoxKind::Thickness},
               {nozzle::kEfficiency, BoxKind::Efficiency},
               {nozzle::kHillOffset, BoxKind::Length, "Hill side X"}});
  // The style choice takes the wall of the shell or head the nozzle goes
  // through straight into the areas: a later calculation of that part puts
  // them out of date.
  importsFrom("shell", {}, [this] {
    // The values are joined into one text that differs as soon as one of them does. The semicolon
    // keeps neighbours apart, so 1 and 23 cannot read like 12 and 3. A further shell value used in
    // the areas would have to be added here to be noticed.
    const ShellValues& v = this->session().shell;
    std::string out;
    for (double x : {v.shellTr, v.shellTcorr, v.shellS, v.shellCA, v.shellRi,
                     static_cast<double>(v.shellOD)})
      out += numbers::printForm(x) + ";";
    return out;
  }, kShellChanged, "main");
  importsFrom("head", {}, [this] {
    // headFor, which sideHost uses as the host's name, is part of the text, so moving to another
    // host counts as a change even when the four figures are equal.
    const HeadValues& v = this->session().head;
    std::string out = v.headFor + ";";
    for (double x : {v.headTr, v.headTused, v.headCA, v.headS}) out += numbers::printForm(x) + ";";
    return out;
  }, kHeadChanged, "main");
  onLoad([this] {
    Session& s = this->session();
    auto& n = s.nozzle;
    // The large-opening boxes start hidden and the state starts at None, so activate shows no
    // areas until a style has been calculated.
    for (const char* name : kLargeOpening) setVisible(name, false);
    n.calcState = NozzleCalcState::None;
    // The shell's allowance is a starting value; one already in the box is kept.
    if (text(nozzle::kCorrosion).empty())
      setText(nozzle::kCorrosion, numbers::plainForm(s.shell.shellCA));
    materials::fillList(s, control(nozzle::kMaterial), "P");
    // The efficiency kept from the last nozzle is shown; a first nozzle
    // starts from spot radiography.
    if (n.E <= 0) n.E = 0.85;
    setText(nozzle::kEfficiency, numbers::plainForm(n.E));
    showHillSide();
    setText(cell(0, 1), "Load");
    setText(cell(0, 2), "Strength");
    setText(cell(0, 3), "Status");
    for (int r = 1; r < 4; ++r) {
      setText(cell(r, 0), "Path " + std::to_string(r));
      for (int c = 1; c < 4; ++c) setText(cell(r, c), "");
    }
    setText(nozzle::kWeldPathsNote, "");
    setText(nozzle::kPointer, "");
    setVisible("shelltube", s.design.vesseltype == VesselType::Exchanger);
  });
  onActivate([this] { activate(); });

  numberBoxes({{kElevationBox, BoxKind::Length, "Elevation"},
               {nozzle::kProjection, BoxKind::Length},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks(
      {nozzle::kAllowableStress, nozzle::kCorrosion});  // a negative one says so in its own words
  ownNumberChecks({kElevationBox, nozzle::kProjection});
  for (const SizeBox& b : kNozzleBoxes)
    on(Verb::Leave, b.box, [this, b] {
      if (number(b.box) < 0) message(negativeMessage(b), kCheckTitle);
    });
  on(Verb::Click, nozzle::kThroughShell, [this] { location(true); });
  on(Verb::Click, nozzle::kThroughHead, [this] { location(false); });
  on(Verb::Leave, nozzle::kCorrosion,
     [this] { this->session().nozzle.CAtext = text(nozzle::kCorrosion); });
  // Kept in the session so that the next load shows this efficiency again and does not fall back
  // to 0.85.
  on(Verb::Leave, nozzle::kEfficiency,
     [this] { this->session().nozzle.E = number(nozzle::kEfficiency); });
  on(Verb::Click, nozzle::kHillside, [this] { showHillSide(); });
  on(Verb::Pick, nozzle::kMaterial, [this] { lookUpMaterial(); });
  on(Verb::Click, nozzle::kNominalPipe, [this] {
    // Set before the pipe screen opens, so that the caller's name is in place when that screen
    // starts.
    this->session().pipe.pipecaller = "pipe";
    navigator().open("Pipes");
  });
  on(Verb::Click, nozzle::kFabricated, [this] { navigator().open("Fabnoz"); });
  on(Verb::Click, nozzle::kThreaded, [] {});  // threaded nozzles are not worked out here
  for (int n = 1; n <= 5; ++n)
    on(Verb::Click, kStyles[n - 1].picture, [this, n] { chooseStyle(n); });
  on(Verb::Click, nozzle::kMinimumNeck, [this] { ug45(); });
  // These boxes change the weight and not the areas, so the status is refilled from the sums
  // activate left. The test is needed because fillStatus marks the nozzle calculated by itself;
  // without it a keystroke could do so for one that is not.
  for (const char* box : {nozzle::kProjection, weights::kDensityBox})
    on(Verb::Type, box, [this] {
      if (status().calculated) fillStatus();
    });
  on(Verb::Leave, nozzle::kProjection, [this] {
    if (number(nozzle::kProjection) < 0)
      message(
          "Projection: " + text(nozzle::kProjection) + " in. is negative; it must be 0 or more.",
          kCheckTitle);
  });

  on(Verb::Menu, "Nozprint", [this] { print(); });
  on(Verb::Menu, "newnozz", [this] { newNozzle(); });
  on(Verb::Menu, "opennozzle", [this] { open(); });
  on(Verb::Menu, "Savenozz", [this] { save(); });
  on(Verb::Menu, "Closenozz", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "pipess", [this] { materialsMenu("pipess", "P"); });
  on(Verb::Menu, "tube", [this] { materialsMenu("tube", "T"); });
  on(Verb::Menu, "plate", [this] { materialsMenu("plate", "S"); });
  // The nozzle stands on the side of the shell or head it goes through; its
  // menu shows that side and offers no other.
  for (const char* item : {"shellside", "tubeside"}) {
    setEnabled(item, false);
    control(item).tooltip = "The nozzle is on the side of the shell or head it goes through";
  }
  onSideChange([this] {
    Control scratch;
    materials::lookUpAgain(this->session(), control(nozzle::kMaterial), scratch,
                           control(nozzle::kAllowableStress));
  });
}

// The name of the part the nozzle goes through: the shell's is fixed, a head gives its own through
// headFor. With neither option chosen the name is empty.
std::string NozzleScreen::sideHost() const {
  if (checked(nozzle::kThroughShell)) return "Shellf";
  if (checked(nozzle::kThroughHead)) return session().head.headFor;
  return {};
}

void NozzleScreen::location(bool shell) {
  followHost();
  sideMenuChecks(*this);
  Session& s = session();
  auto& n = s.nozzle;
  // shellTcorr is taken as it stands, while the head's used thickness still holds its allowance,
  // which comes off here: 0.5 with an allowance of 0.125 gives t = 0.375. CAv is the vessel's
  // allowance, not the nozzle's own.
  if (shell) {
    n.tr = s.shell.shellTr;
    n.t = s.shell.shellTcorr;
    n.location = NozzleLocation::Shell;
    n.CAv = s.shell.shellCA;
  } else {
    n.t = s.head.headTused - s.head.headCA;
    n.location = NozzleLocation::Head;
    n.CAv = s.head.headCA;
  }
}

void NozzleScreen::lookUpMaterial() {
  Control scratch;  // the nozzle screen shows no test-temperature stress
  materials::lookUpListed(session(), control(nozzle::kMaterial), scratch,
                          control(nozzle::kAllowableStress), true);
}

void NozzleScreen::materialsMenu(const std::string& item, std::string_view type) {
  materials::typeMenuPick(*this, item, {"pipess", "tube", "plate"}, nozzle::kMaterial, type);
}

// Follows the check box, so it is called both from its click and from the load handler, where the
// box may just have been cleared.
void NozzleScreen::showHillSide() {
  const bool on = checked(nozzle::kHillside);
  setVisible(nozzle::kHillFrame, on);
  setVisible(nozzle::kHillOffset, on);
  setVisible(nozzle::kHillDiameter, on);
  for (const char* name : kHillOnly) setVisible(name, on);
}

void NozzleScreen::showLargeOpening(bool on) {
  for (const char* name : kLargeOpening) setVisible(name, on);
}

// Returns false so that a caller can report the refusal and leave in one statement. calcState and
// styleNo are reset before the message, so the next activate ends before it shows areas, and
// neckDone_ goes with them so that no neck result outlives the refused input.
bool NozzleScreen::refuse(const std::string& why) {
  auto& n = session().nozzle;
  n.calcState = NozzleCalcState::None;
  n.styleNo = 0;
  n.chosenStyle = 0;
  neckDone_ = false;
  setText(nozzle::kPointer, "");
  took("shell", false);
  took("head", false);
  failed("main", why, kCheckTitle);
  return false;
}

// Brings the boxes up to date with the session in stages: the pipe, the required areas, then the
// available areas, the weld grid and the status. Without a calculation it ends after the pipe, and
// with styleNo 0 after the required areas.
void NozzleScreen::activate() {
  Session& s = session();
  auto& n = s.nozzle;
  const bool hx = s.design.vesseltype == VesselType::Exchanger;
  setVisible("shelltube", hx);
  if (hx) sideMenuChecks(*this);
  if (checked(nozzle::kThroughShell)) n.location = NozzleLocation::Shell;
  // A zero means that no pipe has been chosen, and the box is left empty for it.
  setText(nozzle::kOutsideDiameter,
          s.pipe.pipeSelOD == 0 ? std::string() : shown(s.pipe.pipeSelOD, "##.###"));
  setText(nozzle::kWall,
          s.pipe.pipenomwall == 0 ? std::string() : shown(s.pipe.pipenomwall, "#.###"));
  if (s.pipe.nozzleKind == NozzleKind::Pipe)
    setText(nozzle::kPipeDescription, s.pipe.pipesize + " in. SCH " + s.pipe.pipesched);
  else if (s.pipe.nozzleKind == NozzleKind::Fabricated)
    setText(nozzle::kPipeDescription, numbers::plainForm(s.pipe.pipeSelOD) + " in OD x " +
                                          numbers::plainForm(s.pipe.pipenomwall) + " thk wall");
  // The areas belong to the pipe they were worked out with. If another size has been picked since,
  // the figures stay on show but are marked out of date.
  if (n.calcState != NozzleCalcState::None && (s.pipe.pipeSelOD != usedOD_ || s.pipe.pipenomwall != usedWall_))
    markStale("main");
  if (n.calcState == NozzleCalcState::None) return;

  setText(nozzle::kAreaRequired, numbers::format(n.A, "##.####"));
  // For a flat head requiredArea hands back the earlier Aprime unchanged, so it is not written to
  // the box as if it were new.
  if (!(checked(nozzle::kThroughHead) && s.head.headKind == HeadKind::Flat))
    setText(nozzle::kPerpendicularAreaRequired, numbers::format(n.Aprime, "##.####"));
  // Cleared first because fillStatus takes a filled text as an exemption, and the last pipe's
  // would otherwise excuse a larger one. An exempt nozzle still goes on to have its areas shown.
  n.exemptText.clear();
  if (exemptFromReinforcement(s.pipe.pipeSelOD, n.t)) {
    message(kExempt, kReinfTitle, Icon::Information);
    n.exemptText = kExempt;
  }
  if (n.styleNo == 0) return;  // the style screen has not been continued yet

  // Both arrays must keep the order of kAreaBoxes and kPerpBoxes, since the loop pairs them by
  // index.
  const double areas[] = {n.A1, n.A2, n.A3, n.A5, n.A41, n.A42, n.A43};
  const double perp[] = {n.A1p, n.A2p, n.A3p, n.A5p, n.A41p, n.A42p, n.A43p};
  double Aa = 0, Aap = 0;
  for (int i = 0; i < 7; ++i) {
    setText(kAreaBoxes[i], numbers::format(areas[i], "##.####"));
    setText(kPerpBoxes[i], numbers::format(perp[i], "##.####"));
    Aa += areas[i];
    Aap += perp[i];
  }
  // Kept as members because fillStatus compares them, also when a keystroke calls it without a new
  // summing.
  Aa_ = Aa;
  Aap_ = Aap;
  const bool large = n.largeFlag;
  if (large) {
    // Only the pad and its edge weld within the limit count here.
    AaPrime_ = n.A1prime + n.A2 + n.A3 + n.A41 + n.A42prime + n.A43 + n.A5prime;
    setText(nozzle::kLargeOpeningRequired, numbers::format(n.A23, "##.####"));
    showLargeOpening(true);
    // The figures stay on show after this message, and fillStatus repeats the warning in the
    // status.
    if (checked(nozzle::kThroughHead) && s.head.headKind == HeadKind::Flat)
      message("Use Large opening in Flat head [App 14] Calculation",
              "Wrong Calculation for this configuration", Icon::Critical);
  } else {
    // Zeroed so that the total of an earlier large opening does not stay in the member.
    AaPrime_ = 0;
    showLargeOpening(false);
  }
  setText(nozzle::kLargeOpeningAvailable, numbers::format(AaPrime_, "###.####"));
  setText(nozzle::kAreaAvailable, numbers::format(Aa, "###.####"));
  // The shortage messages appear once for each calculation: the state then moves on to
  // ShortageShown, and coming back to the screen passes this block by. The status still reports
  // the shortage each time.
  if (n.calcState == NozzleCalcState::Calculated) {
    if (n.A > Aa) {
      message("Areq of reinforcement req'd is greater than area available.", kReinfTitle);
      n.calcState = NozzleCalcState::ShortageShown;
    }
    // Tested in the same pass, so a nozzle short by both rules gives both messages. With A 2.44
    // and A23 1.6267, totals of 2.6 and 1.5 pass the first test and fail this one.
    if (large && n.A23 > AaPrime_) {
      message("Area of reinforcement required is greater than area available for nozzles over "
              "1/2 of vessel diameter. See [UG-36 (a)1] and Appendix [1-6]",
              kReinfTitle);
      n.calcState = NozzleCalcState::ShortageShown;
    }
  }
  setText(nozzle::kPerpendicularAreaAvailable, numbers::format(Aap, "###.####"));
  // The weld-strength grid: each path's compared load, strength and
  // verdict, or why the welds need no check.
  for (int r = 1; r < 4; ++r)
    for (int c = 1; c < 4; ++c) setText(cell(r, c), "");
  // An exemption is shown in place of the paths. The cells were emptied just before, so paths of
  // an earlier calculation cannot remain beside it.
  if (!n.weldExempt.empty()) {
    setText(cell(1, 3), "Not required [UW-15(b)]");
    setText(nozzle::kWeldPathsNote, n.weldExempt);
  } else {
    // The grid has room for three paths. fillStatus goes through the whole list, so one beyond the
    // third would still be judged there.
    for (std::size_t i = 0; i < n.weldPaths.size() && i < 3; ++i) {
      const WeldPath& p = n.weldPaths[i];
      const int r = static_cast<int>(i) + 1;
      setText(cell(r, 1), pounds(p.load));
      setText(cell(r, 2), pounds(p.strength));
      setText(cell(r, 3), p.ok ? "OK" : "NOT OK");
    }
    setText(nozzle::kWeldPathsNote, n.weldNote);
  }
  fillStatus();
}

weights::Mass NozzleScreen::mass() const {
  // The neck by its projection: pi/4 (OD² - ID²) L of metal and pi ID² L / 4
  // inside, the pipe's nominal wall as built and its allowance corroded.
  const Session& s = session();
  const double OD = s.pipe.pipeSelOD, wall = s.pipe.pipenomwall;
  const double L = number(nozzle::kProjection), CA = number(nozzle::kCorrosion);
  // An OD of 6.625 with a wall of 0.28 gives a bore of 6.065. An allowance of 0.0625 later opens
  // it to 6.19 for the corroded volume, the same bore nozzleWall gets from the corroded wall.
  const double ID = OD - 2 * wall;
  weights::Shape shape;
  // A shape that cannot be worked out carries the reason in place of a volume, worded for the
  // user. The negated comparison also catches a length that is not a number.
  if (!(L > 0)) {
    shape.missing = "enter the nozzle's projection";
  } else if (ID > 0) {
    shape.ok = true;
    shape.metal = weights::cylinderVolume(OD, L) - weights::cylinderVolume(ID, L);
    shape.volume = weights::cylinderVolume(ID, L);
    shape.volumeCorroded = weights::cylinderVolume(ID + 2 * CA, L);
    shape.height = L;  // at most; a nozzle on the side reaches up by its bore alone
  } else {
    shape.missing = "the pipe gives no bore";
  }
  // The chart is looked up for the neck's own material and passed on with the density box, which
  // may be empty.
  const std::string chart =
      materials::lookup(materials::readForScreen(session()).records, text(nozzle::kMaterial),
                        s.design.calctemp, s.global.interpflag)
          .chart;
  weights::Mass neck = weights::weigh(shape, weights::density(number(weights::kDensityBox), chart),
                                      chart, elevation_.value);
  const auto& n = s.nozzle;
  // A nozzle without a style has styleNo 0 and ends here as well, with the weight of its neck
  // alone.
  if (n.styleNo < 4) return neck;
  // The reinforcing pad of styles 4 and 5: a ring from the nozzle's outside,
  // d + 2 tn, to the pad's outside diameter as typed (all of it, not only
  // the part within the limit that counts for area), te thick, of its own
  // material; it holds nothing.
  const double hole = n.d0 + 2 * n.tn;
  weights::Shape ring;
  if (n.te > 0 && n.padOD > hole) {
    ring.ok = true;
    ring.metal = weights::ringVolume(n.padOD, hole, n.te);
  } else {
    ring.missing = "the pad's thickness and diameter give no pad";
  }
  const std::string padChart = materials::lookup(materials::readForScreen(session()).records,
                                                 n.padMaterial, s.design.calctemp,
                                                 s.global.interpflag)
                                   .chart;
  weights::Mass pad = weights::weigh(ring, weights::density(n.padDensity, padChart), padChart,
                                     elevation_.value);
  // Neck and pad can both lack a density, so the pad's reason is reworded to tell them apart. The
  // 11 is the length of the text being replaced and must change with it.
  if (auto at = pad.missing.find("the density"); at != std::string::npos)
    pad.missing.replace(at, 11, "the pad's density");
  weights::Mass m = weights::together(neck, pad);
  if (m.known) m.note = "with its pad " + numbers::plainForm(std::round(pad.weight)) + " lb";
  return m;
}

// Rebuilds the whole status from the session and from the sums and neck result kept in this
// screen. It sets calculated without looking at calcState, so it is for the caller to make sure
// that a calculation stands behind it.
void NozzleScreen::fillStatus() {
  const auto& n = session().nozzle;
  ComponentStatus& st = editStatus();
  st.clear();
  st.calculated = true;
  st.description = text(nozzle::kIdentification);
  st.material = text(nozzle::kMaterial);
  st.allowance = n.CA;
  st.required = numbers::format(n.A, "#.####");
  st.used = numbers::format(Aa_, "#.####");
  // Kept apart from the exemption so that the line can state a shortage and still pass. An exempt
  // nozzle with 2.44 required and 2.1 available reads as greater than, followed by the reason, and
  // counts as acceptable.
  const bool enough = atMost(n.A, Aa_);
  const bool exempt = !n.exemptText.empty();
  const auto [required, available] = figuresApart(n.A, Aa_, "#.####", !enough);
  st.checks.push_back({"Area required " + required + " in² " + (enough ? "≤" : ">") +
                           " available " + available + " in²" +
                           (!enough && exempt ? ": reinforcement not required [UG-36 (3)a]" : ""),
                       enough || exempt});
  if (n.largeFlag) {
    const bool ok = atMost(n.A23, AaPrime_);
    const auto [twoThirds, aaPrime] = figuresApart(n.A23, AaPrime_, "#.####", !ok);
    st.checks.push_back(
        {"Large opening 2/3 A " + twoThirds + " in² " + (ok ? "≤" : ">") + " Aa' " + aaPrime + " in²",
         ok});
    if (checked(nozzle::kThroughHead) && session().head.headKind == HeadKind::Flat)
      st.warnings.push_back("Large opening in a flat head: use the App 14 calculation");
  }
  if (!n.exemptText.empty()) st.warnings.push_back(n.exemptText);
  st.mass = mass();
  // Added once there is a neck result; a NeckWall left at its defaults has ok false and would show
  // up as a failed check.
  if (neckDone_) st.checks.push_back(neckWallCheck(neck_));
  if (!n.weldExempt.empty()) st.checks.push_back({"Weld strength not required [UW-15(b)]", true});
  for (const WeldPath& p : n.weldPaths) {
    const auto [load, strength] = figuresApart(p.load, p.strength, "##,###", !p.ok);
    st.checks.push_back({"Weld path " + p.name + " strength " + strength + " lb " +
                             (p.ok ? "\u2265" : "<") + " load " + load + " lb",
                         p.ok});
  }
}

void NozzleScreen::ug45() {
  // Both tests are needed: open puts the state back to None but leaves neckDone_ as it was, and a
  // verdict shown then would belong to the earlier nozzle.
  if (session().nozzle.calcState == NozzleCalcState::None || !neckDone_) {
    message("Choose a nozzle configuration first: the check uses its corrosion allowance and tr",
            "UG-45 Check");
    return;
  }
  message(neckWallMessage(neck_), "UG-45 Check", neck_.ok ? Icon::Information : Icon::Critical);
}

// The boxes are emptied before the load handler runs, because that handler fills the corrosion box
// only when it is empty and then writes the efficiency and the grid's captions. The used pipe size
// and the neck result live outside the controls, so they are reset by hand.
void NozzleScreen::reload() {
  clearControls(*this, true);
  editStatus().clear();
  usedOD_ = usedWall_ = 0;
  neck_ = {};
  neckDone_ = false;
  took("shell", false);
  took("head", false);
  runLoad();
}

// The style and pipe screens are reset along with this one, or their boxes would carry the last
// nozzle's input into the new one. A screen that find does not return is passed over.
void NozzleScreen::newNozzle() {
  for (const char* other : kStyleScreens) {
    navigator().hide(other);
    if (Screen* screen = navigator().find(other)) resetScreen(*screen);
  }
  for (const char* other : {"Pipes", "Fabnoz"}) {
    navigator().hide(other);
    if (Screen* screen = navigator().find(other)) resetScreen(*screen);
  }
  reload();
  setText(nozzle::kPointer, "");
  // A new nozzle starts without a pipe: the last one's size stays only in
  // the pipe table's own choice, not in what this screen takes.
  auto& pipe = session().pipe;
  // Emptied before activate runs, since it writes the diameter and wall boxes from these fields
  // and shows a zero as an empty box.
  pipe.pipeSelOD = pipe.pipenomwall = 0;
  pipe.pipesize.clear();
  pipe.pipesched.clear();
  pipe.nozzleKind = NozzleKind::None;
  navigator().open(std::string(id));
  activate();
}

void NozzleScreen::print() {
  const auto& n = session().nozzle;
  // A refused or newly opened nozzle has the state None, and one whose style is not finished has
  // styleNo 0; neither has figures for a sheet.
  if (n.calcState == NozzleCalcState::None || n.styleNo == 0) {
    message("Nothing to print yet: click a nozzle configuration and press its Continue",
            kReinfTitle);
    return;
  }
  if (!confirmPrint()) return;
  if (auto* printer = session().services.printer) printer->print(sheet());
}

// Stores the inputs and no result, which is why open leaves the nozzle uncalculated. Each save
// appends a record to the contract's file and open takes the last one, so after two saves the
// second comes back.
void NozzleScreen::save() {
  Session& s = session();
  NozzleRecord r;
  r.nozzleID = text(nozzle::kIdentification);
  r.pipeod = text(nozzle::kOutsideDiameter);
  r.thruShell = checked(nozzle::kThroughShell);
  r.thruHead = checked(nozzle::kThroughHead);
  r.pointer = static_cast<int>(numbers::leading(text(nozzle::kPointer)));
  r.canozzle = text(nozzle::kCorrosion);
  r.nozmat = text(nozzle::kMaterial);
  r.pipesize = s.pipe.pipesize;
  r.pipeSelOD = s.pipe.pipeSelOD;
  r.pipenomwall = s.pipe.pipenomwall;
  r.santext = text(nozzle::kAllowableStress);
  const std::string file = nozzleFileName(s.job.contractno);
  const std::string error = appendNozzleRecord(file, r);
  if (!error.empty()) {
    message(error, "Save This Nozzle");
    return;
  }
  message("Nozzle saved to " + files::shown(file), "Save This Nozzle", Icon::Information);
}

void NozzleScreen::open() {
  Session& s = session();
  const std::string file = nozzleFileName(s.job.contractno);
  // The record is read into a local first and the boxes are written afterwards, so a failed read
  // leaves the screen as it was.
  NozzleRecord r;
  const std::string error = readLastNozzleRecord(file, r);
  if (!error.empty()) {
    message(error, "Open Nozzle File");
    return;
  }
  setText(nozzle::kIdentification, r.nozzleID);
  setText(nozzle::kOutsideDiameter, r.pipeod);
  setChecked(nozzle::kThroughShell, r.thruShell);
  setChecked(nozzle::kThroughHead, r.thruHead);
  // The record holds no thickness or allowance of the vessel, so location takes them from the
  // shell or head as it stands now. The options are set before the call so that the screen agrees
  // with it.
  if (r.thruShell) location(true);
  else if (r.thruHead) location(false);
  // A number outside 1 to 5 stands for no style and leaves the pointer empty.
  setText(nozzle::kPointer, r.pointer >= 1 && r.pointer <= 5 ? std::to_string(r.pointer) : "");
  setText(nozzle::kCorrosion, numbers::plainForm(numbers::leading(r.canozzle)));
  setText(nozzle::kMaterial, r.nozmat);
  s.pipe.pipesize = r.pipesize;
  s.pipe.pipeSelOD = r.pipeSelOD;
  s.pipe.pipenomwall = r.pipenomwall;
  setText(nozzle::kAllowableStress, r.santext);
  setText(nozzle::kWall, shown(r.pipenomwall, "#.###"));
  markStale("main");
  // The record holds inputs only: nothing of it is calculated until a
  // style's Continue, and the summary lists it so.
  s.nozzle.calcState = NozzleCalcState::None;
  took("shell", false);
  took("head", false);
  ComponentStatus& st = editStatus();
  st.clear();
  st.description = r.nozzleID;
  st.material = r.nozmat;
  st.pending = "Not calculated: read from the nozzle file; choose its style and press Continue";
  markTouched();
}

// NozzleScreen keeps state outside its controls, so it has to go through its own reload. For the
// others it is enough to empty the boxes and run the load handler, which puts their starting
// values back.
void resetScreen(Screen& screen) {
  if (auto* nozzle = dynamic_cast<NozzleScreen*>(&screen)) {
    nozzle->reload();
    return;
  }
  clearControls(screen, false);
  screen.runLoad();
}

}  // namespace plandor::nozzles
