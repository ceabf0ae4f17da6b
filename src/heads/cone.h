// The conical section under internal pressure by UG-32(g), half-apex angle up
// to 30 degrees, with the completion of its geometry from three of its four
// dimensions.
#pragma once

#include <optional>
#include <string_view>

#include "core/screen.h"
#include "core/static_head.h"
#include "core/weights.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::heads {

// The cone's four dimensions: large and small end diameters, axial length
// and half-apex angle in degrees.
struct ConeGeometry {
  double D = 0, d = 0, L = 0, alpha = 0;
};

// Which dimension "Calc Geometry" completes: the first zero of L, alpha, d,
// D in that order.
enum class ConeUnknown { None, L, Alpha, d, D };

// Completes the first zero dimension, with the trigonometry in single
// precision and pi as 3.1415926. Returns which one was computed (None when
// no dimension is zero), or nothing on an arithmetic failure.
std::optional<ConeUnknown> completeGeometry(ConeGeometry& g);

// t = P D / (2 cos(alpha) (S E - 0.6 P)) on the inside diameter, or with
// + 0.4 P on the outside diameter; nothing when the divisor is not positive
// or the thickness would be negative.
std::optional<double> coneThickness(double P, double D, double alphaDegrees, double S, float E,
                                    bool insideDiameter);

// The cone's rating, its thickness formula solved for P with t the wall
// left: P = 2 cos(alpha) S E t / (D + 1.2 cos(alpha) t) on the inside
// diameter, / (D - 0.8 cos(alpha) t) on the outside; not finite when no
// pressure gives t.
double conePressure(double t, double D, double alphaDegrees, double S, float E,
                    bool insideDiameter);

// The conical section screen's controls: their names are the journal's and
// the job file's words.
namespace cone {
inline constexpr const char* kUseShellData = "Check1";
inline constexpr const char* kFromShellLabel = "fromshelllabel";
inline constexpr const char* kMaterial = "conematerial";
inline constexpr const char* kDesignStress = "SaCdtext";
inline constexpr const char* kTestStress = "SaCttext";
inline constexpr const char* kCorrosion = "CActext";
inline constexpr const char* kExternalPressure = "Pextconetext";
inline constexpr const char* kQualityFrame = "Frame2";
inline constexpr const char* kFullRadiography = "radfull";
inline constexpr const char* kSpotRadiography = "radspot";
inline constexpr const char* kNoRadiography = "radnone";
inline constexpr const char* kFeaturesLabel = "featureslabel";
inline constexpr const char* kBasisFrame = "Frame1";
inline constexpr const char* kByInside = "coneid";
inline constexpr const char* kByOutside = "coneod";
inline constexpr const char* kLargeDiameter = "coneDDtext";
inline constexpr const char* kSmallDiameter = "conedtext";
inline constexpr const char* kLength = "coneLtext";
inline constexpr const char* kHalfAngle = "conethetatext";
inline constexpr const char* kCalculateGeometry = "Command1";
inline constexpr const char* kCalculate = "Command2";
inline constexpr const char* kRequired = "conethk";
inline constexpr const char* kThicknessUsed = "coneT";
}  // namespace cone

class ConeScreen : public Screen {
 public:
  static constexpr std::string_view id = "Cone";
  explicit ConeScreen(Session& session);

  Sheet sheet() const;
  double requiredThickness() const { return t_; }

 private:
  void takeShellData(bool on);
  // Reads the four dimensions and completes a missing one; false on an
  // arithmetic failure.
  bool calcGeometry();
  void calculate();
  void fail(const std::string& why);
  // Its shape with the wall t, for the weight and the volume.
  weights::Shape shape(double t) const;
  void updateStatus();

  ConeGeometry g_;
  double S_ = 0, St_ = 0, CA_ = 0;
  float E_ = 0;
  double t_ = 0, treq_ = 0, tused_ = 0;
  double P_ = 0;  // the pressure of the last calculation
  Elevation elevation_;
  double head_ = 0;  // the liquid's static head within P_
  DiameterBasis basis_ = DiameterBasis::None;  // of the last thickness worked out
  std::string chart_;  // of the material last looked up, for its density
};

}  // namespace plandor::heads
