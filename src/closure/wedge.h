// The wedges of the locking-ring closure: the total door thrust, the force
// per wedge and the bearing stress of the chosen standard (or described)
// wedge, with a proposal while none has been chosen.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::closure {

// Every wedge bears over 3.25 in. of contact.
inline constexpr double kWedgeContact = 3.25;

struct WedgeLoads {
  double H = 0;  // total door thrust G^2 P pi / 4
  double F = 0;  // force per wedge H / N
};
WedgeLoads wedgeLoads(double G, double P, double pi, double N);
// F / (w l), l = 3.25 in.
double bearingStress(double F, double w);

// The wedge screen's controls: their names are the journal's and the job
// file's words (the standard wedges' options are in the table of wedges).
namespace wedge {
inline constexpr const char* kBearingStress = "Swedgetext";
inline constexpr const char* kAllowableStress = "SaWedgetext";
inline constexpr const char* kWedgeFrame = "Frame1";
inline constexpr const char* kSmallCurvedWedge = "Option1";
inline constexpr const char* kCurvedWedge = "Option2";
inline constexpr const char* kStraightWedge = "Option3";
inline constexpr const char* kWideStraightWedge = "Option4";
inline constexpr const char* kNitronicWedge = "Option5";
inline constexpr const char* kDescribedWedge = "Option6";
inline constexpr const char* kNitronicWidth = "WedgewidthNtext";
inline constexpr const char* kDescribedDrawing = "Wedgedwgtext";
inline constexpr const char* kDescribedMaterial = "Wedgemattext";
inline constexpr const char* kDescribedWidth = "Wedgewidthtext";
inline constexpr const char* kDescribedAngle = "wedgeangtext";
inline constexpr const char* kClose = "Closewedge";
}  // namespace wedge

class WedgeScreen : public Screen {
 public:
  static constexpr std::string_view id = "wedge";
  explicit WedgeScreen(Session& session);

 private:
  void activate();
  // Takes the wedge of an option as the one used.
  void choose(const std::string& option);
  void chooseTyped(const std::string& option);
  void showStress();
};

}  // namespace plandor::closure
