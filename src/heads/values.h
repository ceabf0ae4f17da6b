// What the dished heads leave program-wide, for the head external check,
// the nozzles and the summary.
#pragma once

#include <string>

namespace plandor {

// What the last dished head that calculated or handed over leaves behind.
struct HeadValues {
  double headExtL = 0;  // outside radius handed to the head external check
  double headExtT = 0;  // corroded thickness handed over
  double headTr = 0;
  std::string headKind;
  double headTused = 0;
  double headCA = 0;
  double headS = 0;
  std::string headExtAText;
  double headExtB = 0;
  double headPa = 0;
  std::string headPaText;
  std::string headThicknessBasis;  // "minimum" or "nominal", empty until chosen
  std::string headFor;     // the head screen whose results these are
  std::string headExtFor;  // the head screen that handed over last
  std::string headPaFor;   // the head screen the last Pa was worked out for
  int headPaCount = 0;     // head external checks finished so far this run
};

}  // namespace plandor
