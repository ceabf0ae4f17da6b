// The calculation sheet the three dished heads share: design conditions,
// the internal-pressure section around each head's own formula lines, and
// the external-pressure section once a check was handed over.
#include "heads/head_sheet.h"
#include "report/report.h"
#include "heads/dished_head.h"
#include "core/numbers.h"
#include "core/static_head.h"
#include "shells/chart_drawing.h"
#include "shells/charts.h"

namespace plandor::heads {

namespace {
using report::fmt;
using report::num;

constexpr Font kRegular{10, false, false};
constexpr Font kBold{10, true, false};
constexpr Font kReference{8, false, false};

// The first column of the print zone after `position` (zones are 14
// columns wide from the margin).
int nextPrintZone(int position) { return ((position - 1) / 14 + 1) * 14 + 1; }

void codeReference(SheetWriter& w, std::string_view reference) {
  w.setFont(kReference);
  w.line(20, reference);
  w.setFont(kRegular);
  w.blank();
}
}  // namespace

Sheet DishedHeadScreen::sheet() const {
  const Session& s = session();
  const HeadValues& head = s.head;
  SheetWriter w(title());
  report::header(w, s);

  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  const double liquid =
      done ? head_ : staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = done ? P_ : sidePressure() + liquid;
  headConditions(w, s, P, liquid, num(E_), done ? material_ : text(dished::kMaterial),
                 done ? S_ : number(dished::kDesignStress),
                 done ? St_ : number(dished::kTestStress), done ? CA_ : number(dished::kCorrosion));
  report::condition(w, "Head Diameter:     ", num(D_), "   in. " + basisName(basis_));
  if (externalCheck_) report::condition(w, "External Design Press: ", num(Pext_), "   psig");

  w.blank(2);
  w.setFont(kBold);
  const std::string title = headKindName(form_.kind) + " HEAD - Internal Pressure";
  w.at(10, title);
  w.setTitle(description_.find_first_not_of(' ') == std::string::npos ? title
                                                                       : title + " " + description_);
  const std::string description = "        " + description_;
  if (descriptionInPrintZone())
    w.at(nextPrintZone(10 + characterCount(title)), description);
  else
    w.add(description);
  w.endLine();
  w.setFont(kRegular);
  w.blank();
  codeReference(w, reference());

  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Head");
    return w.finish();
  }
  writeFormula(w);

  w.blank();
  w.line(13, "t = t + C.A.");
  w.blank();
  w.line(13, "t = " + fmt(t_, "#.####") + " + " + num(CA_) + " = " + fmt(tmin_, "#.####") +
                 "  in min.");
  w.blank();
  w.line(13, "Thickness used = " + num(tused_) + "  in. " + head.headThicknessBasis);

  // An external check prints only with a Pa of these inputs; an earlier
  // one stands beside no other thickness.
  const bool external = externalCheck_ && externalCurrent();
  if (external) writeExternal(w);
  report::verdict(w, status());
  if (external)
    if (const auto chart = externalChart())
      shells::chartPage(w, s,
                        headKindName(form_.kind) + " HEAD External Pressure  -  Chart " +
                            chart->chart,
                        shells::chartDrawing(*chart));
  return w.finish();
}

std::optional<shells::ChartReading> DishedHeadScreen::externalChart() const {
  // The head material's chart, read at the head's own side's temperature;
  // another head's check is no reading for this one.
  const HeadValues& head = session().head;
  if (head.headExtFor != id() || !shells::isKnownChart(head.headExtChart)) return std::nullopt;
  return shells::ChartReading{head.headExtChart, sideTemperature(), numbers::leading(head.headExtAText),
                              head.headExtB, false};
}

void DishedHeadScreen::writeExternal(SheetWriter& w) const {
  const HeadValues& head = session().head;
  w.blank(2);
  w.setFont(kBold);
  w.line(10, headKindName(form_.kind) + " HEAD - External Pressure");
  w.setFont(kRegular);
  w.blank();
  codeReference(w, "[UG-33]");
  const std::string L = num(head.headExtL), t = num(head.headExtT), B = num(head.headExtB);
  w.line(13, "A  =  0.125 / (L / t)  =     0.125 / (" + L + " / " + t + ")  =  " +
                 head.headExtAText);
  w.blank();
  w.line(13, "B  =  " + B + "       [From Subpart 3 Charts]");
  w.blank();
  w.line(13, "Pa  =  B / (L / t)   =     " + B + " / (" + L + " / " + t + ") = " +
                 head.headPaText);
  w.blank();
  if (head.headPa > Pext_)
    w.line(20, "Pa > External Design Pressure:  (" + head.headPaText + " > " + num(Pext_) + ")");
  else if (Pext_ > head.headPa)
    w.line(20, "Pa < External Design Pressure:  (" + head.headPaText + " < " + num(Pext_) + ")");
}

}  // namespace plandor::heads
