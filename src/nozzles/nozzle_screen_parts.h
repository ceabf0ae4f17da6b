// What the nozzle screen's own files share: the boxes of the areas
// available and the style screens.
#pragma once

namespace plandor::nozzles::detail {

// The area boxes of the two planes, in the order A1, A2, A3, A5, A41, A42, A43.
inline constexpr const char* kAreaBoxes[] = {"a1text",  "A2text",  "a3text", "a5text",
                                             "a41text", "a42text", "a43text"};
inline constexpr const char* kPerpBoxes[] = {"a1ptext",  "a2ptext",  "a3ptext", "a5ptext",
                                             "a41ptext", "a42ptext", "a43ptext"};
inline constexpr const char* kStyleScreens[] = {"Nozz1", "nozz2", "Nozz3", "nozz4", "nozz5"};

}  // namespace plandor::nozzles::detail
