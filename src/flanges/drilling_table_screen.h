// The ANSI drilling screen: a nominal size and a pressure class give the
// standard flange outside diameter, bolt circle, bolts, pipe outside
// diameter and class text for the flange and gasket screens.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::flanges {

struct FlangeClass;

// The drilling screen's controls: their names are the journal's and the job
// file's words (each size option and class button is named by its table row).
namespace drilling_table {
inline constexpr const char* kSizeFrame = "sizeframe";
inline constexpr const char* kRatingLabel = "ratinglabel";
}  // namespace drilling_table

class DrillingTableScreen : public Screen {
 public:
  static constexpr std::string_view id = "stdflg";
  explicit DrillingTableScreen(Session& session);

 private:
  void choose(std::size_t classIndex);
};

}  // namespace plandor::flanges
