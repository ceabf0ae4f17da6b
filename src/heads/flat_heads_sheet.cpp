/*
 * Prints the blocks that bolted-cover sheets share, each function appending lines to the caller's
 * SheetWriter. The writer's current font is the state passed from one to the next: top, geometry
 * and the two formula blocks leave it at regular 10-point, and stresses prints without setting a
 * font of its own. Nothing is calculated here; numbers come in as arguments and the flange loads
 * as box text.
 */
#include "heads/flat_heads_sheet.h"

#include "report/report.h"

namespace plandor::heads::cover {

namespace {
using report::num;

constexpr Font kRegular{10, false, false};
constexpr Font kBold{10, true, false};
constexpr const char* kCube = "\u00B3";
}  // namespace

void shortBlank(SheetWriter& w) {
  // The size is set before the blank that takes it. Restoring the regular font afterwards lets
  // callers print straight on.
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

void top(SheetWriter& w, const Session& s, std::string_view title, int titleColumn,
         int referenceColumn) {
  report::headerTop(w, s);
  w.blank();
  w.setFont({12, true, false});
  // Title and reference share one line in two sizes: each at() adds a piece and endLine() closes
  // the line.
  w.at(titleColumn, title);
  w.setTitle(std::string(title));
  w.setFont({8, false, false});
  w.at(referenceColumn, "[UG-34 (c) 2]");
  w.endLine();
  w.setFont(kBold);
  w.blank();
  w.line(10, "Design Conditions:");
  shortBlank(w);
}

void stresses(SheetWriter& w, const Session& s, std::string_view material, double S, double St) {
  report::condition(w, "Design Temperature:   ", num(s.design.calctemp), " F");
  report::condition(w, "Cover Material:   ", material);
  report::condition(w, "Sa @ Design Temp:   ", num(S), "   psi");
  report::condition(w, "Sa @ Test Temp:   ", num(St), "   psi");
}

void geometry(SheetWriter& w, std::string_view description, double tused,
              std::string_view figure) {
  shortBlank(w);
  w.setFont(kBold);
  w.line(10, "Flat Head Cover Geometry:  " + std::string(description));
  // Without a figure, which is the default, no line is printed for it.
  if (!figure.empty()) {
    w.setFont({8, false, false});
    w.line(20, figure);
  }
  w.setFont(kRegular);
  w.blank();
  report::condition(w, "Head Tks  (t) :     ", num(tused), "   in.");
}

void gasketLoads(SheetWriter& w, const Loads& l) {
  heading(w, "Gasket Loads:");
  report::condition(w, "W  :       ", l.W);
  report::condition(w, "Wm1 :     ", l.Wm1);
}

void pressureFormula(SheetWriter& w, std::string_view symbol, const Loads& l, double P,
                     double S) {
  const std::string t(symbol);
  heading(w, "Thickness Based on Pressure:");
  w.line(13, t + "  =  G x SQR((.3 P / Sa) + (1.9 Wm1 hG / SaG" + kCube + ")) ");
  shortBlank(w);
  // Stops at the substituted formula, without a result. G, Wm1 and hG go in as the text held, P
  // and S through num.
  w.line(13, t + "  =  " + l.G + " x  SQRT((.3  x  " + num(P) + " / " + num(S) +
                 " )  +  (1.9  x  " + l.Wm1 + " x " + l.hG + " / " + num(S) + " x " + l.G + kCube +
                 " ))");
  shortBlank(w);
}

void seatingFormula(SheetWriter& w, std::string_view symbol, std::string_view load,
                    const Loads& l, double St) {
  const std::string t(symbol);
  heading(w, "Thickness Based on Gasket Seating:");
  w.line(13, t + "  =  G x SQRT((( 1.9 " + std::string(load) + " hG ) / (Sa G" + kCube + ")))");
  shortBlank(w);
  // The caller's load name appears only in the symbolic line; here l.W goes in whatever it is
  // called, and St fills the place of Sa.
  w.line(13, t + "  =  " + l.G + " x SQRT(((1.9 x " + l.W + " x " + l.hG + " ) / (" + num(St) +
                 " x " + l.G + kCube + " )))");
  shortBlank(w);
}

void thicknessUsed(SheetWriter& w, double tused) {
  heading(w, "Thickness used:");
  report::condition(w, "t  =   ", num(tused), "   in.");
}

}  // namespace plandor::heads::cover
