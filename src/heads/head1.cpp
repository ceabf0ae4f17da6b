#include "heads/head1.h"

#include "report/report.h"
#include "core/numbers.h"

namespace plandor::heads {

namespace {
HeadForm head1Form() {
  HeadForm f;
  f.descriptionBox = "head1descriptiontext";
  f.caCaption = "Corrosion Allow";
  f.calcCaption = "&Calculate Head";
  f.paCaption = "Max External Press.";
  f.fileMenu = "head1file";
  f.printItem = "head1print";
  f.closeItem = "head1close";
  f.settingsMenu = "head1set";
  f.printShortcut = "Ctrl+P";
  f.closeShortcut = "Ctrl+C";
  f.kind = HeadKind::AsmeFD;
  f.reference = "[UG-32e]";
  return f;
}
}  // namespace

Head1Screen::Head1Screen(Session& session)
    : DishedHeadScreen(session, std::string(id), "ASME F&D Head DR=OD   [UG-32 (e)]",
                       head1Form()) {
  addText(dished::kDiameter, "Inside Crown Rad", "in.").tooltip = "Inside crown radius of the head";
  addLowerPart();
  numberBoxes({{dished::kDiameter, BoxKind::Length}});
  on(Verb::Type, dished::kDiameter, [this] { D_ = number(dished::kDiameter); });
}

void Head1Screen::calculate() {
  readInputs();
  auto& s = session();
  L_ = D_;
  if (S_ == 0 || s.design.vesseldia == 0 || P_ == 0 || E_ == 0) {
    sayNotEnoughData();
  } else {
    auto t = torisphericalThickness(P_, L_, S_, E_);
    if (!t) return fail(whyNoThickness("S E - 0.1 P", S_ * E_ - 0.1 * P_));
    t_ = *t;
    auto tr = seamlessThickness(P_, L_, S_);
    if (!tr) return fail(whyNoThickness("2 S - 0.2 P", 2 * S_ - 0.2 * P_));
    publish(*tr, L_);
    showMinimum();
    return done();
  }
  // A refused calculation still shows the last t with the current CA.
  showMinimum();
}

double Head1Screen::ratedPressure(double t, double S, double) const {
  return torisphericalPressure(t, L_, S, E_);
}

void Head1Screen::writeFormula(SheetWriter& w) const {
  using report::num;
  w.line(13, "t = (.885PL) / (SE - 0.1P)");
  w.blank();
  w.line(13, "t = (.885" + num(P_) + " x " + num(L_) + ") / (" + num(S_) + " x " + num(E_) +
                 "- .1 x" + num(P_) + ")  =  " + report::fmt(t_, "#.####"));
}

weights::Shape Head1Screen::shape() const {
  // The knuckle is 6 % of the crown radius; the skirt is the vessel's.
  return torisphericalShape(session().design.vesseldia, L_, 0.06 * L_, tused_, CA_);
}

std::string Head1Screen::diameterFromShell() const {
  // The crown radius equals the outside diameter of the skirt, which on an
  // inside-diameter shell is the vessel diameter plus twice the wall.
  return numbers::plainForm(shellOutsideDiameter(session()));
}

}  // namespace plandor::heads
