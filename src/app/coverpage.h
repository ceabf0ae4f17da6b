// The cover page of a vessel's calculation package: whether the vessel is
// Code stamped, post-weld heat treated and in lethal service, its tag and
// drawing numbers, and the job data, printed as one page of its own.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/screen.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::app {

// The cover page screen's controls: their names are the journal's and the
// job file's words.
namespace cover {
inline constexpr const char* kStampFrame = "Frame1";
inline constexpr const char* kStamped = "asme1";
inline constexpr const char* kNotStamped = "asme2";
inline constexpr const char* kHeatTreatFrame = "Frame2";
inline constexpr const char* kHeatTreated = "heattreat1";
inline constexpr const char* kNotHeatTreated = "heattreat2";
inline constexpr const char* kLethalFrame = "Frame3";
inline constexpr const char* kLethal = "lethal1";
inline constexpr const char* kNotLethal = "lethal2";
inline constexpr const char* kVesselNumber = "vesselnumber";
inline constexpr const char* kDrawingNumber = "drawingnumber";
inline constexpr const char* kPrint = "Command2";
inline constexpr const char* kClose = "Command1";
}  // namespace cover

class CoverPageScreen : public Screen {
 public:
  static constexpr std::string_view id = "coverpage";
  explicit CoverPageScreen(Session& session);

  // The cover page as the screen stands now.
  Sheet sheet() const;
  // Its Yes/No answers as the cover prints them: ("Postweld heat treated",
  // "NO"), with "" for a pair neither answer is chosen in.
  std::vector<std::pair<std::string, std::string>> answers() const;
};

}  // namespace plandor::app
