// The external-pressure chart in use, drawn to be read by eye: every
// temperature curve of B against A on log-log axes from the chart's own
// breakpoints, the curve for the design temperature drawn heavy, and the
// present A and B marked where they meet. The windows of the external
// checks and the printed external-pressure sections show the same drawing.
#pragma once

#include <optional>
#include <string_view>

#include <string>

#include "core/screen.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::shells {

// `A` and `B` as the screen has them (none while not known). An unknown
// chart draws the empty axes with a note saying so.
Drawing chartPicture(std::string_view chart, double T, std::optional<double> A, std::optional<double> B);

// A box's number, or none while it is empty or holds no number.
std::optional<double> boxNumber(const Screen& screen, const char* box);

// A screen that shows the chart it reads B from.
class ShowsChart {
 public:
  virtual ~ShowsChart() = default;
  virtual Drawing chartPicture() const = 0;
};

// The chart as a page of its own at the end of a sheet: the company heading,
// the job lines, `title` and the picture.
void chartPage(SheetWriter& w, const Session& s, const std::string& title, Drawing picture);

}  // namespace plandor::shells
