// The design-conditions and job-information screens: the values every
// component screen reads and every sheet prints, taken over as typed.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::app {

// The design conditions screen's controls: their names are the journal's
// and the job file's words.
namespace design {
inline constexpr const char* kShellHeading = "shellheading";
inline constexpr const char* kTubeHeading = "tubeheading";
inline constexpr const char* kPressureLabel = "pressurelabel";
inline constexpr const char* kPressure = "Pressure";
inline constexpr const char* kTubePressure = "pressuretube";
inline constexpr const char* kDiameterLabel = "diameterlabel";
inline constexpr const char* kDiameter = "Diameter";
inline constexpr const char* kTemperatureLabel = "templabel";
inline constexpr const char* kMaximumLabel = "maxlabel";
inline constexpr const char* kTemperature = "Temp";
inline constexpr const char* kTubeTemperature = "temptubemax";
inline constexpr const char* kMinimumLabel = "minlabel";
inline constexpr const char* kMinimumTemperature = "tempmintext";
inline constexpr const char* kTubeMinimumTemperature = "temptubemin";
inline constexpr const char* kGravityLabel = "sglabel";
inline constexpr const char* kSpecificGravity = "liquidsg";
inline constexpr const char* kLevelLabel = "levellabel";
inline constexpr const char* kLiquidLevel = "liquidlevel";
inline constexpr const char* kHeightLabel = "heightlabel";
inline constexpr const char* kVesselHeight = "vesselheight";
inline constexpr const char* kTypeFrame = "Frame1";
inline constexpr const char* kExchanger = "Option4";
inline constexpr const char* kTank = "Option3";
}  // namespace design

class DesignScreen : public Screen {
 public:
  static constexpr std::string_view id = "design";
  explicit DesignScreen(Session& session);

 private:
  // The field checks: stores the value when numeric, then complains as the
  // box's rule says. Returns whether the text was numeric.
  bool check(const std::string& box, double& target, bool mustBePositive);
  // The liquid's boxes: a value from 0 (to 30 for the specific gravity, to
  // 10,000 in. for a height), the level no higher than the vessel, is taken
  // over when the box is left; another, or
  // text that is no number, is refused with a message naming `what`, and
  // counts as not given (0) while it stands.
  bool liquid(const std::string& box, const std::string& what, double& target);
  // Why the liquid box's text is refused, or empty: out of its range, or a
  // level above the vessel height (a height below the level) where one is given.
  std::string liquidProblem(const std::string& box, const std::string& what) const;
  // The vessel type went to or from a heat exchanger.
  void chambersChanged();
  void tubeColumn(bool shown);
};

// The job information screen's controls.
namespace job {
inline constexpr const char* kCustomer = "customer";
inline constexpr const char* kContract = "order";
inline constexpr const char* kDesignedBy = "byname";
inline constexpr const char* kDescription = "Desc";
}  // namespace job

class JobScreen : public Screen {
 public:
  static constexpr std::string_view id = "job";
  explicit JobScreen(Session& session);
};

}  // namespace plandor::app
