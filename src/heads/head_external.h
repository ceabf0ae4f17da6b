// The head external-pressure screen: factor A from the head's outside radius
// and corroded thickness, B typed from the Code charts, and the allowable
// external pressure Pa returned to the head that opened it.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "session/session.h"
#include "shells/chart_drawing.h"

namespace plandor::heads {

// The head's external-pressure screen's controls.
namespace head_external {
inline constexpr const char* kFactorA = "Aheadtext";
inline constexpr const char* kFactorB = "Bheadtext";
inline constexpr const char* kFinished = "Command1";
}  // namespace head_external

class HeadExternalScreen : public Screen {
 public:
  static constexpr std::string_view id = "Exthead1";
  explicit HeadExternalScreen(Session& session);
  // The check belongs to the head that handed its wall over.
  std::string sideHost() const override;

  // The chart of the head's material at its side's design temperature, with
  // the A worked out and the B typed.
  shells::ChartReading chartReading() const;

 private:
  void finish();

  std::string for_;  // the head the boxes were last filled for
};

}  // namespace plandor::heads
