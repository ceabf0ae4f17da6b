// The closure sheet: the ring's design conditions and geometry, the lug,
// lower-flange, ring and recess-flange thicknesses beside those used, and
// the wedges with their bearing stress.
#include "core/static_head.h"
#include "report/report.h"
#include "closure/locking_ring.h"

namespace plandor::closure {

Sheet LockingRingScreen::sheet() const {
  using report::fmt;
  using report::num;
  const Session& s = session();
  const ClosureValues& c = s.closure;
  const std::string H = fmt(c.H, "##,###,###");
  const std::string F = fmt(c.F, "#,###,###");
  const std::string Sb = fmt(c.Sb, "###,###");
  const std::string allowable = fmt(c.allowable, "##,###");

  SheetWriter w(title());
  report::companyHeading(w, s);
  w.blank();
  w.setFont({9, true, false});
  w.line(46, "ASME Code Section VIII Div. 1 1992 Ed. A93");
  w.blank();
  report::jobLines(w, s, "Check by: _______________");
  // The checker's line keeps its place; the page number goes below it, where
  // the package numbers each page and a continued page ends its heading.
  w.at(105, "Page No.: ____________");
  w.endLine();
  w.blank();

  w.setFont({12, true, false});
  w.setTitle("Locking Ring");
  w.line(35, "Locking Ring");
  w.blank();
  w.setFont({10, true, false});
  w.at(10, "Design Conditions:").at(61, "Locking Ring Geometry:");
  w.endLine();
  w.setFont({8, false, false});
  w.blank();
  w.setFont({10, false, false});
  auto pair = [&w](std::string left, std::string right) {
    w.at(13, left).at(68, right);
    w.endLine();
  };
  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  const bool done = status().calculated;
  const auto input = [&](double kept, const char* box) { return num(done ? kept : number(box)); };
  const double head = done ? c.head : staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = done ? c.P : s.design.calcpress + head;
  // Under liquid the line below says how the pressure is made up, in place
  // of the bare sum (the lug width beside leaves no room for both on one).
  pair("Design Pressure:      " + (head > 0 ? std::string() : num(P) + "  psig"),
       "Lug width (b):      " + input(c.b, ring::kLugWidth) + "  in.");
  if (head > 0) w.line(13, designPressureText(P - head, head));
  pair("Design Temperature:   " + num(s.design.calctemp) + " F",
       "Lower flange width (d):   " + input(c.d, ring::kFlangeWidth) + "  in.");
  pair("Ring Material:   " + (done ? c.ringMaterial : text(ring::kMaterial)),
       "Recess width (j)   " + input(c.j, ring::kRecess) + "  in.");
  pair("Ring Mat. Allowable Stress:   " + input(c.S, ring::kDesignStress) + "  psi",
       "Mean Gasket dia (G):   " + input(c.G, ring::kGasketDiameter) + "  in.");
  pair("Length of Lugs (L):  " + input(c.L, ring::kLugLength) + "  in.",
       "Number of Lugs (N):  " + input(c.N, ring::kLugCount));

  if (!done) {
    // Refused, or not worked out for the inputs shown: no formula of it.
    report::notCalculated(w, "Required thicknesses and wedge stress");
    return w.finish();
  }
  // A part's title: bold, a small gap under it, then regular text.
  auto heading = [&w](const char* title) {
    w.setFont({10, true, false});
    w.line(10, title);
    w.setFont({8, false, false});
    w.blank();
    w.setFont({10, false, false});
  };
  // One thickness: its title, the formula in symbols and in numbers, and the
  // result beside the value used.
  auto part = [&w, &heading](const char* title, const std::string& symbols,
                             const std::string& numbers, const char* letter,
                             const std::string& result, const std::string& use) {
    w.blank();
    heading(title);
    w.line(13, symbols);
    w.line(13, numbers);
    w.at(13, std::string(letter) + "  =   " + result).at(75, "Use:  " + use + "   in.");
    w.endLine();
  };
  part("Door & Ring Lugs:", "a  =  SQR((3 pi G\u00B2 P b) / (2 S N L))",
       "a  =  SQR((3 pi " + num(c.G) + "\u00B2 x" + num(c.P) + "x " + text(ring::kLugWidth) +
           ") / ( 2 x" + num(c.S) + "x" + num(c.N) + "x" + num(c.L) + "))",
       "a", text(ring::kLugMinimum), text(ring::kLugUsed));
  part("Rotating Ring Lower Flange:", "e  =  SQR((3 G P d) / S )",
       "e  =  SQR((3 x " + num(c.G) + "x " + num(c.P) + "x " + num(c.d) + " ) / " + num(c.S) + ")",
       "e", text(ring::kFlangeMinimum), text(ring::kFlangeUsed));
  part("Rotating Ring:", "f  =  SQR((3 d G P) / (2 S )",
       "f  =  SQR((3 x " + num(c.d) + "x " + num(c.G) + " x" + num(c.P) + " ) / ( 2 x " + num(c.S) +
           " ))",
       "f", text(ring::kRingMinimum), text(ring::kRingUsed));
  part("Rotating Ring Recess @ Lower Flange:", "g  =  SQR((3 j G P) /  S ",
       "g  =  SQR((3 x " + num(c.j) + "x " + num(c.G) + " x" + num(c.P) + " ) / " + num(c.S) + ")",
       "g", text(ring::kRecessFlangeMinimum), text(ring::kRecessFlangeUsed));

  w.blank();
  w.setFont({12, true, false});
  w.line(45, "Wedges");
  w.setFont({8, false, false});
  w.blank();
  heading("Total door thrust load:");
  w.line(16, "H  =  G\u00B2 pi P / 4");
  w.line(16, "H  =  " + num(c.G) + "\u00B2 x pi x " + num(c.P) + " / 4   =   " + H + "  lbs");
  w.blank();
  w.line(16, "F  =  Force Per Wedge  =  H /N ");
  w.line(16, "F  =   " + H + " / " + num(c.N));
  w.line(16, "F  =   " + F + "  lbs");
  w.blank();

  heading("Wedges used:");
  w.line(13, c.wedgeDescription + "   in.");
  w.setFont({8, false, false});
  w.line(21, "Assume 3.25 inches of wedge contact, therefore (l) =  3.25 in.");
  w.setFont({10, false, false});
  w.blank();
  w.line(13, "Bearing Stress   =   F / ( w x l )");
  w.line(13, "Sb  =   " + F + " / ( " + num(c.wedgeWidth) + " x 3.25 )    =    " + Sb + "   psi");
  w.line(13, "Allowable Stress  =  1.6 x Sa   =   1.6 x " + num(c.S) + "  =   " + allowable +
                 "   psi");
  report::verdict(w, status());
  return w.finish();
}

}  // namespace plandor::closure
