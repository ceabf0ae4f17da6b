/*
 * Runs a desktop of three small probe screens through direct calls and replayed journal text, then
 * compares what comes out: the log of loads and activations, the messages raised, and the text
 * dump. Every test starts from a fresh session and desktop built by the fixture, and the probes
 * all write into the fixture's one log, so order across screens shows as a plain list. Refused
 * actions come back as recorded messages, while malformed ones throw an error carrying the journal
 * line.
 */
#include "core/desktop.h"

#include <gtest/gtest.h>

#include "core/journal.h"
#include "session/session.h"
#include "test_support.h"

namespace plandor {
namespace {

// A screen that notes its loads and activations and can raise a message or
// open another screen, enough to show the window-order rules.
class Probe : public Screen {
 public:
  Probe(Session& s, std::string id, std::vector<std::string>& log)
      : Screen(s, id, "Probe " + id), log_(log) {
    addText("box");
    addButton("opener", "Open B");
    addButton("warn", "Warn");
    addButton("hideme", "Hide");
    addMenu("menu", "&Menu");
    addMenuItem("item", "Item", "menu");
    onLoad([this] { log_.push_back(this->id() + " load"); });
    onActivate([this] {
      log_.push_back(this->id() + " activate");
      if (warnOnActivate) message("activated", this->id());
    });
    on(Verb::Click, "opener", [this] { navigator().open("B"); });
    on(Verb::Click, "warn", [this] { message("careful", this->id()); });
    on(Verb::Click, "hideme", [this] { navigator().hide(this->id()); });
    on(Verb::Type, "box", [this] { log_.push_back(this->id() + " typed " + text("box")); });
  }
  bool warnOnActivate = false;

 private:
  // Refers to the fixture's vector, shared by all probes, so the vector must outlive the screens.
  std::vector<std::string>& log_;
};

struct DesktopTest : ::testing::Test {
  Session session;
  testing::RecordedMessages messages;
  std::vector<std::string> log;
  ScreenRegistry registry;
  // Declared last and so destroyed first, while the session, log and registry it was built on
  // still exist.
  std::unique_ptr<Desktop> desktop;
  void SetUp() override {
    session.services.messages = &messages;
    // The lambda keeps a copy of the pointer, which stays valid after the loop because it points
    // at a string literal.
    for (const char* id : {"A", "B", "C"})
      registry.add(id, [this, id](Session& s) { return std::make_unique<Probe>(s, id, log); });
    desktop = std::make_unique<Desktop>(session, registry);
  }
  // The text is parsed in full before the first action runs.
  void run(const std::string& journal) { replay(*desktop, parseJournal(journal)); }
};

TEST_F(DesktopTest, LoadOnceActivateWhenComingToTheFront) {
  desktop->open("A");
  desktop->open("B");
  desktop->open("A");  // already loaded: brought forward and activated
  desktop->open("A");  // already in front: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"A load", "A activate", "B load", "B activate",
                                           "A activate"}));
}

TEST_F(DesktopTest, HidingTheFrontScreenActivatesTheOneBelow) {
  desktop->open("A");
  desktop->open("B");
  desktop->open("C");
  log.clear();
  run("C click hideme\n");
  EXPECT_EQ(desktop->active(), "B");
  EXPECT_EQ(log, std::vector<std::string>{"B activate"});
  desktop->hide("A");  // not in front: nobody is activated
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(DesktopTest, AMessageBoxIsNoActivation) {
  auto* a = static_cast<Probe*>(desktop->open("A"));
  // Set after the first open, so that activation raises no message. B is then opened to make A's
  // next activation a real change of front screen.
  a->warnOnActivate = true;
  desktop->open("B");
  messages.clear();
  run("A activate\n");  // one message; the return from it activates nothing
  desktop->activate("A");
  EXPECT_EQ(messages.all.size(), 1u);
}

TEST_F(DesktopTest, ActionsOnHiddenScreensAndDisabledItemsAreRefused) {
  desktop->open("A");
  // Disabling the menu also blocks the item under it, which is itself never disabled.
  desktop->find("A")->setEnabled("menu", false);
  run("A menu item\nB click warn\n");
  // A refusal does not stop the replay: the second line still runs and adds its own message.
  EXPECT_EQ(messages.lines(), (std::vector<std::string>{"Not available: A item is not available now",
                                                       "Not available: B is not open"}));
  EXPECT_EQ(desktop->dispatch({"A", "type", "box", "5"}), "");
  EXPECT_EQ(desktop->find("A")->text("box"), "5");
}

TEST_F(DesktopTest, BadActionsStopTheReplayWithTheirLine) {
  desktop->open("A");
  // Comment and blank lines count towards the line number, so the third case reports 3 although it
  // holds a single action.
  struct Case {
    const char* journal;
    int line;
    const char* reason;
  } cases[] = {
      {"A click opener\nZ click opener\n", 2, "no screen"},
      {"A jump box\n", 1, "not a verb"},
      {"# comment\n\nA click\n", 3, "needs a control"},
      {"A click nothere\n", 1, "no control"},
      {"A pick box x\n", 1, "does not apply"},
      {"A type box \x01\n", 1, "control characters"},
  };
  for (const auto& c : cases) {
    try {
      run(c.journal);
      ADD_FAILURE() << c.journal << " was accepted";
    } catch (const JournalError& e) {
      EXPECT_EQ(e.line(), c.line) << c.journal;
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST_F(DesktopTest, JournalValuesKeepTheirBlanksAndRoundTrip) {
  auto entries = parseJournal("A type box  two  blanks \r\nA activate");
  ASSERT_EQ(entries.size(), 2u);
  // The first blank after the control name is the separator and the second belongs to the value.
  // The carriage return is dropped, but the blank before it stays.
  EXPECT_EQ(entries[0].action.value, " two  blanks ");
  EXPECT_EQ(formatAction(entries[0].action), "A type box  two  blanks ");
  EXPECT_EQ(entries[1].action.verb, "activate");
}

TEST_F(DesktopTest, DumpIsStableAndRecordingSeesUserActionsOnly) {
  std::vector<std::string> recorded;
  desktop->setRecorder([&](const Action& a) { recorded.push_back(formatAction(a)); });
  desktop->open("A");
  run("A type box 12\nA click opener\n");
  // Neither the direct open of A nor the open of B made by the button's handler is recorded, just
  // the two replayed actions.
  EXPECT_EQ(recorded, (std::vector<std::string>{"A type box 12", "A click opener"}));
  std::string dump = desktop->dump();
  EXPECT_NE(dump.find("A window \"Probe A\" shown\n"), std::string::npos);
  EXPECT_NE(dump.find("A box text \"12\" visible enabled\n"), std::string::npos);
  EXPECT_NE(dump.find("B window \"Probe B\" shown active\n"), std::string::npos);
  EXPECT_LT(dump.find("A box"), dump.find("B box"));
  EXPECT_EQ(dump, desktop->dump());
}

}  // namespace
}  // namespace plandor
