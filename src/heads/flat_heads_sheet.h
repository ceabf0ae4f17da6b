// The lines the two bolted-cover sheets (the bolted flat head cover and the
// mono cap) print alike: the 8-point spacing and headings, the title with
// its UG-34 reference, the cover's stresses, the gasket loads and the two
// formulas of UG-34(c)(2) with the numbers put in. Each sheet keeps its own
// sums, which differ by the allowances they add.
#pragma once

#include <string>
#include <string_view>

#include "session/session.h"
#include "core/sheet.h"

namespace plandor::heads::cover {

// An 8-point blank line, leaving the writer at size 10 regular.
void shortBlank(SheetWriter& w);
// An 8-point blank line, the bold heading at column 10, another 8-point
// blank line.
void heading(SheetWriter& w, std::string_view title);

// The sheet header's top, the 12-point title at `titleColumn` with
// "[UG-34 (c) 2]" at `referenceColumn`, and the "Design Conditions:" caption.
void top(SheetWriter& w, const Session& s, std::string_view title, int titleColumn,
         int referenceColumn);
// Design temperature, cover material and its two allowable stresses.
void stresses(SheetWriter& w, const Session& s, std::string_view material, double S, double St);
// The geometry caption with the description (and the figure when given),
// then the thickness used.
void geometry(SheetWriter& w, std::string_view description, double tused,
              std::string_view figure = {});

// The text values of the flange loads and dimensions as the boxes held them.
struct Loads {
  const std::string& W;
  const std::string& Wm1;
  const std::string& G;
  const std::string& hG;
};
void gasketLoads(SheetWriter& w, const Loads& l);
// The heading, the formula for pressure as `symbol` and the numbers put in;
// the sum follows as the sheet adds it.
void pressureFormula(SheetWriter& w, std::string_view symbol, const Loads& l, double P,
                     double S);
// The same for gasket seating, its bolt load written as `load`.
void seatingFormula(SheetWriter& w, std::string_view symbol, std::string_view load,
                    const Loads& l, double St);
void thicknessUsed(SheetWriter& w, double tused);

}  // namespace plandor::heads::cover
