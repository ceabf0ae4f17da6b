/*
 * Builds a small screen of two options and a close button; each option's click writes its word
 * straight into the session's head data.
 */
#include "heads/headset.h"

namespace plandor::heads {

HeadsetScreen::HeadsetScreen(Session& session)
    : Screen(session, std::string(id), "Head Settings") {
  addLabel("basislabel", "Thickness used is . . .");
  addFrame(headset::kBasisFrame, "");
  addOption(headset::kMinimum, "Minimum", headset::kBasisFrame);
  addOption(headset::kNominal, "Nominal", headset::kBasisFrame);
  addCloseButton(headset::kClose, "&Close");

  // The handlers keep this reference, so the session must outlive them.
  auto& head = this->session().head;
  on(Verb::Click, headset::kMinimum, [&head] { head.headThicknessBasis = "minimum"; });
  on(Verb::Click, headset::kNominal, [&head] { head.headThicknessBasis = "nominal"; });
  on(Verb::Click, headset::kClose, [this] { navigator().hide(std::string(id)); });
}

}  // namespace plandor::heads
