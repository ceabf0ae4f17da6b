// The shell under external pressure (UG-28): the allowable pressure from the
// chart factors and the screen on which the engineer enters the unsupported
// length and factor A, and B is looked up from the material's chart.
#pragma once

#include <optional>
#include <string_view>

#include "core/screen.h"
#include "shells/chart_drawing.h"
#include "session/session.h"

namespace plandor::shells {

// The modulus of elasticity the elastic case takes, psi.
inline constexpr double kElasticModulus = 29000000;

// Pa = 4 B / (3 (Do/t)); no result when Do/t is not positive.
std::optional<double> allowableExternalPressure(double B, double Dot);

// A left of the material chart: Pa = 2 A E / (3 (Do/t)).
std::optional<double> allowableExternalPressureElastic(double A, double Dot);

// The external-pressure screen's controls: their names are the journal's
// and the job file's words.
namespace external {
inline constexpr const char* kLength = "lngtext";
inline constexpr const char* kCalculateRatios = "Command1";
inline constexpr const char* kLengthRatio = "LDotext";
inline constexpr const char* kDiameterRatio = "Dottext";
inline constexpr const char* kChart = "charttext";
inline constexpr const char* kFactorA = "TableAtext";
inline constexpr const char* kFactorB = "TableBtext";
inline constexpr const char* kLimitNote = "limitnote";
inline constexpr const char* kLeftOfChart = "Check1";
inline constexpr const char* kFinished = "Command2";
}  // namespace external

class ExternalScreen : public Screen {
 public:
  static constexpr std::string_view id = "External";
  explicit ExternalScreen(Session& session);
  // The shell's external check reads its chart at the shell's temperature.
  std::string sideHost() const override { return "Shellf"; }

  // The chart of the shell's material at the design temperature, with the A
  // and B of the boxes (B on the elastic line when the box says A falls to
  // the left of the chart).
  ChartReading chartReading() const;

 private:
  void calcRatios();
  void lookUpB();
  void finish();
  void showLimitNote();

  double dot_ = 0;  // Do/t of the last "Calc Ratio's"
};

}  // namespace plandor::shells
