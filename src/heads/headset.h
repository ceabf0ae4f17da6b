// Head Settings: whether the thickness used on the dished-head sheets is the
// minimum or the nominal thickness. It changes no calculation.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::heads {

// The head settings screen's controls.
namespace headset {
inline constexpr const char* kBasisFrame = "Frame1";
inline constexpr const char* kMinimum = "Option2";
inline constexpr const char* kNominal = "Option1";
inline constexpr const char* kClose = "Command1";
}  // namespace headset

class HeadsetScreen : public Screen {
 public:
  static constexpr std::string_view id = "Headset";
  explicit HeadsetScreen(Session& session);
};

}  // namespace plandor::heads
