// A command that does not take the focus (a menu item, a button pressed by
// its shortcut, the window's close button, the window being hidden) works on
// what the box holding the focus shows: the box is left first, its checks
// and messages included, as a move of the focus to another box would.
#include <gtest/gtest.h>

#include <functional>

#include "test_support.h"

namespace plandor {
namespace {

struct PendingCase {
  const char* name;
  const char* setup;    // journal lines before the typing
  const char* typed;    // the typing, never followed by a leave
  const char* command;  // a journal line, or "hide SCREEN"
  std::function<void(testing::Harness&)> expect;
};

void shown(testing::Harness& h, const char* id) {
  EXPECT_TRUE(h.desktop->isShown(id)) << id << " should have opened";
}

const PendingCase kCases[] = {
    {"design pressure, Close", "Main menu designc\n", "design type Pressure 150\n",
     "design menu close\n",
     [](testing::Harness& h) {
       EXPECT_EQ(h.session.design.designpress, 150);
       EXPECT_EQ(h.session.design.calcpress, 150);
     }},
    {"design pressure, hidden", "Main menu designc\n", "design type Pressure 150\n",
     "hide design",
     [](testing::Harness& h) { EXPECT_EQ(h.session.design.calcpress, 150); }},
    {"design zero pressure says so at Close", "Main menu designc\n", "design type Pressure 0\n",
     "design menu close\n",
     [](testing::Harness& h) {
       EXPECT_EQ(h.messages.lines(),
                 std::vector<std::string>{"Main Screen: Invalid Input  - Value must be greater than 0"});
     }},
    {"design tube pressure not numeric", "Main menu designc\ndesign click Option4\n",
     "design type pressuretube x\n", "design menu close\n",
     [](testing::Harness& h) {
       EXPECT_EQ(h.messages.lines(),
                 std::vector<std::string>{"Main Screen: Invalid Input  - Input value must be NUMERIC"});
     }},
    {"shell material typed, Calculate Shell", "Main menu Shellmenu\n",
     "Shellf type shellmaterial SA-516-70\n", "Shellf click calcshell\n",
     [](testing::Harness& h) { EXPECT_EQ(h.screen("Shellf").text("SaSttext"), "17500"); }},
    {"shell thickness with a pressure, Description", "Main menu Shellmenu\nShellf type Pext 15\nShellf leave Pext\n",
     "Shellf type shellT .5\n", "Shellf menu shelldes\n",
     [](testing::Harness& h) {
       shown(h, "External");
       EXPECT_EQ(h.session.shell.shellTusedText, ".5");
     }},
    // Before the head is calculated its external check is refused: the
    // message shows the leave ran first.
    {"head1 thickness, Print", "Main menu HD1\nhead1 type Pextheadtext 15\n",
     "head1 type headT .625\n", "head1 menu head1print\n",
     [](testing::Harness& h) {
       EXPECT_EQ(h.messages.lines(), std::vector<std::string>{"F&D Head: Calculate the head first"});
       EXPECT_FALSE(h.desktop->isShown("Exthead1"));
     }},
    {"head2 thickness, Close", "Main menu HD2\nhead2 type Pextheadtext 15\n",
     "head2 type headT .625\n", "head2 menu head2close\n",
     [](testing::Harness& h) {
       EXPECT_EQ(h.messages.lines(), std::vector<std::string>{"F&D Head: Calculate the head first"});
       EXPECT_FALSE(h.desktop->isShown("head2"));
     }},
    {"2:1 head material typed, Settings", "Main menu HD3\n",
     "HEAD3 type headmaterial SA-516-70\n", "HEAD3 menu sethead3\n",
     [](testing::Harness& h) { EXPECT_EQ(h.screen("HEAD3").text("SaHttext"), "17500"); }},
    {"cone material typed, Calculate", "Main menu cones\n",
     "Cone type conematerial SA-516-70\n", "Cone click Command2\n",
     [](testing::Harness& h) { EXPECT_EQ(h.screen("Cone").text("SaCttext"), "17500"); }},
};

TEST(PendingEdit, EveryCommandWorksOnTheBoxAsItStands) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    testing::Harness h;
    h.designDone();
    h.run(c.setup);
    h.run(c.typed);
    h.messages.clear();
    const std::string command = c.command;
    if (command.rfind("hide ", 0) == 0)
      h.desktop->hide(command.substr(5));
    else
      h.run(command);
    c.expect(h);
  }
}

// The windows send the box's own focus-out later, when the focus really
// moves: that is the leave already made, not a second one. Typing again
// makes the next leave a leave of its own.
TEST(PendingEdit, TheLaterFocusOutIsNoSecondLeave) {
  testing::Harness h;
  h.run("Main menu designc\ndesign type Pressure 0\ndesign menu close\n");
  ASSERT_EQ(h.messages.all.size(), 1u);
  h.run("Main menu designc\ndesign leave Pressure\n");
  EXPECT_EQ(h.messages.all.size(), 1u);
  h.run("design leave Pressure\n");  // an ordinary leave without typing checks again
  EXPECT_EQ(h.messages.all.size(), 2u);
  h.run("design type Pressure 0\ndesign menu close\nMain menu designc\n"
        "design type Pressure 120\ndesign leave Pressure\n");
  EXPECT_EQ(h.messages.all.size(), 3u);
  EXPECT_EQ(h.session.design.calcpress, 120);
}

// Working in another box of the window means the focus moved there: the box
// typed into is left first (in the windows its own focus-out comes first).
TEST(PendingEdit, TypingInAnotherBoxLeavesTheFirst) {
  testing::Harness h;
  h.run("Main menu designc\ndesign click Option4\ndesign type pressuretube 0\n");
  EXPECT_TRUE(h.messages.all.empty());
  h.run("design type Diameter 36\n");
  EXPECT_EQ(h.messages.lines(),
            std::vector<std::string>{"Main Screen: Invalid Input  - Value must be greater than 0"});
  h.run("design leave Diameter\ndesign menu close\n");  // pressuretube is not left again
  EXPECT_EQ(h.messages.all.size(), 1u);
}

// A box left by its own leave, or by a command that takes the focus, is no
// longer pending; a box whose leave checks nothing is never left for it.
TEST(PendingEdit, ALeftBoxIsNotLeftAgainByTheCommand) {
  testing::Harness h;
  h.run("Main menu designc\ndesign type Pressure 0\ndesign leave Pressure\n");
  ASSERT_EQ(h.messages.all.size(), 1u);
  h.run("design menu close\n");
  EXPECT_EQ(h.messages.all.size(), 1u);
}

// What the recorder writes replays to the same state: the leave the desktop
// made for the command is not written, nor is the windows' late focus-out.
TEST(PendingEdit, TheRecordedJournalReplaysAlike) {
  testing::Harness live;
  std::string journal;
  live.desktop->setRecorder([&](const Action& a) { journal += formatAction(a) + "\n"; });
  live.run("Main menu designc\ndesign type Pressure 0\ndesign menu close\n"
           "Main menu designc\ndesign leave Pressure\n");
  EXPECT_EQ(journal, "Main menu designc\ndesign type Pressure 0\ndesign menu close\nMain menu designc\n");
  testing::Harness again;
  again.run(journal);
  EXPECT_EQ(again.messages.lines(), live.messages.lines());
  EXPECT_EQ(again.desktop->dump(), live.desktop->dump());
  EXPECT_EQ(again.session.design.calcpress, 0);
}

}  // namespace
}  // namespace plandor
