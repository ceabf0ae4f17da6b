// A straight exchanger tube: the wall for the tube-side pressure by the
// outside-radius formula of Appendix 1-1 (E = 1), the wall of a BWG gauge,
// and the tube under the shell-side pressure by UG-28 with factor A for long
// tubes from Do/t and factor B from the material's chart.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "core/static_head.h"
#include "core/weights.h"
#include "session/session.h"
#include "shells/chart_drawing.h"

namespace plandor::exchanger {

struct Gauge {
  int bwg;
  double wall;  // in.
};
// The BWG gauges the screen knows and their walls.
std::span<const Gauge> bwgTable();
// The wall of a gauge number; nothing for a number not in the table.
std::optional<double> gaugeWall(double bwg);

// t = P Ro / (S + 0.4 P), Ro = Do / 2; nothing when the divisor is not
// positive or the wall would be negative.
std::optional<double> tubeRequiredWall(double P, double Do, double S);
// The tube's rating: that formula solved for P with t the wall (the tube
// screen takes no corrosion allowance and no under-tolerance),
// P = S t / (Ro - 0.4 t); not finite when no pressure gives t.
double tubePressure(double t, double Do, double S);

// The tubes of a bundle, `count` of them each `length` long, of outside
// diameter Do and wall t: their metal pi/4 (Do² - di²) L n, their bores
// pi/4 di² L n (the tube side), and the room their outsides take up in the
// shell, pi/4 Do² L n; they reach up their length from their lowest point.
// Not a shape without tubes, a length or a wall inside the diameter.
weights::Shape tubeBundleShape(double count, double length, double Do, double t);

// Factor A for long tubes (L/Do 50 and over) by straight lines in Do/t
// between the table's points, 2 to 50; nothing outside that range.
std::optional<double> longTubeFactorA(double Dot);

// The tube screen's controls: their names are the journal's and the job
// file's words.
namespace tube {
inline constexpr const char* kGeometryLabel = "geometrylabel";
inline constexpr const char* kDiameter = "Dtubetext";
inline constexpr const char* kGageOrWall = "gagewalltext";
inline constexpr const char* kLength = "Ltubetext";
inline constexpr const char* kMaterial = "tubematerial";
inline constexpr const char* kDesignStress = "SaTdtext";
inline constexpr const char* kTestStress = "SaTttext";
inline constexpr const char* kPressureLabel = "pressurelabel";
inline constexpr const char* kTubePressure = "Ptubetext";
inline constexpr const char* kShellPressure = "Pshelltext";
inline constexpr const char* kCalculate = "Command1";
inline constexpr const char* kRequired = "tubeWreqtext";
inline constexpr const char* kWall = "tubeWtext";
inline constexpr const char* kExternalLabel = "externallabel";
inline constexpr const char* kLengthRatio = "LDotubetext";
inline constexpr const char* kDiameterRatio = "Dottubetext";
inline constexpr const char* kChart = "charttext";
inline constexpr const char* kFactorA = "Atubetext";
inline constexpr const char* kFactorB = "betatext";
inline constexpr const char* kExternalAllowable = "Pextext";
inline constexpr const char* kLimitNote = "limitnote";
inline constexpr const char* kElasticNote = "elasticnote";
}  // namespace tube

class TubeScreen : public Screen {
 public:
  static constexpr std::string_view id = "tube";
  explicit TubeScreen(Session& session);

  Sheet sheet() const;
  double requiredWall() const { return tr_; }
  double wall() const { return wall_; }
  double factorA() const { return A_; }
  double allowablePressure() const { return Pa_; }
  // The shell-side pressure the tubes are checked under: the design pressure
  // of the shell side plus the liquid's head over their lowest point.
  double externalPressure() const { return Ps_ + head_; }
  // The material's chart at the design temperature with the A and B of the
  // last check (B on the elastic line when A fell left of the chart).
  shells::ChartReading chartReading() const;

 private:
  void activated();
  void lookUpMaterial(bool picked);
  void materialMenu(const std::string& item, const std::string& other, const char* type);
  void calculate();
  void externalCheck();
  void clearExternal();
  void enterB();
  void updateStatus();
  void print();

  double S_ = 0, St_ = 0, Pt_ = 0, Ps_ = 0, Do_ = 0, L_ = 0, T_ = 0;
  Elevation elevation_;
  double head_ = 0;  // the shell side's liquid over the tubes, on Ps_
  double tr_ = 0, wall_ = 0;
  double LDo_ = 0, Dot_ = 0, A_ = 0, B_ = 0, Pa_ = 0;
  bool elastic_ = false;  // Pa by the elastic form: A left of the chart
  std::string chart_;
  // The chart of the material as last looked up, for its density: none for
  // a material the file does not hold.
  std::string densityChart_;
  std::string material_;
};

}  // namespace plandor::exchanger
