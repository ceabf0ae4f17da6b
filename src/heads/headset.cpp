#include "heads/headset.h"

namespace plandor::heads {

HeadsetScreen::HeadsetScreen(Session& session)
    : Screen(session, std::string(id), "Head Settings") {
  addLabel("basislabel", "Thickness used is . . .");
  addFrame("Frame1", "");
  addOption("Option2", "Minimum", "Frame1");
  addOption("Option1", "Nominal", "Frame1");
  addCloseButton("Command1", "&Close");

  auto& head = this->session().head;
  on(Verb::Click, "Option2", [&head] { head.headThicknessBasis = "minimum"; });
  on(Verb::Click, "Option1", [&head] { head.headThicknessBasis = "nominal"; });
  on(Verb::Click, "Command1", [this] { navigator().hide(std::string(id)); });
}

}  // namespace plandor::heads
