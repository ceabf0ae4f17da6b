// The torispherical head by Appendix 1-4(d): crown radius L smaller than the
// vessel diameter, factor M from the ratio of L to the knuckle radius r.
#pragma once

#include <string_view>

#include "heads/dished_head.h"

namespace plandor::heads {

// The torispherical head's own geometry boxes.
namespace head2 {
inline constexpr const char* kGeometryLabel = "geometrylabel";
inline constexpr const char* kKnuckleRadius = "r";
inline constexpr const char* kDishRadius = "L";
inline constexpr const char* kFactorM = "M";
}  // namespace head2

class Head2Screen : public DishedHeadScreen {
 public:
  static constexpr std::string_view id = "head2";
  explicit Head2Screen(Session& session);

 private:
  void calculate() override;
  double ratedPressure(double t, double S, double CA) const override;
  void writeFormula(SheetWriter& w) const override;
  void activated() override;
  void lookUpM();

  weights::Shape shape() const override;
  double r_ = 0, L_ = 0, M_ = 0;
  float LoverR_ = 0;
};

}  // namespace plandor::heads
