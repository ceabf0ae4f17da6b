// The bolt table screen: a nominal bolt size and a thread pitch picked from
// the built-in table; OK leaves that size's data program-wide for the flange.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::flanges {

// The bolt table screen's controls: their names are the journal's and the
// job file's words (each size option is named by its table row).
namespace bolts {
inline constexpr const char* kHeading = "Label1";
inline constexpr const char* kSizeFrame = "sizeframe";
inline constexpr const char* kPitchFrame = "Frame1";
inline constexpr const char* kFinePitch = "tpi8";
inline constexpr const char* kCoarsePitch = "course";
inline constexpr const char* kWrenchNote = "wrenchnote";
inline constexpr const char* kPitchNote = "pitchnote";
inline constexpr const char* kOk = "Command1";
}  // namespace bolts

class BoltsScreen : public Screen {
 public:
  static constexpr std::string_view id = "bolts";
  explicit BoltsScreen(Session& session);

  // The notes shown beside the choice for sizes the table holds no data of.
  static constexpr std::string_view kNoWrenchData = "no wrench data for this size";
  static constexpr std::string_view kNoFinePitch = "no 8 TPI root area for this size";

 private:
  void ok();
  void showNotes();
};

}  // namespace plandor::flanges
