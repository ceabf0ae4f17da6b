/*
 * Checks that one addCloseButton call makes the button the screen's main button, lets Escape close
 * the screen and supplies the click used as its close action.
 */
#include "core/screen.h"
#include "session/session.h"

#include <gtest/gtest.h>

namespace plandor {
namespace {

class Small : public Screen {
 public:
  explicit Small(Session& s) : Screen(s, "Small", "Small") {
    addText("box");
    // No other set-up names a main button or turns Escape on.
    addCloseButton("Command1", "Close");
  }
};

TEST(CloseButton, EnterEscapeAndTheWindowsCloseButtonAllTakeIt) {
  Session s;
  Small screen(s);
  const Control& button = screen.control("Command1");
  EXPECT_EQ(button.kind, ControlKind::Button);
  EXPECT_EQ(button.text, "Close");
  EXPECT_EQ(screen.mainButton(), "Command1");
  EXPECT_TRUE(screen.escapeCloses());
  EXPECT_EQ(screen.closeAction().screen, "Small");
  EXPECT_EQ(screen.closeAction().verb, "click");
  EXPECT_EQ(screen.closeAction().control, "Command1");
}

}  // namespace
}  // namespace plandor
