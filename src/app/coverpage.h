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
