// What the flange screen's own files share: its message title and the
// flange types' program-wide texts.
#pragma once

#include <string>

#include "flanges/flange_calc.h"

namespace plandor::flanges::detail {

inline constexpr const char* kTitle = "Flange";
inline const std::string& kLoose = flangeTypeText(FlangeKind::Loose);
inline const std::string& kWeldNeck = flangeTypeText(FlangeKind::WeldNeck);
inline const std::string& kReverse = flangeTypeText(FlangeKind::Reverse);

}  // namespace plandor::flanges::detail
