/*
 * Sizes a bolted flat cover from loads that the flange calculation leaves in the session.
 * Activation refreshes the corrosion allowance and the load boxes and marks the result stale when
 * a text changed; Calculate first takes the elevation, then adds the liquid's head to the side's
 * pressure and solves once for pressure and once for gasket seating. The inputs stay in members
 * for the printed sheet, and a finished calculation also leaves its figures in the session's head
 * values. updateStatus then judges the thickness used and weighs the cover, and can run again
 * without a new calculation.
 */
#include "heads/bolted_cover.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/side_menu.h"
#include "heads/flat_heads.h"
#include "materials/material_list.h"

namespace plandor::heads {

namespace {
// The boxes of the loads taken from the flange.
constexpr CoverLoadBoxes kLoadBoxes{bolted_cover::kOperatingBoltLoad, bolted_cover::kGasketDiameter,
                                    bolted_cover::kDesignBoltLoad, bolted_cover::kGasketArm};
constexpr const char* kTitle = "Flat Head";
constexpr const char* kCoverODBox = "coverODtext";
}  // namespace

// Builds the controls and registers the handlers, nothing more: the material list waits for
// onLoad, and the flange's values for the first activation.
BoltedCoverScreen::BoltedCoverScreen(Session& session)
    : Screen(session, std::string(id), "Bolted Flat Head ") {
  addText(bolted_cover::kDescription, "Description").tooltip = "Description printed on the sheet";
  addList(bolted_cover::kMaterial, "Material");
  addText(bolted_cover::kDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the cover at the design temperature";
  addText(bolted_cover::kTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the cover at the test temperature";
  addText(bolted_cover::kCorrosion, "C.A.", "in.").tooltip =
      "Corrosion allowance; the flange's until you change it here";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the cover's lowest point above the vessel bottom, for the liquid's head";
  addText(bolted_cover::kOperatingBoltLoad, "Wm1", "lb").tooltip =
      "Bolt load for operating conditions, from the last flange calculation";
  addText(bolted_cover::kDesignBoltLoad, "W", "lb").tooltip =
      "Flange design bolt load for gasket seating, from the last flange calculation";
  addText(bolted_cover::kGasketDiameter, "G", "in.").tooltip =
      "Diameter at the location of the gasket load reaction, from the last flange calculation";
  addText(bolted_cover::kGasketArm, "hg", "in.").tooltip =
      "Gasket moment arm, from the last flange calculation";
  addButton(bolted_cover::kCalculate, "Calculate");
  addLabel(bolted_cover::kRequiredLabel, "Thickness Required . . .");
  addResult(bolted_cover::kOperatingRequired, "Pressure", "in.");
  addResult(bolted_cover::kSeatingRequired, "Gasket Seating", "in.");
  addText(bolted_cover::kThicknessUsed, "Thickness used", "in.").tooltip =
      "Thickness of the cover used";
  addText(kCoverODBox, "Cover O.D.", "in.").tooltip =
      "Outside diameter of the cover, for its weight; empty: the flange's outside diameter A";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the cover's weight; empty: by its external-pressure chart";

  addMenu("head4file", "&File");
  addMenuItem("head4print", "&Print Flat Cover", "head4file").shortcut = "Ctrl+P";
  addMenuItem("head4close", "&Close", "head4file").shortcut = "Ctrl+C";
  addMenu("head4about", "&About");
  // Starts hidden; activated() hands it to showSideMenu whenever the screen comes up.
  addSideMenu("&Shell or Tube").visible = false;
  setCloseAction(Verb::Menu, "head4close");
  setMainButton(bolted_cover::kCalculate);
  showStatus("Bolted Flat Head");
  // The inputs listed are the boxes calculate() reads. Description, thickness used, cover O.D. and
  // density are left out because they bear on the check, the weight or the print, not on the two
  // required thicknesses. A new box read by calculate() belongs in this list too.
  ownsResults(
      "main", {bolted_cover::kOperatingRequired, bolted_cover::kSeatingRequired},
      {bolted_cover::kMaterial, bolted_cover::kDesignStress, bolted_cover::kTestStress,
       bolted_cover::kCorrosion, kElevationBox, bolted_cover::kOperatingBoltLoad,
       bolted_cover::kDesignBoltLoad, bolted_cover::kGasketDiameter, bolted_cover::kGasketArm});

  numberBoxes({{bolted_cover::kDesignStress, BoxKind::Stress},
               {bolted_cover::kTestStress, BoxKind::Stress},
               {bolted_cover::kCorrosion, BoxKind::Thickness},
               {bolted_cover::kOperatingBoltLoad, BoxKind::Force},
               {bolted_cover::kDesignBoltLoad, BoxKind::Force},
               {bolted_cover::kGasketDiameter, BoxKind::Length},
               {bolted_cover::kGasketArm, BoxKind::Length},
               {bolted_cover::kThicknessUsed, BoxKind::Thickness},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {kCoverODBox, BoxKind::Length, "Cover O.D."},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  // elevation_.take checks this box itself, in the Leave and Calculate handlers below.
  ownNumberChecks({kElevationBox});
  importsFrom("flange", {kLoadBoxes.Wm1, kLoadBoxes.G, kLoadBoxes.W, kLoadBoxes.hG},
              [this] { return flangeLoadTexts(this->session().flange); }, kFlangeChanged);
  onLoad([this] { materials::fillList(this->session(), control(bolted_cover::kMaterial), "S"); });
  onActivate([this] { activated(); });
  on(Verb::Type, bolted_cover::kDescription, [this] {
    description_ = text(bolted_cover::kDescription);
    editStatus().description = description_;
  });
  // One handler serves both verbs, told apart by the captured flag: a pick also stores the name
  // that the sheet and the status show, while leaving the box just runs the lookup with picked
  // false.
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, bolted_cover::kMaterial, [this, picked = v == Verb::Pick] {
      if (picked) material_ = text(bolted_cover::kMaterial);
      materials::lookUpListed(this->session(), control(bolted_cover::kMaterial),
                              control(bolted_cover::kTestStress),
                              control(bolted_cover::kDesignStress), picked);
    });
  // Typing here, even the flange's own value, ends the following of the flange's allowance:
  // activated() no longer refills the box once the flag is set.
  on(Verb::Type, bolted_cover::kCorrosion, [this] { caEdited_ = true; });
  // The thickness used takes no part in the required thickness, so a change here renews the check
  // and the weight at once and leaves the result standing. The session gets the value as well,
  // whether or not a calculation has been made.
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, bolted_cover::kThicknessUsed, [this] {
      tused_ = number(bolted_cover::kThicknessUsed);
      this->session().head.headTused = tused_;
      updateStatus();
    });
  // Both boxes are read afresh by mass(), so renewing the status is enough.
  for (const char* box : {kCoverODBox, weights::kDensityBox})
    on(Verb::Type, box, [this] { updateStatus(); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  // An elevation that is not accepted stops the click here, and the previous results and stored
  // inputs stay as they were.
  on(Verb::Click, bolted_cover::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculate();
  });
  on(Verb::Menu, "head4print", [this] { print(); });
  on(Verb::Menu, "head4close", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "head4about", [this] { navigator().open("abouthead4"); });
  // The lookup is repeated with the same material for the newly chosen side; the thickness itself
  // waits for the next Calculate.
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control(bolted_cover::kMaterial),
                           control(bolted_cover::kTestStress),
                           control(bolted_cover::kDesignStress));
  });
}

// The refilled boxes are compared as texts, so a change too small for the format does not count:
// an allowance going from 0.125 to 0.1252 still reads the same at three decimals and leaves the
// result valid.
void BoltedCoverScreen::activated() {
  showSideMenu(*this);
  const Session& s = session();
  bool changed = false;
  auto refill = [&](const char* box, std::string value) {
    if (text(box) != value) changed = true;
    setText(box, std::move(value));
  };
  // The cover sits on the flange, so it takes the flange's allowance until
  // one is typed here.
  if (!caEdited_) refill(bolted_cover::kCorrosion, numbers::format(s.flange.flgCA, "#.###"));
  if (takeFlangeLoads(*this, kLoadBoxes)) changed = true;
  took("flange", flangeHasLoads(s.flange));
  // Results worked out from other loads no longer match the boxes.
  if (changed) markStale("main");
}

void BoltedCoverScreen::calculate() {
  Session& s = session();
  const double Wm1 = number(bolted_cover::kOperatingBoltLoad),
               W = number(bolted_cover::kDesignBoltLoad), CA = number(bolted_cover::kCorrosion);
  const double G = number(bolted_cover::kGasketDiameter), hG = number(bolted_cover::kGasketArm);
  const double S = number(bolted_cover::kDesignStress), St = number(bolted_cover::kTestStress);
  // The head must be known before P, which includes it. It is also kept by itself, because the
  // sheet prints the pressure without the head and the head separately.
  head_ = staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = sidePressure() + head_;
  chart_ = materials::lookup(materials::readForScreen(s).records, text(bolted_cover::kMaterial),
                             s.design.calctemp, s.global.interpflag)
               .chart;
  // What the sheet prints belongs to these inputs, whatever follows.
  P_ = P;
  S_ = S;
  St_ = St;
  CA_ = CA;
  WText_ = text(bolted_cover::kDesignBoltLoad);
  Wm1Text_ = text(bolted_cover::kOperatingBoltLoad);
  GText_ = text(bolted_cover::kGasketDiameter);
  hGText_ = text(bolted_cover::kGasketArm);
  // Cleared before the checks, so that a refused calculation leaves zeros in pressureThickness()
  // and seatingThickness() instead of the figures of earlier inputs.
  tp_ = tpc_ = th_ = thc_ = 0;
  // A zero stands for an empty box here. Pressure and allowance are not in the test, since zero is
  // a usable value for both.
  if (S == 0 || St == 0 || G == 0 || W == 0 || Wm1 == 0 || hG == 0) {
    // The user is sent to the flange screen when a load is missing and the flange has none to
    // give. A missing stress alone, or a load box emptied although the flange has loads, gets the
    // general message instead.
    const bool noLoads = (G == 0 || W == 0 || Wm1 == 0 || hG == 0) && !flangeHasLoads(s.flange);
    failed("main", noLoads ? kCalculateFlangeFirst : s.global.msgmissing, kTitle);
    return;
  }
  auto tp = boltedCoverPressureThickness(P, S, Wm1, hG, G);
  auto th = boltedCoverSeatingThickness(W, hG, St, G);
  // Both conditions must have a solution; one without the other gives no result, and the members
  // stay zero.
  if (!tp || !th) {
    failed("main", kCoverNoRoot, kTitle);
    return;
  }
  tp_ = *tp;
  tpc_ = tp_ + CA;
  th_ = *th;
  thc_ = th_ + CA;
  setText(bolted_cover::kOperatingRequired, numbers::format(tpc_, "##.###"));
  setText(bolted_cover::kSeatingRequired, numbers::format(thc_, "##.###"));
  // The nozzle screens take the kind of the last head with its tr, CA and
  // S, all of one calculation that finished.
  s.head.headKind = HeadKind::Flat;
  s.head.headFor = std::string(id);
  // The larger thickness goes out without the allowance, which travels beside it in headCA. With
  // tp 1.2, th 0.9 and CA 0.125 the session gets 1.2 and 0.125, while the status below requires
  // 1.325.
  s.head.headTr = std::max(tp_, th_);
  s.head.headCA = CA;
  s.head.headS = S;
  // Must come before updateStatus, which does nothing until the status counts as calculated.
  calculatedStatus("main", {.material = material_, .allowance = CA_, .description = description_});
  updateStatus();
}

void BoltedCoverScreen::updateStatus() {
  ComponentStatus& status = editStatus();
  // Typing a thickness, a diameter or a density before any calculation ends here, as there is
  // nothing yet to compare it with.
  if (!status.calculated) return;
  // The sheet leaves the judgement to the user; the status line says it.
  const double required = std::max(tpc_, thc_);
  // The list is replaced, not extended, so repeated calls do not pile up checks, and front() below
  // has an element to read.
  status.checks = {thicknessCheck(required, tused_)};
  status.required = numbers::format(required, "#.####");
  status.used = numbers::format(tused_, "#.####");
  status.outlined = status.checks.front().ok ? "" : bolted_cover::kThicknessUsed;
  status.mass = mass();
}

// Gives the weight, or the reason it cannot be had. The chart comes from the last calculate();
// updateStatus calls this on a calculated status, so it belongs to the material of that result.
weights::Mass BoltedCoverScreen::mass() const {
  // A diameter typed is the cover's, even one that gives no disc.
  const bool typed = !text(kCoverODBox).empty();
  const double OD = typed ? number(kCoverODBox) : session().flange.flgA;
  weights::Shape disc;
  // Written as a negation so that a diameter that is not a number is refused along with zero and
  // negative ones.
  if (!(OD > 0)) {
    disc.missing = "enter the cover's outside diameter";
  } else if (!(tused_ > 0)) {
    disc.missing = "enter the cover's thickness used";
  } else {
    disc.ok = true;
    disc.metal = weights::discVolume(OD, tused_);
    disc.height = tused_;
  }
  weights::Mass m = weights::weigh(disc, weights::density(number(weights::kDensityBox), chart_),
                                   chart_, elevation_.value);
  // Its inside is the shell's or the channel's, weighed and measured there.
  if (m.known)
    m.note = "no volume beyond the shell's" +
             (typed ? std::string() : ", at the flange's O.D. " + numbers::plainForm(OD) + " in.");
  return m;
}

void BoltedCoverScreen::print() {
  if (!confirmPrint()) return;
  // Without a printer service a confirmed print does nothing.
  if (auto* printer = session().services.printer) printer->print(sheet());
}

AboutBoltedCoverScreen::AboutBoltedCoverScreen(Session& session)
    : Screen(session, std::string(id), "Bolted Flat Head Information") {
  addLabel(about_bolted_cover::kNote,
           "Perform a flange calculation first to  import all the required values.");
  addCloseButton(about_bolted_cover::kOk, "Ok");
  on(Verb::Click, about_bolted_cover::kOk, [this] { navigator().hide(std::string(id)); });
}

}  // namespace plandor::heads
