// The mono cap's sheet: design conditions for both sides, the cover
// geometry, the gasket loads, the bolted-cover thicknesses and, with the
// shell side, the plate check that may govern.
#include "app/report.h"
#include "heads/monocap.h"

namespace plandor::heads {

namespace {
using report::fmt;
using report::num;

constexpr Font kRegular{10, false, false};
constexpr Font kBold{10, true, false};
constexpr const char* kCube = "\u00B3";

void shortBlank(SheetWriter& w) {
  w.setSize(8);
  w.blank();
  w.setFont(kRegular);
}

void heading(SheetWriter& w, std::string_view title) {
  shortBlank(w);
  w.setFont(kBold);
  w.line(10, title);
  shortBlank(w);
}
}  // namespace

Sheet MonocapScreen::sheet() const {
  const Session& s = session();
  const FlangeValues& f = s.flange;
  SheetWriter w(title());
  report::headerTop(w, s);
  w.blank();

  w.setFont({12, true, false});
  w.at(34, "Bolted Mono-Cap Cover Design");
  w.setFont({8, false, false});
  w.at(72, "[UG-34 (c) 2]");
  w.endLine();
  w.setFont(kBold);
  w.blank();
  w.line(10, "Design Conditions:");
  shortBlank(w);
  report::condition(w, "Design Pressure:      ", num(P_), "  psig tube side");
  if (external_) report::condition(w, "Design Pressure:      ", PsText_, "  psig shell side");
  report::condition(w, "Design Temperature:   ", num(s.design.calctemp), " F");
  report::condition(w, "Cover Material:   ", material_);
  report::condition(w, "Sa @ Design Temp:   ", num(S_), "   psi");
  report::condition(w, "Sa @ Test Temp:   ", num(St_), "   psi");
  w.at(13, "Bolting Material:   " + f.boltMaterialName);
  w.at(60, "Atms Temp  (Sa) =");
  w.at(85, fmt(f.flgSa, "##,###") + "  psi");
  w.endLine();
  w.at(13, "Corrosion Allowance:    " + num(CA_) + "  in. tube side");
  w.at(60, "Design Temp  (Sb) =");
  w.at(85, fmt(f.flgSb, "##,###") + "  psi");
  w.endLine();
  if (external_) report::condition(w, "Corrosion Allowance:    ", num(CAs_), "  in. shell side");

  shortBlank(w);
  w.setFont(kBold);
  w.line(10, "Flat Head Cover Geometry:  " + description_);
  w.setFont({8, false, false});
  w.line(20, "[Fig UG-34 (j)]");
  w.setFont(kRegular);
  w.blank();
  report::condition(w, "Head Tks  (t) :     ", num(tused_), "   in.");
  report::condition(w, "hG :            ", hGText_, "   in.");
  report::condition(w, "G  :            ", GText_, "   in.");
  if (external_) report::condition(w, "I.D.  (d) :     ", dText_, "   in.");

  heading(w, "Gasket Loads:");
  report::condition(w, "W  :       ", WText_);
  report::condition(w, "Wm1 :     ", Wm1Text_);

  heading(w, "Thickness Based on Pressure:");
  w.line(13, std::string("t  =  G x SQR((.3 P / Sa) + (1.9 Wm1 hG / SaG") + kCube + ")) ");
  shortBlank(w);
  w.line(13, "t  =  " + GText_ + " x  SQRT((.3  x  " + num(P_) + " / " + num(S_) +
                 " )  +  (1.9  x  " + Wm1Text_ + " x " + hGText_ + " ) / ( " + num(S_) + " x " +
                 GText_ + kCube + " ))))");
  shortBlank(w);
  // The sum as it adds up; when the shell side governs, the next line says so.
  if (external_)
    w.line(13, "t  =  " + fmt(tp_, "##.####") + "  +  " + num(CA_) + "  +  " + num(CAs_) +
                   "    =    " + fmt(tpSum_, "##.####"));
  else
    w.line(13, "t  =  " + fmt(tp_, "##.####") + "  +  " + num(CA_) + "  =    " +
                   fmt(tpSum_, "##.####"));
  if (teGoverns_) w.line(13, "te governs: shell-side external pressure");

  heading(w, "Thickness Based on Gasket Seating:");
  w.line(13, std::string("t  =  G x SQRT((( 1.9 W hG ) / (Sa G") + kCube + "))");
  shortBlank(w);
  w.line(13, "t  =  " + GText_ + " x SQRT(((1.9 x " + WText_ + " x " + hGText_ + " ) / (" +
                 num(St_) + " x " + GText_ + kCube + " )))");
  shortBlank(w);
  if (external_)
    w.line(13, "t  =  " + fmt(th_, "##.####") + "  +  " + num(CA_) + "  +  " + num(CAs_) +
                   "   =  " + fmt(thc_, "##.####"));
  else
    w.line(13, "t  =  " + fmt(th_, "##.####") + "  +  " + num(CA_) + "  =  " +
                   fmt(thc_, "##.####"));

  if (external_) {
    heading(w, "External Pressure (Shell Side):");
    w.setSize(8);
    w.line(15, "[UG-34 (c)2 Eq. 1 & Fig UG-34 (b-2)]");
    shortBlank(w);
    w.line(13, "t  =   d x SQRT(.2 x P / Sa )");
    shortBlank(w);
    w.line(13, "t  =    " + dText_ + "  x  SQRT(.2  x  " + PsText_ + " / " + num(S_) + " )");
    shortBlank(w);
    w.line(13, "t  =    " + fmt(te_, "##.####") + "  +  " + num(CA_) + "  +  " + num(CAs_) +
                   "   =   " + fmt(tec_, "##.####") + "  in.");
  }
  heading(w, "Thickness used:");
  report::condition(w, "t  =   ", num(tused_), "   in.");
  return w.finish();
}

}  // namespace plandor::heads
