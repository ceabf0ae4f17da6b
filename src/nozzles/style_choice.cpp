// The nozzle's style choice: what it works with, checked first, then the
// wall required, the area required and the style screen opened.
#include <cmath>

#include "core/numbers.h"
#include "core/status.h"
#include "core/side_menu.h"
#include "nozzles/nozzle.h"
#include "nozzles/nozzle_screen_parts.h"
#include "nozzles/size_checks.h"

namespace plandor::nozzles {

using namespace detail;

// What a style choice works with, checked before the style screen shows:
// the pressure of the side, the nozzle's boxes and pipe, the vessel part's
// required and used wall, the nozzle's own wall and neck and a hill-side
// chord. Nothing (the refusal said) where one is missing or impossible.
std::optional<NozzleScreen::StyleInputs> NozzleScreen::styleInputs() {
  Session& s = session();
  StyleInputs in;
  followHost();
  if (!elevation_.take(s, text(kElevationBox), "Nozzle Check")) return std::nullopt;
  in.liquidHead = staticHead(s.design, elevation_.value, side() == Side::Tube);
  const double P = in.P = sidePressure() + in.liquidHead;

  // Everything the style screen builds on is checked before it is shown, so
  // its "Continue" never works on the values of an earlier nozzle.
  const double Sn = in.Sn = number(nozzle::kAllowableStress);
  const double CA = in.CA = number(nozzle::kCorrosion);
  const double E = in.E = number(nozzle::kEfficiency);
  const double OD = in.OD = s.pipe.pipeSelOD;
  const double wall = in.wall = s.pipe.pipenomwall;
  if (const std::string why = firstNegative(*this, kNozzleBoxes); !why.empty()) {
    refuse(why);
    return std::nullopt;
  }
  if (OD == 0) {
    refuse("Nozzle Data not entered");
    return std::nullopt;
  }
  if (Sn == 0) {
    refuse("Sa for Nozzle not entered");
    return std::nullopt;
  }
  if (!(E > 0)) {
    refuse("Joint efficiency of the nozzle pipe (Eff) must be greater than 0");
    return std::nullopt;
  }
  const bool shell = in.shell = checked(nozzle::kThroughShell),
             head = in.head = checked(nozzle::kThroughHead);
  if (!shell && !head) {
    refuse("Choose the Nozzle Location: Thru Shell or Thru Head");
    return std::nullopt;
  }
  double &tr = in.tr, &t = in.t, &Sv = in.Sv;
  if (shell) {
    tr = s.shell.shellTr;
    t = s.shell.shellTcorr;
    Sv = s.shell.shellS;
  } else {
    tr = s.head.headTr;
    t = s.head.headTused - s.head.headCA;
    Sv = s.head.headS;
  }
  const char* part = shell ? "shell" : "head";
  if (!(Sv > 0) || !(tr > 0)) {
    refuse(std::string("The ") + part + " has not been calculated: calculate the " + part +
           " first (its allowable stress and required thickness are missing)");
    return std::nullopt;
  }
  if (!(t > 0)) {
    refuse(std::string("The ") + part +
           " thickness used, less its corrosion allowance, must be greater than 0");
    return std::nullopt;
  }
  if (!(wall - CA > 0)) {
    refuse("The nozzle corrosion allowance must be less than the nozzle wall");
    return std::nullopt;
  }
  auto wallResult = nozzleWall(P, OD, wall, CA, Sn, E);
  if (wallResult) in.ownWall = *wallResult;
  if (!wallResult) {
    refuse("Sa for Nozzle x Eff must be greater than 0.6 P (" + pressureText(0.6 * P) +
           " psi): the required nozzle wall cannot be worked out");
    return std::nullopt;
  }
  // UG-45 with this calculation: the neck against the nozzle's own wall
  // for pressure and the smaller of the vessel's and the standard pipe's.
  NeckWallInputs neckIn;
  neckIn.trn = wallResult->trnE;
  neckIn.CAn = CA;
  neckIn.tr = tr;
  neckIn.CAv = shell ? s.shell.shellCA : s.head.headCA;
  const bool fabricated = s.pipe.nozzleKind == NozzleKind::Fabricated;
  neckIn.stdWall =
      !fabricated && s.pipe.pipestdwall > 0 ? s.pipe.pipestdwall : standardWallForOD(OD);
  neckIn.nominal = wall;
  neckIn.pipe = !fabricated;
  in.neck = plandor::nozzles::neckWall(neckIn);
  const double Ri = in.Ri = s.shell.shellRi == 0
                                ? static_cast<double>(s.shell.shellOD) / 2 - t
                                : s.shell.shellRi;
  const double Rm = Ri + tr / 2;
  const bool hill = in.hill = checked(nozzle::kHillside);
  std::optional<double>& dprime = in.dprime;
  if (hill) {
    const double X = number(nozzle::kHillOffset);
    dprime = hillSideChord(X, wallResult->d, Rm);
    if (!dprime) {
      refuse("The hill-side nozzle does not lie within the vessel: |X| + d/2 = " +
             numbers::format(std::fabs(X) + wallResult->d / 2, "##.####") +
             " must be less than Rm = " + numbers::format(Rm, "##.####") + " in.");
      return std::nullopt;
    }
  }
  return in;
}

void NozzleScreen::chooseStyle(int style) {
  const auto in = styleInputs();
  if (!in) return;
  Session& s = session();
  auto& n = s.nozzle;
  const StyleInfo& info = styleInfo(style);
  const double Sn = in->Sn, CA = in->CA, E = in->E, OD = in->OD, wall = in->wall;
  const double tr = in->tr, t = in->t, Sv = in->Sv, Ri = in->Ri;
  const bool shell = in->shell, head = in->head, hill = in->hill;
  const auto& wallResult = in->ownWall;
  const std::optional<double>& dprime = in->dprime;
  const NeckWall& neck = in->neck;

  // Steps of the calculation, in order.
  setText(nozzle::kPointer, std::to_string(style));
  n.styleText = info.text;
  n.calcState = NozzleCalcState::Calculated;
  n.Sn = Sn;
  n.CA = CA;
  n.CAtext = text(nozzle::kCorrosion);
  n.F = 1;
  n.E = E;
  n.tr = tr;
  n.t = t;
  n.Sv = Sv;
  n.P = in->P;
  n.head = in->liquidHead;
  n.location = shell ? NozzleLocation::Shell : NozzleLocation::Head;
  n.CAv = shell ? s.shell.shellCA : s.head.headCA;
  n.tn = wallResult.tn;
  n.d = wallResult.d;
  n.d0 = n.d;
  n.trn = wallResult.trn;
  n.trnE = wallResult.trnE;
  n.trnCA = wallResult.trnCA;
  setText(nozzle::kRequired, numbers::format(info.showsTrn ? n.trn : n.trnCA, "#.###"));
  // The inside radius from the outside diameter when the shell left none;
  // never a radius of nothing or less.
  if (s.shell.shellRi == 0 && Ri > 0) s.shell.shellRi = Ri;
  n.hillSide = hill;
  if (hill) {
    n.dprime = *dprime;
    setText(nozzle::kHillDiameter, numbers::plainForm(n.dprime));
  }
  const double fr = strengthRatio(Sn, Sv);
  if (style != 2) n.fr1 = fr;
  n.fr2 = fr;
  const bool flat = head && s.head.headKind == HeadKind::Flat;
  const RequiredArea req = requiredArea(n.d, n.tr, n.tn, n.F, n.fr1, n.dprime,
                                        perpendicularFactor(style), flat, n.Aprime, n.A23);
  n.A = req.A;
  n.Aprime = req.Aprime;
  n.A23 = req.A23;
  if (!flat) setText(nozzle::kPerpendicularAreaRequired, numbers::format(n.Aprime, "##.####"));
  setText(nozzle::kAreaRequired, numbers::format(n.A, "##.####"));
  if (style == 4) {
    n.A3 = 0;
    n.A43 = 0;
  }
  s.nozzle.vesselID = vesselInsideDiameter(s);
  // The areas available are the style screen's; until its "Continue" none
  // belong to this calculation.
  n.styleNo = 0;
  for (const char* box : kAreaBoxes) setText(box, "");
  for (const char* box : kPerpBoxes) setText(box, "");
  for (const char* box : {nozzle::kAreaAvailable, nozzle::kPerpendicularAreaAvailable,
                          nozzle::kLargeOpeningRequired, nozzle::kLargeOpeningAvailable})
    setText(box, "");
  usedOD_ = OD;
  usedWall_ = wall;
  neck_ = neck;
  neckDone_ = true;
  editStatus().clear();
  n.chosenStyle = style;
  calculated("main");
  took("shell", shell);
  took("head", head);
  for (const char* other : kStyleScreens)
    if (std::string_view(other) != info.screen) navigator().hide(other);
  navigator().open(info.screen);
}

}  // namespace plandor::nozzles
