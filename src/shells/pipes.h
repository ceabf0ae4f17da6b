// The pipe table screen: a nominal size and a schedule picked from the
// built-in table, handed back to the screen that asked for it.
#pragma once

#include <string_view>

#include "core/screen.h"

namespace plandor::shells {

class PipesScreen : public Screen {
 public:
  static constexpr std::string_view id = "Pipes";
  explicit PipesScreen(Session& session);

 private:
  void finish();
};

}  // namespace plandor::shells
