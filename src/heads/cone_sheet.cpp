// The conical-section sheet: design conditions and the UG-32(g) section in
// the inside- or outside-diameter form last calculated.
#include "report/report.h"
#include "heads/cone.h"

namespace plandor::heads {

Sheet ConeScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  SheetWriter w(title());
  report::header(w, s);
  // The pressure of the last calculation, the liquid's head within it.
  const double P = P_ != 0 ? P_ : s.design.calcpress;
  report::pressureAndTemperature(w, s, "Design Pressure:       ", "Design Temperature:    ", P,
                                 P_ != 0 ? head_ : 0);
  report::condition(w, "Radiograph long seam:  ", num(E_));
  report::condition(w, "Material:              ", text("conematerial"));
  report::condition(w, "Allowable Stress:      ", num(S_), "    psi");
  report::condition(w, "Corrosion Allowance:   ", num(CA_), "  in.");
  // The cone prints its basis without points.
  const std::string basis = basis_ == DiameterBasis::Inside    ? "ID"
                            : basis_ == DiameterBasis::Outside ? "OD"
                                                               : "";
  report::condition(w, "Large Diameter:        ", num(g_.D), "   in. " + basis);
  report::condition(w, "Small Diameter:        ", num(g_.d), "   in. " + basis);
  report::condition(w, "Cone Length:            ", num(g_.L), "   in.");
  const std::string alpha = fmt(g_.alpha, "##.#");
  report::condition(w, "Half apex angle:         ", alpha, "   deg.");

  // Unlike the shell's, the cone's Code reference is not bold.
  w.blank();
  w.setFont({10, true, false});
  w.setTitle("CONICAL SECTION - Internal Pressure");
  w.line(10, "CONICAL SECTION - Internal Pressure");
  w.setFont({8, false, false});
  w.blank();
  w.line(20, "[UG-32 (g)]");
  w.setFont({10, false, false});
  w.blank();
  const std::string numbers = "t  =   (" + num(P) + " x " + num(g_.D) + ") / ( 2 x cos " + alpha +
                              " (" + num(S_) + " x " + num(E_);
  if (basis_ == DiameterBasis::Outside) {
    w.line(13, "t  =   (P D) / ( 2 cos \u00D8 ( S E  + .4 P )");
    w.blank();
    w.line(13, numbers + " +  .4 x " + num(P) + ")");
  } else if (basis_ == DiameterBasis::Inside) {
    w.line(13, "t  =   (P D) / ( 2 cos \u00D8 ( S E  - .6 P )");
    w.blank();
    w.line(13, numbers + " -  .6 x " + num(P) + ")");
  }
  w.blank();
  w.line(13, "t  =   " + fmt(t_, "#.####") + " + " + num(CA_) + " C.A.   =   " +
                 fmt(treq_, "#.####") + "  in.");
  w.blank();
  w.line(13, "Thickness used  =   " + num(tused_) + "  in.");
  report::verdict(w, status());
  return w.finish();
}

}  // namespace plandor::heads
