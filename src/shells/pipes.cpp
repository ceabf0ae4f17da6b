/*
 * Lets another screen ask the user for a pipe and collect the answer through the session. The
 * caller names itself with askForPipe, the user picks a size and schedule, finish() stores the
 * pipe under the caller's name, and takePipe hands it over once.
 */
#include "shells/pipes.h"

#include "shells/pipe_table.h"

namespace plandor::shells {

// Clearing the old answer keeps a choice made for an earlier request from being taken for this
// one.
void askForPipe(Session& session, const std::string& caller) {
  session.pipe.pipecaller = caller;
  session.pipe.pipechosenfor.clear();
}

bool takePipe(Session& session, const std::string& caller) {
  // An empty name is refused because it would match the cleared marker and pass for a choice.
  if (caller.empty() || session.pipe.pipechosenfor != caller) return false;
  session.pipe.pipechosenfor.clear();
  return true;
}

PipesScreen::PipesScreen(Session& session) : Screen(session, std::string(id), "Pipes") {
  addFrame(pipes::kSizeFrame, "Pipe Size");
  for (const SizeOption& option : sizeOptions())
    addOption(std::string(option.control), std::string(option.caption), pipes::kSizeFrame);
  addFrame(pipes::kScheduleFrame, "SCH");
  for (const ScheduleOption& option : scheduleOptions())
    addOption(std::string(option.control), std::string(option.text), pipes::kScheduleFrame);
  addButton(pipes::kFinished, "Finished");
  addButton(pipes::kCancel, "Cancel");
  setCloseAction(Verb::Click, pipes::kCancel);
  setMainButton(pipes::kFinished);
  setEscapeCloses();

  onLoad([this] {
    // Only the size is preselected; the schedule is left to the user.
    const std::string_view preset = presetSizeForOD(this->session().pipe.pipepreselod);
    if (preset.empty()) return;
    for (const SizeOption& option : sizeOptions())
      if (option.size == preset) select(option.control);
  });
  on(Verb::Click, pipes::kFinished, [this] { finish(); });
  on(Verb::Click, pipes::kCancel, [this] {
    // Cancel drops the request: the caller takes nothing.
    this->session().pipe.pipechosenfor.clear();
    navigator().hide(std::string(id));
  });
}

void PipesScreen::finish() {
  // Worked out aside and handed over only when a pipe was chosen: a refused
  // press changes no pipe value any caller reads.
  PipeValues chosen = session().pipe;
  double wall = 0;
  chosen.nozzleKind = NozzleKind::Pipe;
  const std::string schedule = selected(pipes::kScheduleFrame);
  for (const ScheduleOption& option : scheduleOptions())
    if (option.control == schedule) chosen.pipesched = std::string(option.text);
  const SizeOption* size = findSizeOption(selected(pipes::kSizeFrame));
  // The 2-1/4 option has no row, so `wall` stays 0 and the press is refused below.
  if (const PipeSize* row = size ? findSize(size->size) : nullptr) {
    chosen.pipesize = std::string(row->size);
    chosen.pipeSelOD = row->od;
    chosen.pipestdwall = row->stdWall;
    // Without this test, a schedule left in the session by an earlier choice would supply the
    // wall.
    if (!schedule.empty()) wall = wallFor(row->size, chosen.pipesched);
  }
  if (wall == 0) {
    message("Pipe Not found or SCH not input. For sizes over 10 try STD", "Pipes");
    return;
  }
  chosen.pipenomwall = wall;
  // Copied before `pipecaller` may turn to "blank" below; otherwise takePipe("pipe") would never
  // match.
  chosen.pipechosenfor = chosen.pipecaller;
  if (chosen.pipecaller == "shell") chosen.pipeShellWall = wall;
  if (chosen.pipecaller == "pipe") chosen.pipecaller = "blank";
  session().pipe = chosen;
  // Hidden last: the caller is activated at once and takes the values over.
  navigator().hide(std::string(id));
}

}  // namespace plandor::shells
