// The nozzle sheet: the nozzle and vessel data, the area required and each
// area available with its formula, the totals (on a second page for the
// styles with inward parts or a pad), the large-opening check and, for a
// hill-side nozzle, the same in the plane perpendicular to the vessel axis;
// then the UG-45 neck wall and the weld-strength paths.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/static_head.h"
#include "nozzles/nozzle.h"
#include "nozzles/styles.h"
#include "report/report.h"

namespace plandor::nozzles {

namespace {

using report::fmt;
using report::num;

struct Totals {
  const char* formula;
  const char* largeFormula;
  std::vector<const char*> boxes;      // the area boxes added, parallel plane
  std::vector<const char*> perpBoxes;  // the same, perpendicular plane
};

Totals totalsOf(int style) {
  switch (style) {
    case 1:
    case 3:
      return {
          "Aa = A1 + A2 + A3 + A41 + A43",
          "Aa' = A1' + A2 + A3 + A41 + A43   =    ",
          {nozzle::kAreaA1, nozzle::kAreaA2, nozzle::kAreaA3, nozzle::kAreaA41, nozzle::kAreaA43},
          {nozzle::kAcrossA1, nozzle::kAcrossA2, nozzle::kAreaA3, nozzle::kAreaA41,
           nozzle::kAreaA43}};
    case 2:
      return {"Aa = A1 + A2 + A41 ",
              "Aa' = A1' + A2  +  A41  =    ",
              {nozzle::kAreaA1, nozzle::kAreaA2, nozzle::kAreaA41},
              {nozzle::kAcrossA1, nozzle::kAcrossA2, nozzle::kAreaA41}};
    case 4:
      return {
          "Aa = A1 + A2 + A41 + A42 + A5",
          "Aa' = A1' + A2 + A41 + A42 + A5   =    ",
          {nozzle::kAreaA1, nozzle::kAreaA2, nozzle::kAreaA41, nozzle::kAreaA42, nozzle::kAreaA5},
          {nozzle::kAcrossA1, nozzle::kAcrossA2, nozzle::kAreaA41, nozzle::kAreaA42,
           nozzle::kAreaA5}};
    default:
      return {"Aa = A1 + A2 + A3 + A41 + A42 + A43 + A5",
              "Aa' = A1' + A2 + A3 + A41 + A42 + A43 + A5    =    ",
              {nozzle::kAreaA1, nozzle::kAreaA2, nozzle::kAreaA3, nozzle::kAreaA41,
               nozzle::kAreaA42, nozzle::kAreaA43, nozzle::kAreaA5},
              {nozzle::kAcrossA1, nozzle::kAcrossA2, nozzle::kAcrossA3, nozzle::kAcrossA41,
               nozzle::kAcrossA42, nozzle::kAcrossA43, nozzle::kAcrossA5}};
  }
}

// The nozzle sheet's printed blocks, in order.
class NozzleSheet {
 public:
  NozzleSheet(const NozzleScreen& screen, const NeckWall* neck)
      : screen_(screen),
        s(screen.session()),
        n(s.nozzle),
        neck_(neck),
        w(screen.title()),
        id(screen.text(nozzle::kIdentification)),
        totals(totalsOf(n.styleNo)) {}

  Sheet write() {
    conditions();
    if (!screen_.status().calculated) {
      // Refused, or not worked out for the inputs shown: no formula of it.
      report::notCalculated(w, "Areas of reinforcement and welds");
      return w.finish();
    }
    required();
    parallelPlane();
    const int style = n.styleNo;
    if (style != 2) nextPage();
    pad();
    totalColumn = style == 1 ? 85 : 100;
    totalLines(totals.boxes, nozzle::kAreaAvailable);
    if (n.largeFlag && n.limitFlag == 0) largeOpening();
    if (n.hillSide) perpendicularPlane();
    // The neck wall and the attachment welds, on a page of their own.
    nextPage();
    if (neck_) {
      writeNeckWall(w, *neck_);
      w.blank(2);
    }
    writeWeldPaths(w, n);
    report::verdict(w, screen_.status());
    return w.finish();
  }

 private:
  const NozzleScreen& screen_;
  const Session& s;
  const NozzleCalc& n;
  const NeckWall* neck_;  // the neck wall when it was checked
  SheetWriter w;
  const std::string id;
  const Totals totals;
  int page = 1;
  int totalColumn = 100;
  // The values as the sheet prints them.
  const std::string d = fmt(n.d, "##.####"), d0 = fmt(n.d0, "##.####");
  const std::string tr = fmt(n.tr, "#.####"), t = fmt(n.t, "#.####");
  const std::string tn = fmt(n.tn, "#.####"), trn = fmt(n.trn, "#.####");
  const std::string E1 = fmt(n.E1, "#.###"), fr1 = fmt(n.fr1, "#.###");
  // Without a pad fr3 and fr4 are nought: "0", not a lone decimal point.
  const std::string fr2 = fmt(n.fr2, "#.###");
  const std::string fr3 = n.fr3 == 0 ? "0" : fmt(n.fr3, "#.###");
  const std::string fr4 = n.fr4 == 0 ? "0" : fmt(n.fr4, "#.###"), F = fmt(n.F, "#.###");
  const std::string h = n.h == 0 ? "0" : fmt(n.h, "#.###");
  const std::string trnE = fmt(n.trnE, "#.###"), trnCA = fmt(n.trnCA, "#.###");
  const std::string dprime = fmt(n.dprime, "##.####"), A1prime = fmt(n.A1prime, "##.####");
  const std::string CA = n.CAtext.empty() ? "0" : n.CAtext;
  // The pressure the wall was worked at; a nozzle record of before it was
  // kept has none, and takes the pressure in use.
  const double P = n.P != 0 ? n.P : s.design.calcpress;

  // A result box shows a nought area (a weld with no leg) as a lone point;
  // the sheet prints it "0".
  std::string box(const char* name) const {
    const std::string& shown = screen_.text(name);
    return shown == "." ? "0" : shown;
  }
  void bold(bool on) { w.setBold(on); }
  // A part's heading: bold at column 10, a blank line under it.
  void heading(const std::string& text) {
    bold(true);
    w.line(10, text);
    bold(false);
    w.blank();
  }

  // The sheet's heading, the nozzle and vessel data beside the nozzle's
  // required wall, and the nozzle's place and style.
  void conditions() {
    // The header of every sheet up to the job lines; this sheet's title and
    // its own "Design Conditions:" line follow.
    report::headerTop(w, s);
    w.blank(2);

    w.setFont({10, true, false});
    w.setTitle(id.find_first_not_of(' ') == std::string::npos
                   ? std::string("Nozzle Reinforcement Calculation")
                   : "Nozzle Reinforcement Calculation - Nozzle: " + id);
    w.line(8, "Nozzle Reinforcement Calculation   -   Nozzle:  " + id);
    w.blank();
    w.at(10, "Design Conditions:").at(63, "Nozzle Req'd Thickness (trn)");
    w.endLine();
    w.blank();
    bold(false);
    if (n.head > 0) {
      w.at(13, "Design Pressure:  " + designPressureText(n.P - n.head, n.head));
      w.endLine();
    }
    w.at(13, "Nozzle Material:  " + box(nozzle::kMaterial))
        .at(55, "E1:")
        .at(60, E1)
        .at(70, "trn  =  (Pd/2) / (San E - 0.6P)");
    w.endLine();
    w.at(13, "Allowable Stress:  " + num(n.Sn) + "   psi").at(55, "F:").at(60, F);
    w.endLine();
    // The wall required was worked out on the opening diameter of the style
    // choice, before the reinforcement limit widened it. Not worked out for
    // the inputs shown, it is not printed from an earlier calculation.
    const bool done = screen_.status().calculated;
    w.at(13, "C.A. on Nozzle:  " + CA + "   in.").at(55, "fr1:").at(60, fr1);
    const std::string dividend = "trn  =  (" + num(P) + "  x  " + num(n.d0) + " / 2) / ";
    const std::string divisor =
        "(" + num(n.Sn) + "x " + num(n.E) + "  -  0.6  x  " + num(P) + ")";
    // A pressure with its static head added runs long: twice in one line it
    // would carry the divisor past the edge of the paper, so that goes on
    // the line below.
    const bool twoLines = n.head > 0;
    if (done) w.at(70, twoLines ? dividend : dividend + divisor);
    w.endLine();
    w.at(13, "Nozzle I.D. (d):  " + num(n.d) + "  in.").at(55, "fr2:").at(60, fr2);
    if (done && twoLines) w.at(78, divisor);
    w.endLine();
    w.at(13, "Nozz Wall tk min (tn)*:  " + tn)
        .at(55, "fr3:")
        .at(60, fr3)
        .at(70, done ? "trn  =  " + trnE + "  +  " + CA + " C.A.  =   " + trnCA
                     : "trn  =  " + std::string(report::kNotCalculated));
    w.endLine();
    w.at(13, "Vessel tk (t):  " + t).at(55, "fr4:").at(60, fr4);
    w.endLine();
    w.at(13, "Vessel tk req'd (tr):  " + tr)
        .at(55, "h:")
        .at(60, h)
        .at(70, "Use :  " + box(nozzle::kPipeDescription));
    w.endLine();
    w.setSize(4);
    w.blank();
    w.setSize(9);
    if (s.pipe.nozzleKind == NozzleKind::Fabricated)
      w.line(14, "*  tn = Nozzle wall thk (" + num(s.pipe.pipenomwall) +
                     "), less Corrosion Allowance.  Nozzle is rolled plate.");
    else
      w.line(14, "*  tn = Nozzle wall thk, less Corrosion Allowance");
    w.setSize(10);
    w.blank();

    if (!n.hillSide) {
      w.line(11, "**  Nozzle in " + locationName(n.location) + "  **     " + n.styleText + "         " +
                     n.exemptText);
      w.blank();
      bold(true);
    } else {
      w.line(11, "**  Hill Side Nozzle in " + locationName(n.location) + "  **   " + n.styleText);
      w.blank();
      w.setFont({10, true, true});
      w.line(8, "NOZZLE OPENING IN PLANE PARALLEL TO SHELL LONG AXIS");
      w.setFont({10, true, false});
      w.blank();
    }
  }

  // The area required, in either plane.
  void areaRequired(const char* dSymbol, const std::string& dd, const std::string& f,
                    const char* result) {
    w.line(13, std::string("A = ") + dSymbol + " x tr x F + 2tn x tr x F(1 - fr1)");
    w.blank();
    w.at(13, "A = " + dd + " x " + tr + " x " + f + " + 2 x " + tn + " x " + tr + " x " + f +
                 "(1 - " + fr1 + ")")
        .at(100, "A = " + box(result) + "  in²");
    w.endLine();
  }

  // The area required in the plane parallel to the long axis.
  void required() {
    const bool flat = n.location == NozzleLocation::Head && s.head.headKind == HeadKind::Flat;
    heading("Area Required");
    if (flat) {
      w.line(13, "A  = 0.5 x d x tr");
      w.blank();
      w.at(13, "A =  0.5 x " + d0 + " x " + tr)
          .at(100, "A = " + box(nozzle::kAreaRequired) + "  in²");
      w.endLine();
    } else {
      areaRequired("d", d0, num(n.F), nozzle::kAreaRequired);
    }
  }

  // The A1 lines, in either plane.
  void a1Lines(const std::string& form, const std::string& dd, const char* dSymbol,
               const std::string& f, const std::string& result) {
    if (form == "first") {
      w.line(13, std::string("A1 = ") + dSymbol + "(E1t - F x tr) - 2tn(E1t - F x tr)(1 - fr1)");
      w.blank();
      w.at(13, "A1 = " + dd + "(" + num(n.E1) + " x " + t + " - " + f + " x " + tr + ") - 2 x " +
                   tn + " x (" + num(n.E1) + " x " + t + " - " + f + " x  " + tr + ")(1 - " + fr1 +
                   ")");
    } else {
      w.line(13, "A1 = 2(t + tn) x (E1t - F x tr) - 2tn(E1t - F x tr)(1 - fr1)");
      w.blank();
      w.at(13, "A1 = 2 (" + t + " + " + tn + ")(" + num(n.E1) + " x " + t + " - " + f + " x " + tr +
                   ") - 2 x " + tn + " x (" + num(n.E1) + " x " + t + " - " + f + " x " + tr +
                   ")(1 - " + fr1 + ")");
    }
    w.at(100, "A1 = " + result + "  in²");
    w.endLine();
  }

  // The areas available in the vessel, the nozzle and the welds.
  void parallelPlane() {
    w.blank();
    heading("A-1: Area Available in " + locationName(n.location));
    a1Lines(n.a1Form, d, "d", num(n.F), box(nozzle::kAreaA1));

    w.blank();
    heading("A-2: Area Available in Nozzle (Outward)");
    if (n.a2Form == "first") {
      w.line(13, "A2 = 5(tn - trn)fr2 x t");
      w.blank();
      w.at(13, "A2 =  5(" + tn + " - " + trn + ")" + fr2 + " x " + t);
    } else {
      w.line(13, "A2 = 5(tn - trn)fr2 tn");
      w.blank();
      w.at(13, "A2 =  5(" + tn + " - " + trn + ")" + fr2 + " x " + tn);
    }
    w.at(100, "A2 = " + box(nozzle::kAreaA2) + "  in²");
    w.endLine();

    if (n.A3 > 0) {
      w.blank();
      heading("A-3: Area Available in Nozzle (Inward)");
      w.line(13, "A3 =  2(tn - CA)fr2 x h");
      w.blank();
      w.at(13, "A3 =  2(" + tn + " - " + CA + ")" + fr2 + " x " + h)
          .at(100, "A3 = " + box(nozzle::kAreaA3) + "  in²");
      w.endLine();
    }
    w.blank();
    heading("A-41: Area Available in Weld (Outward)");
    // On a pad the outward weld joins the nozzle to the pad and takes fr3.
    const bool pad = n.styleNo >= 4;
    w.at(13, std::string(pad ? "A41 = (leg)² fr3   =   (" : "A41 = (leg)² fr2   =   (") +
                 num(n.leg41) + ")² x " + (pad ? fr3 : fr2))
        .at(100, "A41 = " + box(nozzle::kAreaA41) + "  in²");
    w.endLine();
    w.blank();
    if (n.A43 > 0) {
      heading("A-43: Area Available in Weld (Inward)");
      w.at(13, "A43 = (leg - CA)² fr2   =   (" + num(n.leg43) + "-" + num(n.CAv) + ")² x " + fr2)
          .at(100, "A43 = " + box(nozzle::kAreaA43) + "  in²");
      w.endLine();
      w.blank();
    }
    if (n.A42 > 0) {
      heading("A-42: Area Available in Weld (Outer Reinforcement)");
      w.at(13, "A42 = (leg)² fr4   =   (" + num(n.leg42) + ")² x " + fr4)
          .at(100, "A42 = " + box(nozzle::kAreaA42) + "  in²");
      w.endLine();
      w.blank();
    }
  }

  void nextPage() {
    w.newPage();
    // A page that comes apart from the first still says whose it is, and
    // the package numbers it by its job lines.
    report::continuationHeader(w, s);
    report::jobLines(w, s);
    w.blank();
    w.setFont({10, true, false});
    w.line(8, "Nozzle Reinforcement Calculation  -  Pg. " + std::to_string(++page) +
                  "  -   Nozzle:  " + id);
    w.setFont({10, false, false});
    w.blank(3);
  }

  // The reinforcing pad of styles 4 and 5.
  void pad() {
    const int style = n.styleNo;
    if ((style == 4 || style == 5) && n.A5 > 0) {
      w.blank();
      heading("A-5: Area Available in Reinforcement Pad");
      w.line(13, "Reinf Pad Material:  " + n.padMaterial + "     Allowable Stress:  " + num(n.Sp) +
                     " psi");
      w.line(13, "Pad thickness (te):  " + num(n.te) + "    Pad O.D. (Dp):  " + num(n.Dp));
      w.blank();
      w.line(13, "A5 =  ((Dp - dn) - (2 x tn)) te x fr4");
      w.blank();
      w.at(13, "A5 =  ((" + num(n.Dp) + " - " + num(n.d) + ")-(2 x" + num(n.tn) + "))" + num(n.te) +
                   "x" + fr4)
          .at(100, "A5 = " + box(nozzle::kAreaA5) + "  in²");
      w.endLine();
      w.blank(2);
    }
  }

  std::string joined(const std::vector<const char*>& boxes, std::size_t from,
                     const char* glue) const {
    std::string out;
    for (std::size_t i = from; i < boxes.size(); ++i)
      out += (i == from ? "" : glue) + box(boxes[i]);
    return out;
  }

  // The total available, in either plane.
  void totalLines(const std::vector<const char*>& boxes, const char* result) {
    heading("Total Area Available");
    w.line(13, totals.formula);
    w.blank();
    w.at(13, "Aa =  " + joined(boxes, 0, " + ")).at(totalColumn, "Aa =  " + box(result) + "  in²");
    w.endLine();
  }

  // The large-opening check of the area within the limit.
  void largeOpening() {
    const int style = n.styleNo;
    w.blank();
    bold(true);
    w.line(10, "Large Opening In Shell Calculation   -  [App 1-7]");
    bold(false);
    w.setSize(8);
    w.blank();
    w.setSize(10);
    w.line(13, "Area Req   =   2/3 A     =  2/3  x  " + box(nozzle::kAreaRequired) +
                   "  in²   =   " + box(nozzle::kLargeOpeningRequired) + "  in²");
    w.blank();
    w.line(13,
           "Area Available   A1'  =  (2d x .75 - d)(E1t - F x tr) - 2tn(E1t - F x tr)(1 - fr1) ");
    w.blank();
    w.line(13, "A1'  =   2  x  " + d + "  x  .75  -  " + d + " (" + E1 + " x " + t + " - " + F +
                   " x " + tr + ") -  2  x " + tn + " x (" + E1 + " x " + t + " - " + F + " x  " +
                   tr + ")(1 - " + fr1 + ")");
    w.blank();
    w.line(13, "A1'  =  " + A1prime + "   in²");
    w.blank();
    // Only what lies within the limit from the nozzle axis counts: the pad
    // and its edge weld are cut off there.
    const std::string limit = fmt(n.largeLimit, "##.####");
    w.line(13, "Limit from the nozzle axis  =  larger of 3/4 d and Rn + tn + t");
    w.at(13, "Limit  =  larger of .75 x " + d + " and " + fmt(n.d / 2, "##.####") + " + " + tn +
                 " + " + t)
        .at(100, "Limit = " + limit + "  in.");
    w.endLine();
    w.blank();
    const bool pad = style == 4 || style == 5;
    auto area = [](double v) { return std::fabs(v) < 5e-5 ? std::string("0") : fmt(v, "##.####"); };
    if (pad) {
      const double a = std::clamp(n.largeLimit - n.Dp / 2, 0.0, std::max(n.leg42, 0.0));
      w.line(13, "A5'  =  ((lesser of Dp and 2 x limit) - d - 2 tn) te x fr4");
      w.at(13, "A5'  =  ((" + num(std::min(n.Dp, 2 * n.largeLimit)) + " - " + d + ") - 2 x " + tn +
                   ") x " + num(n.te) + " x " + fr4)
          .at(100, "A5' = " + area(n.A5prime) + "  in²");
      w.endLine();
      w.line(13, "A42'  =  (2 leg a - a²) fr4,   a = limit - Dp/2, from 0 to leg");
      w.at(13, "A42'  =  (2 x " + num(n.leg42) + " x " + num(a) + " - " + num(a) + "²) x " + fr4)
          .at(100, "A42' = " + area(n.A42prime) + "  in²");
      w.endLine();
      w.blank();
    }
    const bool two = style == 2;
    std::string rest;
    for (std::size_t i = 1; i < totals.boxes.size(); ++i) {
      const std::string name = totals.boxes[i];
      std::string value = box(totals.boxes[i]);
      if (pad && name == nozzle::kAreaA42) value = area(n.A42prime);
      if (pad && name == nozzle::kAreaA5) value = area(n.A5prime);
      rest += (i == 1 ? "" : (two ? "  +  " : " + ")) + value;
    }
    std::string formula = totals.largeFormula;
    if (pad) {
      formula.replace(formula.find("A42"), 3, "A42'");
      formula.replace(formula.find("A5 "), 3, "A5' ");
    }
    w.line(13, formula + A1prime + "  +  " + rest + (two ? "    =   " : "   =   ") +
                   box(nozzle::kLargeOpeningAvailable) + "  in² ");
  }

  // A hill-side nozzle: the same in the plane perpendicular to the axis.
  void perpendicularPlane() {
    const int style = n.styleNo;
    if (style == 2) nextPage();
    w.blank(2);
    w.setFont({10, true, true});
    w.line(8, "NOZZLE OPEINING IN PLANE PERPENDICULAR TO SHELL LONG AXIS");
    w.setFont({10, false, false});
    w.blank();
    heading("Area Required");
    areaRequired("d'", dprime, num(n.Fp), nozzle::kPerpendicularAreaRequired);
    w.blank();
    heading("A-1: Area Available in " + locationName(n.location));
    a1Lines(n.a1pForm, dprime, "d'", num(n.Fp), box(nozzle::kAcrossA1));
    w.blank();
    auto areaLine = [&](const char* heading, const char* symbol, const char* name) {
      bold(true);
      w.at(10, heading);
      bold(false);
      w.at(100, std::string(symbol) + box(name) + "  in²");
      w.endLine();
      w.blank();
    };
    areaLine("A-2: Area Available in Nozzle (Outward)", "A2 = ", nozzle::kAcrossA2);
    if (n.A3 > 0) areaLine("A-3: Area Available in Nozzle (Inward)", "A3 = ", nozzle::kAcrossA3);
    if (n.A5 > 0) areaLine("A-5: Area Available in Reinforcement Pad", "A5 = ", nozzle::kAcrossA5);
    areaLine("A-41: Area Available in Weld (Outward)", "A41 = ", nozzle::kAcrossA41);
    if (n.A43 > 0) areaLine("A-43: Area Available in Weld (Inward)", "A43 = ", nozzle::kAcrossA43);
    if (n.A42 > 0)
      areaLine("A-42: Area Available in Weld (Outer Reinforcement)", "A42 = ", nozzle::kAcrossA42);
    totalLines(totals.perpBoxes, nozzle::kPerpendicularAreaAvailable);
  }
};

}  // namespace

Sheet NozzleScreen::sheet() const {
  return NozzleSheet(*this, neckDone_ ? &neck_ : nullptr).write();
}

}  // namespace plandor::nozzles
