#include "heads/head3.h"

#include "report/report.h"
#include "core/numbers.h"

namespace plandor::heads {

namespace {
HeadForm head3Form() {
  HeadForm f;
  f.descriptionBox = "head3descriptiontext";
  f.caCaption = "Corrosion Allow.";
  f.calcCaption = "Calculate Head";
  f.paCaption = "Max Ext Press.";
  f.fileMenu = "filehead3";
  f.printItem = "printhead3";
  f.closeItem = "closehead3";
  f.settingsMenu = "sethead3";
  f.kind = HeadKind::Elliptical;
  f.reference = "[UG-32d]";
  f.basis = DiameterBasis::Inside;
  return f;
}
}  // namespace

Head3Screen::Head3Screen(Session& session)
    : DishedHeadScreen(session, std::string(id), "2:1 Elliptical Head   [UG-32 (d)]",
                       head3Form()) {
  // Read at Calculate only: the box has no change handling of its own.
  addText(dished::kDiameter, "Head Inside Dia.", "in.").tooltip = "Inside diameter of the head";
  addLowerPart();
  numberBoxes({{dished::kDiameter, BoxKind::Length}});
}

void Head3Screen::calculate() {
  readInputs();
  D_ = number(dished::kDiameter);
  if (S_ == 0 || D_ == 0 || P_ == 0 || E_ == 0) {
    sayNotEnoughData();  // unlike the torispherical heads, "Min THK required" stays as it was
    return;
  }
  auto t = ellipsoidalThickness(P_, D_, CA_, S_, E_);
  if (!t) return fail(whyNoThickness("2 S E - 0.2 P", 2 * S_ * E_ - 0.2 * P_));
  t_ = *t;
  // K1 is the 2:1 form's, 0.90; the seamless thickness with E = 1 follows
  // from the one with E wherever that one did.
  const double K1 = ellipsoidalK1(D_).value_or(0);
  publish(seamlessThickness(P_, K1 * D_, S_).value_or(0), K1 * D_);
  showMinimum();
  done();
}

double Head3Screen::ratedPressure(double t, double S, double CA) const {
  return ellipsoidalPressure(t, D_, CA, S, E_);
}

bool Head3Screen::thicknessLeft() {
  // The external check and the reinforcement take the outside diameter.
  double Do = D_ + 2 * tused_;
  auto K1 = ellipsoidalK1(Do);
  if (!K1) return false;
  // The radius and tr are this head's to refine only while its own
  // calculation stands and is the one the other screens hold.
  auto& head = session().head;
  if (!isFresh("main") || head.headFor != std::string(id)) return true;
  head.headExtL = *K1 * Do;
  // Without a stress the reinforcement thickness cannot be formed; it is
  // simply not updated, and the external check still follows.
  if (auto tr = seamlessThickness(P_, *K1 * Do, S_)) head.headTr = *tr;
  return true;
}

std::string Head3Screen::diameterFromShell() const {
  // The head's inside diameter is the shell's, the allowance added by the
  // formula itself.
  return numbers::plainForm(shellInsideDiameter(session()));
}

void Head3Screen::writeFormula(SheetWriter& w) const {
  using report::num;
  w.line(13, "t =  (P(D + 2CA)) / (2SE - 0.2P)");
  w.blank();
  w.line(13, "t =  (" + num(P_) + " x " + num(D_) + " + 2 x " + num(CA_) + ") / (2 x " +
                 num(S_) + " x " + num(E_) + " - 0.2 x " + num(P_) + ")  =  " +
                 report::fmt(t_, "#.####"));
}

}  // namespace plandor::heads
