/*
 * Drives the pipe screen with journal lines and checks what it writes to session.pipe, the state
 * it shares with the screens that call it. The caller's name and a preset diameter are set before
 * the screen opens; then a size and a schedule are clicked. Command1 looks up the wall: if there
 * is one, it stores the pipe and closes, otherwise it shows one message, stays open and stores
 * nothing. Command2 closes without storing.
 */
#include "shells/pipes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace plandor::shells {
namespace {

// The one message for any choice without a wall, prefixed with the screen's title. Comparing it as
// a whole list also rules out a second message.
const std::vector<std::string> kNotFound{
    "Pipes: Pipe Not found or SCH not input. For sizes over 10 try STD"};

struct Choice {
  const char* size;      // option control, or "" for none
  const char* schedule;  // option control, or "" for none
};

// Opens the pipe table for `caller`, clicks the choice and "Finished".
void choose(plandor::testing::Harness& h, const Choice& c, const std::string& caller = "pipe") {
  // The caller has to be in the session before Finished is clicked, because it decides what else
  // is stored and what the name becomes afterwards.
  h.session.pipe.pipecaller = caller;
  h.desktop->open("Pipes");
  std::string journal;
  // An empty name sends no click, which leaves that frame without a choice.
  if (*c.size) journal += std::string("Pipes click ") + c.size + "\n";
  if (*c.schedule) journal += std::string("Pipes click ") + c.schedule + "\n";
  // Dropped after opening, so what remains comes from the clicks alone.
  h.messages.clear();
  h.run(journal + "Pipes click Command1\n");
}

// pipestdwall belongs to the size and pipenomwall to the size and schedule together: size 12 with
// schedule 120 gives 0.375 and 1. They agree only when the schedule's wall is the standard one, as
// for size 1 with schedule 40.
TEST(PipesScreen, FinishedReturnsTheChosenPipe) {
  struct Case {
    Choice choice;
    const char* size;
    const char* sched;
    double od, stdWall, wall;
  };
  const Case cases[] = {
      {{"p12", "sch120"}, "12", "120", 12.75, 0.375, 1},
      {{"p1", "sch40"}, "1", "40", 1.315, 0.133, 0.133},
      {{"p8", "schxxs"}, "8", "XXS", 8.625, 0.322, 0.875},  // thinner than 160, as listed
      {{"p8", "sch160"}, "8", "160", 8.625, 0.322, 0.906},
      {{"p1q", "sch80"}, "1-1/4", "80", 1.66, 0.14, 0.191},
      {{"p30", "schxs"}, "30", "XS", 30, 0.375, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.choice.size) + " " + c.choice.schedule);
    plandor::testing::Harness h;
    choose(h, c.choice);
    const PipeValues& p = h.session.pipe;
    EXPECT_TRUE(h.messages.all.empty());
    EXPECT_FALSE(h.desktop->isShown("Pipes"));
    EXPECT_EQ(p.nozzleKind, NozzleKind::Pipe);
    EXPECT_EQ(p.pipesize, c.size);
    EXPECT_EQ(p.pipesched, c.sched);
    EXPECT_DOUBLE_EQ(p.pipeSelOD, c.od);
    EXPECT_DOUBLE_EQ(p.pipestdwall, c.stdWall);
    EXPECT_DOUBLE_EQ(p.pipenomwall, c.wall);
  }
}

TEST(PipesScreen, AHoleInTheTableIsRefusedAndTheScreenStays) {
  // Covers four ways to have no wall: a gap in a row, a size without a row, no size chosen and no
  // schedule chosen.
  const Choice cases[] = {
      {"p1", "schstd"}, {"p30", "sch40"},  {"p3h", "sch160"}, {"p10", "schxxs"},
      {"p2q", "sch40"}, {"p2q", "schstd"}, {"", "sch40"},     {"p4", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.schedule);
    plandor::testing::Harness h;
    // The 0.25 marks both walls, so that any write shows. The caller is "shell" because that is
    // the one for which a successful Finished also stores pipeShellWall.
    h.session.pipe.pipenomwall = 0.25;
    h.session.pipe.pipeShellWall = 0.25;
    choose(h, c, "shell");
    EXPECT_EQ(h.messages.lines(), kNotFound);
    EXPECT_TRUE(h.desktop->isShown("Pipes"));
    EXPECT_EQ(h.session.pipe.pipenomwall, 0.25);
    EXPECT_EQ(h.session.pipe.pipeShellWall, 0.25);
    EXPECT_EQ(h.session.pipe.pipecaller, "shell");
    // Nothing else a caller reads changes either.
    EXPECT_EQ(h.session.pipe.pipesize, "");
    EXPECT_EQ(h.session.pipe.pipesched, "");
    EXPECT_EQ(h.session.pipe.pipeSelOD, 0);
    EXPECT_EQ(h.session.pipe.nozzleKind, NozzleKind::None);
    EXPECT_EQ(h.session.pipe.pipechosenfor, "");
  }
}

// A refusal leaves the screen open, so one opening serves the whole loop. The messages are cleared
// each round because the comparison expects a single line.
TEST(PipesScreen, TheWhole2Dash14RowIsMissing) {
  plandor::testing::Harness h;
  h.session.pipe.pipecaller = "pipe";
  h.desktop->open("Pipes");
  for (const char* sched : {"sch10", "sch10s", "sch30", "sch40", "sch40s", "sch60", "sch80",
                            "schstd", "sch120", "sch160", "schxs", "schxxs"}) {
    SCOPED_TRACE(sched);
    h.messages.clear();
    h.run(std::string("Pipes click p2q\nPipes click ") + sched + "\nPipes click Command1\n");
    EXPECT_EQ(h.messages.lines(), kNotFound);
  }
}

TEST(PipesScreen, TheCallerDecidesWhatElseIsSet) {
  struct Case {
    const char* caller;
    const char* callerAfter;
    double shellWall;
  };
  // Size 10 with schedule 60 has a wall of 0.5, unlike the 0.25 set beforehand. For "shell" it is
  // also copied to pipeShellWall and the name stays; "pipe" is replaced by "blank" and leaves the
  // shell wall alone; an empty name stays empty.
  const Case cases[] = {
      {"shell", "shell", 0.5},
      {"pipe", "blank", 0.25},
      {"", "", 0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caller);
    plandor::testing::Harness h;
    h.session.pipe.pipeShellWall = 0.25;
    choose(h, {"p10", "sch60"}, c.caller);
    EXPECT_EQ(h.session.pipe.pipecaller, c.callerAfter);
    EXPECT_DOUBLE_EQ(h.session.pipe.pipeShellWall, c.shellWall);
    EXPECT_DOUBLE_EQ(h.session.pipe.pipenomwall, 0.5);
  }
}

TEST(PipesScreen, ThePresetDiameterPreselectsASizeOnFirstLoad) {
  struct Case {
    double od;
    const char* selected;
  };
  const Case cases[] = {
      {5.563, "p5"}, {8.625, "p8"}, {1.9, "p1h"}, {30, "p30"},
      {5.5625, ""},  {1.315, ""},   {2.875, ""},  {0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.od);
    plandor::testing::Harness h;
    h.session.pipe.pipepreselod = c.od;
    h.desktop->open("Pipes");
    Screen& pipes = h.screen("Pipes");
    EXPECT_EQ(pipes.selected("Frame1"), c.selected);
    // Only a size is ever preselected here; the schedule is left to the user.
    EXPECT_EQ(pipes.selected("Frame2"), "");
    // Later openings keep whatever was chosen.
    h.run("Pipes click Command2\n");
    // On a first load 12.75 would select p12. The screen has been loaded before, so the selection,
    // even an empty one, must survive the cancel and the new opening.
    h.session.pipe.pipepreselod = 12.75;
    h.desktop->open("Pipes");
    EXPECT_EQ(pipes.selected("Frame1"), c.selected);
  }
}

TEST(PipesScreen, CancelChangesNothing) {
  plandor::testing::Harness h;
  h.session.pipe.pipecaller = "pipe";
  h.desktop->open("Pipes");
  // Size 6 with schedule 80 is clicked but never confirmed. The caller's name must also stay
  // "pipe", where Finished would have turned it into "blank".
  h.run("Pipes click p6\nPipes click sch80\nPipes click Command2\n");
  EXPECT_FALSE(h.desktop->isShown("Pipes"));
  EXPECT_EQ(h.session.pipe.pipesize, "");
  EXPECT_EQ(h.session.pipe.pipenomwall, 0);
  EXPECT_EQ(h.session.pipe.nozzleKind, NozzleKind::None);
  EXPECT_EQ(h.session.pipe.pipecaller, "pipe");
}

TEST(PipesScreen, OptionsAndCaptions) {
  plandor::testing::Harness h;
  h.desktop->open("Pipes");
  Screen& pipes = h.screen("Pipes");
  EXPECT_EQ(pipes.title(), "Pipes");
  EXPECT_EQ(pipes.text("Frame1"), "Pipe Size");
  EXPECT_EQ(pipes.text("Frame2"), "SCH");
  EXPECT_EQ(pipes.text("p1q"), "1-1/4");
  EXPECT_EQ(pipes.text("p2q"), "2-1/4\"");
  EXPECT_EQ(pipes.text("schxxs"), "XXS");
  EXPECT_EQ(pipes.text("Command1"), "Finished");
  EXPECT_EQ(pipes.text("Command2"), "Cancel");
  int sizes = 0, schedules = 0;
  // Options outside Frame1 are counted as schedules, so one placed in a wrong or new group upsets
  // these totals. They match the 20 size options and 12 schedule options of the pipe table.
  for (const auto& c : pipes.controls()) {
    if (c->kind != ControlKind::Option) continue;
    (c->group == "Frame1" ? sizes : schedules)++;
  }
  EXPECT_EQ(sizes, 20);
  EXPECT_EQ(schedules, 12);
}

}  // namespace
}  // namespace plandor::shells

namespace plandor::shells {
namespace {

// Whoever asked, the pipe table hands values over only from a Finished
// that chose a pipe.
TEST(PipesScreen, CancelOrARefusedFinishedChangesNoCaller) {
  const char* const callers[] = {"Shellf", "Nozzle"};
  for (const char* caller : callers) {
    SCOPED_TRACE(caller);
    plandor::testing::Harness h;
    h.run(plandor::testing::designConditionsWith({.diameter = "60"}));
    h.run(std::string(caller) == "Shellf" ? "Main menu Shellmenu\n" : "Main menu noz\n");
    // Starts with a real choice, size 8 with schedule 40, so that there are stored values to lose;
    // with an untouched session an unwanted reset would go unseen.
    h.run(std::string(caller) + " click Command1\nPipes click p8\nPipes click sch40\n"
          "Pipes click Command1\n");
    ASSERT_EQ(h.desktop->active(), caller);
    const std::string before = h.desktop->dump();
    // Taken by value, so the later steps on the session can't change it.
    const PipeValues pipeBefore = h.session.pipe;
    // A size the table has no wall for is refused; another one chosen, then
    // Cancel.
    h.run(std::string(caller) + " click Command1\nPipes click p2q\nPipes click sch80\n"
          "Pipes click Command1\nPipes click p6\nPipes click Command2\nMain activate\n" +
          caller + " activate\n");
    // The journal went to the main window and back to the caller, so a caller that takes pipe
    // values over on activation has had its chance to do so before these checks.
    EXPECT_EQ(h.desktop->active(), caller);
    EXPECT_EQ(h.session.pipe.pipeSelOD, pipeBefore.pipeSelOD);
    EXPECT_EQ(h.session.pipe.pipenomwall, pipeBefore.pipenomwall);
    EXPECT_EQ(h.session.pipe.pipesize, pipeBefore.pipesize);
    EXPECT_EQ(h.session.pipe.pipesched, pipeBefore.pipesched);
    // The caller's boxes are as they were.
    const Screen& screen = h.screen(caller);
    // Looks for each text box in the earlier dump by screen, control name and quoted text, so a
    // changed value is not found and fails under the control's name. Other kinds of control are
    // not compared.
    for (const auto& c : screen.controls())
      if (c->kind == ControlKind::Text)
        EXPECT_NE(before.find(std::string(caller) + " " + c->name + " text \"" + c->text + "\""),
                  std::string::npos)
            << c->name;
  }
}

}  // namespace
}  // namespace plandor::shells
