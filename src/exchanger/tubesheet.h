// The stationary tubesheet by TEMA RCB-7.132 (bending only): the effective
// design pressure from the shell-side and tube-side pressures, with the
// equivalent bolting pressures of RCB-7.162 for a tubesheet extended as a
// flange, the tube pattern factor n and T = (F G / 3) sqrt(P / (n S)).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"

namespace plandor::exchanger {

// The effective design pressure and the formula text the sheet prints.
struct EffectivePressure {
  double P = 0;
  std::string formula;
};

// Extended as a bolted flange: the largest of |Pt + PBt|, |Ps - PBs|, |Pt|
// and |Ps|, the first of equal ones in that order.
EffectivePressure boltedPressure(double Pt, double Ps, double PBt, double PBs);
// Not bolted: a supported tubesheet takes Pt (plus |Ps| under vacuum on the
// shell side); a U-tube tubesheet the larger side (plus the other's vacuum).
EffectivePressure unboltedPressure(double Pt, double Ps, bool uTube);
// The side whose pressure an effective-pressure formula starts from.
Side governingSide(const std::string& formula);
// PB = 6.2 M / (F^2 G^3).
double boltingPressure(double M, double F, double G);
// n = 1 - k / (pitch / Do)^2.
double patternFactor(double k, double pitch, double Do);
// (F G / 3) sqrt(P / (n S)), the quotient in single precision; nothing when
// it is negative or not finite.
std::optional<double> bendingThickness(double F, double G, double P, double n, double S);
// The class C minimum of C-7.131 by tube outside diameter.
double temaCMinimum(double Do);

class TubesheetScreen : public Screen {
 public:
  static constexpr std::string_view id = "tubesht1";
  explicit TubesheetScreen(Session& session);

  Sheet sheet() const;
  double thickness() const { return T_; }
  double patternN() const { return n_; }
  double effectivePressure() const { return P_; }
  const std::string& pressureFormula() const { return formula_; }
  const std::string& temaClass() const { return class_; }

 private:
  void firstLoad();
  void activated();
  void bolted(bool on);
  void chooseClass(const std::string& item, const char* cls);
  void calculate();
  void classChecks();
  void updateStatus();
  void print();

  double Do_ = 0, pitch_ = 0, G_ = 0, Pt_ = 0, Ps_ = 0, S_ = 0, St_ = 0, CAs_ = 0, CAt_ = 0;
  double F_ = 0, k_ = 0, n_ = 0;
  std::string typeText_, patternText_;
  bool bolted_ = false;
  double M1_ = 0, M2_ = 0, PBt_ = 0, PBs_ = 0;
  double P_ = 0;
  std::string formula_, reference_;
  double T_ = 0, Tr_ = 0, tused_ = 0;
  std::string class_;
  std::string material_;
};

}  // namespace plandor::exchanger
