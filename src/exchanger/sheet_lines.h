// A section heading of the exchanger sheets: the bold title at column 10,
// its Code reference at 8 points at column 20 and an 8-point blank line,
// leaving the writer at size 10 regular. The blank lines before it are the
// sheet's own.
#pragma once

#include <string_view>

#include "core/sheet.h"

namespace plandor::exchanger {

inline void sectionHeading(SheetWriter& w, std::string_view title, std::string_view reference) {
  w.setFont({10, true, false});
  w.line(10, title);
  w.setFont({8, false, false});
  w.line(20, reference);
  w.blank();
  w.setFont({10, false, false});
}

}  // namespace plandor::exchanger
