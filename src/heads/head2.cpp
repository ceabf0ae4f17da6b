/*
 * Sizes a torispherical head whose crown radius is below the vessel diameter, in steps that depend
 * on each other. Activation proposes a knuckle radius, leaving the dish radius box runs lookUpM,
 * which stores r_, L_ and D_ and fills the M box, and calculate then combines the stored L_ with
 * whatever M the box holds. A successful calculation publishes the seamless thickness and L_ for
 * use outside this screen.
 */
#include "heads/head2.h"

#include "report/report.h"
#include "core/numbers.h"

namespace plandor::heads {

namespace {
constexpr const char* kTableTitle = "Appendix 1-4";

HeadForm head2Form() {
  HeadForm f;
  f.descriptionBox = "head2descriptiontext";
  f.caCaption = "Corrosion Allow";
  f.calcCaption = "Calculate Head";
  f.paCaption = "Max Ext Press.";
  f.fileMenu = "head2file";
  f.printItem = "head2print";
  f.closeItem = "head2close";
  f.settingsMenu = "head2set";
  f.printShortcut = "Ctrl+P";
  f.kind = HeadKind::AsmeFD;
  f.reference = "[App 1-4d]";
  return f;
}
}  // namespace

Head2Screen::Head2Screen(Session& session)
    : DishedHeadScreen(session, std::string(id), "ASME F&D Head DR<OD  [App 1-4 (d)]",
                       head2Form()) {
  // The group is framed by drawn lines, not by an option frame.
  addLabel(head2::kGeometryLabel, "Geometry [App 1-4]").framesNext = 3;
  addText(head2::kKnuckleRadius, "Knuckle Rad (r)", "in.");
  addText(head2::kDishRadius, "Dished Rad (L)", "in.");
  addText(head2::kFactorM, "Factor M");
  control(head2::kKnuckleRadius).tooltip =
      "Inside knuckle radius; 6 % of the diameter is put in on activation";
  control(head2::kDishRadius).tooltip = "Inside dish (crown) radius, less than the diameter";
  control(head2::kFactorM).tooltip = "Factor M of Table 1-4.2, looked up when L is left";
  addLowerPart();
  numberBoxes({{head2::kKnuckleRadius, BoxKind::Length},
               {head2::kDishRadius, BoxKind::Length},
               {head2::kFactorM, BoxKind::Plain}});
  // The lookup reads r as well, so r has to be in its box before L is left.
  on(Verb::Leave, head2::kDishRadius, [this] { lookUpM(); });
}

void Head2Screen::activated() {
  DishedHeadScreen::activated();
  // Runs after the base activation and replaces any r already in the box, on each activation. A 48
  // in. diameter gives 2.88. Only the box changes; r_ follows at the next lookup.
  setText(head2::kKnuckleRadius, numbers::format(0.06 * session().design.vesseldia, "##.###"));
}

void Head2Screen::lookUpM() {
  auto& s = session();
  r_ = number(head2::kKnuckleRadius);
  L_ = number(head2::kDishRadius);
  // The external-pressure screen divides this radius by the wall to get its factor A.
  s.head.headExtL = L_;
  D_ = s.design.vesseldia;
  // Equality is refused too: a crown radius equal to the skirt diameter is the head1 form.
  if (L_ >= D_) {
    // No M of an earlier L stays for Calculate to work with.
    setText(head2::kFactorM, "");
    message("L must be less than Diameter", kTableTitle);
    return;
  }
  if (r_ == 0) {
    message("You MUST enter a value for r", kTableTitle);
  } else if (r_ > 0) {
    // Formed only for a positive r, so there is no division by zero. L 45 with r 3 gives 15.
    LoverR_ = numbers::single(L_ / r_);
    auto M = factorM(LoverR_);
    if (!M) {
      // This text is not numeric, so calculate then finds no M and reports too little data.
      setText(head2::kFactorM, "ERROR");
      return;
    }
    M_ = *M;
  }
  setText(head2::kFactorM, numbers::format(M_, "#.###"));
}

double Head2Screen::ratedPressure(double t, double S, double) const {
  return appendixPressure(t, L_, number(head2::kFactorM), S, E_);
}

void Head2Screen::calculate() {
  readInputs();
  auto& s = session();
  D_ = s.design.vesseldia;
  // The box may hold "ERROR", nothing yet, or typed text: no M, no thickness.
  bool haveM = numbers::isNumeric(text(head2::kFactorM));
  // L_ is set only by lookUpM, so it is still zero until the dish radius box has been left once.
  if (S_ == 0 || D_ == 0 || P_ == 0 || E_ == 0 || L_ == 0 || !haveM) {
    sayNotEnoughData();
  } else {
    auto t = appendixThickness(P_, L_, number(head2::kFactorM), S_, E_);
    // The message receives the denominator both as text and as a value. Returning here skips
    // publish and showMinimum.
    if (!t) return fail(whyNoThickness("2 S E - 0.2 P", 2 * S_ * E_ - 0.2 * P_));
    t_ = *t;
    auto tr = seamlessThickness(P_, L_, S_);
    if (!tr) return fail(whyNoThickness("2 S - 0.2 P", 2 * S_ - 0.2 * P_));
    publish(*tr, L_);
    showMinimum();
    return done();
  }
  // Reached only after the not-enough-data message; the failures above have already returned.
  showMinimum();
}

void Head2Screen::writeFormula(SheetWriter& w) const {
  using report::num;
  w.line(13, "r =   " + num(r_) + "    L =  " + num(L_) + "    L/r = " +
                 report::fmt(LoverR_, "##.###") + "   [from table 1-4.2]   M =  " + num(M_));
  w.blank();
  w.line(13, "t = (PLM)/(2SE - 0.2P)");
  w.blank();
  w.line(13, "t = (" + num(P_) + " x " + num(L_) + " x " + num(M_) + ") / (2 x " + num(S_) +
                 " x " + num(E_) + " - 0.2 x " + num(P_) + ")  =  " + report::fmt(t_, "#.####"));
}

weights::Shape Head2Screen::shape() const {
  // Takes the knuckle radius from the last lookup, where head1 assumes 6 % of the crown radius.
  return torisphericalShape(D_, L_, r_, tused_, CA_);
}

}  // namespace plandor::heads
