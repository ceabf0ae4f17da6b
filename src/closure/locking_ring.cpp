/*
 * Works out the minimum lug and ring thicknesses from pressure, stress and geometry, checks the
 * thicknesses typed for use against them and weighs the metal. The free functions hold the
 * formulas and know nothing of the screen; the constructor builds the controls and ties their
 * events to the methods. calculateRing reads the boxes into the session's closure values, from
 * which the status, the weight and the sketch are then made. ringDone guards that state: typed Use
 * thicknesses, height and density refresh the status only once a calculation has succeeded. A new
 * calculation also clears wedgesDone, so the wedges must be done again before the closure prints.
 */
#include "closure/locking_ring.h"

#include <cmath>

#include "closure/ring_sketch.h"
#include "core/numbers.h"
#include "core/side_menu.h"
#include "materials/material_list.h"

namespace plandor::closure {

namespace {
constexpr const char* kTitle = "Vornak Error";

// The minimum thicknesses and the "Use" boxes beside them, in the order the
// sheet prints them, with where each is kept.
struct UseRow {
  const char* letter;
  const char* minimum;
  const char* use;
  // Pointers to members let one loop carry a thickness from the result to its session value, its
  // text and its box, without a copy of the code for each letter.
  double RingThicknesses::*thickness;
  double ClosureValues::*value;
  std::string ClosureValues::*valueText;
  double ClosureValues::*useValue;
  std::string ClosureValues::*useText;
};
// mass() takes rows 0 to 3 by index as a, e, f and g, so a row moved here would put a thickness
// into the wrong part of the weight. The order also decides which failing Use box is outlined.
constexpr UseRow kRows[] = {
    {"a", ring::kLugMinimum, ring::kLugUsed, &RingThicknesses::a, &ClosureValues::a,
     &ClosureValues::atext, &ClosureValues::aUse, &ClosureValues::aUseText},
    {"e", ring::kFlangeMinimum, ring::kFlangeUsed, &RingThicknesses::e, &ClosureValues::e,
     &ClosureValues::etext, &ClosureValues::eUse, &ClosureValues::eUseText},
    {"f", ring::kRingMinimum, ring::kRingUsed, &RingThicknesses::f, &ClosureValues::f,
     &ClosureValues::ftext, &ClosureValues::fUse, &ClosureValues::fUseText},
    {"g", ring::kRecessFlangeMinimum, ring::kRecessFlangeUsed, &RingThicknesses::g,
     &ClosureValues::g, &ClosureValues::gtext, &ClosureValues::gUse, &ClosureValues::gUseText}};
}  // namespace

// G = 24 gives 6.28: changeG shows it with its fraction, and showDefaults cuts it to 6 lugs.
double recommendedLugs(double G) { return kPi * G / 12; }

// For G = 24 and N = 6 the 26 in. circle is shared by 12 lugs, 6.81 in. each, so a 5 in. lug fits;
// with N = 9 the share is 4.54 in. and it does not. N must not be zero, which is why calculateRing
// asks only after ringThicknesses has accepted it.
double spacePerLug(double G, double N) { return (G + 2) * kPi / (2 * N); }

std::optional<RingThicknesses> ringThicknesses(const RingInputs& in) {
  // Written as !(x > 0) so that a NaN is refused along with zero and negative values; x <= 0 would
  // let it through.
  if (!(in.S > 0) || !(in.N > 0) || !(in.L > 0) || !(in.G > 0) || !(in.P > 0)) return std::nullopt;
  // Zero is accepted and gives a zero thickness, as b = 0 does for a. A NaN gets past this test
  // but not past the finite check on the roots.
  if (in.b < 0 || in.d < 0 || in.j < 0) return std::nullopt;
  RingThicknesses t;
  // With G = 24, P = 100, S = 20000, N = 6, L = 5, b = 1, d = 1.75 and j = .875 the roots are a =
  // .673, e = .794, f = .561 and g = .561. Since e and f share d, e is the square root of 2 times
  // f.
  t.a = std::sqrt(3 * kPi * in.G * in.G * in.P * in.b / (2 * in.S * in.N * in.L));
  t.e = std::sqrt(3 * in.G * in.P * in.d / in.S);
  t.f = std::sqrt(3 * in.d * in.G * in.P / (2 * in.S));
  t.g = std::sqrt(3 * in.G * in.P * in.j / in.S);
  // Also catches inputs so large that a product overflows, so no infinite thickness reaches the
  // session.
  for (double v : {t.a, t.e, t.f, t.g})
    if (!std::isfinite(v)) return std::nullopt;
  return t;
}

std::optional<double> ringMetal(const RingParts& p) {
  for (double v : {p.G, p.N, p.L, p.b, p.d, p.j, p.a, p.e, p.f, p.g, p.h})
    if (!std::isfinite(v) || v < 0) return std::nullopt;
  // The back of the ring must exist, since the other pieces are placed from it; a zero lug, flange
  // or recess merely adds or removes nothing.
  if (!(p.G > 0) || !(p.h > 0) || !(p.f > 0)) return std::nullopt;
  // Half a lug width on each side of the G + 2 circle puts the back's inside face at G + 2 + b,
  // and the back adds f all round. G = 24, b = 1 and f = .75 give 27 in. inside and 28.5 in.
  // outside.
  const double Do = p.G + 2 + p.b + 2 * p.f;
  double metal = weights::ringVolume(Do, Do - 2 * p.f, p.h);
  // d is measured from the outside face, so the first f of it is already counted in the back. With
  // d = 1.75 in the same example the flange fills from 27 in. down to 25 in.
  if (p.d > p.f) metal += weights::ringVolume(Do - 2 * p.f, Do - 2 * p.d, p.e);
  // Do - d is the diameter midway across the flange's width, so the recess is taken as a strip j
  // wide along that circle. A flange no thicker than g has no recess to take off.
  if (p.e > p.g) metal -= weights::kPi * (Do - p.d) * p.j * (p.e - p.g);
  metal += 2 * p.N * p.L * p.b * p.a;
  // A recess larger than the flange it is cut from can bring the sum below zero, which is no shape
  // to weigh.
  if (!std::isfinite(metal) || metal < 0) return std::nullopt;
  return metal;
}

LockingRingScreen::LockingRingScreen(Session& session) : Screen(session, std::string(id), "Vornak") {
  addLabel(ring::kConditionsHeading, "Design Conditions");
  addText(ring::kGasketDiameter, "Mean Gasket Dia", "in.").tooltip = "The mean gasket diameter G";
  addList(ring::kMaterial, "Material");
  addText(ring::kDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the ring material at the design temperature";
  addText(ring::kTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the ring material at the test temperature";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the closure's lowest point above the vessel bottom, for the liquid's head";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the ring material for the closure's weight; empty: by its external-pressure chart";
  addLabel(ring::kLugsHeading, "Door && Ring Lugs");  // "&&" shows one ampersand
  addText(ring::kLugCount, "No of Lugs").tooltip = "Number of lugs N on the door and on the ring";
  addText(ring::kLugLength, "Length", "in.").tooltip = "Length of a lug L";
  addButton(ring::kShowDefaults, "Show Defaults");
  addLabel(ring::kGeometryHeading, "Locking Ring Geometry");
  addText(ring::kLugWidth, "Width  (b)", "in.").tooltip = "Lug width b";
  addText(ring::kFlangeWidth, "Width  (d)", "in.").tooltip = "Width of the ring's lower flange d";
  addText(ring::kRecess, "Recess  (j)", "in.").tooltip = "Width of the ring recess j";
  addText(ring::kRingHeight, "Height  (h)", "in.").tooltip =
      "Height of the ring from the top of its lugs to the underside of its lower flange, for its weight";
  addButton(ring::kCalculateRing, "Calculate Ring");
  addLabel(ring::kPartsPicture, "Vornak Parts");
  addLabel(ring::kRecommendedLugsCaption, "Recomended Number of Lugs");
  addResult(ring::kRecommendedLugs, "Lugs");
  addLabel(ring::kCalculatedPicture, "Calculated Values");
  addResult(ring::kLugMinimum, "Lugs  (a)   Min", "in.");
  addText(ring::kLugUsed, "Use", "in.").tooltip = "Lug thickness to be used";
  addResult(ring::kFlangeMinimum, "Flange (e)   Min", "in.");
  addText(ring::kFlangeUsed, "Use", "in.").tooltip = "Lower-flange thickness to be used";
  addResult(ring::kRingMinimum, "Ring (f)   Min", "in.");
  addText(ring::kRingUsed, "Use", "in.").tooltip = "Ring thickness to be used";
  addResult(ring::kRecessFlangeMinimum, "Flange (g)   Min", "in.");
  addText(ring::kRecessFlangeUsed, "Use", "in.").tooltip = "Recess-flange thickness to be used";

  addMenu("vornakfile", "&File");
  addMenuItem("close", "&Close", "vornakfile");
  addMenuItem("printpic", "Print Picture", "vornakfile");
  addMenuItem("printvornak", "&Print", "vornakfile");
  addMenu("wedges", "&Wedges");
  // A quick-opening closure may close either chamber of an exchanger.
  addSideMenu("&Shell or Tube").visible = false;
  setCloseAction(Verb::Menu, "close");
  setMainButton(ring::kCalculateRing);
  showStatus("Locking Ring");
  // The inputs named here are boxes calculateRing reads. The test stress, ring height and density
  // are absent because the thicknesses do not depend on them. The group name must match the one
  // given to calculated() and failed().
  ownsResults(
      "main",
      {ring::kLugMinimum, ring::kFlangeMinimum, ring::kRingMinimum, ring::kRecessFlangeMinimum},
      {ring::kGasketDiameter, ring::kMaterial, ring::kDesignStress, kElevationBox, ring::kLugCount,
       ring::kLugLength, ring::kLugWidth, ring::kFlangeWidth, ring::kRecess});

  numberBoxes({{ring::kGasketDiameter, BoxKind::Length},
               {ring::kDesignStress, BoxKind::Stress},
               {ring::kTestStress, BoxKind::Stress},
               {ring::kLugCount, BoxKind::Count},
               {ring::kLugLength, BoxKind::Length, "Lug Length"},
               {ring::kLugWidth, BoxKind::Length, "Width (b)"},
               {ring::kFlangeWidth, BoxKind::Length, "Width (d)"},
               {ring::kRecess, BoxKind::Length, "Recess (j)"},
               {ring::kLugUsed, BoxKind::Thickness, "Lug thickness used"},
               {ring::kFlangeUsed, BoxKind::Thickness, "Lower-flange thickness used"},
               {ring::kRingUsed, BoxKind::Thickness, "Ring thickness used"},
               {ring::kRecessFlangeUsed, BoxKind::Thickness, "Recess-flange thickness used"},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {ring::kRingHeight, BoxKind::Length, "Height (h)"},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  // The elevation is taken and reported by elevation_.take instead, on leaving the box and again
  // on Calculate Ring.
  ownNumberChecks({kElevationBox});
  onLoad([this] { materials::fillList(this->session(), control(ring::kMaterial), "S"); });
  onActivate([this] { showSideMenu(*this); });
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control(ring::kMaterial), control(ring::kTestStress),
                           control(ring::kDesignStress));
  });
  on(Verb::Type, ring::kGasketDiameter, [this] { changeG(); });
  // The choice is stored before the lookup, as fillStatus reads the material from the session and
  // not from the list.
  on(Verb::Pick, ring::kMaterial, [this] {
    this->session().closure.ringMaterial = text(ring::kMaterial);
    materials::lookUpListed(this->session(), control(ring::kMaterial), control(ring::kTestStress),
                            control(ring::kDesignStress), true);
  });
  on(Verb::Click, ring::kShowDefaults, [this] { showDefaults(); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  on(Verb::Click, ring::kCalculateRing, [this] {
    // Clicking can follow typing in the elevation box, so the value is taken again; if it is
    // refused, nothing is calculated and the earlier results stand.
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculateRing();
  });
  // The handler rereads all four boxes, so it needs no note of which one was typed in.
  for (const UseRow& row : kRows) on(Verb::Type, row.use, [this] { takeUse(); });
  for (const char* box : {ring::kRingHeight, weights::kDensityBox})
    on(Verb::Type, box, [this] {
      // Before a successful calculation the status must stay untouched, as fillStatus marks the
      // component calculated without asking.
      if (this->session().closure.ringDone) fillStatus();
    });
  on(Verb::Menu, "close", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "printpic", [this] { printPicture(); });
  on(Verb::Menu, "printvornak", [this] { print(); });
  on(Verb::Menu, "wedges", [this] { navigator().open("wedge"); });
}

void LockingRingScreen::changeG() {
  auto& c = session().closure;
  // Stored while typing, not just on calculation, because showDefaults takes G from the session.
  c.G = number(ring::kGasketDiameter);
  setText(ring::kRecommendedLugs, numbers::format(recommendedLugs(c.G), "##.#"));
}

void LockingRingScreen::showDefaults() {
  // A lug count already typed is kept; the sizes below are overwritten whatever they hold.
  if (text(ring::kLugCount).empty()) {
    const double lugs = std::trunc(recommendedLugs(session().closure.G));
    // Converting a double beyond the range of long long is undefined, so a huge or non-finite
    // count becomes "0", which ringThicknesses then refuses.
    const bool shown = std::isfinite(lugs) && std::fabs(lugs) < 1e15;
    perform(Verb::Type, ring::kLugCount,
            shown ? std::to_string(static_cast<long long>(lugs)) : "0");
  }
  // Entered as typing and not set directly, so that the boxes' own handling of typed input applies
  // to the defaults too.
  perform(Verb::Type, ring::kLugLength, "5");
  perform(Verb::Type, ring::kLugWidth, "1");
  perform(Verb::Type, ring::kFlangeWidth, "1.75");
  perform(Verb::Type, ring::kRecess, ".875");
}

void LockingRingScreen::takeUse() {
  auto& c = session().closure;
  for (const UseRow& row : kRows) {
    c.*row.useValue = number(row.use);
    c.*row.useText = text(row.use);
  }
  // calculateRing sets ringDone before it calls this, so a fresh result always gets its status
  // filled here.
  if (c.ringDone) fillStatus();
}

void LockingRingScreen::calculateRing() {
  Session& s = session();
  auto& c = s.closure;
  c.G = number(ring::kGasketDiameter);
  c.N = number(ring::kLugCount);
  c.L = number(ring::kLugLength);
  c.b = number(ring::kLugWidth);
  c.d = number(ring::kFlangeWidth);
  c.j = number(ring::kRecess);
  c.S = number(ring::kDesignStress);
  // The head depends on the chamber, so the side is passed along; it is added to the calculation
  // pressure and the ring is sized for the sum.
  c.head = staticHead(s.design, elevation_.value, side() == Side::Tube);
  c.P = s.design.calcpress + c.head;
  c.pi = kPi;
  // Kept for mass(), which needs the chart when it looks up the density. A material picked later
  // does not change it until the next calculation.
  chart_ = materials::lookup(materials::readForScreen(s).records, text(ring::kMaterial),
                             s.design.calctemp, s.global.interpflag)
               .chart;
  // Wedges chosen for an earlier ring do not belong to this one.
  c.wedgesDone.clear();
  // Everything from the last ring is dropped before the new one is tried, so a failed calculation
  // leaves ringDone false and the stored minimums at zero, not old figures beside new inputs.
  c.ringDone = false;
  for (const UseRow& row : kRows) {
    c.*row.value = 0;
    (c.*row.valueText).clear();
  }

  const auto t = ringThicknesses({c.G, c.P, c.S, c.N, c.L, c.b, c.d, c.j});
  if (!t) {
    failed("main", s.global.msgmissing, kTitle);
    return;
  }
  // A poor fit is only reported: the thicknesses are still worked out, and fillStatus repeats the
  // message as a warning.
  if (spacePerLug(c.G, c.N) < c.L)
    message("Too many lugs, or lugs too long to fit ring.", kTitle);
  for (const UseRow& row : kRows) {
    // The full value is kept beside its three-decimal text, because the checks and the weight use
    // the number and not what the box shows.
    c.*row.value = (*t).*row.thickness;
    c.*row.valueText = numbers::format(c.*row.value, "#.###");
    setText(row.minimum, c.*row.valueText);
  }
  c.ringDone = true;
  calculated("main");
  takeUse();
}

void LockingRingScreen::fillStatus() {
  const auto& c = session().closure;
  ComponentStatus& st = editStatus();
  // The record is rebuilt from nothing each time; otherwise every keystroke in a Use box would add
  // its checks and warnings again.
  st.clear();
  st.calculated = true;
  st.material = c.ringMaterial;
  st.description = "Locking ring";
  st.rating.governs = "the lug and ring thicknesses for the design pressure";
  if (spacePerLug(c.G, c.N) < c.L) st.warnings.push_back("Too many lugs, or lugs too long to fit ring.");
  // The thicknesses to be used, where typed, against their minimums.
  for (const UseRow& row : kRows) {
    // An empty box is a thickness not yet chosen, not a zero one, so it adds no failing check.
    if (text(row.use).empty()) continue;
    // The unrounded minimum is compared: with .5612 needed, the box shows three decimals but the
    // check still gets .5612.
    StatusCheck check = thicknessCheck(c.*row.value, number(row.use));
    check.text = std::string(row.letter) + ": " + check.text;
    st.checks.push_back(check);
    // The first failing row in table order wins, and later failures do not move the outline.
    if (!check.ok && st.outlined.empty()) st.outlined = row.use;
  }
  // The record has room for one pair, so the lug stands for the ring here; the other three appear
  // through their checks.
  st.required = c.atext;
  st.used = text(ring::kLugUsed);
  st.mass = mass();
}

weights::Mass LockingRingScreen::mass() const {
  const auto& c = session().closure;
  // The thicknesses to be used where typed, else the minimums, as the ring
  // sketch shows them.
  auto thickness = [&](const UseRow& row) {
    return text(row.use).empty() ? c.*row.value : number(row.use);
  };
  // The fields are filled by position, so the order must follow RingParts: the sizes, then a, e, f
  // and g, then h.
  RingParts p{c.G, c.N, c.L, c.b, c.d, c.j, thickness(kRows[0]), thickness(kRows[1]),
              thickness(kRows[2]), thickness(kRows[3]), number(ring::kRingHeight)};
  weights::Shape shape;
  // The height is asked for first because it plays no part in the thicknesses, so a ring can be
  // fully calculated without it and only its weight is missing.
  if (!(p.h > 0)) {
    shape.missing = "enter the ring's height (h)";
  } else if (auto metal = ringMetal(p)) {
    shape.ok = true;
    shape.metal = *metal;
    shape.height = p.h;
  } else {
    shape.missing = "the ring's sizes give no shape";
  }
  weights::Mass m = weights::weigh(shape, weights::density(number(weights::kDensityBox), chart_),
                                   chart_, elevation_.value);
  // The door itself is a head of its own screen; the lugs on it are sized here.
  if (m.known) m.note = "the ring and the door's lugs, no volume of their own";
  return m;
}

void LockingRingScreen::print() {
  if (!confirmPrint()) return;
  // Set back by each ring calculation, so a sheet cannot pair new thicknesses with wedges chosen
  // for an earlier ring.
  if (session().closure.wedgesDone != "yes") {
    message("Wedges not calculated yet", "Print Halted", Icon::Critical);
    return;
  }
  if (auto* printer = session().services.printer) printer->print(sheet());
}

Sheet LockingRingScreen::picture() {
  // The sketch screen shows the ring as it stands now, whether or not it
  // has been opened yet.
  if (auto* shown = dynamic_cast<RingSketchScreen*>(navigator().find("vornakpr"))) shown->refresh();
  // Named by the heading the picture carries.
  SheetWriter w("Autoclave Locking Ring Sketch");
  w.drawing(ringDrawing(ringSketchTexts(session()), true));
  return w.finish();
}

void LockingRingScreen::printPicture() {
  if (!confirmPrint()) return;
  // Without a printer service the picture is not built at all.
  if (auto* printer = session().services.printer) printer->print(picture());
}

}  // namespace plandor::closure
