/*
 * Works out the least neck wall of a nozzle and words the verdict for a message, a status line and
 * the printed sheet. neckWall does the arithmetic once and keeps its inputs in the result, so the
 * three writers need nothing else and cannot disagree on the verdict.
 */
#include "nozzles/neck_wall.h"

#include <algorithm>
#include <cmath>

#include "report/report.h"
#include "core/numbers.h"
#include "shells/pipe_table.h"

namespace plandor::nozzles {

namespace {
// A thickness as the sheet and the messages show it; nothing is "0".
std::string thk(double v) { return std::fabs(v) < 5e-5 ? "0" : numbers::format(v, "#.####"); }
}  // namespace

// For pipe with trn 0.05, CAn 0.0625, tr 0.3, CAv 0.125, standard wall 0.28 and nominal wall 0.28,
// ta is 0.1125, tb1 0.425 and tb2 0.245 + 0.0625 = 0.3075. The smaller tb2 governs, so 0.3075 is
// required against 0.245 available, and the neck fails.
NeckWall neckWall(const NeckWallInputs& in) {
  NeckWall w;
  w.in = in;
  w.ta = in.trn + in.CAn;
  w.tb1 = std::max(in.tr, kLeastVesselWall) + in.CAv;
  w.inTable = in.stdWall > 0;
  w.tb2 = w.inTable ? 0.875 * in.stdWall + in.CAn : 0;
  w.tb = w.inTable ? std::min(w.tb1, w.tb2) : w.tb1;
  w.required = std::max(w.ta, w.tb);
  w.available = in.pipe ? 0.875 * in.nominal : in.nominal;
  w.ok = atMost(w.required, w.available);
  return w;
}

// Returns the first size that is large enough, so it relies on the table running from small to
// large.
double standardWallForOD(double od) {
  for (const auto& size : shells::pipeSizes())
    if (size.od >= od) return size.stdWall;
  return 0;
}

std::string neckWallMessage(const NeckWall& w) {
  // Both figures come from one call that is told whether the check failed, as in neckWallCheck, so
  // the message and the status line show the same numbers.
  const auto [required, available] = figuresApart(w.required, w.available, "#.####", !w.ok);
  const std::string numbersText = "t UG-45 " + required + " in. " + (w.ok ? "\u2264" : ">") +
                                  " available " + available + " in.";
  return (w.ok ? "Nozzle wall Passes UG-45: " : "Nozzle wall is less then Required per UG-45: ") +
         numbersText;
}

StatusCheck neckWallCheck(const NeckWall& w) {
  const auto [required, available] = figuresApart(w.required, w.available, "#.####", !w.ok);
  return {"UG-45 neck: required " + required + " in. " + (w.ok ? "\u2264" : ">") +
              " available " + available + " in.",
          w.ok};
}

void writeNeckWall(SheetWriter& w, const NeckWall& neck) {
  const NeckWallInputs& in = neck.in;
  using report::num;
  w.setBold(true);
  w.line(10, "Nozzle Neck Thickness   -   [UG-45]");
  w.setBold(false);
  w.blank();
  constexpr int result = 80;
  w.at(13, "ta  =  trn + CA of the nozzle  =  " + thk(in.trn) + " + " + thk(in.CAn))
      .at(result, "ta  =  " + thk(neck.ta) + "  in.");
  w.endLine();
  // The minimum is applied again here so that the printed sum adds up to tb1 when tr is below it.
  w.at(13, "tb1  =  tr (at least 1/16) + CA of the vessel  =  " +
               thk(std::max(in.tr, kLeastVesselWall)) + " + " + thk(in.CAv))
      .at(result, "tb1  =  " + thk(neck.tb1) + "  in.");
  w.endLine();
  if (neck.inTable) {
    w.at(13, "tb2  =  0.875 x tstd + CA of the nozzle  =  0.875 x " + thk(in.stdWall) + " + " +
                 thk(in.CAn))
        .at(result, "tb2  =  " + thk(neck.tb2) + "  in.");
  } else {
    w.at(13, "tb2:  the nozzle is larger than the pipe table; tb1 is taken");
  }
  w.endLine();
  w.blank();
  w.at(13, neck.inTable ? "t UG-45  =  max( ta , min( tb1 , tb2 ) )" : "t UG-45  =  max( ta , tb1 )")
      .at(result, "t UG-45  =  " + thk(neck.required) + "  in.");
  w.endLine();
  if (in.pipe)
    w.at(13, "Wall available  =  0.875 x nominal wall  =  0.875 x " + thk(in.nominal));
  else
    w.at(13, "Wall available  =  the fabricated nozzle's wall");
  w.at(result, "t avail  =  " + thk(neck.available) + "  in.");
  w.endLine();
  w.blank();
  w.line(13, thk(neck.available) + (neck.ok ? "  \u2265  " : "  <  ") + thk(neck.required) +
                 (neck.ok ? "   Nozzle wall Passes UG-45"
                          : "   Nozzle wall is less then Required per UG-45"));
}

}  // namespace plandor::nozzles
