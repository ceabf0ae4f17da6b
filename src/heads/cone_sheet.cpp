// The conical-section sheet: design conditions and the UG-32(g) section in
// the inside- or outside-diameter form last calculated.
#include "report/report.h"
#include "heads/cone.h"
#include "core/static_head.h"

namespace plandor::heads {

Sheet ConeScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  SheetWriter w(title());
  report::header(w, s);
  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  // The pressure of the last calculation, the liquid's head within it.
  const double head =
      done ? (P_ != 0 ? head_ : 0) : staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = done ? (P_ != 0 ? P_ : s.design.calcpress) : sidePressure() + head;
  report::pressureAndTemperature(w, s, "Design Pressure:       ", "Design Temperature:    ", P,
                                 head);
  report::condition(w, "Radiograph long seam:  ", num(E_));
  report::condition(w, "Material:              ", text(cone::kMaterial));
  report::condition(w, "Allowable Stress:      ", num(done ? S_ : number(cone::kDesignStress)),
                    "    psi");
  report::condition(w, "Corrosion Allowance:   ", num(done ? CA_ : number(cone::kCorrosion)),
                    "  in.");
  // The cone prints its basis without points.
  const std::string basis = basis_ == DiameterBasis::Inside    ? "ID"
                            : basis_ == DiameterBasis::Outside ? "OD"
                                                               : "";
  report::condition(w, "Large Diameter:        ", num(done ? g_.D : number(cone::kLargeDiameter)),
                    "   in. " + basis);
  report::condition(w, "Small Diameter:        ", num(done ? g_.d : number(cone::kSmallDiameter)),
                    "   in. " + basis);
  report::condition(w, "Cone Length:            ", num(done ? g_.L : number(cone::kLength)),
                    "   in.");
  const std::string alpha = fmt(done ? g_.alpha : number(cone::kHalfAngle), "##.#");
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
  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Cone");
    return w.finish();
  }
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
