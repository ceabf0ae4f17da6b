#include "core/status.h"

#include <gtest/gtest.h>

#include "core/screen.h"
#include "session/session.h"
#include "test_support.h"

namespace plandor {
namespace {

TEST(StatusChecks, SayWhetherTheComponentPasses) {
  struct Case {
    StatusCheck check;
    const char* text;
    bool ok;
  } cases[] = {
      {thicknessCheck(0.6087, 0.5), "Required .6087 in. > used .5 in.: not acceptable", false},
      {thicknessCheck(0.48191, 0.5), "Required .4819 in. \u2264 used .5 in.: acceptable", true},
      // Equal as shown is acceptable, whatever lies beyond the fourth decimal.
      {thicknessCheck(0.50004, 0.5), "Required .5 in. \u2264 used .5 in.: acceptable", true},
      {thicknessCheck(0.1, 0), "Required .1 in. > used 0 in.: not acceptable", false},
      {thicknessCheck(1.4148, 2), "Required 1.4148 in. \u2264 used 2 in.: acceptable", true},
      {externalCheck(22.523, 15), "Pa 22.52 psi \u2265 15 psi", true},
      {externalCheck(10.2, 15), "Pa 10.2 psi < 15 psi", false},
      {stressCheck("Longitudinal hub", -20000, 17500),
       "Longitudinal hub -20,000 psi > allowable 17,500 psi", false},
      {stressCheck("Radial", 17500, 17500), "Radial 17,500 psi \u2264 allowable 17,500 psi", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.check.text, c.text);
    EXPECT_EQ(c.check.ok, c.ok) << c.text;
  }
}

// A component with one calculation: its result follows the box "S" and
// the design conditions, not the box "note".
class Calc : public Screen {
 public:
  explicit Calc(Session& s) : Screen(s, "Calc", "Calc") {
    addText("S");
    addText("note");
    addResult("t");
    addButton("go", "Go");
    showStatus("Calc");
    ownsResults("main", {"t"}, {"S"});
    on(Verb::Click, "go", [this] {
      if (number("S") <= 0) return failed("main", "S is not positive.", "Calc");
      setText("t", "1.5");
      editStatus().calculated = true;
      editStatus().checks = {thicknessCheck(1.5, 2)};
      calculated("main");
    });
  }
};

TEST(ResultGroups, GoStaleOnTheirInputsAndEmptyOnFailure) {
  Session session;
  testing::RecordedMessages messages;
  session.services.messages = &messages;
  Calc calc(session);
  calc.perform(Verb::Type, "S", "100");
  calc.perform(Verb::Click, "go", "");
  EXPECT_FALSE(calc.stale());
  EXPECT_TRUE(calc.status().acceptable());

  calc.perform(Verb::Type, "note", "x");  // not an input of the result
  EXPECT_FALSE(calc.stale());
  calc.perform(Verb::Type, "S", "200");
  EXPECT_TRUE(calc.control("t").stale);
  EXPECT_EQ(calc.text("t"), "1.5");  // the text stays; only the mark shows

  calc.perform(Verb::Click, "go", "");
  EXPECT_FALSE(calc.stale());
  session.design.designpress = 300;
  calc.runActivate();
  EXPECT_TRUE(calc.stale()) << "a change of the design conditions";

  calc.perform(Verb::Type, "S", "0");
  calc.perform(Verb::Click, "go", "");
  EXPECT_EQ(calc.text("t"), "");
  EXPECT_FALSE(calc.stale());
  EXPECT_FALSE(calc.status().calculated);
  EXPECT_EQ(calc.status().component, "Calc");
  EXPECT_EQ(messages.lines().back(), "Calc: S is not positive.");
}

TEST(ResultGroups, PrintingStaleResultsAsksFirst) {
  struct Answering : MessageSink {
    std::size_t answer = 1;
    std::vector<std::string> asked;
    void show(const Message&) override {}
    std::size_t ask(const Message& m, const std::vector<std::string>& answers) override {
      asked.push_back(m.text + " [" + answers.at(0) + "/" + answers.at(1) + "]");
      return answer;
    }
  } sink;
  Session session;
  session.services.messages = &sink;
  Calc calc(session);
  EXPECT_TRUE(calc.confirmPrint());  // nothing stale, nothing asked
  calc.perform(Verb::Type, "S", "100");
  calc.perform(Verb::Click, "go", "");
  calc.perform(Verb::Type, "S", "50");
  EXPECT_FALSE(calc.confirmPrint());
  sink.answer = 0;
  EXPECT_TRUE(calc.confirmPrint());
  ASSERT_EQ(sink.asked.size(), 2u);
  EXPECT_EQ(sink.asked[0],
            "The results are from before the last change of inputs. Print them anyway? "
            "[Print/Cancel]");
}

}  // namespace
}  // namespace plandor
