// The fabricated nozzle: outside diameter and wall typed instead of picked
// from the pipe table, the wall of a pipe taken at its 12.5 % under-tolerance.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::nozzles {

class FabricatedNozzleScreen : public Screen {
 public:
  static constexpr std::string_view id = "Fabnoz";
  explicit FabricatedNozzleScreen(Session& session);

 private:
  void ok();
};

}  // namespace plandor::nozzles
