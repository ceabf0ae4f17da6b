// The flange sheet: the bolting calculation, loads and moments of the last
// Update, then the loose flange's thickness and stresses, or the factors and
// a second page of stresses for a weld-neck or reverse flange.
#include "core/static_head.h"
#include "flanges/flange.h"
#include "report/report.h"

namespace plandor::flanges {

namespace {

using report::fmt;
using report::num;

const Font kBold10{10, true, false};
const Font kRegular10{10, false, false};
const Font kRegular8{8, false, false};

// An 8-point blank line, then back to 10-point regular.
void smallGap(SheetWriter& w) {
  // The font is set before the blank line because the gap takes its height from it. A caller
  // wanting bold text next must set that font after this call.
  w.setFont(kRegular8);
  w.blank();
  w.setFont(kRegular10);
}

// Prints a bold title at column 10 between two small gaps; the second gap also puts the regular
// font back for the lines that follow.
void heading(SheetWriter& w, std::string_view text) {
  smallGap(w);
  w.setFont(kBold10);
  w.line(10, text);
  smallGap(w);
}

// The moment lines of the loose flange and of page 2 of a weld neck.
void momentLines(SheetWriter& w, const FlangeCalc& c, const Screen& s, bool corrected, bool tema,
                 const std::string& B) {
  // M1 and M2 already contain any spacing correction, so the formula printed round them has to
  // match: Mo / B when there is none, Mo / B times the factor when there is.
  const std::string M1 = fmt(c.M1, "#,###,###"), M2 = fmt(c.M2, "#,###,###");
  const std::string factor = s.session().flange.spaceFactorText;
  if (!corrected) {
    w.line(13, "M1  =  Mo / B   =   " + s.text(flange::kOperatingMoment) + " / " + B + "  =   " + M1);
    w.line(13, "M2  =  Mo / B   =    " + s.text(flange::kSeatingMoment) + " / " + B + "  =   " + M2);
    return;
  }
  const std::string limit = tema ? "(2a + 6t/(m + 0.5))" : "(2a + t)";
  // The moment box holds the plain moment, and the factor is printed beside it so the line can be
  // followed: 200,000 / 20 times 1.1 gives 11,000.
  w.line(13, "M1 =  (Mo / B) x  sqrt(Bolt space / " + limit + ")   =   (" + s.text(flange::kOperatingMoment) +
                 " / " + B + ") " + factor + "   =    " + M1);
  w.line(13, "M2 =  (Mo / B) x  sqrt(Bolt space / " + limit + ")   =   (" + s.text(flange::kSeatingMoment) +
                 " / " + B + ") " + factor + "   =    " + M2);
}

// The flange sheet's printed blocks, in order.
class FlangeSheet {
 public:
  // Holds references to the screen, its session and the calculation, so all of them must outlive
  // this object. The type and the correction flag come from the session, the figures from the
  // calculation passed in.
  FlangeSheet(const FlangeScreen& screen, const FlangeCalc& calc)
      : screen_(screen), s(screen.session()), f(s.flange), c(calc), w("Flange Design") {
    const FlangeKind kind = f.flangeType;
    loose = kind == FlangeKind::Loose;
    weldNeck = kind == FlangeKind::WeldNeck;
    reverse = kind == FlangeKind::Reverse;
    B = num(c.B);  // the B the results used: the corroded bore
    tema = f.boltSpaceRule == BoltSpaceRule::Tema;
    corrected = f.spaceCorrected;
  }

  // Prints the blocks in reading order and stops where the results stop. An uncalculated flange
  // ends after its geometry, a loose one after its stresses, one without a type after its loads,
  // and a hub flange goes on to a second page.
  Sheet write() {
    titleBlock();
    conditions();
    geometry();
    if (!screen_.status().calculated) {
      // Refused, or not worked out for the inputs shown: no formula of it.
      report::notCalculated(w, "Bolt loads and flange stresses");
      return w.finish();
    }
    gasket();
    bolting();
    loadsAndMoments();
    // The loose flange needs no second page: its constants, moments and stresses follow the load
    // table directly.
    if (loose) {
      looseStresses();
      report::verdict(w, screen_.status());
      return w.finish();
    }
    if (!weldNeck && !reverse) {
      report::verdict(w, screen_.status());
      return w.finish();
    }
    factors();
    secondPage();
    // Operating first, then gasket seating; both follow secondPage so that they stand under its
    // heading.
    for (int k = 0; k < 2; ++k) stresses(k);
    w.blank();
    report::verdict(w, screen_.status());
    return w.finish();
  }

 private:
  const FlangeScreen& screen_;
  // Declared before f, which is initialised from it; members are built in the order of
  // declaration, so swapping the two would read s before it is bound.
  const Session& s;
  const FlangeValues& f;
  const FlangeCalc& c;
  SheetWriter w;
  bool loose = false, weldNeck = false, reverse = false, tema = false, corrected = false;
  std::string B;

  std::string text(std::string_view box) const { return screen_.text(std::string(box)); }
  // A box whose format shows a zero as nothing (the seating stress, factor
  // and loads of a self-energizing gasket, whose m and y are 0) prints the
  // zero, so its formula line still gives every number.
  std::string shown(std::string_view box, double value) const {
    // Only an empty box with a value of exactly 0 is replaced. An empty box with another value
    // stays empty.
    const std::string t = text(box);
    return t.empty() && value == 0 ? num(value) : t;
  }
  // The same treatment of zero for a load taken straight from the calculation instead of from a
  // box.
  static std::string load(double value) { return value == 0 ? num(value) : fmt(value, "#,###,###"); }

  // Company lines, Code line, job lines; the title and its Code reference.
  void titleBlock() {
    // Comes before the sheet's own title, which is added only when a flange type is chosen.
    report::headerTop(w, s, report::Edition::A94, 1);
    w.blank();
    // Title and Code reference.
    if (loose || weldNeck || reverse) {
      const char* heading = loose      ? "Loose type Flange Design"
                            : weldNeck ? "Weld Neck type Flange Design"
                                       : "Reverse type Flange Design";
      // Replaces the general title given to the writer at construction; without a flange type that
      // general title remains.
      w.setTitle(heading);
      w.setFont({12, true, false});
      w.line(35, heading);
      w.setFont(kRegular8);
      w.line(67, loose      ? "[App 2-7 (b)  Fig 2-4 (3a)]"
                 : weldNeck ? "[App 2-4 (2)  Fig 2-4 (6)]"
                            : "[App 2-13   Fig 2-13]");
    }
    w.blank();
  }

  // The flange's description, then pressure, temperature and materials
  // beside the flange and bolt allowables.
  void conditions() {
    w.setFont(kBold10);
    w.line(10, f.flgDescText);
    w.blank();
    // Pieces placed with at share one line until endLine closes it, which is how the left and
    // right columns of this block are kept level.
    w.at(10, "Design Conditions:").at(50, "Allowable Stresses:");
    w.endLine();
    smallGap(w);
    // Pressure, temperature and materials beside the flange and bolt allowables.
    w.at(13, "Design Pressure:      " + num(c.P) + "  psig")
        .at(55, "Flange:")
        .at(67, "Design Temp  (Sfo) =")
        .at(90, text(flange::kFlangeDesignStress) + "  psi");
    w.endLine();
    // P already includes the static head, so the head is taken off again to show both parts: 155
    // with a head of 5 is explained as 150 and 5. With no head there is nothing to split.
    if (c.head > 0) w.line(13, designPressureText(c.P - c.head, c.head));
    w.at(13, "Design Temperature:   " + num(s.design.calctemp) + " F")
        .at(67, "Atms Temp  (Sfa) =")
        .at(90, text(flange::kFlangeAtmosStress) + "  psi");
    w.endLine();
    w.at(13, "Flange Material:   " + text(flange::kFlangeMaterial))
        .at(55, "Bolting:")
        .at(67, "Design Temp  (Sb) =")
        .at(90, text(flange::kBoltDesignStress) + "  psi");
    w.endLine();
    w.at(13, "Bolting Material:   " + text(flange::kBoltMaterial))
        .at(67, "Atms Temp  (Sa) =")
        .at(90, text(flange::kBoltAtmosStress) + "  psi");
    w.endLine();
    w.line(13, "Corrosion Allowance:    " + num(c.CA) + "  in.");
  }

  void geometry() {
    heading(w, "Flange Geometry:");
    w.at(13, "Flange O.D.  (A) :      " + text(flange::kOutsideDiameter) + "  in.")
        .at(55, "Bolt Dia  (a):   " + num(c.boltDia) + "  in.");
    w.endLine();
    w.at(13, "Bolt Circle   (C) :      " + text(flange::kBoltCircle) + "  in.")
        .at(55, "Description:  " + text(flange::kBoltDescription));
    w.endLine();
    // A reverse flange has two bores to give, the nozzle's B and its own B', so they share a line;
    // the other types have just B.
    if (reverse) {
      w.at(13, "Nozzle I.D.  (B) :      " + text(flange::kInsideDiameter) + "  in.")
          .at(55, "Flange I.D. (B') :    " + text(flange::kReverseInside));
      w.endLine();
    } else {
      w.line(13, "Flange I.D.  (B) :     " + text(flange::kInsideDiameter) + "  in.");
    }
    if (loose) {
      // The requirement's text is empty when none has been worked out, and the sheet then says so
      // in place of a figure.
      w.at(13, "Flange Thks  (t) :     " + text(flange::kThicknessUsed) + "  in.")
          .at(55, "Flg Min thk:     " + (c.treqText.empty() ? std::string(report::kNotCalculated)
                                                           : c.treqText + "  in."));
      w.endLine();
    } else if (weldNeck || reverse) {
      // g0 and g1 are held with the corrosion allowance taken off, so it is added back to print
      // the thickness as entered: 0.375 and 0.125 print as 0.5. The hub length carries no
      // allowance.
      w.at(13, "Hub Thks  {Shell} (g0) :     " + num(c.g0 + c.CA) + "  in.")
          .at(55, "Hub Thks  {Base} (g1) :   " + num(c.g1 + c.CA) + "   in.");
      w.endLine();
      w.at(13, "Hub Length   (h) :      " + num(c.h) + "  in.")
          .at(55, "Flange Thks  (t) :     " + text(flange::kThicknessAssumed) + "  in.");
      w.endLine();
    }
  }

  void gasket() {
    heading(w, "Gasket Details:");
    w.at(13, "Gasket Width (N) =  " + num(c.N) + "  in.").at(55, "G =  " + text(flange::kReactionDiameter) + "  in.");
    w.endLine();
    // y and m go through shown, because both are 0 for a self-energizing gasket and their boxes
    // may then be empty.
    w.at(13, "b =  " + text(flange::kSeatingWidth))
        .at(27, "y =  " + shown(flange::kSeatingStress, c.y))
        .at(41, "m =  " + shown(flange::kGasketFactor, c.m))
        // With no bolts there is no bolt load to crush the gasket.
        .at(55, c.Ab > 0 ? "Nmin =  AbSa / 2y pi G   =  " + c.NminText
                         : "Nmin: not calculated (no bolts chosen)");
    w.endLine();
    // The outside diameter is read from its box and the inside diameter from the calculation.
    w.line(13, "Description:  " + text(flange::kGasketOutside) + "  OD  x  " + num(c.gasketID) +
                   "  ID  x  " + f.gasketDesc);
  }

  // Writes each bolt load as formula, numbers and result. The strings made first are reused in
  // later lines, so a load reads the same wherever it appears.
  void bolting() {
    heading(w, "Bolting Calculations:");
    const std::string Hp = load(c.Hp), H = load(c.H);
    const std::string y = shown(flange::kSeatingStress, c.y), m = shown(flange::kGasketFactor, c.m);
    const std::string Wm2 = shown(flange::kSeatingBoltLoad, c.Wm2);
    // A pass rib adds gasket area to both loads, half of it for seating and all of it for Hp. With
    // b = 0.25, G = 20 and 4 sq. in. of rib, the seating area is 15.71 + 2 and the operating area
    // 31.42 + 4.
    if (!f.passRib) {
      w.line(13, "Wm2   =   b pi Gy   =   " + text(flange::kSeatingWidth) + "  x  pi  x  " + text(flange::kReactionDiameter) +
                     "  x  " + y + "    =   " + Wm2);
      w.line(13, "Hp   =   2b pi GmP    =    2  x  " + text(flange::kSeatingWidth) + "  x  pi  x  " +
                     text(flange::kReactionDiameter) + "  x  " + m + "  x  " + num(c.P) + "    =    " +
                     Hp);
    } else {
      w.line(13, "Wm2   =   (b pi G + 0.5 x Ribarea) y   =   (" + text(flange::kSeatingWidth) + "  x  pi  x  " +
                     text(flange::kReactionDiameter) + "  +  0.5  x " + num(c.ribArea) + ")  x  " + y +
                     "    =   " + Wm2);
      w.line(13, "Hp   =   (2b pi G + Ribarea) m P    =    (2  x  " + text(flange::kSeatingWidth) +
                     "  x  pi  x  " + text(flange::kReactionDiameter) + "  +  " + num(c.ribArea) + ")  x  " +
                     m + "  x  " + num(c.P) + "    =    " + Hp);
    }
    // The end force depends only on G and the pressure, so it is the same with or without a pass
    // rib.
    w.line(13, "H   =   \u00BC (G\u00B2 pi P)   =    \u00BC (" + text(flange::kReactionDiameter) +
                   "\u00B2  x  pi  x  " + num(c.P) + ")   =   " + H);
    w.line(13, "Wm1   =   Hp + H    =    " + Hp + "  +  " + H + "   =   " + text(flange::kOperatingBoltLoad));
    // amBy records which load set the required area, so the formula printed is the one that gives
    // the figure shown. For any value other than these two no Am line is printed.
    if (c.amBy == AreaBy::Seating)
      w.line(13, "Am   =   Wm2 / Sa    =    " + Wm2 + " / " + num(c.Sa) + "   =   " +
                     text(flange::kAreaRequired));
    else if (c.amBy == AreaBy::Operating)
      w.line(13, "Am   =   Wm1 / Sb    =    " + text(flange::kOperatingBoltLoad) + " / " + num(c.Sb) + "   =   " +
                     text(flange::kAreaRequired));
    // No bolt area prints as 0 (the box stays empty).
    const std::string Ab = text(flange::kAreaAvailable).empty() ? "0" : text(flange::kAreaAvailable);
    // Root area of one bolt times the number of bolts; the total is taken from its box and not
    // multiplied again here.
    w.line(13, "Ab   =   " + num(c.rootArea) + " (Bolt area)  x  " + text(flange::kBoltCount) +
                   "( No of Bolts)   =   " + Ab);
    // The design load averages the two areas: with Am = 4, Ab = 6 and Sa = 25,000 it is 0.5 x 10 x
    // 25,000 = 125,000.
    w.line(13, "W   =   .5(Am + Ab)Sa   =   .5(" + text(flange::kAreaRequired) + "  +  " + Ab + ") " +
                   text(flange::kBoltAtmosStress) + "    =    " + text(flange::kDesignBoltLoad));
  }

  // The load table of both conditions.
  void loadsAndMoments() {
    // Two tables side by side: the operating condition from column 13 with three loads and their
    // total, gasket seating from column 66 with its single load.
    heading(w, "Loads and Moments:");
    w.at(13, "Operating Condition").at(66, "Gasket Seating");
    w.endLine();
    smallGap(w);
    w.setFont({10, false, true});
    w.at(13, " LOAD       x      LEVER ARM      =     MOMENT  ")
        .at(66, " LOAD       x      LEVER ARM      =     MOMENT  ");
    w.endLine();
    w.setFont(kRegular10);
    // The seating table needs one row, so it shares the HD row: W acts at the gasket's lever arm
    // and their product is already the whole seating moment.
    w.at(13, "HD   " + text(flange::kEndLoad))
        .at(32, text(flange::kEndArm))
        .at(47, "MD    " + text(flange::kEndMoment))
        .at(66, "W   " + text(flange::kDesignBoltLoad))
        .at(85, text(flange::kGasketArm))
        .at(100, "Mo   " + text(flange::kSeatingMoment));
    w.endLine();
    // A gasket whose factor is 0 gives no gasket load or moment, and shown prints those zeros so
    // the column can still be added up.
    w.at(13, "HG   " + shown(flange::kGasketLoad, c.HG))
        .at(32, text(flange::kGasketArm))
        .at(47, "MG    " + shown(flange::kGasketMoment, c.MG));
    w.endLine();
    w.at(13, "HT   " + text(flange::kFaceLoad)).at(32, text(flange::kFaceArm)).at(47, "MT    " + text(flange::kFaceMoment));
    w.endLine();
    // Set at column 47, below MD, MG and MT, because it is their total.
    w.line(47, "Mo    " + text(flange::kOperatingMoment));
    smallGap(w);
    // Left bold on purpose: looseStresses and factors both open with a title line and do not set a
    // font for it.
    w.setFont(kBold10);
  }

  // The loose flange: K and Y, the moments and the stresses at the
  // thickness used.
  void looseStresses() {
    w.line(10, "Shape Constants and Stress Formulas:");
    smallGap(w);
    // A comes from its box, while B is the corroded bore, so that the division printed gives the K
    // shown.
    w.at(13, "K  =  A / B   =   " + text(flange::kOutsideDiameter) + " / " + B + "   =    " + c.KText)
        .at(65, "Y  =  " + c.YText);
    w.endLine();
    // Stands ahead of the stresses because their formulas use the M1 and M2 derived here.
    momentLines(w, c, screen_, corrected, tema, B);
    smallGap(w);
    w.setFont(kBold10);
    w.line(10, "Stress Calculations:  (Based on thickness used)");
    smallGap(w);
    const std::string M1 = fmt(c.M1, "#,###,###"), M2 = fmt(c.M2, "#,###,###");
    // Loads of an Update that no Final Calc has followed: no stress of them.
    if (f.stOperText.empty() || f.stGasketText.empty()) {
      w.line(13, "Operating:     ST  =  " + std::string(report::kNotCalculated));
      smallGap(w);
      w.line(13, "Gasket Seat:  ST  =  " + std::string(report::kNotCalculated));
      return;
    }
    // Uses tused, the thickness Final Calc accepted, and not the content of the box, which may
    // have been edited since; the stress text belongs to that same thickness.
    w.line(13, "Operating:     ST  =  M1 * Y / t \u00B2   =   " + M1 + "  x  " + c.YText + "  /  " +
                   num(c.tused) + " \u00B2    =    " + f.stOperText + "   psi");
    smallGap(w);
    w.line(13, "Gasket Seat:  ST  =  M2 * Y / t \u00B2   =   " + M2 + "  x  " + c.YText + "  /  " +
                   num(c.tused) + " \u00B2    =    " + f.stGasketText + "   psi");
  }

  // The shape, hub and stress-formula factors of an integral or reverse
  // flange.
  void factors() {
    auto f3 = [](double v) { return fmt(v, "##.###"); };
    const FlangeTerms& t = c.terms;
    const HubFactors& hub = c.hub;
    const ShapeFactors& sh = c.shape;
    w.line(10, "Shape Constants and Stress Formulas Factors:");
    smallGap(w);
    // Sets up to three factors at columns 13, 45 and 80; an empty third one is left out, as in the
    // shorter last rows.
    auto row3 = [&](const std::string& a, const std::string& b, const std::string& d) {
      w.at(13, a).at(45, b);
      if (!d.empty()) w.at(80, d);
      w.endLine();
    };
    // Alpha, d and U are replaced by their reverse values for a reverse flange, while the other
    // factors in these rows are read from the same place for both types.
    row3("K  =  " + c.KText, "Alpha  =  " + f3(reverse ? c.alphaR : t.alpha), "e  =  " + f3(t.e));
    row3("T  =  " + f3(sh.T), "Beta  =  " + f3(t.beta), "d  =  " + f3(reverse ? c.dr : t.d));
    row3("Z  =  " + f3(sh.Z), "Gamma  =  " + f3(t.gamma), "f  =  " + f3(hub.f));
    row3("Y  =  " + c.YText, "Delta  =  " + f3(t.delta), "A  =  " + f3(hub.A));
    row3("U  =  " + f3(reverse ? c.Ur : sh.U), "Lambda  =  " + f3(t.lambda), "C  =  " + f3(hub.C));
    row3("F  =  " + f3(hub.F), "V  =  " + f3(hub.V), "");
    // Tr and Lr exist only for a reverse flange, so this row is missing from a weld neck's sheet.
    if (reverse) row3("Tr =  " + f3(c.Tr), "Lr  =  " + f3(c.Lr), "");
  }

  // Page 2: its heading and the bolt-spacing correction of the moments.
  void secondPage() {
    // Must come before the headers, which belong at the top of the new page.
    w.newPage();
    // A page that comes apart from the first still says whose it is.
    report::continuationHeader(w, s);
    report::jobLines(w, s);
    w.blank();
    w.setFont({12, true, false});
    w.line(33,
           weldNeck ? "Weld Neck type Flange Design pg. 2" : "Reverse type Flange Design pg. 2");
    w.setFont(kBold10);
    w.blank();
    w.line(10, f.flgDescText);
    w.blank(2);
    w.line(10, "Bolt Spacing Correction and Moment Modification:");
    w.blank();
    w.setFont(kRegular10);
    w.line(13, "Actual Bolt Spacing   =    " + f.boltSpacingText);
    w.blank();
    // A weld neck is stressed by the moment per inch of bore, so its lines divide by B. A reverse
    // flange is stressed by the whole moment, so its lines further down show Mo times the factor
    // with no division.
    if (weldNeck) {
      momentLines(w, c, screen_, corrected, tema, B);
      if (!corrected) w.line(13, "No bolt space correction required.");
    } else if (!corrected) {
      w.line(13, "No bolt space correction required.");
    } else {
      const std::string limit = tema ? "(2a + 6t/(m + 0.5))" : "(2a + t)";
      const std::string factor = f.spaceFactorText;
      w.line(13, "M1 =  Mo  x  sqrt(Bolt space / " + limit + ")   =   " + text(flange::kOperatingMoment) +
                     "  x  " + factor + "   =    " + fmt(c.MoC, "###,###"));
      // The line is left open here, because the column of its last part depends on how far this
      // text reaches.
      w.at(13, "M2 =  Mo  x  sqrt(Bolt space / " + limit + ")   =   " + text(flange::kSeatingMoment));
      // The rest of the line stands at the next print zone of 14 characters.
      const int zone = ((w.position() - 1) / 14 + 1) * 14 + 1;
      w.at(zone, "  x  " + factor + "   =    " + fmt(c.MgC, "###,###"));
      w.endLine();
    }
  }

  // The stresses of one condition (0 operating, 1 gasket seating) beside
  // their allowables.
  void stresses(int k) {
    // A reverse flange's columns all stand 11 further right, to make room for its longer formulas.
    const int equals = weldNeck ? 68 : 79, value = weldNeck ? 73 : 84, allow = weldNeck ? 86 : 97;
    // One row of the table with its formula for either type. Inside it weldNeck and reverse are
    // texts, not the flags of the same names in the class.
    struct Formula {
      const char* name;
      std::string weldNeck, reverse;
    };
    // The two forms of the reverse tangential stress. firstTangential is kept for each condition,
    // so operating and seating can print different ones, each matching the figure beside it.
    const char* tangential[2] = {
        "St   =   (Yr x M)/(t\u00B2B'-(ZSr(.67te + 1)/(1.33te + 1)",
        "St   =   (M / t\u00B2 x B')(Y - (2K\u00B2(1+.66te))/(K\u00B2-1)Lr)"};
    w.blank();
    w.setFont(kBold10);
    w.line(10, k == 0 ? "Stress Calculations - Operating Conditions:"
                      : "Stress Calculations - Gasket Seating:");
    w.setFont(kRegular10);
    w.line(allow, "Allowable Stress");
    // The rows follow the order of the columns in kStressBoxes, since the loop below uses one
    // index for both.
    const Formula rows[4] = {
        {"Long Hub", "Sh   =   (f x M) / (Lambda x g1\u00B2)",
         "Sh   =   (f x M) / (Lr x g1\u00B2 x B')"},
        {"Radial Flg", "Sr   =   (Beta x M) / (Lambda x t\u00B2)",
         "Sr   =   (1.33 x t x e + 1) x M) / (Lr x t\u00B2 x B')"},
        {"Tangential Flg", "St   =   (M x Y) / (t\u00B2 - (Z x Sr))",
         tangential[c.firstTangential[k] ? 0 : 1]},
        {"Combined", "Sc   =   larger of (Sh + Sr)/2", "Sc   =   larger of (Sh + Sr)/2"},
    };
    for (int i = 0; i < 4; ++i) {
      // True for one cell only, the radial row of a reverse flange at gasket seating, whose equals
      // sign is a character wider and whose allowable starts at column 96 instead of 97.
      const bool seatingRadial = reverse && k == 1 && i == 1;
      // Stresses and allowables are read back from the screen's boxes, so the sheet shows the same
      // rounded figures. An empty stress box prints as not calculated, with its allowable still
      // beside it.
      w.at(13, rows[i].name)
          .at(30, weldNeck ? rows[i].weldNeck : rows[i].reverse)
          .at(equals, seatingRadial ? "= " : "=")
          .at(value, text(kStressBoxes[k][i].stress).empty()
                         ? std::string(report::kNotCalculated)
                         : text(kStressBoxes[k][i].stress) + "  psi")
          .at(seatingRadial ? 96 : allow, text(kStressBoxes[k][i].allowable) + "  psi");
      w.endLine();
      // The combined stress is the larger of two averages; the second goes
      // under the first so the values keep their column.
      if (i == 3) {
        w.at(39, "or (Sh + St)/2");
        w.endLine();
      }
    }
  }
};

}  // namespace

// Chooses which figures the sheet is written from. It tests the same status flag as write, so the
// copy made below is used only for a sheet that ends after the geometry.
Sheet FlangeScreen::sheet() const {
  if (status().calculated) return FlangeSheet(*this, calc_).write();
  // A sheet of nothing worked out shows the inputs as they stand now, not
  // those of the last calculation.
  FlangeCalc now = calc_;
  // The head is found first because the pressure on the next line includes it, and the sheet later
  // takes it off again to show both parts.
  now.head = staticHead(session().design, elevation_.value, side() == Side::Tube);
  now.P = sidePressure() + now.head;
  now.CA = number(flange::kCorrosion);
  // The allowance just read is taken off here because geometry adds it back; a hub end entered as
  // 0.5 must print as 0.5.
  now.g0 = number(flange::kHubSmallEnd) - now.CA;
  now.g1 = number(flange::kHubBack) - now.CA;
  now.h = number(flange::kHubLength);
  now.boltDia = session().flange.boltDia;
  // Otherwise the required thickness of an earlier calculation would print beside inputs it does
  // not belong to.
  now.treqText.clear();
  // The changes stay in the local copy and calc_ is untouched. The copy lives until write has
  // returned, which the sheet's reference to it requires.
  return FlangeSheet(*this, now).write();
}

}  // namespace plandor::flanges
