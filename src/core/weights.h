// Metal weights and inside volumes of the vessel's parts, for the empty,
// operating and test weights and the volume of the vessel. Lengths in
// inches, volumes in cubic inches, weights in pounds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plandor::weights {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kCubicInchesPerCubicFoot = 1728;
inline constexpr double kCubicInchesPerGallon = 231;  // the US gallon
// Water, 62.4 lb/ft³: 0.0361 lb per cubic inch.
inline constexpr double kWaterPerCubicInch = 0.0361;

// The density of a material by its external-pressure chart: 0.2836 lb/in.³
// for carbon and low-alloy steels (the "CS" charts), 0.289 for the
// austenitic steels (the "HA" charts); nothing for any other chart, where the
// density must be given.
std::optional<double> densityOfChart(std::string_view chart);

// Inside volumes (D inside diameter):
//   cylinder          pi D² L / 4
//   2:1 ellipsoidal   pi D³ / 24
//   hemisphere        pi D³ / 12
//   cone frustum      pi L (D² + D d + d²) / 12
//   torispherical     the solid of revolution of its crown (radius L) and
//                     knuckle (radius r) above the tangent line, summed in
//                     slices; nothing when L, r and D do not form a head
//                     (r above D/2 or L below D/2).
double cylinderVolume(double D, double L);
double ellipsoidalVolume(double D);
// Half an ellipsoid of revolution of radius a and depth b, 2/3 pi a² b: a
// 2:1 head's outside (and its corroded inside) is its inside grown by the
// wall all round, radius D/2 + t and depth D/4 + t, not a 2:1 ellipsoid of
// its outside diameter, whose crown would be half the wall thick.
double halfEllipsoidVolume(double a, double b);
double hemisphereVolume(double D);
double frustumVolume(double D, double d, double L);
// Metal of flat parts: a disc of diameter D and thickness t, pi D² t / 4;
// a ring between the diameters Do and Di, pi (Do² - Di²) t / 4.
double discVolume(double D, double t);
double ringVolume(double Do, double Di, double t);
std::optional<double> torisphericalVolume(double D, double L, double r);
// The depth of a torispherical head above its tangent line:
// h = L - sqrt((L - r)² - (D/2 - r)²).
std::optional<double> torisphericalDepth(double D, double L, double r);

// No metal is denser than this (tungsten is .70 lb/in.³).
inline constexpr double kMostDensity = 1;

// The density a part is weighed with: the one typed (above 0), else its
// chart's; nothing when neither gives one or the one typed is negative or
// above kMostDensity.
std::optional<double> density(double typed, std::string_view chart);

// The box each weighed component carries for a density of its own.
inline constexpr const char* kDensityBox = "densitytext";
inline constexpr const char* kDensityCaption = "Density (lb/in.\u00B3)";

// A part's shape as the screen measures it: its metal and inside volumes.
struct Shape {
  bool ok = false;
  double metal = 0;            // in³ of metal as built
  double volume = 0;           // in³ inside, new
  double volumeCorroded = 0;   // in³ inside, corroded
  double height = 0;           // in., from its lowest point up
  std::string missing;         // why the shape is not known
  double displaced = 0;        // in³ of another part's inside its outside takes up
};

// What a component weighs and holds, as its status keeps it for the totals.
struct Mass {
  bool known = false;          // a weight was worked out
  double weight = 0;           // lb, the metal as built
  double volume = 0;           // in³ inside, new
  double volumeCorroded = 0;   // in³ inside, corroded
  double elevation = 0;        // in., its lowest point above the vessel bottom
  double height = 0;           // in., how far it reaches up from there
  std::string missing;         // why no weight, where none was worked out
  // In³ of another part's inside that its outside takes up (the tubes
  // standing in the shell): the vessel holds that much less, of liquid in
  // operation (by the same fraction below the level) and of test water.
  double displaced = 0;
  // Whether its inside holds the liquid in operation: the tube side of a heat
  // exchanger holds none, though the test fills it with water all the same.
  bool holdsLiquid = true;
  std::string note;            // what the totals say beside its weight ("pad 40 lb")
};

// The totals of the vessel: the metal empty, with the liquid in operation up
// to its level (a part partly below the level counted by the fraction of its
// height below it), and full of water for the test; the volume new and
// corroded. Liquid and water fill the corroded volume.
struct Totals {
  struct Part {
    std::string name;
    double weight = 0, volume = 0;
    std::string note;
  };
  std::vector<Part> weighed;  // each part weighed, in the order added
  int parts = 0;
  double empty = 0, operating = 0, test = 0;
  double volume = 0, volumeCorroded = 0;
  std::string missing;  // the parts whose weight is not known, named
  // What the parts hold inside (volumes in³, liquid and water in lb), summed
  // apart: `room` in the parts that stand in no other, `within` in those
  // that do (the tubes' bores), and `taken` what these take up of the room.
  // The totals above are within + room - taken, the room never taken below
  // nothing while the part the others stand in is not weighed.
  struct Held {
    double volume = 0, volumeCorroded = 0, liquid = 0, water = 0;
  };
  Held room, within, taken;
};
// A shape weighed: metal volume times density, placed at `elevation`.
// Without a density the weight is missing and says for which chart.
Mass weigh(const Shape& shape, std::optional<double> density, std::string_view chart,
           double elevation);

// Two parts of one component weighed as one (a nozzle's neck and its pad,
// each of its own material): weights and volumes summed, placed where the
// first is, reaching as high as the higher; known only when both are.
Mass together(const Mass& first, const Mass& second);

// Adds a part to the totals: its metal, its inside (with liquid below the
// level where it holds any, and water for the test), less what its outside
// takes up of the others' inside.
void add(Totals& totals, const Mass& mass, const std::string& name, double liquidSG,
         double liquidLevel);

}  // namespace plandor::weights
