// The nozzle screens' own rule for their sizes, allowances and stresses: none
// may be negative (a negative weld leg squared into area, a negative
// allowance thickening the wall). Each box is named in the words of its
// screen.
#pragma once

#include <span>
#include <string>

#include "core/screen.h"
#include "nozzles/fabricated_nozzle.h"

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
    {"Santext", "Sa for Nozzle", "stress"},
    {"canozzle", "Nozzle C.A.", "allowance"},
};
inline constexpr SizeBox kStyleBoxes[] = {
    {"htext", "Inward projection", "size"},
    {"weld41", "Weld leg (outward)", "size"},
    {"weld42", "Weld leg (pad edge)", "size"},
    {"weld43", "Weld leg (inward)", "size"},
    {"grweldtext", "Groove weld", "size"},
    {"tetext", "Pad thickness", "size"},
    {"Dptext", "Pad diameter", "size"},
    {"SaPdtext", "Sa for Pad", "stress"},
};
inline constexpr SizeBox kFabricatedBoxes[] = {
    {fabricated_nozzle::kOutsideDiameter, "Outside diameter", "size"},
    {fabricated_nozzle::kWall, "Wall thickness", "size"},
};

}  // namespace plandor::nozzles
