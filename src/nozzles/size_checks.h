// The nozzle screens' own rule for their sizes, allowances and stresses: none
// may be negative (a negative weld leg squared into area, a negative
// allowance thickening the wall). Each box is named in the words of its
// screen.
#pragma once

#include <span>
#include <string>

#include "core/screen.h"
#include "nozzles/fabricated_nozzle.h"
#include "nozzles/nozzle.h"
#include "nozzles/styles.h"

namespace plandor::nozzles {

struct SizeBox {
  const char* box;   // control name
  const char* name;  // "Weld leg (outward)"
  const char* kind;  // "size", "allowance" or "stress"
};

// "Weld leg (outward): the size cannot be negative."
std::string negativeMessage(const SizeBox& b);
// The message for the first box of `boxes` on `screen` that holds a
// negative number; "" when none does.
std::string firstNegative(const Screen& screen, std::span<const SizeBox> boxes);

inline constexpr SizeBox kNozzleBoxes[] = {
    {nozzle::kAllowableStress, "Sa for Nozzle", "stress"},
    {nozzle::kCorrosion, "Nozzle C.A.", "allowance"},
};
inline constexpr SizeBox kStyleBoxes[] = {
    {style::kInwardProjection, "Inward projection", "size"},
    {style::kOutwardWeld, "Weld leg (outward)", "size"},
    {style::kPadEdgeWeld, "Weld leg (pad edge)", "size"},
    {style::kInwardWeld, "Weld leg (inward)", "size"},
    {style::kGrooveWeld, "Groove weld", "size"},
    {style::kPadThickness, "Pad thickness", "size"},
    {style::kPadDiameter, "Pad diameter", "size"},
    {style::kPadStress, "Sa for Pad", "stress"},
};
inline constexpr SizeBox kFabricatedBoxes[] = {
    {fabricated_nozzle::kOutsideDiameter, "Outside diameter", "size"},
    {fabricated_nozzle::kWall, "Wall thickness", "size"},
};

}  // namespace plandor::nozzles
