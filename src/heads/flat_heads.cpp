/*
 * Works out flat head and cover thicknesses from pressure, bolt load and geometry, and solves two
 * of the formulas backwards to rate a given wall. The thickness functions share one path: refuse a
 * zero divisor, form the quantity under the root, take it through singleRoot, scale by a diameter
 * and check the product in finiteThickness. The remaining functions carry a flange calculation's
 * loads into a cover's text boxes, through one table that fixes their order and formats.
 */
#include "heads/flat_heads.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/numbers.h"

namespace plandor::heads {

namespace {
// The root of a quantity held in single precision first; nothing for a
// negative or non-finite quantity.
std::optional<double> singleRoot(double quantity) {
  if (!std::isfinite(quantity)) return std::nullopt;
  // A finite double can still lie beyond the float range, so the value is tested again once
  // narrowed.
  const float held = numbers::single(quantity);
  if (!std::isfinite(held) || held < 0) return std::nullopt;
  return std::sqrt(static_cast<double>(held));
}

std::optional<double> finiteThickness(double t) {
  if (!std::isfinite(t) || t < 0) return std::nullopt;
  return t;
}
}  // namespace

std::optional<double> boltedCoverPressureThickness(double P, double S, double Wm1, double hG,
                                                   double G) {
  constexpr double C = 0.3, E = 1;
  if (S == 0 || G == 0) return std::nullopt;
  // With P 100, S 20000, Wm1 100000, hG 1 and G 10 the two terms are 0.0015 and 0.0095; the root
  // of 0.011 times G gives about 1.049.
  auto root = singleRoot(C * P / (S * E) + 1.9 * Wm1 * hG / (S * G * G * G));
  if (!root) return std::nullopt;
  return finiteThickness(G * *root);
}

std::optional<double> boltedCoverSeatingThickness(double W, double hG, double St, double G) {
  if (St == 0 || G == 0) return std::nullopt;
  // Taking the magnitude of hG keeps a negative arm from making the quantity negative.
  auto root = singleRoot(1.9 * W * std::fabs(hG) / (St * G * G * G));
  if (!root) return std::nullopt;
  return finiteThickness(G * *root);
}

std::optional<double> unstayedFlatHeadThickness(double d, double CA, double C, double P,
                                                double S, double E) {
  const double corroded = d + 2 * CA;
  if (S * E == 0 || !(corroded > 0)) return std::nullopt;
  auto root = singleRoot(C * P / (S * E));
  if (!root) return std::nullopt;
  return finiteThickness(corroded * *root);
}

double unstayedFlatHeadPressure(double t, double d, double CA, double C, double S, double E) {
  const double corroded = d + 2 * CA;
  // The negated comparisons refuse NaN inputs as well as zero and negative ones.
  if (!(t > 0) || !(corroded > 0) || !(C > 0) || !(S * E > 0))
    return std::numeric_limits<double>::quiet_NaN();
  const double ratio = t / corroded;
  return S * E * ratio * ratio / C;
}

double boltedCoverPressure(double t, double S, double Wm1, double hG, double G) {
  // Has to equal C in boltedCoverPressureThickness, or the rating no longer inverts it.
  constexpr double C = 0.3;
  if (!(t > 0) || !(S > 0) || !(G > 0)) return std::numeric_limits<double>::quiet_NaN();
  const double ratio = t / G;
  // A bolt moment that alone needs more than t leaves no pressure to hold:
  // the result is then not positive.
  return (S * ratio * ratio - 1.9 * Wm1 * hG / (G * G * G)) / C;
}

std::optional<double> shellSideCoverThickness(double d, double Ps, double S) {
  if (S == 0) return std::nullopt;
  auto root = singleRoot(0.2 * Ps / S);
  if (!root) return std::nullopt;
  return finiteThickness(d * *root);
}

namespace {
struct Load {
  const char* box;
  double value;
  const char* format;
};
std::array<Load, 4> flangeLoads(const FlangeValues& f, const CoverLoadBoxes& boxes) {
  return {{{boxes.Wm1, f.flgWm1, "#######"},
           {boxes.G, f.flgG, "###.###"},
           {boxes.W, f.flgW, "#######"},
           {boxes.hG, f.flghG, "##.###"}}};
}
}  // namespace

bool flangeHasLoads(const FlangeValues& f) { return f.flgWm1 > 0 || f.flgW > 0 || f.flghG > 0; }

bool takeFlangeLoads(Screen& screen, const CoverLoadBoxes& boxes, bool on) {
  // Only filling needs loads; emptying the boxes goes ahead without them.
  if (on && !flangeHasLoads(screen.session().flange)) return false;
  bool changed = false;
  for (const Load& l : flangeLoads(screen.session().flange, boxes)) {
    std::string text = on ? numbers::format(l.value, l.format) : "";
    // Compared as formatted text, so a load change that the format does not show counts as none.
    if (screen.text(l.box) != text) changed = true;
    screen.setText(l.box, std::move(text));
  }
  return changed;
}

std::string flangeLoadTexts(const FlangeValues& f) {
  std::string out;
  // The box names are not read here, so empty ones do. The semicolons keep 1 and 23 distinct from
  // 12 and 3.
  for (const Load& l : flangeLoads(f, {"", "", "", ""}))
    out += numbers::format(l.value, l.format) + ";";
  return out;
}

}  // namespace plandor::heads
