// The hemispherical head and the spherical shell: internal pressure by
// UG-32(f) / UG-27(d) on the inside radius, or by Appendix 1-1 on the
// outside radius, within the thin-wall limits; external pressure by UG-33(c)
// on the outside radius, B read off the material's chart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "heads/dished_head.h"

namespace plandor::heads {

// ---- formulas -------------------------------------------------------------

// UG-27(d) / UG-32(f), inside radius L (corroded: D/2 + CA):
//   t = P L / (2 S E - 0.2 P)
std::optional<double> sphericalThickness(double P, double L, double S, float E);
// Appendix 1-1, outside radius Ro:  t = P Ro / (2 S E + 0.8 P)
std::optional<double> sphericalThicknessOD(double P, double Ro, double S, float E);

// The same solved for P, with t the wall left:
//   inside radius   P = 2 S E t / (L + 0.2 t)
//   outside radius  P = 2 S E t / (Ro - 0.8 t)
// Not finite when no pressure gives t.
double sphericalPressure(double t, double L, double S, float E);
double sphericalPressureOD(double t, double Ro, double S, float E);

// The pressure a wall t left carries on the corroded inside radius R: the
// thin-wall P = 2 S E t / (R + 0.2 t) (by O.D. the same, Ro - 0.8 t being
// R + 0.2 t) while t <= 0.356 R and that P <= 0.665 S E; past either limit
// the thick-wall sphere of Appendix 1-3:
//   P = 2 S E (Y - 1) / (Y + 2),   Y = (Ro / R)^3,   Ro = R + t.
// Not finite when no pressure gives t.
struct SphereRating {
  double P = 0;
  bool thickWall = false;  // rated by Appendix 1-3
};
SphereRating sphereRating(double t, double R, double S, float E);

// The thin-wall limits of UG-27(d): the formulas hold while t ≤ 0.356 R and
// P ≤ 0.665 S E (R the inside radius). The message naming the limit that is
// passed, or nothing within both.
std::optional<std::string> thinWallRefusal(double P, double S, float E, double t, double R);

// UG-33(c) by the procedure of UG-28(d) for a sphere of outside radius Ro
// and wall t: A = 0.125 / (Ro / t); B from the chart; Pa = B / (Ro / t).
// Left of the chart (A below its first point) the elastic rule
// Pa = 0.0625 E / (Ro / t)^2.
struct SphereExternal {
  double Ro = 0, t = 0;  // the radius and wall it was worked out for
  double ratio = 0;      // Ro / t
  double A = 0;
  std::optional<double> B;  // none left of the chart
  double Pa = 0;
};
// Nothing, with why, when the chart is unknown, A lies beyond its last
// point, or the geometry gives no ratio.
struct SphereExternalResult {
  std::optional<SphereExternal> found;
  std::string why;
};
SphereExternalResult sphereExternal(std::string_view chart, double T, double Ro, double t);

// ---- the screen ---------------------------------------------------------------

// The hemisphere's own diameter basis.
namespace hemihead {
inline constexpr const char* kBasisFrame = "Frame1";
inline constexpr const char* kByInside = "idoption";
inline constexpr const char* kByOutside = "odoption";
}  // namespace hemihead

class HemiheadScreen : public DishedHeadScreen {
 public:
  static constexpr std::string_view id = "Hemihead";
  explicit HemiheadScreen(Session& session);

 private:
  void calculate() override;
  double ratedPressure(double t, double S, double CA) const override;
  weights::Shape shape() const override;
  void writeFormula(SheetWriter& w) const override;
  std::string reference() const override;
  void writeExternal(SheetWriter& w) const override;
  std::optional<shells::ChartReading> externalChart() const override;
  std::optional<double> ownPa() const override;
  void showPa() override;
  std::string diameterFromShell() const override;
  bool thicknessLeft() override;
  bool byOutside() const { return basis_ == DiameterBasis::Outside; }
  // The outside radius with the thickness used, and the corroded inside
  // radius the internal formula takes.
  double outsideRadius() const;
  double insideRadius() const;
  // The inside radius a rating takes with the wall t left, corroded by CA.
  double ratedRadius(double t, double CA) const;
  // The external check on the present wall: Pa into its box, or a refusal.
  void checkExternal();

  bool calculatedOnce_ = false;
  double T_ = 0;           // the design temperature the chart is read at
  std::optional<SphereExternal> external_;
};

}  // namespace plandor::heads
