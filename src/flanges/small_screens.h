// The small screens of the flange: the loose flange's tangential stresses,
// the one-line flange description for the sheet, and the pass-rib area.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::flanges {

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
