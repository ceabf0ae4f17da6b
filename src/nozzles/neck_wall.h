// The least wall of a nozzle neck by UG-45, shared by the nozzle screen and
// the large-opening screen: the larger of the wall the nozzle needs for
// pressure and the smaller of the vessel wall's and the standard pipe
// wall's, each with its corrosion allowance.
#pragma once

#include <string>

#include "core/sheet.h"
#include "core/status.h"

namespace plandor::nozzles {

struct NeckWallInputs {
  double trn = 0;      // the nozzle's own required wall for pressure, with its joint efficiency
  double tr = 0;       // required thickness of the shell or head at E = 1
  double CAv = 0;      // the shell's or head's corrosion allowance
  double stdWall = 0;  // standard wall of the nozzle's pipe size; 0 beyond the table
  double CAn = 0;      // the nozzle's corrosion allowance
  double nominal = 0;  // the nozzle's wall as ordered
  bool pipe = true;    // pipe may be 12.5 % under its nominal wall; plate is as typed
};

struct NeckWall {
  NeckWallInputs in;
  double ta = 0;         // trn + CAn
  double tb1 = 0;        // max(tr, 1/16) + CAv
  double tb2 = 0;        // 0.875 tstd + CAn, when the size is in the table
  bool inTable = false;  // a standard wall was known
  double tb = 0;         // min(tb1, tb2), or tb1 beyond the table
  double required = 0;   // t UG-45 = max(ta, tb)
  double available = 0;  // 0.875 x nominal for pipe, the plate thickness for plate
  bool ok = false;
};

// The least shell or head thickness UG-45 takes, 1/16 in.
inline constexpr double kLeastVesselWall = 0.0625;

NeckWall neckWall(const NeckWallInputs& in);

// The standard-weight wall of the smallest pipe size whose outside diameter
// is at least `od`; 0 when the nozzle is larger than every size in the table.
double standardWallForOD(double od);

// "Nozzle wall Passes UG-45: t UG-45 .3781 in. ≤ available .3553 in." or the
// failing "Nozzle wall is less then Required per UG-45: ...".
std::string neckWallMessage(const NeckWall& w);
// "UG-45 neck: required .3781 in. > available .3553 in.: not acceptable".
StatusCheck neckWallCheck(const NeckWall& w);
// The sheet block: ta, tb1, tb2, t UG-45 in symbols and with numbers, the
// wall available and the verdict.
void writeNeckWall(SheetWriter& w, const NeckWall& neck);

}  // namespace plandor::nozzles
