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
  // The liquid's boxes: a value from 0 (to 30 for the specific gravity, to
  // 10,000 in. for a height) is taken over when the box is left; another, or
  // text that is no number, is refused with a message naming `what`, and the
  // last good value stays.
  bool liquid(const std::string& box, const std::string& what, double& target);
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
