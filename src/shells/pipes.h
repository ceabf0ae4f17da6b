// The pipe table screen: a nominal size and a schedule picked from the
// built-in table, handed back to the screen that asked for it.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::shells {

// A screen asks the pipe table for a pipe: it names itself the caller and
// opens "Pipes".
void askForPipe(Session& session, const std::string& caller);
// Whether the pipe table handed `caller` a chosen pipe since it asked; true
// once only. A Cancel, a refused "Finished" or another caller's request
// hands nothing, so a caller never takes pipe values it did not get.
bool takePipe(Session& session, const std::string& caller);

// The pipe table screen's controls: their names are the journal's and the
// job file's words (each size and schedule option is named by its table).
namespace pipes {
inline constexpr const char* kSizeFrame = "Frame1";
inline constexpr const char* kScheduleFrame = "Frame2";
inline constexpr const char* kFinished = "Command1";
inline constexpr const char* kCancel = "Command2";
}  // namespace pipes

class PipesScreen : public Screen {
 public:
  static constexpr std::string_view id = "Pipes";
  explicit PipesScreen(Session& session);

 private:
  void finish();
};

}  // namespace plandor::shells
