// The external-pressure chart as a picture: every curve of the material's
// chart on log-log axes (A across, B up), the curve of the design
// temperature drawn heavy, and the factors of the check marked with guide
// lines to both axes, so the engineer can check a reading by eye. Windows
// show it beside their boxes and the sheets print it on a page of its own
// after the external section.
#pragma once

#include <string>

#include "core/sheet.h"
#include "session/session.h"

namespace plandor::shells {

struct ChartReading {
  std::string chart;     // the material's chart name
  double T = 0;          // the temperature the chart is read at, F
  double A = 0;          // factor A; 0 (or not a number) while there is none
  double B = 0;          // factor B as shown; 0 while there is none
  bool elastic = false;  // Pa by the elastic rule: B is A E / 2 on the elastic line
};

// Stroke widths, in drawing units, that tell the lines apart.
inline constexpr double kCurveInUse = 1.3;   // the design temperature's curve
inline constexpr double kCurveOther = 0.6;   // the chart's other curves (lighter)
inline constexpr double kElasticLine = 0.9;  // B = A E / 2, left of the curves
inline constexpr double kGuideLine = 0.35;   // from the marked point to the axes
inline constexpr double kGridLine = 0.3;     // decade and sub-decade lines
inline constexpr double kFrameLine = 0.7;    // the axes' frame

// The chart named in `r` with the reading marked. An unknown chart gives a
// drawing that says so; a factor that is not a usable number is not marked.
Drawing chartDrawing(const ChartReading& r);

// The chart as a page of its own at the end of a sheet, headed and with
// the job lines (so the package numbers it) as every page is: the company
// heading, the job lines, `title` in bold, then the drawing.
void chartPage(SheetWriter& w, const Session& s, const std::string& title, Drawing picture);

}  // namespace plandor::shells
