// The scale sketch of a bolted flange in half section, for each of the
// three types: the ring from its bore to A, the hub (weld neck and reverse:
// g1 at the ring tapering to g0 over h) or the pipe a loose ring is welded
// to, the bolt hole on the bolt circle C with its centre line, the nut on
// the back of the ring, and the gasket on the face; dimensioned A, B, C, t
// (and g0, g1, h for a hub). Drawn as strokes and labels in inches, x
// radially outward, y down from the gasket face; the window and the printed
// picture only scale and paint it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::flanges {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16 colours of the drawing palette (0 black, 2 green, 3 cyan, 4 red,
// 10 light green, 12 light red, 14 yellow ...); black outside 0 to 15.
Rgb paletteColour(int index);

// The sketch of the flange as the values stand, with the nut or without;
// or why it cannot be drawn (no type chosen, or dimensions that make no
// flange of that type), in words for the engineer.
struct FlangeSketch {
  Drawing drawing;
  std::string refusal;  // empty when drawn
};
FlangeSketch sketchFlange(const FlangeValues& f, bool withNut);

// The flange sketch screen's controls: their names are the journal's and the
// job file's words.
namespace flange_drawing {
inline constexpr const char* kSketch = "dwg";
inline constexpr const char* kDrawFlange = "Command1";
inline constexpr const char* kDrawNut = "Command3";
inline constexpr const char* kPrint = "Command4";
inline constexpr const char* kReturn = "Command2";
}  // namespace flange_drawing

class FlangeDrawingScreen : public Screen {
 public:
  static constexpr std::string_view id = "flangedwg";
  explicit FlangeDrawingScreen(Session& session);

  // What the box shows: empty until "Draw Flange" drew it.
  const Drawing& drawing() const { return drawing_; }
  // The printed picture: the company heading, the job lines and the sketch.
  Sheet picture() const;

 private:
  void draw(bool withNut);
  Drawing drawing_;
  bool drawn_ = false;
};

}  // namespace plandor::flanges
