#include "core/status.h"

#include <cmath>
#include <functional>

#include "core/numbers.h"

namespace plandor {

std::string ComponentStatus::verdict() const {
  const std::string where = sideText();
  return std::string(acceptable() ? "Acceptable" : "Not acceptable") +
         (where.empty() ? "" : ", " + where);
}

namespace {
// Characters, not bytes: "≤" is one.
std::size_t width(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string joined(const std::vector<StatusCheck>& checks, bool failing, std::size_t width) {
  std::string out;
  for (const auto& c : checks) {
    if (c.ok == failing) continue;
    const std::size_t more = (out.empty() ? 0 : 2) + plandor::width(c.text);
    if (width != std::string::npos && plandor::width(out) + more > width) break;
    out += (out.empty() ? "" : "; ") + c.text;
  }
  return out;
}

std::string statusLine(const ComponentStatus& st, std::size_t passingWidth) {
  if (!st.calculated && !st.pending.empty()) return st.pending;
  // A source changed since its values were taken comes first, as the
  // reason the component is not acceptable.
  std::vector<StatusCheck> checks;
  for (const auto& changed : st.changedSources) checks.push_back({changed, false});
  if (!st.calculated && !checks.empty())
    return "Not calculated: " + joined(checks, true, std::string::npos);
  checks.insert(checks.end(), st.checks.begin(), st.checks.end());
  if (checks.empty()) return {};
  const std::string failing = joined(checks, true, std::string::npos);
  const std::string passing = joined(checks, false, passingWidth);
  return st.verdict() + ": " + failing + (failing.empty() || passing.empty() ? "" : "; ") +
         passing;
}
}  // namespace

std::string ComponentStatus::line() const { return statusLine(*this, kPassingLineWidth); }
std::string ComponentStatus::fullLine() const { return statusLine(*this, std::string::npos); }

StatusCheck thicknessCheck(double required, double used) {
  const std::string r = numbers::inText(required, "#.####");
  const std::string u = numbers::inText(used, "#.####");
  // Compared as shown, so the words never contradict the figures.
  const bool ok = numbers::leading(u) >= numbers::leading(r);
  if (ok) return {"Required " + r + " in. \u2264 used " + u + " in.", true};
  return {"Required " + r + " in. > used " + u + " in.", false};
}

namespace {
// A pressure as our sentences show it: to `decimals` places, rounded as the
// sheet rounds its static-head sum ("154.14", "150", "0").
std::string pressureShown(double P, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return numbers::plainForm(std::round(P * scale) / scale);
}

// A difference below this is arithmetic noise, not a shortfall: a design
// pressure of 150 + 4.1 static head is not above a rating of 154.1.
constexpr double kPressureNoise = 1e-6;  // psi

// The places, from the sheet's two on, at which the held pressure (as
// `shownHeld` shows it) and `against` read the way the check found them: held ≥ against when
// `ok`, else held < against. Rounding to the nearest never turns the order
// round, but it can show a shortfall as two equal figures; more places then
// show it. A shortfall larger than the noise shows by the sixth.
int placesTrue(bool ok, double against, const std::function<std::string(int)>& shownHeld) {
  int places = 2;
  for (; places < 6; ++places) {
    const double h = numbers::leading(shownHeld(places));
    const double a = numbers::leading(pressureShown(against, places));
    if ((h >= a) == ok) break;
  }
  return places;
}
}  // namespace

std::string pressureText(double P) { return pressureShown(P, 2); }

std::pair<std::string, std::string> pressuresApart(double higher, double lower) {
  const int places =
      placesTrue(false, higher, [lower](int n) { return pressureShown(lower, n); });
  return {pressureShown(higher, places), pressureShown(lower, places)};
}

StatusCheck externalCheck(double Pa, double Pe) {
  const bool ok = Pa + kPressureNoise >= Pe;
  const int places = placesTrue(ok, Pe, [Pa](int n) { return pressureShown(Pa, n); });
  return {"Pa " + pressureShown(Pa, places) + " psi " + (ok ? "\u2265 " : "< ") +
              pressureShown(Pe, places) + " psi",
          ok};
}

StatusCheck externalNotChecked(double Pe) {
  return {"External pressure " + pressureShown(Pe, 2) + " psi not checked yet", false};
}

StatusCheck stressCheck(const std::string& what, double stress, double allowable) {
  const bool ok = std::fabs(stress) <= allowable;
  return {what + " " + numbers::inText(stress, "###,###") + " psi " + (ok ? "\u2264" : ">") +
              " allowable " + numbers::inText(allowable, "###,###") + " psi",
          ok};
}

double ratingDown(double P) { return std::floor(P * 10 + 1e-6) / 10; }

std::string ratingText(const std::optional<double>& P) {
  return P ? numbers::format(*P, "#####0.0") : "no positive rating";
}

std::optional<double> positiveRating(double P) {
  if (!std::isfinite(P) || P <= 0) return std::nullopt;
  const double down = ratingDown(P);
  if (down <= 0) return std::nullopt;
  return down;
}

void rate(ComponentStatus& status, double mawpPressure, double mapPressure,
          double designPressure, double designTemperature, double S, double St) {
  ComponentRating& r = status.rating;
  r.rated = true;
  r.mawp = positiveRating(mawpPressure);
  r.map = positiveRating(mapPressure);
  r.designPressure = designPressure;
  r.designTemperature = designTemperature;
  r.Sdesign = S;
  r.Stest = St;
  status.checks.push_back(mawpCheck(r.mawp, designPressure));
}

StatusCheck mawpCheck(const std::optional<double>& mawp, double designPressure) {
  if (!mawp) return {"MAWP: no positive rating", false};
  const bool ok = *mawp + kPressureNoise >= designPressure;
  // The rating keeps its tenths; the design shows as many places as the
  // truth of the sign needs.
  const std::string rating = ratingText(mawp);
  const int places = placesTrue(ok, designPressure, [&rating](int) { return rating; });
  return {"MAWP " + rating + " psi " + (ok ? "\u2265" : "<") + " design " +
              pressureShown(designPressure, places) + " psi",
          ok};
}

}  // namespace plandor
