// The weld-strength block of the nozzle sheet: the total weld load W, each
// weld's or wall's strength, and each path's load against its strength, or
// why the welds need no check.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/report.h"
#include "core/numbers.h"
#include "nozzles/styles.h"

namespace plandor::nozzles {

namespace {
// Anything within half a pound of zero prints as 0, on either side, so a small negative load shows
// no sign.
std::string pounds(double v) { return std::fabs(v) < 0.5 ? "0" : numbers::format(v, "###,###"); }
}  // namespace

// Prints what weldPaths left in the record and recalculates nothing, so that has to have run for
// the current areas.
void writeWeldPaths(SheetWriter& w, const NozzleCalc& n) {
  using report::num;
  w.setBold(true);
  w.line(10, "Weld Strength Paths   -   [UG-41(b), Fig. UG-41.1]");
  w.setBold(false);
  w.blank();
  // An exempt nozzle has W = 0 and no paths, so the reason stands in place of the whole block.
  if (!n.weldExempt.empty()) {
    w.line(13, "Not required:  " + n.weldExempt);
    return;
  }
  w.line(13, "W  =  (A - A1 + 2 tn fr1 (E1 t - F tr)) Sv");
  w.at(13, "W  =  (" + numbers::format(n.A, "#.####") + " - " + numbers::format(n.A1, "#.####") +
               " + 2 x " + numbers::format(n.tn, "#.####") + " x " +
               numbers::format(n.fr1, "#.###") + " x (" + num(n.E1) + " x " +
               numbers::format(n.t, "#.####") + " - " + num(n.F) + " x " +
               numbers::format(n.tr, "#.####") + ")) x " + num(n.Sv))
      .at(100, "W  =  " + pounds(n.weldW) + "  lb");
  w.endLine();
  w.blank();
  // Each element once, in the order the paths first use it.
  w.line(13, "Strength  =  (pi / 2) x D x size x factor x S");
  std::vector<std::string> seen;
  for (const WeldPath& p : n.weldPaths)
    for (const WeldElement& e : p.elements) {
      // Elements are told apart by their text alone: two different welds with the same text would
      // print only the first. For a padded style the order is pad edge, wall, outer fillet,
      // groove.
      if (std::find(seen.begin(), seen.end(), e.what) != seen.end()) continue;
      seen.push_back(e.what);
      w.at(16, e.what + ":").at(55, "1.5708 x " + num(e.D) + " x " + num(e.size) + " x " +
                                        num(e.factor) + " x " + num(e.S))
          .at(100, pounds(e.strength) + "  lb");
      w.endLine();
    }
  for (const WeldPath& p : n.weldPaths) {
    w.blank();
    w.line(13, "Path " + p.name + ":   W" + p.name + "  =  " + p.loadFormula);
    w.at(25, "W" + p.name + "  =  " + p.loadNumbers)
        .at(100, "W" + p.name + "  =  " + pounds(p.pathLoad) + "  lb");
    w.endLine();
    std::string names, values;
    // Names and values grow in the same loop, so each figure stands in the same place as its weld.
    for (const WeldElement& e : p.elements) {
      names += (names.empty() ? "" : " + ") + e.what;
      values += (values.empty() ? "" : " + ") + pounds(e.strength);
    }
    w.line(25, "Load  =  the lesser of W and W" + p.name + "  =  " + pounds(p.load) + "  lb");
    w.line(25, "Strength  =  " + names);
    // The sign and the verdict both come from p.ok, which was decided on unrounded values; two
    // figures that print alike can therefore still show "<".
    w.at(25, "Strength  =  " + values + "  =  " + pounds(p.strength) + "  lb" +
                 (p.ok ? "  \u2265  " : "  <  ") + pounds(p.load) + "  lb")
        .at(100, p.ok ? "OK" : "NOT OK");
    w.endLine();
  }
}

}  // namespace plandor::nozzles
