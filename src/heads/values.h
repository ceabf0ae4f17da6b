// What the dished heads leave program-wide, for the head external check,
// the nozzles and the summary.
#pragma once

#include <string>

namespace plandor {

// The kind of head the last head screen worked out: a dished form, or one
// of the flat heads and covers (the nozzles through a flat head are
// reinforced otherwise).
enum class HeadKind { None, AsmeFD, Elliptical, Hemispherical, Flat };

// The dished forms' names as their sheets print them before " HEAD"
// ("ASME F&D", "2:1 Elliptical", "Hemispherical"); "" for the others.
inline std::string headKindName(HeadKind kind) {
  switch (kind) {
    case HeadKind::AsmeFD: return "ASME F&D";
    case HeadKind::Elliptical: return "2:1 Elliptical";
    case HeadKind::Hemispherical: return "Hemispherical";
    case HeadKind::None:
    case HeadKind::Flat: break;
  }
  return "";
}

// What the last dished head that calculated or handed over leaves behind.
struct HeadValues {
  double headExtL = 0;  // outside radius handed to the head external check
  double headExtT = 0;  // corroded thickness handed over
  double headTr = 0;
  HeadKind headKind = HeadKind::None;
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
  std::string headExtChart;  // the external-pressure chart of its material
  std::string headPaFor;   // the head screen the last Pa was worked out for
  int headPaCount = 0;     // head external checks finished so far this run
};

}  // namespace plandor
