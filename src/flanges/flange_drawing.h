// The scale sketch of a loose flange welded to its pipe: ring, pipe wall,
// bolt hole and centre line, weld, gasket and nut, as boxes and lines in
// drawing units of inches (x radially outward from the bore at x = 2, y
// downward from the gasket face at y = 1.5). The screen keeps what was drawn;
// the window paints it.
#pragma once

#include <string_view>
#include <vector>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::flanges {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16 colours of the drawing palette (0 black, 2 green, 3 cyan, 4 red,
// 10 light green, 12 light red, 14 yellow ...); black outside 0 to 15.
Rgb paletteColour(int index);

struct Rect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Rect&) const = default;
};

struct DrawnShape {
  enum class Kind { Box, Line } kind = Kind::Box;
  Rect at;            // corners of a box, or the ends of a line
  int width = 1;      // line width in pixels
  Rgb pen;            // outline or line colour
  bool filled = false;
  Rgb fill;
};


// What "Draw Flange" draws from the flange values, in order, and the nut's
// rectangle it keeps for "Draw Nut". A shape with a dimension that is not
// finite is left out.
std::vector<DrawnShape> drawFlange(const FlangeValues& f, Rect& nut);
// The nut over the kept rectangle.
DrawnShape drawNut(const Rect& nut);

class FlangeDrawingScreen : public Screen {
 public:
  static constexpr std::string_view id = "flangedwg";
  explicit FlangeDrawingScreen(Session& session);

  const std::vector<DrawnShape>& shapes() const { return shapes_; }
  const Rect& nut() const { return nut_; }

 private:
  std::vector<DrawnShape> shapes_;
  Rect nut_;  // all zeros until the flange is drawn
};

}  // namespace plandor::flanges
