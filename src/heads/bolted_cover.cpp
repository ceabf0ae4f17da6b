#include "heads/bolted_cover.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/side_menu.h"
#include "heads/flat_heads.h"
#include "materials/material_list.h"

namespace plandor::heads {

namespace {
// The boxes of the loads taken from the flange.
constexpr CoverLoadBoxes kLoadBoxes{"Wm1htext", "Ghtext", "Whtext", "hglhtext"};
constexpr const char* kTitle = "Flat Head";
constexpr const char* kCoverODBox = "coverODtext";
}  // namespace

BoltedCoverScreen::BoltedCoverScreen(Session& session)
    : Screen(session, std::string(id), "Bolted Flat Head ") {
  addText("head4descriptiontext", "Description").tooltip = "Description printed on the sheet";
  addList("headmaterial", "Material");
  addText("SaHdtext", "Sa @ Design Temp", "psi").tooltip =
      "Allowable stress of the cover at the design temperature";
  addText("SaHttext", "Sa @ Test Temp", "psi").tooltip =
      "Allowable stress of the cover at the test temperature";
  addText("CAhd4text", "C.A.", "in.").tooltip =
      "Corrosion allowance; the flange's until you change it here";
  addText(kElevationBox, kElevationCaption).tooltip =
      "Height of the cover's lowest point above the vessel bottom, for the liquid's head";
  addText("Wm1htext", "Wm1", "lb").tooltip =
      "Bolt load for operating conditions, from the last flange calculation";
  addText("Whtext", "W", "lb").tooltip =
      "Flange design bolt load for gasket seating, from the last flange calculation";
  addText("Ghtext", "G", "in.").tooltip =
      "Diameter at the location of the gasket load reaction, from the last flange calculation";
  addText("hglhtext", "hg", "in.").tooltip =
      "Gasket moment arm, from the last flange calculation";
  addButton("Command1", "Calculate");
  addLabel("requiredlabel", "Thickness Required . . .");
  addResult("thd4otext", "Pressure", "in.");
  addResult("thd4gtext", "Gasket Seating", "in.");
  addText("thead4", "Thickness used", "in.").tooltip = "Thickness of the cover used";
  addText(kCoverODBox, "Cover O.D.", "in.").tooltip =
      "Outside diameter of the cover, for its weight; empty: the flange's outside diameter A";
  addText(weights::kDensityBox, weights::kDensityCaption).tooltip =
      "Density of the material for the cover's weight; empty: by its external-pressure chart";

  addMenu("head4file", "&File");
  addMenuItem("head4print", "&Print Flat Cover", "head4file").shortcut = "Ctrl+P";
  addMenuItem("head4close", "&Close", "head4file").shortcut = "Ctrl+C";
  addMenu("head4about", "&About");
  addMenu("shelltube", "&Shell or Tube").visible = false;
  addMenuItem("shellside", "Shell Side", "shelltube", true);
  addMenuItem("tubeside", "Tube Side", "shelltube", true);
  setCloseAction(Verb::Menu, "head4close");
  setMainButton("Command1");
  showStatus("Bolted Flat Head");
  ownsResults("main", {"thd4otext", "thd4gtext"},
              {"headmaterial", "SaHdtext", "SaHttext", "CAhd4text", kElevationBox, "Wm1htext", "Whtext",
               "Ghtext", "hglhtext"});

  numberBoxes({{"SaHdtext", BoxKind::Stress}, {"SaHttext", BoxKind::Stress},
               {"CAhd4text", BoxKind::Thickness}, {"Wm1htext", BoxKind::Force},
               {"Whtext", BoxKind::Force}, {"Ghtext", BoxKind::Length},
               {"hglhtext", BoxKind::Length}, {"thead4", BoxKind::Thickness}, {kElevationBox, BoxKind::Length, "Elevation"},
               {kCoverODBox, BoxKind::Length, "Cover O.D."}, {weights::kDensityBox, BoxKind::Density, "Density"}});
  ownNumberChecks({kElevationBox});
  importsFrom("flange", {kLoadBoxes.Wm1, kLoadBoxes.G, kLoadBoxes.W, kLoadBoxes.hG},
              [this] { return flangeLoadTexts(this->session().flange); }, kFlangeChanged);
  onLoad([this] { materials::fillList(this->session(), control("headmaterial"), "S"); });
  onActivate([this] { activated(); });
  on(Verb::Type, "head4descriptiontext", [this] {
    description_ = text("head4descriptiontext");
    editStatus().description = description_;
  });
  for (Verb v : {Verb::Pick, Verb::Leave})
    on(v, "headmaterial", [this, picked = v == Verb::Pick] {
      if (picked) material_ = text("headmaterial");
      materials::lookUpListed(this->session(), control("headmaterial"), control("SaHttext"),
                              control("SaHdtext"), picked);
    });
  on(Verb::Type, "CAhd4text", [this] { caEdited_ = true; });
  for (Verb v : {Verb::Type, Verb::Leave})
    on(v, "thead4", [this] {
      tused_ = number("thead4");
      this->session().head.headTused = tused_;
      updateStatus();
    });
  for (const char* box : {kCoverODBox, weights::kDensityBox})
    on(Verb::Type, box, [this] { updateStatus(); });
  on(Verb::Leave, kElevationBox,
     [this] { elevation_.take(this->session(), text(kElevationBox), kTitle); });
  on(Verb::Click, "Command1", [this] {
    if (elevation_.take(this->session(), text(kElevationBox), kTitle)) calculate();
  });
  on(Verb::Menu, "head4print", [this] { print(); });
  on(Verb::Menu, "head4close", [this] { navigator().hide(std::string(id)); });
  on(Verb::Menu, "head4about", [this] { navigator().open("abouthead4"); });
  on(Verb::Menu, "shellside", [this] { sideMenuPick(*this, Side::Shell); });
  on(Verb::Menu, "tubeside", [this] { sideMenuPick(*this, Side::Tube); });
  onSideChange([this] {
    materials::lookUpAgain(this->session(), control("headmaterial"), control("SaHttext"), control("SaHdtext"));
  });
}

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
  if (!caEdited_) refill("CAhd4text", numbers::format(s.flange.flgCA, "#.###"));
  if (takeFlangeLoads(*this, kLoadBoxes)) changed = true;
  took("flange");
  // Results worked out from other loads no longer match the boxes.
  if (changed) markStale("main");
}

void BoltedCoverScreen::calculate() {
  Session& s = session();
  const double Wm1 = number("Wm1htext"), W = number("Whtext"), CA = number("CAhd4text");
  const double G = number("Ghtext"), hG = number("hglhtext");
  const double S = number("SaHdtext"), St = number("SaHttext");
  head_ = staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = sidePressure() + head_;
  chart_ = materials::lookup(materials::readForScreen(s).records, text("headmaterial"),
                             s.design.calctemp, s.global.interpflag)
               .chart;
  // What the sheet prints belongs to these inputs, whatever follows.
  P_ = P;
  S_ = S;
  St_ = St;
  CA_ = CA;
  WText_ = text("Whtext");
  Wm1Text_ = text("Wm1htext");
  GText_ = text("Ghtext");
  hGText_ = text("hglhtext");
  tp_ = tpc_ = th_ = thc_ = 0;
  if (S == 0 || St == 0 || G == 0 || W == 0 || Wm1 == 0 || hG == 0) {
    failed("main", s.global.msgmissing, kTitle);
    return;
  }
  auto tp = boltedCoverPressureThickness(P, S, Wm1, hG, G);
  auto th = boltedCoverSeatingThickness(W, hG, St, G);
  if (!tp || !th) {
    failed("main", kCoverNoRoot, kTitle);
    return;
  }
  tp_ = *tp;
  tpc_ = tp_ + CA;
  th_ = *th;
  thc_ = th_ + CA;
  setText("thd4otext", numbers::format(tpc_, "##.###"));
  setText("thd4gtext", numbers::format(thc_, "##.###"));
  // The nozzle screens take the kind of the last head with its tr, CA and
  // S, all of one calculation that finished.
  s.head.headKind = HeadKind::Flat;
  s.head.headFor = std::string(id);
  s.head.headTr = std::max(tp_, th_);
  s.head.headCA = CA;
  s.head.headS = S;
  calculatedStatus("main", {.material = material_, .allowance = CA_, .description = description_});
  updateStatus();
}

void BoltedCoverScreen::updateStatus() {
  ComponentStatus& status = editStatus();
  if (!status.calculated) return;
  // The sheet leaves the judgement to the user; the status line says it.
  const double required = std::max(tpc_, thc_);
  status.checks = {thicknessCheck(required, tused_)};
  status.required = numbers::format(required, "#.####");
  status.used = numbers::format(tused_, "#.####");
  status.outlined = status.checks.front().ok ? "" : "thead4";
  status.mass = mass();
}

weights::Mass BoltedCoverScreen::mass() const {
  // A diameter typed is the cover's, even one that gives no disc.
  const bool typed = !text(kCoverODBox).empty();
  const double OD = typed ? number(kCoverODBox) : session().flange.flgA;
  weights::Shape disc;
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
  if (auto* printer = session().services.printer) printer->print(sheet());
}

AboutBoltedCoverScreen::AboutBoltedCoverScreen(Session& session)
    : Screen(session, std::string(id), "Bolted Flat Head Information") {
  addLabel("Label1",
           "Perform a flange calculation first to  import all the required values.");
  addCloseButton("Command1", "Ok");
  on(Verb::Click, "Command1", [this] { navigator().hide(std::string(id)); });
}

}  // namespace plandor::heads
