// The job summary: one row a component calculated in this job, read from each
// component screen's status record (what its last calculation checked), in
// the order of the main menu. The summary window and the contents page of the
// calculation package show these rows.
#pragma once

#include <string>
#include <vector>

#include "app/rating.h"
#include "core/desktop.h"

namespace plandor::app {

struct SummaryRow {
  std::string screen;  // the screen's id, to bring it to the front
  std::string component, description, material, required, used, external;
  // The ratings ("412.7", "no positive rating"), or "not rated here" for a
  // component sized from loads or areas, with the check that governs it.
  std::string mawp, map, governs;
  // "acceptable", "not acceptable", "warnings", "no thickness used" (a
  // calculation with nothing to check) or "not calculated" (inputs only)
  std::string status;
  std::string reason;  // every check (failing first) and the warnings, joined by "; "
  bool acceptable = false;
  bool warned = false;
  // "shell", "tube" or "both" (the tubes) on a heat exchanger, else "".
  std::string side;
  // Whether the row is to be marked: not acceptable, or with a warning.
  bool marked() const { return !acceptable || warned; }
};

// The ids of every loaded screen, those the main menu opens first in the
// menu's order, then the others by id.
std::vector<std::string> menuOrder(const Desktop& desktop);

// The components calculated in this job: every loaded screen that shows a
// status and whose status says it was calculated, in menu order.
std::vector<const Screen*> components(const Desktop& desktop);
// Those and the component screens with an input typed or picked but no
// calculation, in menu order: the summary leaves none of them out.
std::vector<const Screen*> listedComponents(const Desktop& desktop);

// The row of one component.
SummaryRow summaryRow(const Screen& screen);

std::vector<SummaryRow> summarize(const Desktop& desktop);

// The vessel's MAWP, MAP and hydrostatic test pressure from the rated
// components calculated in this job: one rating, or one a chamber of a heat
// exchanger.
std::vector<VesselRating> vesselRatings(const Desktop& desktop);
// Their lines, as the summary, the contents page and the dump give them.
std::vector<std::string> vesselLines(const Desktop& desktop);

// The weights and volume of the components calculated in this job, with the
// liquid of the design conditions.
weights::Totals vesselTotals(const Desktop& desktop);
// Their lines: the empty, operating and test weights, the volume in ft³ and
// US gallons new and corroded, each weighed component's weight and volume,
// and the components not weighed; with no component weighed only the last.
std::vector<std::string> massLines(const Desktop& desktop);
// What the summary window, the package's contents page and the dump state
// for the vessel: the rating lines, then the weight lines.
std::vector<std::string> vesselAndWeightLines(const Desktop& desktop);

// The rows and the vessel lines as text, one a line, for the headless dump.
std::string summaryText(const Desktop& desktop);

}  // namespace plandor::app
