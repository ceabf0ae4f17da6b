// The bolted flat cover's sheet: design conditions, the cover and flange
// geometry, the gasket loads, and the thickness for pressure and for gasket
// seating.
#include "app/report.h"
#include "heads/head4.h"

namespace plandor::heads {

namespace {
using report::fmt;
using report::num;

constexpr Font kRegular{10, false, false};
constexpr Font kBold{10, true, false};
constexpr const char* kCube = "\u00B3";

// Private to this file and separate from the function of the same name in heads::cover, so a
// spacing change there does not reach this sheet.
void shortBlank(SheetWriter& w) {
  w.setSize(8);
  w.blank();
  w.setFont(kRegular);
}

// An 8-point blank line, the bold heading at column 10, another 8-point
// blank line.
void heading(SheetWriter& w, std::string_view title) {
  shortBlank(w);
  w.setFont(kBold);
  w.line(10, title);
  shortBlank(w);
}
}  // namespace

Sheet Head4Screen::sheet() const {
  const Session& s = session();
  // Refers to the session's flange, so the A, C and bolting lines show it as it stands when the
  // sheet is made, while pressure, stresses and loads come from this screen's own members.
  const FlangeValues& f = s.flange;
  SheetWriter w(title());
  report::headerTop(w, s);
  w.blank();

  w.setFont({12, true, false});
  // The line stays open until endLine, so the reference can follow at column 68 in a smaller font.
  w.at(33, "Bolted Flat Head Cover Design");
  w.setFont({8, false, false});
  w.at(68, "[UG-34 (c) 2]");
  w.endLine();
  w.setFont(kBold);
  w.blank();
  w.line(10, "Design Conditions:");
  shortBlank(w);
  report::condition(w, "Design Pressure:      ", num(P_), "  psig");
  report::condition(w, "Design Temperature:   ", num(s.design.calctemp), " F");
  report::condition(w, "Cover Material:   ", material_);
  report::condition(w, "Sa @ Design Temp:   ", num(S_), "   psi");
  report::condition(w, "Sa @ Test Temp:   ", num(St_), "   psi");
  report::condition(w, "Corrosion Allowance:    ", num(CA_), "  in.");
  report::condition(w, "Bolting Material:   ", f.boltMaterialName);

  shortBlank(w);
  w.setFont(kBold);
  w.line(10, "Flat Head Cover Geometry:  " + description_);
  w.setFont(kRegular);
  w.blank();
  report::condition(w, "Head Tks  (t) :     ", num(tused_), "   in.");
  // hG and G are kept as text and printed without num, so the same digits appear here and inside
  // both formulas below.
  report::condition(w, "hG :         ", hGText_, "   in.");
  report::condition(w, "G  :          ", GText_, "   in.");
  w.at(13, "Flange O.D.  (A) :      " + num(f.flgA) + "  in.");
  w.at(55, "Bolting:   " + f.boltDescText);
  w.endLine();
  report::condition(w, "Bolt Circle   (C) :      ", num(f.flgC), "  in.");

  heading(w, "Gasket Loads:");
  report::condition(w, "W  :       ", WText_);
  report::condition(w, "Wm1 :     ", Wm1Text_);

  heading(w, "Thickness Based on Pressure:");
  // E is absent because boltedCoverPressureThickness takes it as 1; the .3 is its C.
  w.line(13, std::string("tp  =  G x SQR((.3 P / Sa) + (1.9 Wm1 hG / SaG") + kCube + ")) ");
  shortBlank(w);
  w.line(13, "tp  =  " + GText_ + " x  SQRT((.3  x  " + num(P_) + " / " + num(S_) +
                 " )  +  (1.9  x  " + Wm1Text_ + " x " + hGText_ + " ) / ( " + num(S_) + " x " +
                 GText_ + kCube + " ))))");
  shortBlank(w);
  // No sum is formed here: tp_, CA_ and tpc_ are printed as held, so the line adds up only while
  // tpc_ equals tp_ plus CA_, for example 1.0488 + 0.125 = 1.1738.
  w.line(13, "tp  =  " + fmt(tp_, "##.####") + "  +  " + num(CA_) + "  =    " +
                 fmt(tpc_, "##.####"));

  heading(w, "Thickness Based on Gasket Seating:");
  w.line(13, std::string("th  =  G x SQRT((( 1.9 Wh hG ) / (Sa G") + kCube + "))");
  shortBlank(w);
  // Seating puts in St_ where the pressure formula has S_, and the W text where that one has Wm1.
  w.line(13, "th  =  " + GText_ + " x SQRT(((1.9 x " + WText_ + " x " + hGText_ + " ) / (" +
                 num(St_) + " x " + GText_ + kCube + " )))");
  shortBlank(w);
  w.line(13, "th  =  " + fmt(th_, "##.####") + "  +  " + num(CA_) + "  =  " +
                 fmt(thc_, "##.####"));

  heading(w, "Thickness used:");
  // Prints the same tused_ as the Head Tks line, so the two agree.
  report::condition(w, "t  =   ", num(tused_), "   in.");
  return w.finish();
}

}  // namespace plandor::heads
