/*
 * Sizes an unstayed flat head from the boxes on its screen and rates the thickness actually used.
 * The constructor builds the controls and ties each event to a handler. Calculate gathers the
 * inputs into members, gets the required thickness, and passes it to the shared session for other
 * screens. The thickness used follows its own path: each edit goes to the session and refreshes
 * the status without a new calculation. Checks, ratings and weight are rebuilt from the members of
 * the last calculation, so they are refreshed only while the status counts as calculated.
 */
#include "heads/flat_head.h"

#include "core/numbers.h"
#include "core/side_menu.h"
#include "heads/dished_head.h"
#include "heads/flat_heads.h"
#include "materials/material_list.h"

namespace plandor::heads {

namespace {
constexpr const char* kTitle = "Flat Head";
constexpr const char* kMissing = "Not Enough Data Entered";
constexpr const char* kThin = "Thickness used less than required!";

// The quality factors of the option group, as the formula takes them.
double qualityFactor(const Screen& s) {
  // With no option chosen the result is 0, which calculate() takes as a missing choice and refuses
  // before the formula can divide by it.
  if (s.checked(flat_head::kFullRadiography)) return 1;
  if (s.checked(flat_head::kSpotRadiography)) return 0.85;
  if (s.checked(flat_head::kNoRadiography)) return 0.7;
  return 0;
}
}  // namespace

FlatHeadScreen::FlatHeadScreen(Session& session)
    : Screen(session, std::string(id), "Unstayed Flat Head  [UG-34]") {
  addCheck(flat_head::kUseShellData, "Use Data from shell");
  addList(flat_head::kMaterial, "Material");
  addText(flat_head::kDesignStress, "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the head at the design temperature";
  addText(flat_head::kTestStress, "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the head at the test temperature";
  addFrame(flat_head::kQualityFrame, "Quality Factor");
  addOption(flat_head::kFullRadiography, "1.0", flat_head::kQualityFrame);
  addOption(flat_head::kSpotRadiography, "0.85", flat_head::kQualityFrame);
  addOption(flat_head::kNoRadiography, "0.70", flat_head::kQualityFrame);
  addText(flat_head::kCorrosion, "Corrosion Allow", "in.").tooltip = "Corrosion allowance";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the head's lowest point above the vessel bottom, for the liquid's head";
  addText(flat_head::kShellThickness, "ts", "in.").tooltip =
      "Thickness of the shell the head is welded to";
  addText(flat_head::kDiameter, "d", "in.").tooltip = "Diameter or short span of the head";
  addText(flat_head::kAttachmentFactor, "C").tooltip = "Attachment factor of the head to the shell";
  addButton(flat_head::kCalculate, "Calculate");
  addResult(flat_head::kRequired, "t req'd", "in.");
  addText(flat_head::kThicknessUsed, "t used:", "in.").tooltip = "Thickness of the head used";
  addText(flat_head::kDescription, "Description").tooltip = "Description printed on the sheet";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the head's weight; empty: by its external-pressure chart";

  addMenu("head5file", "&File");
  addMenuItem("printcover", "&Print", "head5file").shortcut = "Ctrl+P";
  addMenuItem("close", "&Close", "head5file");
  addSideMenu("&Shell or Tube").visible = false;
  setCloseAction(Verb::Menu, "close");
  setMainButton(flat_head::kCalculate);
  showStatus("Unstayed Flat Head");
  // The thickness used and the density are left out of the inputs: they do not enter the required
  // thickness, and their handlers refresh the status themselves.
  ownsResults("main", {flat_head::kRequired},
              {flat_head::kMaterial, flat_head::kDesignStress, flat_head::kTestStress,
               flat_head::kFullRadiography, flat_head::kSpotRadiography, flat_head::kNoRadiography,
               flat_head::kCorrosion, kElevationBox, flat_head::kDiameter,
               flat_head::kAttachmentFactor, flat_head::kUseShellData});

  numberBoxes({{flat_head::kDesignStress, BoxKind::Stress},
               {flat_head::kTestStress, BoxKind::Stress},
               {flat_head::kCorrosion, BoxKind::Thickness},
               {flat_head::kShellThickness, BoxKind::Thickness},
               {flat_head::kDiameter, BoxKind::Length},
               {flat_head::kAttachmentFactor, BoxKind::Plain},
               {flat_head::kThicknessUsed, BoxKind::Thickness},
               {kElevationBox, BoxKind::Length, "Elevation"},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});
  onLoad([this] { materials::fillList(this->session(), control(flat_head::kMaterial), "S"); });
  // The attachment factor is filled in only when its box is empty, so a value already entered
  // survives a return to the screen.
  onActivate([this] {
    showSideMenu(*this);
    if (text(flat_head::kAttachmentFactor).empty())
      setText(flat_head::kAttachmentFactor, numbers::plainForm(0.33));
  });
  // One handler serves both events; picked is captured by value for each verb, so the lookup can
  // tell a choice from the list from merely leaving the box.
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, flat_head::kMaterial, [this, picked = v == Verb::Pick] {
      material_ = text(flat_head::kMaterial);
      chart_ = materials::lookUpListed(this->session(), control(flat_head::kMaterial),
                                       control(flat_head::kTestStress),
                                       control(flat_head::kDesignStress), picked)
                   .chart;
    });
  on(Verb::Type, flat_head::kMaterial, [this] { material_ = text(flat_head::kMaterial); });
  on(Verb::Type, flat_head::kDescription, [this] {
    description_ = text(flat_head::kDescription);
    editStatus().description = description_;
  });
  on(Verb::Click, flat_head::kUseShellData,
     [this] { takeShellData(checked(flat_head::kUseShellData)); });
  on(Verb::Type, weights::kDensityBox, [this] { updateStatus(); });
  on(Verb::Type, flat_head::kThicknessUsed, [this] { readThicknessUsed(); });
  // The thin-plate warning waits until the box is left, because a half-typed number would often be
  // below the minimum.
  on(Verb::Leave, flat_head::kThicknessUsed, [this] {
    readThicknessUsed();
    warnIfThin();
  });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  // An elevation that is not accepted stops here, before calculate() can use it for the static
  // head.
  on(Verb::Click, flat_head::kCalculate, [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculate();
  });
  on(Verb::Menu, "printcover", [this] { print(); });
  on(Verb::Menu, "close", [this] {
    readThicknessUsed();
    navigator().hide(std::string(id));
  });
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control(flat_head::kMaterial),
                           control(flat_head::kTestStress), control(flat_head::kDesignStress));
  });
}

// The diameter copied is the inside one whichever basis the shell uses: an outside diameter of 48
// in. with 0.5 in. used gives d = 47 in.
void FlatHeadScreen::takeShellData(bool on) {
  const Session& s = session();
  if (on) {
    setText(flat_head::kCorrosion, s.shell.shellCAtext);
    setText(flat_head::kDiameter, numbers::plainForm(shellInsideDiameter(s)));
    setText(flat_head::kShellThickness, numbers::plainForm(s.shell.shellTused));
  } else {
    setText(flat_head::kCorrosion, "");
    setText(flat_head::kDiameter, "");
  }
}

void FlatHeadScreen::readThicknessUsed() {
  tused_ = number(flat_head::kThicknessUsed);
  session().head.headTused = tused_;
  updateStatus();
}

// Compares with the minimum including corrosion allowance. Before a calculation, or after a
// refused one, tmin_ is 0, so no thickness of zero or more brings the message.
void FlatHeadScreen::warnIfThin() const {
  if (tused_ < tmin_) message(kThin, kTitle);
}

void FlatHeadScreen::calculate() {
  Session& s = session();
  head_ = staticHead(s.design, elevation_.value, side() == Side::Tube);
  // The chart of the material named, for its density.
  chart_ = materials::lookup(materials::readForScreen(s).records, text(flat_head::kMaterial),
                             s.design.calctemp, s.global.interpflag)
               .chart;
  // The design pressure is the side's pressure plus the liquid's static head, so head_ has to be
  // worked out first.
  P_ = sidePressure() + head_;
  T_ = s.design.calctemp;
  C_ = number(flat_head::kAttachmentFactor);
  d_ = number(flat_head::kDiameter);
  ts_ = number(flat_head::kShellThickness);
  CA_ = number(flat_head::kCorrosion);
  E_ = qualityFactor(*this);
  // Cleared before the first refusal below, so a failed run leaves no thickness from earlier
  // inputs for requiredThickness() or warnIfThin().
  t_ = tmin_ = 0;
  if (E_ == 0) {
    failed("main", "Select Quality Factor", kTitle);
    return;
  }
  S_ = number(flat_head::kDesignStress);
  St_ = number(flat_head::kTestStress);
  // Without a stress, a diameter, a factor or a pressure the formula gives
  // no thickness worth showing (a zero diameter would show the allowance
  // alone as the requirement).
  auto t = S_ == 0 || d_ == 0 || C_ == 0 || P_ == 0
               ? std::nullopt
               : unstayedFlatHeadThickness(d_, CA_, C_, P_, S_, E_);
  // Empty either because an input above was zero or because the formula itself gave no thickness;
  // both end in the same message.
  if (!t) {
    failed("main", kMissing, kTitle);
    return;
  }
  // For example, d = 40, no allowance, C = 0.33, P = 100, S = 20000 and E = 1 make C P / (S E)
  // 0.00165, its root about 0.0406 and t about 1.625 in.
  t_ = *t;
  tmin_ = t_ + CA_;
  setText(flat_head::kRequired, numbers::format(tmin_, "##.###"));
  publish();
  // The session holds the required minimum as the thickness used until readThicknessUsed() next
  // stores the value of the box.
  s.head.headTused = tmin_;
  // This has to precede updateStatus(), which returns at once while the status is not calculated.
  calculatedStatus("main", {.material = material_, .allowance = CA_, .description = description_});
  updateStatus();
}

// Kind, owner, thickness, allowance and stress are written together, so a reader of the session
// does not meet one head's kind beside another's numbers.
void FlatHeadScreen::publish() {
  // The nozzle screens take the kind of the last head with its tr, CA and S.
  auto& head = session().head;
  head.headKind = HeadKind::Flat;
  head.headFor = std::string(id);
  head.headTr = t_;
  head.headCA = CA_;
  head.headS = S_;
}

void FlatHeadScreen::updateStatus() {
  ComponentStatus& status = editStatus();
  if (!status.calculated) return;
  // The pressure the head holds with the thickness used: hot and corroded
  // on the corroded diameter, and new and cold on d itself at the test
  // temperature's stress.
  status.checks = {thicknessCheck(tmin_, tused_)};
  // With 2 in. used and 0.125 in. allowance, the hot rating takes a 1.875 in. wall and the cold
  // one the full 2 in. with zero allowance. Both use the same E_.
  rate(status, unstayedFlatHeadPressure(tused_ - CA_, d_, CA_, C_, S_, E_),
       unstayedFlatHeadPressure(tused_, d_, 0, C_, St_, E_), P_, T_, S_, St_);
  status.rating.staticHead = head_;
  // A plate of diameter d: metal only, no volume of its own.
  weights::Shape plate;
  // A thickness of zero still counts as a shape, with no metal; d = 40 and 2 in. used give about
  // 2513 cubic inches.
  if (d_ > 0 && tused_ >= 0) {
    plate.ok = true;
    plate.metal = weights::kPi * d_ * d_ / 4 * tused_;
  } else {
    plate.missing = "the head's diameter gives no shape";
  }
  status.mass = weights::weigh(plate, weights::density(number(weights::kDensityBox), chart_),
                               chart_, elevation_.value);
  // Its inside is the shell's, weighed and measured there.
  if (status.mass.known) status.mass.note = "no volume beyond the shell's";
  status.required = numbers::format(tmin_, "#.####");
  status.used = numbers::format(tused_, "#.####");
  // The thickness box is marked only while the status is not acceptable; the empty name clears the
  // mark.
  status.outlined = status.acceptable() ? "" : flat_head::kThicknessUsed;
}

// The box is read first, so the warning and the sheet use the thickness now shown. Declining the
// confirmation stops only the printing: the session has already been updated by then.
void FlatHeadScreen::print() {
  readThicknessUsed();
  // Printing names this head the last one, with its own results, only
  // while its calculation stands: a kind never goes without its tr and S.
  if (isFresh("main")) publish();
  warnIfThin();
  if (!confirmPrint()) return;
  if (auto* printer = session().services.printer) printer->print(sheet());
}

}  // namespace plandor::heads
