// The small screens of the flange: the loose flange's tangential stresses,
// the one-line flange description for the sheet, and the pass-rib area.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::flanges {

// The controls of the small screens: their names are the journal's and the
// job file's words.
namespace flange_stress {
inline constexpr const char* kOperating = "STFo";
inline constexpr const char* kGasketSeating = "STFg";
inline constexpr const char* kClose = "Command1";
}  // namespace flange_stress
namespace flange_description {
inline constexpr const char* kDescription = "flangedesctext";
inline constexpr const char* kClose = "Command1";
}  // namespace flange_description
namespace pass_rib {
inline constexpr const char* kArea = "passribtext";
inline constexpr const char* kClose = "Command1";
}  // namespace pass_rib

class FlangeStressScreen : public Screen {
 public:
  static constexpr std::string_view id = "flangest";
  explicit FlangeStressScreen(Session& session);
};

class FlangeDescriptionScreen : public Screen {
 public:
  static constexpr std::string_view id = "flangedes";
  explicit FlangeDescriptionScreen(Session& session);
};

class PassRibScreen : public Screen {
 public:
  static constexpr std::string_view id = "flgpassrib";
  explicit PassRibScreen(Session& session);
};

}  // namespace plandor::flanges
