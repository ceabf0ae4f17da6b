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
      {thicknessCheck(0.6087, 0.5), "Required .6087 in. > used .5 in.", false},
      {thicknessCheck(0.48191, 0.5), "Required .4819 in. \u2264 used .5 in.", true},
      // Equal as shown is acceptable, whatever lies beyond the fourth decimal.
      {thicknessCheck(0.50004, 0.5), "Required .5 in. \u2264 used .5 in.", true},
      {thicknessCheck(0.1, 0), "Required .1 in. > used 0 in.", false},
      {thicknessCheck(1.4148, 2), "Required 1.4148 in. \u2264 used 2 in.", true},
      // A zero reads "0" in a sentence, never a lone point.
      {externalCheck(0, 15), "Pa 0 psi < 15 psi", false},
      {stressCheck("Radial", 0, 17500), "Radial 0 psi \u2264 allowable 17,500 psi", true},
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

// A design pressure with its static head shows to 0.01 psi as the sheet's
// "P = 150 + 4.14 static head = 154.14 psig" does; the sign is that of the
// true values, and where 0.01 psi would show a shortfall as two equal
// figures the design shows the places that tell them apart.
TEST(StatusChecks, PressuresShowAsTheSheetRoundsThemAndTheSignStaysTrue) {
  struct Case {
    StatusCheck check;
    const char* text;
    bool ok;
  } cases[] = {
      // 150 + 0.0361 x 1.0 x 114.75 in. of water = 154.142475 psi.
      {mawpCheck(183.7, 154.142475), "MAWP 183.7 psi \u2265 design 154.14 psi", true},
      {mawpCheck(154.1, 154.142475), "MAWP 154.1 psi < design 154.14 psi", false},
      // 154.1025 rounds to 154.1, the rating, yet is above it: the third
      // place tells them apart.
      {mawpCheck(154.1, 154.1025), "MAWP 154.1 psi < design 154.103 psi", false},
      {mawpCheck(154.2, 154.1975), "MAWP 154.2 psi \u2265 design 154.2 psi", true},
      // 150 + 4.1 psi of head is 154.1, whatever the last bit of the sum.
      {mawpCheck(154.1, 150 + 4.1), "MAWP 154.1 psi \u2265 design 154.1 psi", true},
      {mawpCheck(183.7, 150), "MAWP 183.7 psi \u2265 design 150 psi", true},
      // 100 + 0.0361 x 88 in. of water = 103.1768 psi outside the tubes.
      {externalCheck(1606.22, 103.1768), "Pa 1606.22 psi \u2265 103.18 psi", true},
      // Pa 103.1751 rounds to 103.18 as the design does, yet is below it.
      {externalCheck(103.1751, 103.1768), "Pa 103.175 psi < 103.177 psi", false},
      {externalNotChecked(103.1768), "External pressure 103.18 psi not checked yet", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.check.text, c.text);
    EXPECT_EQ(c.check.ok, c.ok) << c.text;
  }
  EXPECT_EQ(pressuresApart(154.1025, 154.1), (std::pair<std::string, std::string>{"154.103", "154.1"}));
  EXPECT_EQ(pressuresApart(1163.75, 1163.7), (std::pair<std::string, std::string>{"1163.75", "1163.7"}));
}

TEST(StatusLine, VerdictFirstThenTheFailingChecksThenOneLineOfThePassingOnes) {
  ComponentStatus st;
  EXPECT_EQ(st.line(), "");  // nothing checked yet
  st.calculated = true;
  EXPECT_EQ(st.line(), "");  // worked out, but no thickness used to check
  EXPECT_FALSE(st.checked());
  st.checks = {thicknessCheck(0.4819, 0.5), {"MAWP 278.8 psi \u2265 design 150 psi", true},
               externalCheck(10.2, 15)};
  EXPECT_TRUE(st.checked());
  // The one failure comes first, after the verdict, whatever its place.
  EXPECT_EQ(st.line(),
            "Not acceptable: Pa 10.2 psi < 15 psi; Required .4819 in. \u2264 used .5 in.; MAWP "
            "278.8 psi \u2265 design 150 psi");
  st.checks.pop_back();
  EXPECT_EQ(st.line(),
            "Acceptable: Required .4819 in. \u2264 used .5 in.; MAWP 278.8 psi \u2265 design 150 psi");
  st.side = Side::Tube;
  st.exchanger = true;
  EXPECT_EQ(st.line().substr(0, 24), "Acceptable, tube side: R");
  // The flange's ten checks: the failing one up front, the passing ones cut
  // to one line, and every one of them in the full list.
  ComponentStatus flange;
  flange.calculated = true;
  flange.checks.push_back({"Bolt area Ab 4.832 sq. in. \u2265 required Am 3.1 sq. in.", true});
  for (const char* name : {"Hub", "Radial", "Tangential", "Combined"})
    for (const char* when : {" (operating)", " (seating)"})
      flange.checks.push_back(stressCheck(std::string(name) + when, 12000, 17500));
  flange.checks.push_back(stressCheck("Longitudinal hub", 30000, 26250));
  const std::string line = flange.line();
  EXPECT_EQ(line.rfind("Not acceptable: Longitudinal hub 30,000 psi > allowable 26,250 psi; Bolt", 0), 0u)
      << line;
  EXPECT_EQ(line.find("Combined (seating)"), std::string::npos) << line;
  const std::string full = flange.fullLine();
  for (const auto& c : flange.checks) EXPECT_NE(full.find(c.text), std::string::npos) << c.text;
}

// A source changed since its values were taken fails the component ahead
// of everything it checked, and speaks even before any calculation.
TEST(StatusLine, AChangedSourceComesFirstAndFailsTheComponent) {
  const std::string flange = "The flange has changed since these loads were taken";
  ComponentStatus st;
  st.changedSources = {flange};
  EXPECT_EQ(st.line(), "Not calculated: " + flange);
  EXPECT_FALSE(st.checked());
  st.calculated = true;
  EXPECT_EQ(st.line(), "Not acceptable: " + flange);
  EXPECT_TRUE(st.checked());  // nothing else checked, yet it is no "no thickness used"
  st.checks = {thicknessCheck(0.4819, 0.5), externalCheck(10.2, 15)};
  EXPECT_EQ(st.line(), "Not acceptable: " + flange +
                           "; Pa 10.2 psi < 15 psi; Required .4819 in. \u2264 used .5 in.");
  st.checks.pop_back();
  EXPECT_FALSE(st.acceptable());
  st.exchanger = true;
  st.side = Side::Tube;
  EXPECT_EQ(st.fullLine(), "Not acceptable, tube side: " + flange +
                               "; Required .4819 in. \u2264 used .5 in.");
  st.changedSources.clear();
  EXPECT_TRUE(st.acceptable());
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
