#include "heads/monocap.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/side_menu.h"
#include "heads/flat_heads.h"
#include "materials/material_list.h"

namespace plandor::heads {

namespace {
// The boxes of the loads taken from the flange.
constexpr CoverLoadBoxes kLoadBoxes{monocap::kOperatingBoltLoad, monocap::kGasketDiameter,
                                    monocap::kDesignBoltLoad, monocap::kGasketArm};
constexpr const char* kTitle = "Flat Head";
// The box of the cover's weight.
constexpr const char* kCoverDiameter = "monoODtext";
// The shell-side boxes, shown only for a cover with external pressure.
constexpr const char* kShellSide[] = {monocap::kShellPressure, monocap::kDimension,
                                      monocap::kShellCorrosion};
}  // namespace

MonocapScreen::MonocapScreen(Session& session) : Screen(session, std::string(id), "Mono Cap") {
  addText(monocap::kDescription, "Description").tooltip = "Description printed on the sheet";
  addCheck(monocap::kUseFlangeValues, "Use Values from Flange Calculation");
  addList(monocap::kMaterial, "Material");
  addText(monocap::kDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the cover at the design temperature";
  addText(monocap::kTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the cover at the test temperature";
  addText(monocap::kCorrosion, "C.A.", "in.").tooltip = "Corrosion allowance, tube side";
  addText(monocap::kOperatingBoltLoad, "Wm1", "lb").tooltip = "Bolt load for operating conditions";
  addText(monocap::kDesignBoltLoad, "W", "lb").tooltip =
      "Flange design bolt load for gasket seating";
  addText(monocap::kGasketDiameter, "G", "in.").tooltip =
      "Diameter at the location of the gasket load reaction";
  addText(monocap::kGasketArm, "hg", "in.").tooltip = "Gasket moment arm";
  addButton(monocap::kCalculate, "Calculate");
  addLabel(monocap::kRequiredLabel, "Thickness Required . . .");
  addResult(monocap::kOperatingRequired, "Pressure", "in.");
  addResult(monocap::kSeatingRequired, "Gasket Seating", "in.");
  addText(monocap::kThicknessUsed, "Thickness used", "in.").tooltip = "Thickness of the cover used";
  addCheck(monocap::kExternalPressure, "Mono Cap has external pressure");
  addText(monocap::kShellPressure, "Shell Pressure", "psig").tooltip =
      "Shell-side pressure acting on the cover";
  addText(monocap::kDimension, "Dimension (d)", "in.").tooltip =
      "Diameter d of the cover loaded from the shell side";
  addText(monocap::kShellCorrosion, "Corrosion Shell", "in.").tooltip =
      "Corrosion allowance, shell side";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the cover's lowest point above the vessel bottom, for the shell side's liquid "
      "head on it";
  addText(kCoverDiameter, "Cover O.D.", "in.").tooltip =
      "Outside diameter of the cover, for its weight; empty: with the flange's values, the "
      "flange's outside diameter A";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the cover's weight; empty: by its external-pressure chart";

  addMenu("filemono", "&File");
  addMenuItem("printmono", "&Print Monocap", "filemono").shortcut = "Ctrl+P";
  addMenuItem("closemono", "&Close", "filemono");
  addMenu("helpmono", "&Help");
  addSideMenu("&Shell or Tube").visible = false;
  setCloseAction(Verb::Menu, "closemono");
  setMainButton(monocap::kCalculate);
  showStatus("Mono Cap");
  // The channel cover holds the tube-side pressure, so it starts in the
  // tube-side chamber; its menu still chooses the side of its stresses.
  standOn(Side::Tube);
  ownsResults(
      "main", {monocap::kOperatingRequired, monocap::kSeatingRequired},
      {monocap::kUseFlangeValues, monocap::kMaterial, monocap::kDesignStress, monocap::kTestStress,
       monocap::kCorrosion, monocap::kOperatingBoltLoad, monocap::kDesignBoltLoad,
       monocap::kGasketDiameter, monocap::kGasketArm, monocap::kExternalPressure,
       monocap::kShellPressure, monocap::kDimension, monocap::kShellCorrosion, kElevationBox});

  numberBoxes({{monocap::kDesignStress, BoxKind::Stress},
               {monocap::kTestStress, BoxKind::Stress},
               {monocap::kCorrosion, BoxKind::Thickness},
               {monocap::kOperatingBoltLoad, BoxKind::Force},
               {monocap::kDesignBoltLoad, BoxKind::Force},
               {monocap::kGasketDiameter, BoxKind::Length},
               {monocap::kGasketArm, BoxKind::Length},
               {monocap::kThicknessUsed, BoxKind::Thickness},
               {monocap::kShellPressure, BoxKind::Pressure},
               {monocap::kDimension, BoxKind::Length},
               {monocap::kShellCorrosion, BoxKind::Thickness, "Corrosion Shell"},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {kCoverDiameter, BoxKind::Length, "Cover O.D."},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});
  importsFrom("flange", {kLoadBoxes.Wm1, kLoadBoxes.G, kLoadBoxes.W, kLoadBoxes.hG},
              [this] { return flangeLoadTexts(this->session().flange); }, kFlangeChangedMonocap);
  onLoad([this] {
    // The compact window until the shell side is asked for.
    if (!checked(monocap::kExternalPressure)) showShellSide(false);
    materials::fillList(this->session(), control(monocap::kMaterial), "S");
  });
  onActivate([this] { showSideMenu(*this); });
  on(Verb::Type, monocap::kDescription, [this] {
    description_ = text(monocap::kDescription);
    editStatus().description = description_;
  });
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, monocap::kMaterial, [this, picked = v == Verb::Pick] {
      if (picked) material_ = text(monocap::kMaterial);
      chart_ = materials::lookUpListed(this->session(), control(monocap::kMaterial),
                                       control(monocap::kTestStress),
                                       control(monocap::kDesignStress), picked)
                   .chart;
    });
  on(Verb::Click, monocap::kExternalPressure,
     [this] { showShellSide(checked(monocap::kExternalPressure)); });
  on(Verb::Click, monocap::kUseFlangeValues,
     [this] { importFlange(checked(monocap::kUseFlangeValues)); });
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, monocap::kThicknessUsed, [this] {
      tused_ = number(monocap::kThicknessUsed);
      this->session().head.headTused = tused_;
      updateStatus();
    });
  for (const char* box : {kCoverDiameter, weights::kDensityBox})
    on(Verb::Type, box, [this] { updateStatus(); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  on(Verb::Click, monocap::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculate();
  });
  on(Verb::Menu, "printmono", [this] { print(); });
  on(Verb::Menu, "closemono", [this] { navigator().hide(std::string(id)); });
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control(monocap::kMaterial),
                           control(monocap::kTestStress), control(monocap::kDesignStress));
  });
}

void MonocapScreen::showShellSide(bool on) {
  for (const char* box : kShellSide) setVisible(box, on);
}

void MonocapScreen::importFlange(bool on) {
  const bool loads = flangeHasLoads(session().flange);
  if (on && !loads) message(kCalculateFlangeFirst, kTitle);
  takeFlangeLoads(*this, kLoadBoxes, on);
  took("flange", on && loads);
}

void MonocapScreen::calculate() {
  Session& s = session();
  const double Wm1 = number(monocap::kOperatingBoltLoad), W = number(monocap::kDesignBoltLoad);
  const double G = number(monocap::kGasketDiameter), hG = number(monocap::kGasketArm);
  // The channel cover always carries the tube-side pressure; the side menu
  // only chooses the temperature of the stress.
  P_ = s.design.designpresstube;
  T_ = s.design.calctemp;
  G_ = G;
  Wm1_ = Wm1;
  hG_ = hG;
  S_ = number(monocap::kDesignStress);
  St_ = number(monocap::kTestStress);
  CA_ = number(monocap::kCorrosion);
  CAs_ = number(monocap::kShellCorrosion);
  external_ = checked(monocap::kExternalPressure);
  WText_ = text(monocap::kDesignBoltLoad);
  Wm1Text_ = text(monocap::kOperatingBoltLoad);
  GText_ = text(monocap::kGasketDiameter);
  hGText_ = text(monocap::kGasketArm);
  PsText_ = text(monocap::kShellPressure);
  dText_ = text(monocap::kDimension);
  tp_ = tpSum_ = tpc_ = th_ = thc_ = te_ = tec_ = 0;
  teGoverns_ = false;
  const double d = number(monocap::kDimension);
  // The shell side's liquid presses on the cover's shell-side face alone.
  head_ = external_ ? staticHead(s.design, elevation_.value, false) : 0;
  Ps_ = number(monocap::kShellPressure) + head_;
  // A shell-side case without its dimension d would check nothing.
  if (S_ == 0 || St_ == 0 || G == 0 || W == 0 || Wm1 == 0 || hG == 0 ||
      (external_ && d == 0)) {
    const bool noLoads = checked(monocap::kUseFlangeValues) &&
                         (G == 0 || W == 0 || Wm1 == 0 || hG == 0) && !flangeHasLoads(s.flange);
    failed("main", noLoads ? kCalculateFlangeFirst : s.global.msgmissing, kTitle);
    return;
  }
  auto tp = boltedCoverPressureThickness(P_, S_, Wm1, hG, G);
  auto th = boltedCoverSeatingThickness(W, hG, St_, G);
  auto te = external_ ? shellSideCoverThickness(d, Ps_, S_) : std::optional<double>(0);
  if (!tp || !th || !te) {
    failed("main", kCoverNoRoot, kTitle);
    return;
  }
  const double shellCA = external_ ? CAs_ : 0;
  tp_ = *tp;
  tpSum_ = tp_ + CA_ + shellCA;
  th_ = *th;
  thc_ = th_ + CA_ + shellCA;
  tpc_ = tpSum_;
  if (external_) {
    te_ = *te;
    tec_ = te_ + CAs_ + CA_;
    if (tec_ > tpc_) {
      tpc_ = tec_;
      teGoverns_ = true;
    }
  }
  setText(monocap::kOperatingRequired, numbers::format(tpc_, "##.###"));
  setText(monocap::kSeatingRequired, numbers::format(thc_, "##.###"));
  // The kind of the last head goes with its tr, CA and S, all of one
  // calculation that finished.
  s.head.headKind = HeadKind::Flat;
  s.head.headFor = std::string(id);
  s.head.headTused = tpc_;
  s.head.headTr = teGoverns_ ? te_ : std::max(tp_, th_);
  s.head.headCA = CA_ + shellCA;
  s.head.headS = S_;
  // The tube side's allowance, and the shell side's where that face is checked.
  ComponentStatus& status = calculatedStatus(
      "main", {.material = material_,
               .allowance = CA_,
               .shellAllowance = external_ ? std::optional<double>(CAs_) : std::nullopt,
               .tubeAllowance = CA_,
               .description = description_});
  if (teGoverns_)
    status.warnings = {"te governs: shell-side external pressure",
                       "MAWP rated on the tube-side pressure formula"};
  updateStatus();
}

void MonocapScreen::updateStatus() {
  ComponentStatus& status = editStatus();
  if (!status.calculated) return;
  const double required = std::max(tpc_, thc_);
  // The tube-side pressure the cover holds with the thickness used, by the
  // bolted-cover formula for pressure with the operating bolt load as it
  // stands. Gasket seating carries no pressure, and the shell-side plate
  // check is the shell side's: when it governs the thickness, the rating is
  // still the tube side's. Hot and corroded, every allowance the required
  // thickness adds comes off; new and cold, none does.
  const double allowance = CA_ + (external_ ? CAs_ : 0);
  status.checks = {thicknessCheck(required, tused_)};
  rate(status, boltedCoverPressure(tused_ - allowance, S_, Wm1_, hG_, G_),
       boltedCoverPressure(tused_, St_, Wm1_, hG_, G_), P_, T_, S_, St_);
  status.required = numbers::format(required, "#.####");
  status.used = numbers::format(tused_, "#.####");
  status.outlined = status.acceptable() ? "" : monocap::kThicknessUsed;
  // A disc of its outside diameter, metal only: its inside is the channel's.
  // Bolted to the flange whose values it takes, it is as wide as that
  // flange unless a diameter is typed.
  const bool typed = !text(kCoverDiameter).empty();
  const double D = typed ? number(kCoverDiameter)
                 : checked(monocap::kUseFlangeValues) ? session().flange.flgA
                                     : 0;
  weights::Shape plate;
  if (!(D > 0)) {
    plate.missing = "enter the cover's outside diameter";
  } else if (!(tused_ > 0)) {
    plate.missing = "enter the cover's thickness used";
  } else {
    plate.ok = true;
    plate.metal = weights::discVolume(D, tused_);
    plate.height = tused_;
  }
  status.mass = weights::weigh(plate, weights::density(number(weights::kDensityBox), chart_),
                               chart_, elevation_.value);
  // Its inside is the channel's, weighed and measured there.
  if (status.mass.known)
    status.mass.note = "no volume beyond the channel's" +
                       (typed ? std::string()
                              : ", at the flange's O.D. " + numbers::plainForm(D) + " in.");
}

void MonocapScreen::print() {
  if (!confirmPrint()) return;
  if (auto* printer = session().services.printer) printer->print(sheet());
}

}  // namespace plandor::heads
