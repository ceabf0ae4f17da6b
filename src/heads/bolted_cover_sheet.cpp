// The bolted flat cover's sheet: design conditions, the cover and flange
// geometry, the gasket loads, and the thickness for pressure and for gasket
// seating.
#include "report/report.h"
#include "heads/flat_heads_sheet.h"
#include "heads/bolted_cover.h"
#include "core/static_head.h"

namespace plandor::heads {

Sheet BoltedCoverScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  const FlangeValues& f = s.flange;
  SheetWriter w(title());
  cover::top(w, s, "Bolted Flat Head Cover Design", 33, 68);
  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  const double head = done ? head_ : staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = done ? P_ : sidePressure() + head;
  if (head > 0)
    report::condition(w, "Design Pressure:      ", designPressureText(P - head, head));
  else
    report::condition(w, "Design Pressure:      ", num(P), "  psig");
  cover::stresses(w, s, material_, done ? S_ : number(bolted_cover::kDesignStress),
                  done ? St_ : number(bolted_cover::kTestStress));
  report::condition(
      w, "Corrosion Allowance:    ", num(done ? CA_ : number(bolted_cover::kCorrosion)), "  in.");
  report::condition(w, "Bolting Material:   ", f.boltMaterialName);

  cover::geometry(w, description_, tused_);
  report::condition(w, "hG :         ", done ? hGText_ : text(bolted_cover::kGasketArm), "   in.");
  report::condition(w, "G  :          ", done ? GText_ : text(bolted_cover::kGasketDiameter),
                    "   in.");
  w.at(13, "Flange O.D.  (A) :      " + num(f.flgA) + "  in.");
  w.at(55, "Bolting:   " + f.boltDescText);
  w.endLine();
  report::condition(w, "Bolt Circle   (C) :      ", num(f.flgC), "  in.");

  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Cover");
    return w.finish();
  }
  const cover::Loads loads{WText_, Wm1Text_, GText_, hGText_};
  cover::gasketLoads(w, loads);
  cover::pressureFormula(w, "tp", loads, P_, S_);
  w.line(13, "tp  =  " + fmt(tp_, "##.####") + "  +  " + num(CA_) + "  =    " +
                 fmt(tpc_, "##.####"));

  cover::seatingFormula(w, "th", "Wh", loads, St_);
  w.line(13, "th  =  " + fmt(th_, "##.####") + "  +  " + num(CA_) + "  =  " +
                 fmt(thc_, "##.####"));

  cover::thicknessUsed(w, tused_);
  report::verdict(w, status());
  return w.finish();
}

}  // namespace plandor::heads
