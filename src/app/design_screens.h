// The design-conditions and job-information screens: the values every
// component screen reads and every sheet prints, taken over as typed.
#pragma once

#include <string_view>

#include "core/screen.h"
#include "session/session.h"

namespace plandor::app {

class DesignScreen : public Screen {
 public:
  static constexpr std::string_view id = "design";
  explicit DesignScreen(Session& session);

 private:
  // The field checks: stores the value when numeric, then complains as the
  // box's rule says. Returns whether the text was numeric.
  bool check(const std::string& box, double& target, bool mustBePositive);
  // The vessel type went to or from a heat exchanger.
  void chambersChanged();
  void tubeColumn(bool shown);
};

class JobScreen : public Screen {
 public:
  static constexpr std::string_view id = "job";
  explicit JobScreen(Session& session);
};

}  // namespace plandor::app
