// The tube sheet of calculations: design conditions, the wall for internal
// pressure and the UG-28 check under the shell-side pressure.
#include "report/report.h"
#include "exchanger/allowable.h"
#include "exchanger/sheet_lines.h"
#include "exchanger/tube.h"
#include "shells/charts.h"
#include "shells/external.h"

namespace plandor::exchanger {

Sheet TubeScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  SheetWriter w(title());
  report::headerTop(w, s);
  w.blank();
  w.setFont({12, true, false});
  w.setTitle("TUBE Calculation");
  w.line(39, "TUBE Calculation");
  w.blank();
  w.setFont({10, true, false});
  w.line(10, "Design Conditions:");
  w.blank();
  w.setFont({10, false, false});
  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  const auto input = [&](double kept, const char* box) { return num(done ? kept : number(box)); };
  double wall = wall_;
  if (!done) {
    const double gw = number(tube::kGageOrWall);
    const auto gauge = gw > 1 ? gaugeWall(gw) : std::nullopt;
    wall = gw > 1 ? gauge.value_or(0) : gw < 1 ? gw : 0;
  }
  report::condition(w, "Design Pressure (Int):    ", input(Pt_, tube::kTubePressure), "   psig");
  // The shell side's liquid over the tubes adds to the pressure outside them.
  if (done && head_ > 0)
    report::condition(w, "Design Pressure (Ext):    ", designPressureText(Ps_, head_));
  else
    report::condition(w, "Design Pressure (Ext):    ", input(Ps_, tube::kShellPressure), "   psig");
  // The temperature the stresses and the chart were taken at.
  report::designTemperature(w, s, "Design Temperature:    ", done ? T_ : exchangerTemperature(s));
  report::condition(w, "Material:              ", done ? material_ : text(tube::kMaterial));
  report::condition(w, "Allow Stress (Operating):      ", input(S_, tube::kDesignStress),
                    "    psi");
  report::condition(w, "Allow Stress (Test):           ", input(St_, tube::kTestStress), "   psi");
  report::condition(w, "Tube Diameter:        ", input(Do_, tube::kDiameter), "   in. O.D.");
  report::condition(w, "Tube wall thickness:  ", num(wall), "    in.");

  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Tube");
    return w.finish();
  }
  w.blank();
  sectionHeading(w, "TUBE Internal Pressure:", "[App. 1-1]");
  w.blank();
  const std::string tr = fmt(tr_, "#.####");
  w.line(13, "t  =  (P x Ro) / (SE + 0.4P)");
  w.blank();
  w.line(13, "t  =  (" + num(Pt_) + " x " + num(Do_ / 2) + ") / (" + num(S_) + " x  1 + 0.4 x " +
                 num(Pt_) + ")    =   " + tr);
  w.blank();
  w.line(13, "t  =   " + tr + "   in. thk req'd");
  w.blank();
  w.line(13, "t used = " + num(wall_) + "   in. thk.");

  w.blank(2);
  sectionHeading(w, "TUBE External Pressure:", "[UG-28]");
  w.line(13, "Max Unsupported Length of Tube (L)  =  " + num(L_));
  w.blank();
  w.at(13, "Do / t  =  " + fmt(Dot_, "###.###"));
  w.at(40, "L / Do  =  " + fmt(LDo_, "####.##"));
  w.endLine();
  w.blank();
  const std::string B = fmt(B_, "##,###");
  // A check that stopped prints no formula with numbers missing: what it
  // did not reach says so.
  const char* kNot = "not calculated";
  w.at(13, "From Fig-G & Fig. " + chart_ + " . . .     A  =  " +
               (A_ > 0 ? fmt(A_, "#.#####") : std::string(kNot)));
  if (A_ > 0) w.at(63, "B  =  " + (B_ > 0 || elastic_ ? B : std::string(kNot)));
  w.endLine();
  w.blank();
  const std::string ratio = num(Do_) + "/" + num(wall_);
  const std::string Pa = fmt(Pa_, "#####");
  if (!(Pa_ > 0)) {
    w.line(13, std::string("Pa  =  ") + kNot);
    w.blank();
    return w.finish();
  }
  // Left of the chart Pa came from the elastic form, so that is what shows.
  if (elastic_) {
    w.line(13, "Pa = 2 A E / 3(Do/t)");
    w.blank();
    w.line(13, "Pa =   2(" + fmt(A_, "#.#####") + ")(" + num(shells::kElasticModulus) + ") / 3(" +
                   ratio + ")   =   " + Pa + "   psig");
  } else {
    w.line(13, "Pa = 4 B / 3(Do/t)");
    w.blank();
    w.line(13, "Pa =   4(" + B + ") / 3(" + ratio + ")   =   " + Pa + "   psig");
  }
  w.blank();
  report::verdict(w, status());
  // The chart B was read from, as the window shows it.
  if (shells::isKnownChart(chart_) && A_ > 0)
    shells::chartPage(w, session(), "TUBE External Pressure  -  Chart " + chart_,
                      shells::chartDrawing(chartReading()));
  return w.finish();
}

shells::ChartReading TubeScreen::chartReading() const {
  // Read where the last check read it; before one, where it will.
  const double T = A_ > 0 ? T_ : exchangerTemperature(session());
  return {chart_, T, A_, B_, elastic_};
}

}  // namespace plandor::exchanger
