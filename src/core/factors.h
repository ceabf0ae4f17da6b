// The joint and quality factors every option group offers: full
// radiography 1.0, spot 0.85, none 0.70, held in single precision as the
// sheets checked by hand carry them.
#pragma once

#include <optional>
#include <string>

#include "core/screen.h"

namespace plandor {

inline constexpr float kFullFactor = 1.0f;
inline constexpr float kSpotFactor = 0.85f;
inline constexpr float kNoneFactor = 0.7f;

// The factor of whichever of the three options is chosen, or nullopt.
inline std::optional<float> chosenFactor(const Screen& screen, const std::string& full,
                                         const std::string& spot, const std::string& none) {
  if (screen.checked(full)) return kFullFactor;
  if (screen.checked(spot)) return kSpotFactor;
  if (screen.checked(none)) return kNoneFactor;
  return std::nullopt;
}

}  // namespace plandor
