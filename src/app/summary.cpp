/*
 * Turns the status records of a desktop's component screens into table rows, vessel ratings,
 * weight totals and the text lines worded from them. menuOrder fixes the sequence and the two
 * component lists filter it: rows take calculated and touched screens, while ratings and weights
 * take calculated ones alone. summaryRow words a single record, and summaryText joins the rows
 * with the rating and weight lines. Nothing is cached or written back, so each call reads the
 * screens and the session's design values as they stand at that moment.
 */
#include "app/summary.h"

#include <algorithm>
#include <cmath>

#include "app/main_screen.h"
#include "core/numbers.h"
#include "core/static_head.h"

namespace plandor::app {

// Two passes feed one list: the main menu's entries, then the registry's ids. The add step drops
// an id that is not loaded or is already listed, so a screen reached by two menu entries, or by
// the menu and the registry, appears once, at its first place. With no main screen loaded the
// first pass adds nothing.
std::vector<std::string> menuOrder(const Desktop& desktop) {
  std::vector<std::string> order;
  auto add = [&](const std::string& id) {
    if (desktop.find(id) && std::find(order.begin(), order.end(), id) == order.end())
      order.push_back(id);
  };
  if (const Screen* main = desktop.find(std::string(MainScreen::id)))
    for (const auto& c : main->controls())
      if (c->kind == ControlKind::Menu)
        if (std::string_view opens = MainScreen::screenOf(c->name); !opens.empty())
          add(std::string(opens));
  for (const auto& id : desktop.registry().ids()) add(id);
  return order;
}

std::vector<const Screen*> components(const Desktop& desktop) {
  std::vector<const Screen*> out;
  for (const auto& id : menuOrder(desktop)) {
    const Screen* s = desktop.find(id);
    // A screen merely touched is kept out, because only a calculated status may reach the ratings
    // and weights.
    if (s && s->showsStatus() && s->status().calculated) out.push_back(s);
  }
  return out;
}

std::vector<const Screen*> listedComponents(const Desktop& desktop) {
  std::vector<const Screen*> out;
  for (const auto& id : menuOrder(desktop)) {
    const Screen* s = desktop.find(id);
    if (s && s->showsStatus() && (s->status().calculated || s->touched())) out.push_back(s);
  }
  return out;
}

namespace {
// A thickness as a box shows it, as it reads in the summary's sentences: a
// zero is "0", never a lone point, and a whole number has no point.
std::string inText(const std::string& shown) {
  if (shown == "." || shown == "-" || shown == "-.") return "0";
  // A trailing point goes only from text that reads as a number: "12." becomes "12", while ".5"
  // and other wording stay as they are.
  if (shown.size() > 1 && shown.back() == '.' && numbers::isNumeric(shown))
    return shown.substr(0, shown.size() - 1);
  return shown;
}
}  // namespace

SummaryRow summaryRow(const Screen& screen) {
  const ComponentStatus& st = screen.status();
  SummaryRow row;
  row.screen = screen.id();
  // The two-sided flag is tested before the single side, which would otherwise hide it. Off an
  // exchanger the field stays empty and summaryText leaves it out.
  if (st.exchanger) row.side = st.bothSides ? "both" : st.side == Side::Tube ? "tube" : "shell";
  row.component = st.component.empty() ? screen.title() : st.component;
  row.description = st.description;
  row.material = st.material;
  row.required = inText(st.required);
  row.used = inText(st.used);
  row.external = st.external;
  row.acceptable = st.checked() && st.acceptable();  // nothing checked is not acceptable
  row.warned = !st.warnings.empty();
  // A rated component leaves governs empty, since its two pressures speak for it; only an unrated
  // one names what governs.
  if (st.rating.rated) {
    row.mawp = ratingText(st.rating.mawp);
    row.map = ratingText(st.rating.map);
  } else {
    row.mawp = row.map = "not rated here";
    // What governs a component sized from its loads: its own word for it,
    // else the reasons of its verdict (a source changed since its values
    // were taken, the failing checks, then the passing ones).
    row.governs = st.rating.governs.empty() ? st.reasons() : st.rating.governs;
  }
  // The first test that holds names the status, so the order matters. A component whose checks
  // pass but which carries one warning reads "warnings" while acceptable stays true; a failing one
  // with the same warning reads "not acceptable".
  row.status = !st.calculated     ? "not calculated"
               : !st.checked()    ? "no thickness used"
               : !row.acceptable  ? "not acceptable"
               : row.warned       ? "warnings"
                                  : "acceptable";
  // Undoes the texts set above: a screen with inputs alone would otherwise read "not rated here",
  // as if its calculation had run.
  if (!st.calculated) row.mawp = row.map = row.governs = "";
  // The check line is taken only when there is a check or a changed source to tell of. The
  // warnings follow, with no separator before the first when that line is empty.
  row.reason = st.checks.empty() && st.changedSources.empty() ? std::string() : st.fullLine();
  for (const auto& w : st.warnings) row.reason += (row.reason.empty() ? "" : "; ") + w;
  return row;
}

std::vector<SummaryRow> summarize(const Desktop& desktop) {
  std::vector<SummaryRow> rows;
  for (const Screen* s : listedComponents(desktop)) rows.push_back(summaryRow(*s));
  return rows;
}

std::vector<VesselRating> vesselRatings(const Desktop& desktop) {
  std::vector<const ComponentStatus*> statuses;
  // The list holds addresses of the screens' own records, not copies, so it serves this call alone
  // and must not outlive the screens.
  for (const Screen* s : components(desktop)) statuses.push_back(&s->status());
  const DesignValues& d = desktop.sessionBase().design;
  return rateChambers(statuses, d.vesseltype == VesselType::Exchanger, testWaterHead(d));
}

weights::Totals vesselTotals(const Desktop& desktop) {
  weights::Totals totals;
  const DesignValues& d = desktop.sessionBase().design;
  for (const Screen* s : components(desktop)) {
    const ComponentStatus& st = s->status();
    std::string name = componentName(st);
    // Each part left out says why; one calculated without a wall used has
    // no metal to weigh yet.
    if (!st.mass.known)
      name += " (" +
              (!st.mass.missing.empty() ? st.mass.missing
               : st.used.empty()        ? std::string("enter the thickness used")
                                        : std::string("not weighed")) +
              ")";
    // The liquid belongs to an exchanger's shell side: a tube-side part
    // holds none in operation.
    weights::Mass mass = st.mass;
    // mass is a copy, so turning the liquid off changes the totals and leaves the screen's status
    // as it was.
    if (st.exchanger && st.side == Side::Tube) mass.holdsLiquid = false;
    weights::add(totals, mass, name, d.liquidSG, d.liquidLevel);
  }
  return totals;
}

namespace {
std::string pounds(double v) { return numbers::plainForm(std::round(v)) + " lb"; }
std::string hundredths(double v) { return numbers::plainForm(std::round(v * 100) / 100); }
// Cubic feet are rounded to hundredths and gallons to tenths: 17280 in³ is 10 ft³ and, at 231 in³
// a gallon, 74.8 gallons.
std::string volumeText(double cubicInches) {
  return hundredths(cubicInches / weights::kCubicInchesPerCubicFoot) + " ft\u00B3 (" +
         numbers::plainForm(std::round(cubicInches / weights::kCubicInchesPerGallon * 10) / 10) +
         " US gallons)";
}
}  // namespace

std::vector<std::string> massLines(const Desktop& desktop) {
  const weights::Totals t = vesselTotals(desktop);
  std::vector<std::string> out;
  // No weight of nothing: with no part weighed only what is missing is said.
  if (t.parts == 0) {
    if (!t.missing.empty()) out.push_back("Not in these weights:  " + t.missing);
    return out;
  }
  const DesignValues& d = desktop.sessionBase().design;
  out.push_back("Empty weight:  " + pounds(t.empty));
  std::string operating = "Operating weight:  " + pounds(t.operating);
  if (d.liquidSG > 0)
    operating += " with liquid of specific gravity " + numbers::plainForm(d.liquidSG) +
                 " up to " + numbers::plainForm(d.liquidLevel) + " in.";
  out.push_back(operating);
  if (d.liquidSG > 0)
    out.push_back("    (a part partly below the level counted by the fraction of its height "
                  "below it)");
  out.push_back("Test weight (full of water):  " + pounds(t.test));
  out.push_back("Volume:  " + volumeText(t.volume) + ";  corroded " + volumeText(t.volumeCorroded));
  // Conservative both ways: the most liquid against the most metal.
  out.push_back("    (liquid and test water fill the corroded volume; the metal is weighed as built)");
  // A part without a volume of its own gets its weight and note but no inside volume.
  for (const weights::Totals::Part& part : t.weighed)
    out.push_back("    " + part.name + ":  " + pounds(part.weight) +
                  (part.volume > 0 ? ",  " + hundredths(part.volume / weights::kCubicInchesPerCubicFoot) +
                                         " ft\u00B3 inside"
                                   : "") +
                  (part.note.empty() ? "" : ",  " + part.note));
  if (!t.missing.empty()) out.push_back("Not in these weights:  " + t.missing);
  return out;
}

std::vector<std::string> vesselLines(const Desktop& desktop) {
  return ratingLines(vesselRatings(desktop));
}

std::vector<std::string> vesselAndWeightLines(const Desktop& desktop) {
  std::vector<std::string> out = vesselLines(desktop);
  for (std::string& line : massLines(desktop)) out.push_back(std::move(line));
  return out;
}

std::string summaryText(const Desktop& desktop) {
  std::string out;
  for (const SummaryRow& r : summarize(desktop)) {
    out += "summary " + r.screen + " \"" + r.component + "\"";
    if (!r.side.empty()) out += " side \"" + r.side + "\"";
    out += " MAWP \"" + r.mawp + "\" MAP \"" + r.map + "\" " + r.status;
    if (!r.governs.empty()) out += " governed by \"" + r.governs + "\"";
    out += "\n";
  }
  for (const std::string& line : vesselAndWeightLines(desktop)) out += "vessel " + line + "\n";
  return out;
}

}  // namespace plandor::app
