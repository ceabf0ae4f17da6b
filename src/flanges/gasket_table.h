// The built-in gasket factors (m and the minimum design seating stress y of
// the generic materials and three named products) and the standard ring
// gaskets of the ANSI flanges, chosen by the pipe outside diameter.
#pragma once

#include <span>
#include <string_view>

namespace plandor::flanges {

struct GasketMaterial {
  std::string_view control;      // the gasket screen's option
  std::string_view caption;      // the option's caption
  bool keepsFactors;             // "Other": m and y are typed on the flange screen
  double m;
  double y;                      // psi
  std::string_view mLabel;       // the factors as the screen lists them ("1.0", "200")
  std::string_view yLabel;
  std::string_view description;  // stored as the gasket description; "Other" takes the typed one
  bool asksThickness;            // the thickness screen follows the choice
};

// The 11 materials in screen order.
std::span<const GasketMaterial> gasketMaterials();
const GasketMaterial* findGasketOption(std::string_view control);

// The spiral-wound gasket, which has no standard ring on a 600# flange.
inline constexpr std::string_view kSpiralWound = "Flexitallic Spiral-wound";

struct RingGasket {
  double above, below;  // pipe OD range, both ends excluded
  double N;             // ring width, in.
  double od;            // ring outside diameter, in.
};

std::span<const RingGasket> ringGaskets();

// The ring for a pipe outside diameter, or nullptr where none is held (on a
// range end, between 21 and 23, outside 3 to 25).
const RingGasket* ringFor(double pipeOD);

}  // namespace plandor::flanges
