/*
 * Writes one run of labelled condition lines, pressure first and corrosion allowance last, to the
 * sheet it is given.
 */
#include "heads/head_sheet.h"

#include <string>

#include "core/static_head.h"
#include "report/report.h"

namespace plandor::heads {

void headConditions(SheetWriter& w, const SessionBase& s, double P, double head,
                    std::string_view E, std::string_view material, double S, double St,
                    double CA) {
  using report::num;
  // P already includes the static head, so it is taken off here: P = 105 with head = 5 passes 100
  // and 5.
  report::condition(w, "Design Pressure:    ", designPressureText(P - head, head));
  report::designTemperature(w, s, "Design Temperature:  ");
  report::condition(w, "Quality Factor:      ", E);
  report::condition(w, "Material:       ", material);
  report::condition(w, "Allow Stress (Operating):    ", num(S), "   psi");
  report::condition(w, "Allow Stress (Test):           ", num(St), "   psi");
  report::condition(w, "Corrosion Allowance:    ", num(CA), "   in.");
}

}  // namespace plandor::heads
