// What the engineer reads beside the boxes of every screen: units spelled
// one way ("psi" for a stress, "psig" for a pressure, never "PSI") and no
// misspelt word in a caption.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "core/screen.h"
#include "test_support.h"

namespace {

using plandor::Control;
using plandor::ControlKind;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What a box beside a unit holds, from its caption and tooltip: a pressure
// or a stress (allowable, bearing, tangential ..., and the chart's factor B,
// which is a stress).
enum class Holds { Pressure, Stress, Other };
Holds holds(const Control& c) {
  const std::string words = c.caption + " " + c.tooltip;
  if (contains(words, "Stress") || contains(words, "stress") || contains(c.caption, "Sa ") ||
      contains(c.caption, "Allow") || contains(c.tooltip, "Factor B"))
    return Holds::Stress;
  if (contains(words, "Press") || contains(words, "pressure")) return Holds::Pressure;
  return Holds::Other;
}

TEST(Captions, PressuresAreInPsigAndStressesInPsiOnEveryScreen) {
  plandor::testing::Harness h;
  const auto registry = plandor::app::allScreens();
  int pressures = 0, stresses = 0;
  for (const std::string& id : registry.ids()) {
    auto screen = registry.make(id, h.session);
    for (const auto& c : screen->controls()) {
      if (c->kind != ControlKind::Text) continue;
      const std::string where = id + " " + c->name + " \"" + c->caption + "\" [" + c->unit + "]";
      EXPECT_FALSE(contains(c->unit, "PSI") || contains(c->unit, "Psi")) << where;
      if (c->unit != "psi" && c->unit != "psig") continue;
      switch (holds(*c)) {
        case Holds::Pressure:
          ++pressures;
          EXPECT_EQ(c->unit, "psig") << where;
          break;
        case Holds::Stress:
          ++stresses;
          EXPECT_EQ(c->unit, "psi") << where;
          break;
        case Holds::Other:
          break;
      }
    }
  }
  // The shell, the heads and the exchanger parts have both kinds of box: a
  // table that found none of either has lost its screens, not its faults.
  EXPECT_GT(pressures, 5);
  EXPECT_GT(stresses, 20);
}

// Each pair: a misspelling the screens once showed, and the screen and
// control that now carry the corrected word.
TEST(Captions, CorrectedWordsOnTheScreensThatShowThem) {
  struct Case {
    const char* screen;
    const char* control;
    const char* wrong;
    const char* right;
  };
  const Case cases[] = {
      {"Pipes", "Command1", "Finsihed", "Finished"},
      {"bolts", "course", "COURSE", "COARSE"},
      {"nozz2", "Option2", "Though", "Nozzle Through Vessel"},
      {"Nozzle", "grid1_0_2", "Strngth", "Strength"},
  };
  plandor::testing::Harness h;
  const auto registry = plandor::app::allScreens();
  for (const Case& c : cases) {
    h.desktop->open(c.screen);  // loaded, as the menus load it
    const std::string text = h.screen(c.screen).control(c.control).text;
    EXPECT_TRUE(contains(text, c.right)) << c.screen << " " << c.control << ": " << text;
    EXPECT_FALSE(contains(text, c.wrong)) << c.screen << " " << c.control << ": " << text;
  }
  // No caption anywhere holds one of the old misspellings.
  for (const std::string& id : registry.ids()) {
    auto screen = registry.make(id, h.session);
    for (const auto& control : screen->controls())
      for (const char* wrong : {"Finsihed", "Strngth", "COURSE", "Though ", "Lenght", "lgr("})
        EXPECT_FALSE(contains(control->text + control->caption, wrong)) << id << " " << control->name;
  }
}

}  // namespace
