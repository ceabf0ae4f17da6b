// The head external-pressure screen: factor A from the head's outside radius
// and corroded thickness, B typed from the Code charts, and the allowable
// external pressure Pa returned to the head that opened it.
#pragma once

#include <string>
#include <string_view>

#include "core/screen.h"
#include "shells/chart_picture.h"
#include "session/session.h"

namespace plandor::heads {

class HeadExternalScreen : public Screen, public shells::ShowsChart {
 public:
  static constexpr std::string_view id = "Exthead1";
  explicit HeadExternalScreen(Session& session);
  // The head material's chart at the design temperature, A and B as shown.
  Drawing chartPicture() const override;
  // The check belongs to the head that handed its wall over.
  std::string sideHost() const override;

 private:
  void finish();
  std::string chart_;  // of the head the check is for
  std::string for_;  // the head the boxes were last filled for
};

}  // namespace plandor::heads
