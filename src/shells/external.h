// The shell under external pressure (UG-28): the allowable pressure from the
// chart factors and the screen on which the engineer enters the unsupported
// length and factor A, and B is looked up from the material's chart.
#pragma once

#include <optional>
#include <string_view>

#include "core/screen.h"
#include "shells/chart_picture.h"
#include "session/session.h"

namespace plandor::shells {

// The modulus of elasticity the elastic case takes, psi.
inline constexpr double kElasticModulus = 29000000;

// Pa = 4 B / (3 (Do/t)); no result when Do/t is not positive.
std::optional<double> allowableExternalPressure(double B, double Dot);

// A left of the material chart: Pa = 2 A E / (3 (Do/t)).
std::optional<double> allowableExternalPressureElastic(double A, double Dot);

class ExternalScreen : public Screen, public ShowsChart {
 public:
  static constexpr std::string_view id = "External";
  explicit ExternalScreen(Session& session);
  // The shell material's chart at the design temperature, A and B as typed.
  Drawing chartPicture() const override;
  // The shell's external check reads its chart at the shell's temperature.
  std::string sideHost() const override { return "Shellf"; }

 private:
  void calcRatios();
  void lookUpB();
  void finish();
  void showLimitNote();

  double dot_ = 0;  // Do/t of the last "Calc Ratio's"
};

}  // namespace plandor::shells
