// The flange tables (bolts, gaskets, drillings) are offered one row an
// option, the option named in the row's `control`.
#pragma once

#include <span>
#include <string_view>

namespace plandor::flanges {

// The row the option `control` offers, or nullptr.
template <class Row>
const Row* rowOfOption(std::span<const Row> rows, std::string_view control) {
  for (const Row& row : rows)
    if (row.control == control) return &row;
  return nullptr;
}

}  // namespace plandor::flanges
