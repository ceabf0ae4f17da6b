// The unstayed flat head's sheet: design conditions and the UG-34 section.
#include "heads/head_sheet.h"
#include "report/report.h"
#include "heads/flat_head.h"
#include "core/static_head.h"

namespace plandor::heads {

Sheet FlatHeadScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  SheetWriter w(title());
  report::header(w, s);
  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  const double head = done ? head_ : staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = done ? P_ : sidePressure() + head;
  headConditions(w, s, P, head, num(E_), done ? material_ : text(flat_head::kMaterial),
                 done ? S_ : number(flat_head::kDesignStress),
                 done ? St_ : number(flat_head::kTestStress),
                 done ? CA_ : number(flat_head::kCorrosion));
  report::condition(w, "Diameter short span:     ", num(d_), "   in. ");

  w.blank(2);
  w.setFont({10, true, false});
  const std::string heading = description_.find_first_not_of(' ') == std::string::npos
                                  ? std::string(" UNSTAYED FLAT HEAD - Internal Pressure")
                                  : " UNSTAYED FLAT HEAD - " + description_ + "  - Internal Pressure";
  w.setTitle(heading);
  w.line(10, heading);
  w.setFont({8, false, false});
  w.line(20, "[UG-34]");
  w.setFont({10, false, false});
  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Head");
    return w.finish();
  }
  w.blank();
  w.line(13, "t  =   (d + 2CA) x SQR((C P) / (S E))");
  w.blank();
  w.line(13, "t  =   (" + num(d_) + "  + 2  x  " + num(CA_) + ")  x  SQR((" + num(C_) + " x " +
                 num(P_) + ") / (" + num(S_) + " x " + num(E_) + " ))");
  w.blank();
  w.line(13, "t  =   " + fmt(t_, "##.####") + "  +  " + num(CA_) + " C.A.  =   " +
                 fmt(tmin_, "##.####") + "   in.");
  w.blank();
  w.line(13, "t used  =   " + num(tused_) + "   in.");
  report::verdict(w, status());
  return w.finish();
}

}  // namespace plandor::heads
