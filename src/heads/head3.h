// The 2:1 ellipsoidal head by UG-32(d), with the equivalent spherical radius
// K1 D handed to the external-pressure check and to opening reinforcement.
#pragma once

#include <string_view>

#include "heads/dished_head.h"

namespace plandor::heads {

class Head3Screen : public DishedHeadScreen {
 public:
  static constexpr std::string_view id = "HEAD3";
  explicit Head3Screen(Session& session);

 private:
  void calculate() override;
  double ratedPressure(double t, double S, double CA) const override;
  weights::Shape shape() const override { return ellipsoidalShape(D_, tused_, CA_); }
  void writeFormula(SheetWriter& w) const override;
  std::string diameterFromShell() const override;
  bool thicknessLeft() override;
  bool descriptionInPrintZone() const override { return true; }
};

}  // namespace plandor::heads
