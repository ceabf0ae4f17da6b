// The shell's calculation sheet: every formula first in symbols, then with
// the numbers put in.
#include "report/report.h"
#include "shells/chart_drawing.h"
#include "shells/charts.h"
#include "shells/external.h"
#include "shells/shell.h"

namespace plandor::shells {

using report::fmt;
using report::num;

void externalPressureSection(SheetWriter& w, const Session& session, double Pe) {
  const ShellValues& x = session.shell;
  w.setFont({10, false, false});
  w.blank();
  w.setFont({10, true, false});
  w.line(10, x.shelldesc.find_first_not_of(' ') == std::string::npos
                 ? std::string("SHELL External Pressure")
                 : "SHELL External Pressure  -   " + x.shelldesc);
  w.setFont({8, false, false});
  w.blank();
  w.line(20, "[UG-28]");
  w.blank();
  w.setFont({10, false, false});
  w.line(13, "Max Unsupported Length of Shell (L) = " + num(x.extL));
  w.blank();
  w.at(13, "Do / t  =  " + fmt(x.extDot, "####.##"))
      .at(40, "L / Do  =  " + fmt(x.extLDo, "##.####"));
  w.endLine();
  w.blank();
  w.at(13, "A  =  " + num(x.extA)).at(40, "B  =  " + num(x.extB));
  w.endLine();
  const std::string Pa = fmt(x.extPa, "###.##");
  const std::string ratio = num(x.extDoUsed) + "/" + num(x.extTUsed);
  // Left of the chart Pa came from the elastic form, so that is what shows.
  if (x.extLeftOfChart) {
    report::formula(w, "Pa = 2 A E / 3(Do/t)");
    report::formula(w, "Pa =   2(" + num(x.extA) + ")(" + num(kElasticModulus) + ") / 3(" + ratio +
                           ")   =  " + Pa + "  psig");
  } else {
    report::formula(w, "Pa = 4 B / 3(Do/t)");
    report::formula(w, "Pa =   4(" + num(x.extB) + ") / 3(" + ratio + ")   =  " + Pa + "  psig");
  }
  w.blank();
  if (x.extPa > Pe)
    w.line(20, "Pa > External Design Pressure:  (" + Pa + " > " + num(Pe) + ")");
  else if (Pe > x.extPa)
    w.line(20, "Pa < External Design Pressure:  (" + Pa + " < " + num(Pe) + ")");
}

Sheet shellSheet(const Session& session, const ShellSheetData& d) {
  SheetWriter w("Shell");
  report::header(w, session);
  // The pressure printed is the one the formulas below were worked with.
  report::pressureAndTemperature(w, session, "Design Pressure:       ", "Design Temperature:    ",
                                 d.P, d.head);

  // An external check prints only with a Pa of the wall shown: an earlier
  // one stands beside no other thickness.
  const bool external = session.shell.extdone && d.externalCurrent;
  const std::string caText = d.CA == 0 ? "0" : fmt(d.CA, "#.###");
  report::condition(w, "Radiograph long seam:  ", d.longSeamText);
  report::condition(w, "Radiograph girth seam:  ", d.girthSeamText);
  report::condition(w, "Material:              ", d.materialName);
  report::condition(w, "Allow Stress (Operating):      ", num(d.S), "    psi");
  report::condition(w, "Allow Stress (Test):            ", num(d.St), "    psi");
  report::condition(w, "Corrosion Allowance:   ", caText, "  in.");
  report::condition(w, "Shell Diameter:        ", num(d.D), "   in. " + basisName(d.basis));
  if (external) report::condition(w, "External Design Press:  ", num(d.Pe), "   psig");

  // A shell without a description has no dash left hanging after its title.
  const std::string heading = session.shell.shelldesc.find_first_not_of(' ') == std::string::npos
                                  ? std::string("SHELL Internal Pressure")
                                  : "SHELL Internal Pressure  -   " + session.shell.shelldesc;
  w.setTitle(heading);
  report::section(w, heading, d.reference);
  if (!d.status.calculated) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Shell");
    return w.finish();
  }
  const std::string P = num(d.P);
  const std::string S = num(d.S);
  if (d.basis == DiameterBasis::Outside) {
    report::formula(w, "t  =  (PRo)/(SE + 0.4P)");
    report::formula(w, "t  =  (" + P + " x " + num(d.D / 2) + ") / (" + S + " x " + num(d.E) +
                           " + 0.4 x " + P + ")  =   " + fmt(d.t, "#.####"));
    report::subHeading(w, "Longitudinal Stress:");
    report::formula(w, "t  =  (PR) / (2SE + 0.4P)");
  } else if (d.basis == DiameterBasis::Inside) {
    report::formula(w, "t  =  (PR)/(SE-0.6P)");
    report::formula(w, "t  =  (" + P + " x " + num(d.R) + ") / (" + S + " x " + num(d.E) +
                           " - 0.6 x " + P + ")  =   " + fmt(d.t, "#.####"));
    report::subHeading(w, "Longitudinal Stress:");
    report::formula(w, "t  =  (PR)/(2SE + 0.4P)");
  }
  if (d.basis != DiameterBasis::None)
    report::formula(w, "t  =  (" + P + " x " + num(d.R) + ") / (2 x " + S + " x " + num(d.Ec) +
                           " + 0.4 x " + P + ")  =   " + fmt(d.tl, "#.####"));

  report::subHeading(w, "Required thickness of Shell:");
  report::formula(w, "t = t + C.A.");
  const std::string used = "t = " + num(d.t) + " + " + caText + "  =  " + fmt(d.treq, "#.####") +
                           "  in.         Thickness used  =  " + d.thicknessUsedText;
  if (d.pipe) {
    report::formula(w, used + " nom.   -   " + fmt(d.ut, ".####") +
                           " (under tol.)   =   " + fmt(d.tnet, "#.####") + "   in.");
    report::formula(w, "Pipe description:   " + d.pipeDescription);
  } else {
    report::formula(w, used + "  in.");
  }

  if (external) externalPressureSection(w, session, d.Pe);
  report::verdict(w, d.status);
  const ShellValues& x = session.shell;
  if (external && isKnownChart(x.matchart)) {
    // The chart B was read from, as the external check's window shows it.
    chartPage(w, session, "SHELL External Pressure  -  Chart " + x.matchart,
              chartDrawing({x.matchart, session.design.calctemp, x.extA, x.extB, x.extLeftOfChart}));
  }
  return w.finish();
}

}  // namespace plandor::shells
