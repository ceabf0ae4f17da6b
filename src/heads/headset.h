// Head Settings: whether the thickness used on the dished-head sheets is the
// minimum or the nominal thickness. It changes no calculation.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::heads {

class HeadsetScreen : public Screen {
 public:
  static constexpr std::string_view id = "Headset";
  explicit HeadsetScreen(Session& session);
};

}  // namespace plandor::heads
