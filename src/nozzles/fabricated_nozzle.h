// The fabricated nozzle: outside diameter and wall typed instead of picked
// from the pipe table, the wall of a pipe taken at its 12.5 % under-tolerance.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::nozzles {

// The fabricated nozzle screen's controls: their names are the journal's
// and the job file's words.
namespace fabricated_nozzle {
inline constexpr const char* kOutsideDiameter = "odpipetext";
inline constexpr const char* kWall = "pwalltext";
inline constexpr const char* kMadeFromFrame = "Frame1";
inline constexpr const char* kFromPipe = "pipeopt";
inline constexpr const char* kFabricated = "fabopt";
inline constexpr const char* kOk = "Command1";
inline constexpr const char* kCancel = "Command2";
}  // namespace fabricated_nozzle

class FabricatedNozzleScreen : public Screen {
 public:
  static constexpr std::string_view id = "Fabnoz";
  explicit FabricatedNozzleScreen(Session& session);

 private:
  void ok();
};

}  // namespace plandor::nozzles
