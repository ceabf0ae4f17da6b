// Job files: what the engineer entered in a job (design conditions, job
// information, every screen's inputs, picks and options, and the presses that
// calculate), kept as the actions that made them, so that replaying the job
// rebuilds every screen and every program-wide value exactly. The job also
// keeps the material records it used, to tell on opening whether the material
// file in use still holds the same stresses.
//
// A job file is data, never a program: opening one carries out only inputs
// and calculate presses of component screens. Printing, message answers, the
// material editor, nozzle files, file choosers and the stored settings are
// never part of a job, and a file that names any of them is refused.
//
// The text, one item a line:
//   PLANDOR job 1
//   # comments and blank lines
//   @material "SA-516-70","S","CS-2","K02700",17500,...   (a material record)
//   design type Pressure 150                               (an action)
//   ...
//   @end
// The last line marks a file that was written whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/desktop.h"
#include "core/journal.h"
#include "materials/material_file.h"

namespace plandor::app {

inline constexpr std::string_view kJobFormat = "PLANDOR job";
inline constexpr int kJobVersion = 1;
// Job files are named NAME.pvj (PLANDOR vessel job).
inline constexpr std::string_view kJobExtension = ".pvj";

struct Job {
  std::vector<materials::Material> materials;  // the records the job used
  std::vector<JournalEntry> actions;           // line numbers as in the file
};

// Why this action may not be part of a job, or empty when it may. `screen`
// is the screen the action names (a loaded one, or one made to look at).
std::string jobRefusal(const Screen& screen, const Action& action);

// Whether a text is a job file (its first line names the format) rather
// than a journal.
bool isJobText(std::string_view text);

// A file that is no job file at all or not a whole one. Its reason reads
// after the file's name: "is empty", "is not a PLANDOR job file", "ends
// before its end mark: the file is incomplete".
class NotAJobFile : public JournalError {
 public:
  NotAJobFile(int line, const std::string& reason) : JournalError(line, reason), reason_(reason) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// What to tell of a job file that could not be read: "/a/tank.pvj is
// empty", or the file and the line ("/a/tank.pvj: line 3: ...").
std::string jobFileProblem(const std::string& path, const JournalError& error);

// Whether a file's name says it is a job (NAME.pvj): such a file is read as
// a job whatever it holds, never as a journal.
bool hasJobName(std::string_view path);

// Reads a job file. Throws NotAJobFile for an empty file, one whose first
// line is not that of a job, and one cut off before its end mark (wherever
// the cut falls, inside a line too); JournalError naming the line for a
// newer format, bytes that are not text, a malformed line, an unknown
// screen or control or an action a job may not hold.
Job parseJob(std::string_view text, const ScreenRegistry& registry);

// The text of a job file.
std::string formatJob(const Job& job);

// Records every action the desktop carries out, as the user made them, so the
// job can be saved from them.
class JobLog {
 public:
  void add(const Action& action);
  void clear() { actions_.clear(); }
  void assign(const Job& job);
  const std::vector<Action>& actions() const { return actions_; }
  // Whether the action changes what the job holds (a print or a click between
  // windows does not).
  static bool changesJob(const Desktop& desktop, const Action& action);

 private:
  std::vector<Action> actions_;
};

// The job made from a log of actions: only those a job may hold, a run of
// typing into one box folded into its last text, and only those that were
// carried out when replayed from the start (a refused action changes
// nothing). The replay runs on a desktop of its own, reading `materialFile`;
// the records it used are kept with the job.
Job makeJob(const std::vector<Action>& log, const ScreenRegistry& registry,
            const Session& like);

// The material records the loaded screens use now: every list text of every
// loaded screen that names a record of `file`.
std::vector<materials::Material> usedMaterials(const Desktop& desktop,
                                               const std::vector<materials::Material>& file);

// What rebuilding a job found: the messages the calculations raised (not
// shown one by one while the job was rebuilt), and the materials whose
// records in the file in use differ from those the job was saved with.
struct RebuildReport {
  std::vector<Message> messages;
  std::vector<std::string> materialDifferences;  // one sentence a material
  // Everything to tell the engineer in one window, or empty when all went
  // quietly.
  std::string summary() const;
};

// Replays a job into a desktop that has just started. The session's message
// sink is put aside while it runs. Throws JournalError for an action that the
// screens refuse to take.
RebuildReport rebuild(Desktop& desktop, Session& session, const Job& job);

// Replays a job on a desktop of its own, with every service quiet, to see
// that the screens take it whole before the open job is given up for it.
// Throws JournalError naming the line of the first action that fails or
// that the screens refuse (a screen not open, a control not available).
void checkRebuilds(const Job& job, const ScreenRegistry& registry, const Session& like);

// Writes a job file atomically: a temporary file in the same folder, flushed
// and closed, then renamed over the target. Returns false with the reason
// (naming the file) in `error`.
bool writeJobFile(const std::string& path, const std::string& text, std::string* error);

// Reads a file whole. Returns false with the reason (naming the file).
bool readWholeFile(const std::string& path, std::string& text, std::string* error);

}  // namespace plandor::app
