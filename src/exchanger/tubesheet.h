// The stationary tubesheet by TEMA RCB-7.132 and RCB-7.133: the effective
// design pressure from the shell-side and tube-side pressures, with the
// equivalent bolting pressures of RCB-7.162 for a tubesheet extended as a
// flange, the tube pattern factor n, the thickness for bending
// T = (F G / 3) sqrt(P / (n S)) and for shear
// T = 0.31 DL / (1 - Do/pitch) (P / S), the larger governing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "core/weights.h"
#include "session/session.h"

namespace plandor::exchanger {

// Said on the status line and the sheet when P / S is over the shear limit
// and no tube layout was typed to check it.
// What the tubesheet's status line says while the flange holds another
// gasket diameter or other moments than the ones it took.
inline constexpr const char* kFlangeGChanged =
    "The flange has changed since its gasket diameter was taken: type the flange's G into "
    "\"Mean Gasket Dia\" to take it again";
inline constexpr const char* kFlangeMomentsChanged =
    "The flange has changed since its moments were taken: clear and tick \"Tube Sheet "
    "Bolted\" to take them again";
inline constexpr const char* kShearMayGovern =
    "Shear may govern: enter the tube-layout perimeter and area";

// The effective design pressure and the formula text the sheet prints.
struct EffectivePressure {
  double P = 0;
  std::string formula;
};

// Extended as a bolted flange: the largest of |Pt + PBt|, |Ps - PBs|, |Pt|
// and |Ps|, the first of equal ones in that order.
EffectivePressure boltedPressure(double Pt, double Ps, double PBt, double PBs);
// Not bolted: the design pressure of the side that governs, the larger of
// Pt and Ps, plus the other side's vacuum (a vacuum on one side adds to the
// pressure on the other).
EffectivePressure unboltedPressure(double Pt, double Ps);
// The side whose pressure an effective-pressure formula starts from.
Side governingSide(const std::string& formula);
// PB = 6.2 M / (F^2 G^3).
double boltingPressure(double M, double F, double G);
// n = 1 - k / (pitch / Do)^2.
double patternFactor(double k, double pitch, double Do);
// (F G / 3) sqrt(P / (n S)), the quotient in single precision; nothing when
// it is negative or not finite.
std::optional<double> bendingThickness(double F, double G, double P, double n, double S);
// Shear need not be considered while P / S <= 1.6 (1 - Do/pitch)^2; this is
// the right-hand side.
double shearLimit(double Do, double pitch);
// The equivalent diameter of the tube layout, DL = 4 A / C.
double layoutDiameter(double A, double C);
// 0.31 DL / (1 - Do/pitch) (P / S); nothing when it is not a positive
// finite thickness (no ligament, no stress).
std::optional<double> shearThickness(double DL, double Do, double pitch, double P, double S);
// The class C minimum of C-7.131 by tube outside diameter.
double temaCMinimum(double Do);

// The tubesheet plate of outside diameter D and thickness t, with `holes`
// tube holes of the tube diameter Do taken out: pi/4 (D² - holes Do²) t of
// metal and nothing inside. Not a shape without a diameter, or with holes
// that leave no plate.
weights::Shape tubesheetPlateShape(double D, double t, double holes, double Do);

// The tubesheet screen's controls: their names are the journal's and the
// job file's words.
namespace tubesheet {
inline constexpr const char* kDescription = "tubesheetdesctext";
inline constexpr const char* kPressureLabel = "pressurelabel";
inline constexpr const char* kShellPressure = "TSPshelltext";
inline constexpr const char* kTubePressure = "TSPtubetext";
inline constexpr const char* kTypeFrame = "Frame1";
inline constexpr const char* kSupported = "TStype1";
inline constexpr const char* kUTube = "TStype2";
inline constexpr const char* kGasketDiameter = "tubeshtGtext";
inline constexpr const char* kCorrosionLabel = "corrosionlabel";
inline constexpr const char* kShellCorrosion = "CATSstext";
inline constexpr const char* kTubeCorrosion = "CATSttext";
inline constexpr const char* kBolted = "Check1";
inline constexpr const char* kBoltUpMoment = "MO2TStext";
inline constexpr const char* kPressureMoment = "MO1TStext";
inline constexpr const char* kPatternFrame = "Frame2";
inline constexpr const char* kSquare = "square";
inline constexpr const char* kTriangular = "tri";
inline constexpr const char* kTubeDiameter = "tubeodtext";
inline constexpr const char* kTubePitch = "tubepitchtext";
inline constexpr const char* kMaterial = "tubeshtmaterial";
inline constexpr const char* kDesignStress = "SaTsdtext";
inline constexpr const char* kTestStress = "SaTsttext";
inline constexpr const char* kLayoutPerimeter = "tsPerimetertext";
inline constexpr const char* kLayoutArea = "tsAreatext";
inline constexpr const char* kCalculate = "Command1";
inline constexpr const char* kPressure = "TSPtext";
inline constexpr const char* kRequired = "TSreqtext";
inline constexpr const char* kThicknessUsed = "TSusedtext";
}  // namespace tubesheet

class TubesheetScreen : public Screen {
 public:
  static constexpr std::string_view id = "tubesht1";
  explicit TubesheetScreen(Session& session);

  Sheet sheet() const;
  // The governing thickness (bending or shear), without allowances.
  double thickness() const { return T_; }
  double bendingT() const { return Tb_; }
  double shearT() const { return Ts_; }
  double patternN() const { return n_; }
  double effectivePressure() const { return P_; }
  // The liquid's head over the tubesheet, on the shell-side pressure alone.
  double liquidHead() const { return head_; }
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
  Elevation elevation_;
  double head_ = 0;  // the shell side's liquid over the tubesheet, added to Ps_
  double F_ = 0, k_ = 0, n_ = 0;
  std::string typeText_, patternText_;
  bool bolted_ = false;
  double M1_ = 0, M2_ = 0, PBt_ = 0, PBs_ = 0;
  double P_ = 0;
  std::string formula_, reference_;
  double T_ = 0, Tr_ = 0, tused_ = 0;
  // Shear: the layout's perimeter and area when typed, DL, the thickness,
  // and whether shear may govern with no layout typed.
  double C_ = 0, A_ = 0, DL_ = 0, Ts_ = 0, Tb_ = 0, PoverS_ = 0, shearLimit_ = 0;
  bool shearGiven_ = false, shearUnchecked_ = false;
  std::string class_;
  std::string material_;
  std::string chart_;  // of the material last looked up, for its density
};

}  // namespace plandor::exchanger
