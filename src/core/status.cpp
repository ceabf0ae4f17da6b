#include "core/status.h"

#include <cmath>

#include "core/numbers.h"

namespace plandor {

namespace {
// A thickness as the boxes show it, but a whole number without its point
// ("2", and "0" rather than a lone point), as it reads in a sentence.
std::string thickness(double t) {
  std::string s = numbers::format(t, "#.####");
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s.empty() || s == "-" ? "0" : s;
}
}  // namespace

StatusCheck thicknessCheck(double required, double used) {
  const std::string r = thickness(required);
  const std::string u = thickness(used);
  // Compared as shown, so the words never contradict the figures.
  const bool ok = numbers::leading(u) >= numbers::leading(r);
  if (ok) return {"Required " + r + " in. \u2264 used " + u + " in.: acceptable", true};
  return {"Required " + r + " in. > used " + u + " in.: not acceptable", false};
}

StatusCheck externalCheck(double Pa, double Pe) {
  const std::string a = numbers::format(Pa, "###.##");
  const bool ok = numbers::leading(a) >= Pe;
  return {"Pa " + a + " psi " + (ok ? "\u2265 " : "< ") + numbers::plainForm(Pe) + " psi", ok};
}

StatusCheck stressCheck(const std::string& what, double stress, double allowable) {
  const bool ok = std::fabs(stress) <= allowable;
  return {what + " " + numbers::format(stress, "###,###") + " psi " + (ok ? "\u2264" : ">") +
              " allowable " + numbers::format(allowable, "###,###") + " psi",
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
  const bool ok = *mawp >= designPressure;
  return {"MAWP " + ratingText(mawp) + " psi " + (ok ? "\u2265" : "<") + " design " +
              numbers::plainForm(designPressure) + " psi",
          ok};
}

}  // namespace plandor
