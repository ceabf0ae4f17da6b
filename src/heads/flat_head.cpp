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
  if (s.checked("radfull")) return 1;
  if (s.checked("radspot")) return 0.85;
  if (s.checked("radnone")) return 0.7;
  return 0;
}
}  // namespace

FlatHeadScreen::FlatHeadScreen(Session& session)
    : Screen(session, std::string(id), "Unstayed Flat Head  [UG-34]") {
  addCheck("Check1", "Use Data from shell");
  addList("headmaterial", "Material");
  addText("SaHdtext", "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the head at the design temperature";
  addText("SaHttext", "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the head at the test temperature";
  addFrame("Frame2", "Quality Factor");
  addOption("radfull", "1.0", "Frame2");
  addOption("radspot", "0.85", "Frame2");
  addOption("radnone", "0.70", "Frame2");
  addText("CAhtext", "Corrosion Allow", "in.").tooltip = "Corrosion allowance";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the head's lowest point above the vessel bottom, for the liquid's head";
  addText("tstext", "ts", "in.").tooltip = "Thickness of the shell the head is welded to";
  addText("shelldiatext", "d", "in.").tooltip = "Diameter or short span of the head";
  addText("cfactortext", "C").tooltip = "Attachment factor of the head to the shell";
  addButton("Command1", "Calculate");
  addResult("theadreqtext", "t req'd", "in.");
  addText("thead5usedtext", "t used:", "in.").tooltip = "Thickness of the head used";
  addText("head5destext", "Description").tooltip = "Description printed on the sheet";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the head's weight; empty: by its external-pressure chart";

  addMenu("head5file", "&File");
  addMenuItem("printcover", "&Print", "head5file").shortcut = "Ctrl+P";
  addMenuItem("close", "&Close", "head5file");
  addMenu("shelltube", "&Shell or Tube").visible = false;
  addMenuItem("shellside", "Shell Side", "shelltube", true);
  addMenuItem("tubeside", "Tube Side", "shelltube", true);
  setCloseAction(Verb::Menu, "close");
  setMainButton("Command1");
  showStatus("Unstayed Flat Head");
  ownsResults("main", {"theadreqtext"},
              {"headmaterial", "SaHdtext", "SaHttext", "radfull", "radspot", "radnone",
               "CAhtext", kElevationBox, "shelldiatext", "cfactortext", "Check1"});

  numberBoxes({{"SaHdtext", BoxKind::Stress}, {"SaHttext", BoxKind::Stress},
               {"CAhtext", BoxKind::Thickness}, {"tstext", BoxKind::Thickness},
               {"shelldiatext", BoxKind::Length}, {"cfactortext", BoxKind::Plain},
               {"thead5usedtext", BoxKind::Thickness}, {kElevationBox, BoxKind::Length, "Elevation"},
               {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});
  onLoad([this] { materials::fillList(this->session(), control("headmaterial"), "S"); });
  onActivate([this] {
    showSideMenu(*this);
    if (text("cfactortext").empty()) setText("cfactortext", numbers::plainForm(0.33));
  });
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, "headmaterial", [this, picked = v == Verb::Pick] {
      material_ = text("headmaterial");
      chart_ = materials::lookUpListed(this->session(), control("headmaterial"),
                                       control("SaHttext"), control("SaHdtext"), picked)
                   .chart;
    });
  on(Verb::Type, "headmaterial", [this] { material_ = text("headmaterial"); });
  on(Verb::Type, "head5destext", [this] {
    description_ = text("head5destext");
    editStatus().description = description_;
  });
  on(Verb::Click, "Check1", [this] { takeShellData(checked("Check1")); });
  on(Verb::Type, weights::kDensityBox, [this] { updateStatus(); });
  on(Verb::Type, "thead5usedtext", [this] { readThicknessUsed(); });
  on(Verb::Leave, "thead5usedtext", [this] {
    readThicknessUsed();
    warnIfThin();
  });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  on(Verb::Click, "Command1", [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculate();
  });
  on(Verb::Menu, "printcover", [this] { print(); });
  on(Verb::Menu, "close", [this] {
    readThicknessUsed();
    navigator().hide(std::string(id));
  });
  on(Verb::Menu, "shellside", [this] { sideMenuPick(*this, Side::Shell); });
  on(Verb::Menu, "tubeside", [this] { sideMenuPick(*this, Side::Tube); });
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control("headmaterial"), control("SaHttext"), control("SaHdtext"));
  });
}

void FlatHeadScreen::takeShellData(bool on) {
  const Session& s = session();
  if (on) {
    setText("CAhtext", s.shell.shellCAtext);
    setText("shelldiatext", numbers::plainForm(shellInsideDiameter(s)));
    setText("tstext", numbers::plainForm(s.shell.shellTused));
  } else {
    setText("CAhtext", "");
    setText("shelldiatext", "");
  }
}

void FlatHeadScreen::readThicknessUsed() {
  tused_ = number("thead5usedtext");
  session().head.headTused = tused_;
  updateStatus();
}

void FlatHeadScreen::warnIfThin() const {
  if (tused_ < tmin_) message(kThin, kTitle);
}

void FlatHeadScreen::calculate() {
  Session& s = session();
  head_ = staticHead(s.design, elevation_.value, side() == Side::Tube);
  // The chart of the material named, for its density.
  chart_ = materials::lookup(materials::readForScreen(s).records, text("headmaterial"),
                             s.design.calctemp, s.global.interpflag)
               .chart;
  P_ = sidePressure() + head_;
  T_ = s.design.calctemp;
  C_ = number("cfactortext");
  d_ = number("shelldiatext");
  ts_ = number("tstext");
  CA_ = number("CAhtext");
  E_ = qualityFactor(*this);
  t_ = tmin_ = 0;
  if (E_ == 0) {
    failed("main", "Select Quality Factor", kTitle);
    return;
  }
  S_ = number("SaHdtext");
  St_ = number("SaHttext");
  // Without a stress, a diameter, a factor or a pressure the formula gives
  // no thickness worth showing (a zero diameter would show the allowance
  // alone as the requirement).
  auto t = S_ == 0 || d_ == 0 || C_ == 0 || P_ == 0
               ? std::nullopt
               : unstayedFlatHeadThickness(d_, CA_, C_, P_, S_, E_);
  if (!t) {
    failed("main", kMissing, kTitle);
    return;
  }
  t_ = *t;
  tmin_ = t_ + CA_;
  setText("theadreqtext", numbers::format(tmin_, "##.###"));
  publish();
  s.head.headTused = tmin_;
  calculatedStatus("main", {.material = material_, .allowance = CA_, .description = description_});
  updateStatus();
}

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
  rate(status, unstayedFlatHeadPressure(tused_ - CA_, d_, CA_, C_, S_, E_),
       unstayedFlatHeadPressure(tused_, d_, 0, C_, St_, E_), P_, T_, S_, St_);
  status.rating.staticHead = head_;
  // A plate of diameter d: metal only, no volume of its own.
  weights::Shape plate;
  if (d_ > 0 && tused_ >= 0) {
    plate.ok = true;
    plate.metal = weights::kPi * d_ * d_ / 4 * tused_;
  } else {
    plate.missing = "the head's diameter gives no shape";
  }
  status.mass = weights::weigh(plate, weights::density(number(weights::kDensityBox), chart_),
                               chart_, elevation_.value);
  status.required = numbers::format(tmin_, "#.####");
  status.used = numbers::format(tused_, "#.####");
  status.outlined = status.acceptable() ? "" : "thead5usedtext";
}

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
