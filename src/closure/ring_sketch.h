// The ring sketch: a drawing of the locking ring and door section with the
// job number and the ring dimensions written on it, shown by its own screen
// and printed as a page of its own from the closure screen.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "core/sheet.h"
#include "session/session.h"

namespace plandor::closure {

// What the sketch writes beside each letter ("#.###"), and the job number.
struct RingSketchTexts {
  std::string order;
  std::string a, b, d, e, f, g, j;
};

// The closure's dimensions as they stand: a, e, f and g are the thicknesses
// to be used where they were typed, else the minimums calculated.
RingSketchTexts ringSketchTexts(const Session& session);

// The ring and door section with the letters a, b, d, e, f, g and j. With
// `withValues` each letter has its value boxed beside it and the job number
// and heading are written above; without, the letters alone (the closure
// screen's parts sketch).
Drawing ringDrawing(const RingSketchTexts& texts, bool withValues);

// The ring printout's boxes: their names are the journal's and the job
// file's words; each dimension's box is its letter and "text".
namespace ring_sketch {
inline constexpr const char* kJobNumber = "ordertext";
inline constexpr const char* kHeading = "Label1";
inline constexpr const char* kLugThickness = "atext";
inline constexpr const char* kLugWidth = "btext";
inline constexpr const char* kFlangeWidth = "dtext";
inline constexpr const char* kFlangeThickness = "etext";
inline constexpr const char* kRingThickness = "ftext";
inline constexpr const char* kRecessFlangeThickness = "gtext";
inline constexpr const char* kRecess = "jtext";
}  // namespace ring_sketch

class RingSketchScreen : public Screen {
 public:
  static constexpr std::string_view id = "vornakpr";
  explicit RingSketchScreen(Session& session);
  // Shows the closure's dimensions as they stand now.
  void refresh();
  RingSketchTexts texts() const;
};

}  // namespace plandor::closure
