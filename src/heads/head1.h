// The torispherical head whose crown radius equals the skirt diameter, by
// UG-32(e): knuckle 6 % of the crown radius, so t = 0.885 P L / (S E - 0.1 P).
#pragma once

#include <string_view>

#include "heads/dished_head.h"

namespace plandor::heads {

class Head1Screen : public DishedHeadScreen {
 public:
  static constexpr std::string_view id = "head1";
  explicit Head1Screen(Session& session);

 private:
  void calculate() override;
  double ratedPressure(double t, double S, double CA) const override;
  void writeFormula(SheetWriter& w) const override;
  std::string diameterFromShell() const override;

  double L_ = 0;  // inside crown radius used
  weights::Shape shape() const override;
};

}  // namespace plandor::heads
