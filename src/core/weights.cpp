/*
 * Turns measured shapes into weights and volumes and sums them into the totals of the vessel. A
 * Shape and a density pass through weigh to become a Mass, together may join two of these, and add
 * puts each Mass into a running Totals that the caller keeps. Nothing here throws on bad
 * dimensions: a failure travels as an empty optional or as text in `missing`. A part without a
 * weight is named in the totals and adds nothing to their sums.
 */
#include "core/weights.h"

#include <algorithm>
#include <cmath>

namespace plandor::weights {

// Just the first two letters decide, in capitals. A shorter or empty name matches neither pair and
// gives nothing.
std::optional<double> densityOfChart(std::string_view chart) {
  if (chart.substr(0, 2) == "CS") return 0.2836;
  if (chart.substr(0, 2) == "HA") return 0.289;
  return std::nullopt;
}

std::optional<double> density(double typed, std::string_view chart) {
  // No density is negative, none above the densest metal.
  if (typed < 0 || typed > kMostDensity || !std::isfinite(typed)) return std::nullopt;
  // A typed 0 stands for "none typed" and falls through to the chart.
  if (typed > 0) return typed;
  return densityOfChart(chart);
}

Mass weigh(const Shape& shape, std::optional<double> density, std::string_view chart,
           double elevation) {
  Mass m;
  m.elevation = elevation;
  // The elevation is set before this, so a part without a shape still keeps its place.
  if (!shape.ok) {
    m.missing = shape.missing;
    return m;
  }
  m.volume = shape.volume;
  m.volumeCorroded = shape.volumeCorroded;
  m.height = shape.height;
  m.displaced = shape.displaced;
  // density() falls back to the chart when 0 is typed, so a missing density with a chart that has
  // one means the typed value was refused.
  if (!density) {
    m.missing = densityOfChart(chart) ? std::string("the density typed is out of range: 0 to 1 lb/in.\u00B3")
              : chart.empty() ? "enter the density: the material names no chart"
                              : "enter the density: chart " + std::string(chart) + " gives none";
    return m;
  }
  m.weight = shape.metal * *density;
  // Infinite or NaN results of extreme dimensions end here as unknown, before they can spoil the
  // totals.
  m.known = std::isfinite(m.weight) && m.weight >= 0;
  if (!m.known) m.missing = "the dimensions give no weight";
  return m;
}

double cylinderVolume(double D, double L) { return kPi * D * D * L / 4; }
// The same as halfEllipsoidVolume(D / 2, D / 4): 2/3 pi (D²/4)(D/4) = pi D³ / 24.
double ellipsoidalVolume(double D) { return kPi * D * D * D / 24; }
double halfEllipsoidVolume(double a, double b) { return 2 * kPi * a * a * b / 3; }
double hemisphereVolume(double D) { return kPi * D * D * D / 12; }
double frustumVolume(double D, double d, double L) {
  return kPi * L * (D * D + D * d + d * d) / 12;
}

double discVolume(double D, double t) { return kPi * D * D / 4 * t; }
double ringVolume(double Do, double Di, double t) { return kPi * (Do * Do - Di * Di) / 4 * t; }

// What is not combined below, such as the elevation, the note and holdsLiquid, stays as the first
// part has it.
Mass together(const Mass& first, const Mass& second) {
  Mass m = first;
  m.known = first.known && second.known;
  m.weight += second.weight;
  m.volume += second.volume;
  m.volumeCorroded += second.volumeCorroded;
  m.displaced += second.displaced;
  m.height = std::max(first.height, second.height);
  if (!second.missing.empty()) m.missing += (m.missing.empty() ? "" : "; ") + second.missing;
  return m;
}

namespace {
// The knuckle's centre lies a = D/2 - r from the axis on the tangent line;
// the crown's centre on the axis b below it, (L - r)² = a² + b².
struct Profile {
  double a, b, r, L, h, zt;  // zt: where knuckle and crown meet
  // The radius of the head at height z above the tangent line.
  double radius(double z) const {
    if (z <= zt) return a + std::sqrt(std::max(0.0, r * r - z * z));
    return std::sqrt(std::max(0.0, L * L - (z + b) * (z + b)));
  }
};

std::optional<Profile> profile(double D, double L, double r) {
  const double a = D / 2 - r;
  // The tests are written negated so that a NaN fails them too. L > r also keeps the division by L
  // - r below from being by zero.
  if (!(r > 0) || !(a >= 0) || !(L >= D / 2) || !(L > r)) return std::nullopt;
  const double b2 = (L - r) * (L - r) - a * a;
  if (!(b2 >= 0) || !std::isfinite(b2)) return std::nullopt;
  const double b = std::sqrt(b2);
  // The joint lies on the line through both centres, r beyond the knuckle's. For D = 100, L = 100,
  // r = 10: a = 40, b = sqrt(8100 - 1600) = 80.62, so h = 19.38 and zt = 10 * 80.62 / 90 = 8.96.
  return Profile{a, b, r, L, L - b, r * b / (L - r)};
}
}  // namespace

std::optional<double> torisphericalDepth(double D, double L, double r) {
  auto p = profile(D, L, r);
  if (!p) return std::nullopt;
  return p->h;
}

std::optional<double> torisphericalVolume(double D, double L, double r) {
  auto p = profile(D, L, r);
  if (!p) return std::nullopt;
  // Simpson's rule over each of the two arcs, so no slice straddles the
  // joint where the profile's slope changes.
  auto simpson = [&](double z0, double z1) {
    // Simpson's weights 1, 4, 2, ..., 4, 1 need an even number of slices.
    constexpr int n = 2000;
    const double dz = (z1 - z0) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
      const double x = p->radius(z0 + i * dz);
      const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      sum += w * x * x;
    }
    return kPi * sum * dz / 3;
  };
  return simpson(0, p->zt) + simpson(p->zt, p->h);
}

void add(Totals& totals, const Mass& mass, const std::string& name, double liquidSG,
         double liquidLevel) {
  if (!mass.known) {
    totals.missing += (totals.missing.empty() ? "" : ", ") + name;
    return;
  }
  ++totals.parts;
  totals.weighed.push_back({name, mass.weight, mass.volume, mass.note});
  totals.empty += mass.weight;
  // The part of its height below the level holds liquid, and keeps it out
  // where it stands in another part.
  double below = 0;
  if (liquidSG > 0) {
    // With a height of 100 at elevation 20 and the level at 70, below = 50 / 100 = 0.5. A part
    // without height counts as wholly below or wholly above, which avoids dividing by 0.
    if (mass.height > 0)
      below = std::clamp((liquidLevel - mass.elevation) / mass.height, 0.0, 1.0);
    else
      below = liquidLevel > mass.elevation ? 1 : 0;
  }
  const double liquidPerCubicInch = liquidSG * kWaterPerCubicInch;
  Totals::Held& held = mass.displaced > 0 ? totals.within : totals.room;
  held.volume += mass.volume;
  held.volumeCorroded += mass.volumeCorroded;
  // A part that holds no liquid still displaces it, so the sum into `taken` further down does not
  // ask holdsLiquid.
  if (mass.holdsLiquid) held.liquid += below * mass.volumeCorroded * liquidPerCubicInch;
  held.water += mass.volumeCorroded * kWaterPerCubicInch;
  Totals::Held& taken = totals.taken;
  taken.volume += mass.displaced;
  taken.volumeCorroded += mass.displaced;
  taken.liquid += below * mass.displaced * liquidPerCubicInch;
  taken.water += mass.displaced * kWaterPerCubicInch;

  const Totals::Held& room = totals.room;
  const Totals::Held& within = totals.within;
  // The cut at 0 is made on the results and not on the stored sums, so parts may come in any
  // order. Tubes that take up 500 leave 0 while no shell is there; once a shell of 2000 is added,
  // 1500 is left.
  auto left = [](double room, double taken) { return std::max(0.0, room - taken); };
  totals.volume = within.volume + left(room.volume, taken.volume);
  totals.volumeCorroded = within.volumeCorroded + left(room.volumeCorroded, taken.volumeCorroded);
  totals.operating = totals.empty + within.liquid + left(room.liquid, taken.liquid);
  totals.test = totals.empty + within.water + left(room.water, taken.water);
}

}  // namespace plandor::weights
