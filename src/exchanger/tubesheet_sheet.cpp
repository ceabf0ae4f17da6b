// The tubesheet's sheet: design conditions, the effective design pressure
// (with the bolting pressures of a flanged extension), the pattern factor
// and the thicknesses for bending and for shear.
#include "exchanger/allowable.h"
#include "report/report.h"
#include "exchanger/sheet_lines.h"
#include "exchanger/tubesheet.h"

namespace plandor::exchanger {

namespace {
using report::fmt;
using report::num;

// The two fonts differ only in the second field, so switching between them changes the weight of a
// heading and not its size.
constexpr Font kRegular{10, false, false};
constexpr Font kBold{10, true, false};

// Zero is written out as 0 instead of going through the "#.###" pattern, which has no digit it
// must print. The total line near the end then still reads as a sum when a side has no allowance.
std::string allowance(double CA) { return CA == 0 ? "0" : fmt(CA, "#.###"); }
}  // namespace

// Prints figures the screen already holds and works out none of them here. The inputs come first;
// a sheet without a standing calculation stops after them, and one with a calculation goes on to
// the pressure, the pattern factor, bending, shear and last the total with allowances.
Sheet TubesheetScreen::sheet() const {
  const Session& s = session();
  SheetWriter w(title());
  report::headerTop(w, s);
  w.blank();
  w.setFont({12, true, false});
  w.setTitle("TEMA Tubesheet Design");
  w.line(35, "TEMA Tubesheet Design [RCB - 7]");
  w.blank();
  w.setFont(kBold);
  w.at(10, "Design Conditions:");
  w.at(50, text(tubesheet::kDescription));
  w.endLine();
  w.blank();
  w.setFont(kRegular);

  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  // Picks the source of a printed input: the member kept by the calculation while its result
  // stands, otherwise the box. Mixing the two would set new inputs beside old results. With 20
  // kept and 24 now in the box, a calculated sheet prints 20 and an uncalculated one 24.
  const auto input = [&](double kept, const char* box) { return done ? kept : number(box); };
  // Formatted once, because the bolting and bending formulas below repeat the same text.
  const std::string G = fmt(input(G_, tubesheet::kGasketDiameter), "###.###");
  report::condition(w, "Design Pressure Tube (Pt):    ", num(input(Pt_, tubesheet::kTubePressure)),
                    "   psig");
  // The shell side's liquid over the tubesheet adds to the shell side alone.
  if (done && head_ > 0)
    report::condition(w, "Design Pressure Shell (Ps):   ", designPressureText(Ps_, head_));
  else
    report::condition(
        w, "Design Pressure Shell (Ps):   ", num(input(Ps_, tubesheet::kShellPressure)), "   psig");
  // The temperature the stresses were taken at: the higher of the two.
  report::designTemperature(w, s, "Design Temperature:       ", exchangerTemperature(s));
  // The material is text and input() returns numbers, so the same choice is spelled out here.
  report::condition(w,
                    "Material:                   ", done ? material_ : text(tubesheet::kMaterial));
  report::condition(
      w, "Allow Stress (Operating):        ", num(input(S_, tubesheet::kDesignStress)), "    psi");
  report::condition(w, "Allow Stress (Test):           ", num(input(St_, tubesheet::kTestStress)),
                    "   psi");
  report::condition(
      w, "Corr Allow Shell Side:   ", allowance(input(CAs_, tubesheet::kShellCorrosion)), "  in.");
  report::condition(
      w, "Corr Allow Tube Side:    ", allowance(input(CAt_, tubesheet::kTubeCorrosion)), "  in.");
  report::condition(w, "Mean Gasket Dia:         ", G, "   in. ");
  report::condition(w, "Tube sheet type:        ", typeText_ + "       F  =   " + num(F_));
  report::condition(w, "Tube OD:                 ", num(input(Do_, tubesheet::kTubeDiameter)),
                    "   in.");
  report::condition(w, "Tube Pitch:              ", num(input(pitch_, tubesheet::kTubePitch)),
                    "   in.");

  // The lines after this block print results that have no box to fall back on, so the sheet has to
  // end before them when no calculation stands.
  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thickness of Tubesheet");
    return w.finish();
  }
  w.blank(2);
  sectionHeading(w, "Tube Sheet Design Pressure", "[" + reference_ + "]");
  // Shown without decimals in the formulas below, while the thicknesses print from their own
  // members. Reworking one by hand from the printed P can therefore differ in the last places.
  const std::string P = fmt(P_, "####");
  // M1 gives PBt and M2 gives PBs, both with the same F and G. With M1 = 200,000 in-lbs, F = 1 and
  // G = 20 in., PBt is 6.2 x 200,000 / 8,000 = 155 psig.
  if (bolted_) {
    w.at(13, "Moments acting on extension:");
    w.at(45, "Operating (M1)  =");
    w.at(65, fmt(M1_, "##,###,###") + "   in-lbs");
    w.endLine();
    w.at(45, "Boltup  (M2)  =   ");
    w.at(65, fmt(M2_, "##,###,###") + "   in-lbs");
    w.endLine();
    w.blank();
    w.at(13, "PBt  =  (6.2  x  M1) / (F\u00B2 x G\u00B3)");
    w.at(50, "PBt  =  (6.2  x " + fmt(M1_, "##,###,###") + ") / (" + num(F_) + "\u00B2  x  " + G +
                 "\u00B3 )  =   " + fmt(PBt_, "#,###") + "   psig");
    w.endLine();
    w.at(13, "PBs  =  (6.2  x  M2) / (F\u00B2 x G\u00B3)");
    w.at(50, "PBs  =  (6.2  x " + fmt(M2_, "##,###,###") + ") / (" + num(F_) + "\u00B2  x  " + G +
                 "\u00B3 )  =   " + fmt(PBs_, "#,###") + "   psig");
    w.endLine();
    w.blank();
  }
  w.line(13, formula_ + "   =   " + P + "   psig");
  w.blank();

  w.setFont(kBold);
  w.line(10, "Tube Pattern Factor n");
  w.setFont(kRegular);
  w.blank();
  w.line(13, "Tube Pattern:   " + patternText_);
  w.blank();
  w.line(13, "n  =   1 - " + num(k_) + " / (pitch / Tube OD)\u00B2");
  w.blank();
  // With k = 0.785, pitch 1 and tube OD 0.75, the squared ratio is 1.7778 and n comes to 0.5584.
  w.line(13, "n  =   1 - " + num(k_) + " / (" + num(pitch_) + " / " + num(Do_) + ")\u00B2");
  w.blank();
  w.line(13, "n  =   " + fmt(n_, "#.####"));
  w.blank();

  w.setFont(kBold);
  w.line(10, "Tube Sheet Thickness for Bending ");
  w.setFont(kRegular);
  w.blank();
  w.line(13, "T  =  ((F x G)/3) x SQR( P / n Sa )");
  w.blank();
  // With F = 1, G = 20, P = 150, n = 0.5584 and S = 17,500, the root is about 0.1239 and T about
  // 0.826 in.
  w.line(13, "T  =   ((" + num(F_) + " x " + G + ") / 3  x  SQR( " + P + " / " + fmt(n_, "#.####") +
                 " x " + num(S_) + ")   =   " + fmt(Tb_, "#.####") + "  in.");
  w.blank();

  // Shear through the ligaments at the edge of the layout: worked out when
  // the layout is typed, otherwise the sheet says whether it may govern.
  w.blank();
  sectionHeading(w, "Tube Sheet Thickness for Shear", "[RCB-7.133]");
  const std::string ligament = "(1 - " + num(Do_) + " / " + num(pitch_) + ")";
  if (shearGiven_) {
    w.line(13, "DL  =  4 A / C   =   4 x " + num(A_) + " / " + num(C_) + "   =   " +
                   fmt(DL_, "###.####") + "  in.");
    w.blank();
    w.line(13, "T  =  (0.31 x DL / (1 - Do / pitch)) x (P / Sa)");
    w.blank();
    w.line(13, "T  =  (0.31 x " + fmt(DL_, "###.####") + " / " + ligament + ") x (" + P + " / " +
                   num(S_) + ")   =   " + fmt(Ts_, "#.####") + "  in.");
    w.blank();
    // Equal thicknesses are reported as bending, since shear must be strictly larger.
    w.line(13, Ts_ > Tb_ ? "Shear governs." : "Bending governs.");
  } else {
    // A ratio exactly at the limit still needs no shear check, which matches the sign printed
    // below. With tube OD 0.75 and pitch 1 the limit is 1.6 x 0.25² = 0.1.
    const bool over = PoverS_ > shearLimit_;
    w.line(13, "P / Sa  =  " + P + " / " + num(S_) + "  =  " + fmt(PoverS_, "#.####") +
                   (over ? "   >   " : "   \u2264   ") + "1.6 (1 - Do / pitch)\u00B2  =  1.6 " +
                   ligament + "\u00B2  =  " + fmt(shearLimit_, "#.####"));
    w.blank();
    w.line(13, over ? std::string(kShearMayGovern) : std::string("Shear need not be considered."));
  }
  w.blank();
  // Both allowances are added to the governing thickness, one for each face: 0.826 + 0.125 +
  // 0.0625 gives 1.0135 in.
  w.line(13, "T  =   " + fmt(T_, "#.####") + "   +   " + allowance(CAs_) +
                 "  CA shell side   +   " + allowance(CAt_) + "  CA tube side    =    " +
                 fmt(Tr_, "#.####") + "  in.");
  w.blank();
  w.line(13, "T  used   =   " + num(tused_) + "  in.");
  report::verdict(w, status());
  return w.finish();
}

}  // namespace plandor::exchanger
