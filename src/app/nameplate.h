// The package's last page: what goes on the vessel's nameplate, for each
// pressure chamber (one, or a heat exchanger's shell side and tube side):
// its design pressure and temperature, MAWP and MAP with the component
// that governs them, the hydrostatic test pressure, the largest corrosion
// allowance of its components; then the minimum design metal temperature
// and the cover page's answers.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/rating.h"
#include "core/sheet.h"

namespace plandor {
struct Session;
}

namespace plandor::app {

// The largest corrosion allowance of the components in a chamber (the
// shell side, the tube side, or with no side the whole vessel), or nothing
// when none of them took one.
std::optional<double> largestAllowance(const std::vector<const ComponentStatus*>& components,
                                       std::optional<Side> side);

// The page, from the ratings (rateChambers) and the components they were
// worked from; `cover` holds the cover page's answers.
Sheet nameplatePage(const Session& session, const std::vector<VesselRating>& ratings,
                    const std::vector<const ComponentStatus*>& components,
                    const std::vector<std::pair<std::string, std::string>>& cover);

}  // namespace plandor::app
