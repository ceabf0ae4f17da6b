// The two-page large-opening sheet: design conditions and geometry, loads,
// moments and the factors of both sides, the starred stresses, MH and X1;
// then the stresses at both junctions against their allowables and the
// nozzle's required wall.
#include "core/static_head.h"
#include "nozzles/large_opening.h"
#include "report/report.h"

namespace plandor::nozzles {

namespace {
using report::fmt;
using report::num;

// Puts the nozzle's value at column 93 and the shell's at 110, on the line that is already open.
// It does not end the line, so a formula written at column 31 can share it; the caller has to call
// endLine afterwards.
void factorPair(SheetWriter& w, const char* symbol, const std::string& nozzle,
                const std::string& shell) {
  w.at(93, std::string(symbol) + "  =  " + nozzle).at(110, std::string(symbol) + "  =  " + shell);
}

// One stress of page 2: its caption underlined, a blank, the formula and
// the calculated value beside its allowable.
void stressRow(SheetWriter& w, const char* caption, const std::string& formula,
               const std::string& calc, const std::string& allow,
               const std::string& continuation = {}) {
  // The underline is for the caption alone, so the font goes back to plain before the formula is
  // written.
  w.setFont({10, false, true});
  w.line(13, caption);
  w.setFont({10, false, false});
  w.blank();
  w.at(13, formula);
  // A formula too long for one line is broken here. Ending the line first moves the calculated
  // value and the allowable down beside the continuation, where the formula's equals sign stands.
  if (!continuation.empty()) {
    w.endLine();
    w.at(27, continuation);
  }
  w.at(90, calc).at(98, "psi").at(110, allow);
  w.endLine();
}

// Columns 90 and 110 are the ones stressRow uses for the calculated value and the allowable, so
// the two must be changed together. The plain font is restored for the rows that follow.
void columnHeadings(SheetWriter& w, const char* title) {
  w.setFont({10, true, false});
  w.at(10, title);
  w.setFont({10, false, true});
  w.at(90, "Calculated").at(110, "Allowable");
  w.endLine();
  w.setFont({10, false, false});
}
// The large-opening sheet's printed blocks, in order.
class LargeOpeningSheet {
 public:
  // Everything but the writer is held by reference, so the screen and its values must outlive this
  // object. The references n and sh are bound through v, which is why v has to stay declared ahead
  // of them.
  LargeOpeningSheet(const LargeOpeningScreen& screen, const LargeOpeningValues& values)
      : screen_(screen),
        s(screen.session()),
        v(values),
        n(v.nozzle),
        sh(v.shell),
        w(screen.title()) {}

  // The blocks share one writer and print in call order. The conditions and the geometry are
  // inputs and print in any case; the rest rests on results, so without a calculation the sheet
  // ends with a notice in their place.
  Sheet write() {
    conditions();
    geometry();
    if (!screen_.status().calculated) {
      // Refused, or not worked out for the inputs shown: no formula of it.
      report::notCalculated(w, "Stresses and required thickness");
      return w.finish();
    }
    loadsAndMoments();
    junction();
    stresses();
    nozzleWall();
    report::verdict(w, screen_.status());
    return w.finish();
  }

 private:
  const LargeOpeningScreen& screen_;
  const Session& s;
  const LargeOpeningValues& v;
  const LargeOpeningSide& n;
  const LargeOpeningSide& sh;
  SheetWriter w;
  // Loads and stresses take the first pattern; the moments and the edge force, which run larger,
  // take the second.
  static constexpr const char* load = "###,###";
  static constexpr const char* moment = "#,###,###";

  // Gives a box's text as it stands on the screen. The members of v are numbers instead, and some
  // of its dimensions are already corroded, so the two sources are not interchangeable.
  std::string text(const char* box) const { return screen_.text(box); }
  // Two values of one line: at column 13 and at `right`.
  void pair(int right, const std::string& a, const std::string& b) {
    // Unlike factorPair this ends the line, so nothing can be added to a pair afterwards.
    w.at(13, a).at(right, b);
    w.endLine();
  }

  // Page 1: the heading, the head's description, the design conditions and
  // both materials.
  void conditions() {
    report::headerTop(w, s);
    w.setFont({12, true, false});
    w.setTitle("Integral Flat Head with Large Opening");
    w.at(30, "Integral Flat Head with Large Opening");
    w.setFont({8, false, false});
    w.at(73, "[App 14]");
    w.endLine();
    w.setFont({10, false, false});
    w.blank();
    w.setFont({10, true, false});
    w.line(10, v.headDescription);
    w.blank(2);
    w.line(10, "Design Conditions:");
    w.setFont({8, true, false});
    w.blank();
    w.setFont({10, false, false});
    // P already contains the liquid's static head. With P = 150 and a head of 4, the two parts
    // handed over are 146 and 4; without a head P is printed as it is.
    if (v.head > 0)
      w.line(13, "Design Pressure:      " + designPressureText(v.P - v.head, v.head));
    else
      w.line(13, "Design Pressure:      " + num(v.P) + "  psig");
    w.line(13, "Design Temperature:   " + num(v.temperature) + "  F");
    pair(55, "Head Material:   " + text(large_opening::kHeadMaterial),
         "Nozzle Material:    " + text(large_opening::kNozzleMaterial));
    pair(55, "Sa @ Design Temp:     " + num(v.Sa) + "   psi",
         "Sa @ Design Temp:     " + num(v.Sn) + "   psi");
    pair(55, "Sa @ Test Temp:      " + num(v.SaTest) + "   psi",
         "Sa @ Test Temp:       " + num(v.SnTest) + "   psi");
    pair(55, "Corrosion Allowance:    " + num(v.CAh) + "  in.",
         "Corrosion Allowance:    " + num(v.CAn) + "  in.");
  }

  // The shell's and the nozzle's dimensions and the head thickness.
  void geometry() {
    w.setFont({8, false, false});
    w.blank();
    w.setFont({10, true, false});
    w.line(10, "Head Geometry:");
    w.setFont({8, false, false});
    w.blank();
    w.setFont({10, false, false});
    // A part without a description has no dash left after its name.
    auto named = [this](const char* part, const char* dash, const char* box) {
      const std::string description = text(box);
      // A description made of spaces counts as none, so the line reads SHELL alone and not SHELL
      // with a dash and nothing behind it.
      return description.find_first_not_of(' ') == std::string::npos ? std::string(part)
                                                                    : std::string(part) + dash + description;
    };
    w.at(13, named("SHELL", "   -   ", large_opening::kShellDescription))
        .at(50, named("NOZZLE", "  -   ", large_opening::kNozzleDescription))
        .at(85, "Head Thickness:    " + text(large_opening::kHeadThickness) + "   in.");
    w.endLine();
    // The dimensions come from the boxes as typed and not from v, whose bores and walls are
    // corroded. Printing v here would contradict the note below the block.
    pair(50, "Shell OD  (A):    " + text(large_opening::kShellOutside) + "   in.",
         "Nozzle ID (Bn):    " + text(large_opening::kNozzleInside) + "   in.");
    pair(50, "Shell ID (Bs):   " + text(large_opening::kShellInside) + "   in.",
         "Nozzle thk (go):    " + text(large_opening::kNozzleWall) + "   in.");
    pair(50, "Shell thk (go):   " + text(large_opening::kShellWall) + "   in.",
         "Nozzle thk (g1):    " + text(large_opening::kNozzleHub) + "   in.");
    pair(50, "Shell thk (g1):   " + text(large_opening::kShellHub) + "   in.",
         "Fillet Weld Size:     " + text(large_opening::kNozzleWeld) + "   in.");
    w.line(13, "Fillet Weld Size:    " + text(large_opening::kShellWeld) + "   in.");

    w.setFont({8, false, false});
    w.blank();
    w.setFont({9, false, false});
    w.line(
        20,
        "Note:  Dimensions shown above are in uncorred condition.  Values in calculations are in "
        "corroded condition.");
    w.setFont({10, false, false});
    w.blank();
  }

  // The loads, arms and moments beside the factors of both sides, and the
  // starred stresses.
  void loadsAndMoments() {
    w.setFont({10, true, false});
    w.line(10, "Loads and Moments:  [14-3]");
    w.setFont({8, false, false});
    w.blank();
    w.setFont({9, false, false});
    w.line(20, "Calculate loads and moments per Appendix 2 where . . .");
    w.blank();
    w.setFont({10, false, false});
    // From here on the bores are the corroded ones, so they can differ from the diameters in the
    // geometry block.
    pair(50, "C  =  G  =  Bs  =  " + num(v.Bs), "B  =  Bn  =  " + num(v.Bn));
    // A is printed from its box and Bn from the corroded value. For A = 60 and Bn = 40, K is 1.5.
    w.line(13, "K  =  A / Bn   =   " + text(large_opening::kShellOutside) + " / " + num(v.Bn) +
                   "   =   " + fmt(v.K, "##.####"));
    w.blank();
    // By the printed formulas, C = 50, B = 40 and P = 100 give hD = 5 and hT = 2.5, HD = 125,600,
    // H = 196,250 and HT = 70,650. The moments are then MD = 628,000 and MT = 176,625, together Mo
    // = 804,625.
    w.at(13, "Moment Arms:")
        .at(31, "hD   =   (C  -  B) / 2    =    " + fmt(v.hD, "##.####") + "   in.");
    w.endLine();
    w.line(31, "hT   =   hD / 2    =    " + fmt(v.hT, "##.###") + "   in.");
    w.setFont({10, true, false});
    // The factor table runs down the right side while the loads and moments run down the left.
    // Each endLine closes a line of both, so a line added on one side shifts the other.
    w.line(84, "FACTORS - Table 2-7.1");
    w.setFont({10, false, false});
    w.at(13, "Loads:")
        .at(31, "HD   =   0.785  x  B\u00B2  x  P    =    " + fmt(v.HD, load) + "   lbs.");
    w.at(93, "Nozzle").at(110, "Shell");
    w.endLine();
    w.at(31, "H   =   0.785  x  G\u00B2  x  P    =    " + fmt(v.H, load) + "   lbs.");
    factorPair(w, "L", fmt(n.terms.lambda, "##.###"), fmt(sh.terms.lambda, "##.###"));
    w.endLine();
    w.at(31, "HT   =   H  -  HD    =    " + fmt(v.HT, load) + "   lbs.");
    factorPair(w, "U", fmt(n.shape.U, "##.###"), fmt(sh.shape.U, "##.###"));
    w.endLine();
    // This line has no load beside it; the factor stands alone.
    factorPair(w, "Y", fmt(n.shape.Y, "##.###"), fmt(sh.shape.Y, "##.###"));
    w.endLine();
    w.at(13, "Moments:").at(31, "MD   =   HD  x  hD    =    " + fmt(v.MD, moment) + "   in-lb");
    factorPair(w, "V", fmt(n.hub.V, "#.###"), fmt(sh.hub.V, "#.###"));
    w.endLine();
    w.at(31, "MT   =   HT  x  hT    =    " + fmt(v.MT, moment) + "   in-lb");
    factorPair(w, "Z", fmt(n.shape.Z, "##.###"), fmt(sh.shape.Z, "##.###"));
    w.endLine();
    w.at(31, "Mo   =   MD  +  MT    =    " + fmt(v.Mo, moment) + "   in-lb");
    factorPair(w, "T", fmt(n.shape.T, "##.###"), fmt(sh.shape.T, "##.###"));
    w.endLine();
    factorPair(w, "F", fmt(n.hub.F, "#.###"), fmt(sh.hub.F, "#.###"));
    w.endLine();
    // The starred stresses are those of the full moment Mo, before the restraint at the junction
    // is counted. The second page scales them by X1.
    w.at(13, "Stresses:")
        .at(31, "SH*   =   (f Mo) / (L g1\u00B2 B)    =    " + fmt(v.SHstar, load) + "   psi");
    factorPair(w, "ho", fmt(n.h0, "##.###"), fmt(sh.h0, "##.###"));
    w.endLine();
    w.at(31, "SR*   =   ( (1.33 t e  +  1)Mo ) / (L t\u00B2 B)    =    " + fmt(v.SRstar, load) +
                 "   psi");
    factorPair(w, "e", fmt(n.terms.e, "#.###"), fmt(sh.terms.e, "#.###"));
    w.endLine();
    w.at(31,
         "ST*   =   ( (Y Mo) / (t\u00B2 B) )  -  Z SR    =    " + fmt(v.STstar, load) + "   psi");
    factorPair(w, "f", fmt(n.hub.f, "##.###"), fmt(sh.hub.f, "##.###"));
    w.endLine();
    // B1 is printed for the nozzle side alone, since the edge force below is worked out at the
    // opening.
    w.line(93, "B1 =  " + fmt(n.B1, "##.###"));
  }

  // The edge force, MH and X1 at the junction.
  void junction() {
    w.setFont({10, true, false});
    w.line(10, "[14-3 (b),(d) & (e)]");
    w.setFont({10, false, false});
    w.blank();
    // The order of the three lines is that of the calculation: the edge force needs SH*, MH needs
    // the edge force, and X1 needs MH.
    w.line(13, "(E\u00D8)*   =   ( 0.91 ( g1/go)\u00B2 B1 V SH* ) / f ho    =    " +
                   fmt(v.EOstar, moment));
    w.blank();
    w.line(13,
           "MH   =    (E\u00D8) / (((1.74 ho V)/(go\u00B3 B1)) + ((E\u00D8)/Mo)(1 + F t /ho))    = "
           "   " +
               fmt(v.MH, moment));
    w.blank();
    // X1 is the share of Mo left after the restraint. With Mo = 800,000, MH = 300,000 and F t / ho
    // = 0.2 it is (800,000 - 360,000) / 800,000 = 0.55.
    w.line(13, "X1   =    (Mo  -  MH (1  +  F t / ho)) / Mo    =    " + fmt(v.X1, "#.###"));
    w.blank();
  }

  // Page 2: the stresses at both junctions against their allowables.
  void stresses() {
    // Page 2.
    w.newPage();
    // A page that comes apart from the first still says whose it is.
    report::continuationHeader(w, s);
    report::jobLines(w, s);
    w.blank();
    w.setFont({12, true, false});
    w.line(27, "Integral Flat Head with Large Opening pg. 2");
    w.setFont({10, false, false});
    w.blank(2);
    // The stresses and their allowables are taken from the screen's boxes, so the sheet shows the
    // same figures as the screen. The test in write keeps this page from printing when they are
    // not calculated.
    columnHeadings(w, "Stresses at Head Shell Junction  [14-3 (f)(1)]");
    stressRow(w, "Longitudinal hub stress in shell:",
              "SHS   =   (X1 (E\u00D8) 1.10 ho f ) / (g1 / go)\u00B2 Bs V    =",
              text(large_opening::kShellHubStress), text(large_opening::kShellHubAllowable));
    stressRow(w, "Radial Stress at outside diameter:",
              "SRS   =   (1.91 MH (1 + F t / ho)) / Bs t\u00B2  +  (0.64 F MH) / Bs ho t    =",
              text(large_opening::kShellRadialStress), text(large_opening::kShellRadialAllowable));
    // The last argument is the rest of the formula, which continues on a second line.
    stressRow(w, "Tangential stress at outside diameter:",
              "STS   =   ((X1 (E\u00D8) t) / Bs)  -  ((0.57 (1 + F t / ho) MH) / Bs t\u00B2)  ",
              text(large_opening::kShellTangentialStress),
              text(large_opening::kShellTangentialAllowable), "+  ((0.64 F Z MH) / (Bs Ho t))   =");
    w.blank(3);
    columnHeadings(w, "Stresses at Opening Head Junction  [14-3 (f)(2)]");
    // At the opening the starred stress is just scaled: X1 = 0.55 and SH* = 20,000 give 11,000.
    stressRow(w, "Longitudinal hub stress central opening:", "SHO   =   X1  SH*    =",
              text(large_opening::kOpeningHubStress), text(large_opening::kOpeningHubAllowable));
    stressRow(w, "Radial Stress at central opening:", "SRO   =   X1  SR*    =",
              text(large_opening::kOpeningRadialStress),
              text(large_opening::kOpeningRadialAllowable));
    stressRow(w, "Tangential stress at central opening:",
              "STO   =   X1  ST*  +  (0.64 F Z1 MH) / Bs ho t    =",
              text(large_opening::kOpeningTangentialStress),
              text(large_opening::kOpeningTangentialAllowable));
    w.blank();
    // K is the same ratio as on the first page. K = 1.5 gives 4.5 / 1.25 = 3.6; the value grows
    // without limit as K nears 1.
    w.line(20, "Where . . .   Z1  =  (2 K\u00B2) / (K\u00B2 - 1)    =    " + fmt(v.Z1, "##.###"));
  }

  // The nozzle's required wall.
  void nozzleWall() {
    w.blank();
    w.setFont({10, true, false});
    w.line(10, "Nozzle Required thickness:");
    w.setFont({10, false, false});
    w.blank();
    w.line(13, "trn   =   (P Bn/2) / (San E  -  0.6 P)");
    w.blank();
    // The same formula with its numbers. P = 100, Bn = 40, Sn = 20,000 and E = 0.85 give 2,000 /
    // 16,940 = 0.1181.
    w.line(13, "trn   =   (" + num(v.P) + "  x  " + num(v.Bn) + " / 2 ) /  (" + num(v.Sn) +
                   "  x  " + num(v.E) + "  -  0.6  x  " + num(v.P) + ")");
    w.blank();
    // The wall for pressure stands without its allowance in v.trn, and the box holds the sum:
    // 0.1181 and an allowance of 0.125 make 0.2431.
    w.line(13, "trn   =   " + fmt(v.trn, "#.####") + "  +  " + num(v.CAn) +
                   " C.A.     =     " + text(large_opening::kNozzleRequired) + "   in.");
  }
};
}  // namespace

// The sheet object lives for this one expression, so its references to the screen and to v_ stay
// valid throughout.
Sheet LargeOpeningScreen::sheet() const { return LargeOpeningSheet(*this, v_).write(); }

}  // namespace plandor::nozzles
