// The bolted flat cover's sheet: design conditions, the cover and flange
// geometry, the gasket loads, and the thickness for pressure and for gasket
// seating.
#include "report/report.h"
#include "heads/flat_heads_sheet.h"
#include "heads/bolted_cover.h"

namespace plandor::heads {

Sheet BoltedCoverScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  const FlangeValues& f = s.flange;
  SheetWriter w(title());
  cover::top(w, s, "Bolted Flat Head Cover Design", 33, 68);
  if (head_ > 0)
    report::condition(w, "Design Pressure:      ", designPressureText(P_ - head_, head_));
  else
    report::condition(w, "Design Pressure:      ", num(P_), "  psig");
  cover::stresses(w, s, material_, S_, St_);
  report::condition(w, "Corrosion Allowance:    ", num(CA_), "  in.");
  report::condition(w, "Bolting Material:   ", f.boltMaterialName);

  cover::geometry(w, description_, tused_);
  report::condition(w, "hG :         ", hGText_, "   in.");
  report::condition(w, "G  :          ", GText_, "   in.");
  w.at(13, "Flange O.D.  (A) :      " + num(f.flgA) + "  in.");
  w.at(55, "Bolting:   " + f.boltDescText);
  w.endLine();
  report::condition(w, "Bolt Circle   (C) :      ", num(f.flgC), "  in.");

  if (!status().calculated) {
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
