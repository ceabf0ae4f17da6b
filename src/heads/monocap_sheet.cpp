// The mono cap's sheet: design conditions for both sides, the cover
// geometry, the gasket loads, the bolted-cover thicknesses and, with the
// shell side, the plate check that may govern.
#include <cmath>

#include "report/report.h"
#include "heads/flat_heads_sheet.h"
#include "heads/monocap.h"

namespace plandor::heads {

Sheet MonocapScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  const FlangeValues& f = s.flange;
  SheetWriter w(title());
  cover::top(w, s, "Bolted Mono-Cap Cover Design", 34, 72);
  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  // The channel cover always carries the tube-side pressure.
  report::condition(w, "Design Pressure:      ", num(done ? P_ : s.design.designpresstube),
                    "  psig tube side");
  // The shell side's liquid over the cover adds to the shell side alone.
  if (external_ && done && head_ > 0)
    report::condition(w, "Design Pressure:      ",
                      designPressureText(Ps_ - head_, head_) + " shell side");
  else if (external_)
    report::condition(w, "Design Pressure:      ", done ? PsText_ : text(monocap::kShellPressure),
                      "  psig shell side");
  cover::stresses(w, s, material_, done ? S_ : number(monocap::kDesignStress),
                  done ? St_ : number(monocap::kTestStress));
  w.at(13, "Bolting Material:   " + f.boltMaterialName);
  w.at(60, "Atms Temp  (Sa) =");
  w.at(85, fmt(f.flgSa, "##,###") + "  psi");
  w.endLine();
  w.at(13, "Corrosion Allowance:    " + num(done ? CA_ : number(monocap::kCorrosion)) +
               "  in. tube side");
  w.at(60, "Design Temp  (Sb) =");
  w.at(85, fmt(f.flgSb, "##,###") + "  psi");
  w.endLine();
  if (external_)
    report::condition(w, "Corrosion Allowance:    ",
                      num(done ? CAs_ : number(monocap::kShellCorrosion)), "  in. shell side");

  cover::geometry(w, description_, tused_, "[Fig UG-34 (j)]");
  report::condition(w, "hG :            ", done ? hGText_ : text(monocap::kGasketArm), "   in.");
  report::condition(w, "G  :            ", done ? GText_ : text(monocap::kGasketDiameter),
                    "   in.");
  if (external_)
    report::condition(w, "I.D.  (d) :     ", done ? dText_ : text(monocap::kDimension), "   in.");

  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Cover");
    return w.finish();
  }
  const cover::Loads loads{WText_, Wm1Text_, GText_, hGText_};
  cover::gasketLoads(w, loads);
  cover::pressureFormula(w, "t", loads, P_, S_);
  // The sum as it adds up; when the shell side governs, the next line says so.
  if (external_)
    w.line(13, "t  =  " + fmt(tp_, "##.####") + "  +  " + num(CA_) + "  +  " + num(CAs_) +
                   "    =    " + fmt(tpSum_, "##.####"));
  else
    w.line(13, "t  =  " + fmt(tp_, "##.####") + "  +  " + num(CA_) + "  =    " +
                   fmt(tpSum_, "##.####"));
  if (teGoverns_) w.line(13, "te governs: shell-side external pressure");

  cover::seatingFormula(w, "t", "W", loads, St_);
  if (external_)
    w.line(13, "t  =  " + fmt(th_, "##.####") + "  +  " + num(CA_) + "  +  " + num(CAs_) +
                   "   =  " + fmt(thc_, "##.####"));
  else
    w.line(13, "t  =  " + fmt(th_, "##.####") + "  +  " + num(CA_) + "  =  " +
                   fmt(thc_, "##.####"));

  if (external_) {
    cover::heading(w, "External Pressure (Shell Side):");
    w.setSize(8);
    w.line(15, "[UG-34 (c)2 Eq. 1 & Fig UG-34 (b-2)]");
    cover::shortBlank(w);
    w.line(13, "t  =   d x SQRT(.2 x P / Sa )");
    cover::shortBlank(w);
    const std::string Ps = head_ > 0 ? numbers::plainForm(std::round(Ps_ * 100) / 100) : PsText_;
    w.line(13, "t  =    " + dText_ + "  x  SQRT(.2  x  " + Ps + " / " + num(S_) + " )");
    cover::shortBlank(w);
    w.line(13, "t  =    " + fmt(te_, "##.####") + "  +  " + num(CA_) + "  +  " + num(CAs_) +
                   "   =   " + fmt(tec_, "##.####") + "  in.");
  }
  cover::thicknessUsed(w, tused_);
  report::verdict(w, status());
  return w.finish();
}

}  // namespace plandor::heads
