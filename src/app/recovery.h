// Recovery after a crash: while the windows run, the job as it stands is
// kept in a recovery copy (a job file) in the user's data folder, so that a
// session killed or crashed loses nothing since the last Save Job. A clean
// end or a save removes the copy; the next start offers the copies whose
// program is no longer running.
//
// Each running program holds an advisory lock on a lock file of its own
// beside its copy (NAME.lock for NAME.pvj): a copy whose lock can be taken
// belongs to a program that has ended without removing it.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/files.h"

namespace plandor::app {

// $XDG_DATA_HOME/plandor/recovery, or ~/.local/share/plandor/recovery.
std::string recoveryFolder();

// This program's recovery copy.
class RecoveryCopy {
 public:
  // Names the copy in `folder` after this process and the moment it
  // started, makes the folder and takes the copy's lock.
  explicit RecoveryCopy(const std::string& folder);
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;
  // The copy stays (a crash leaves it too); close() is the clean end.
  ~RecoveryCopy() = default;

  // Writes the job text as the copy, whole or not at all, with a note of the
  // job's own file (empty for a job never saved). False with why in `error`.
  bool write(const std::string& jobText, const std::string& jobPath, std::string* error);
  // Removes the copy (the job was saved, or is as its file holds it).
  void remove();
  // The clean end: the copy and the lock file go, and the lock with them.
  void close();
  const std::string& path() const { return path_; }
  bool held() const { return lock_.held(); }

 private:
  std::string path_, lockPath_;
  files::Lock lock_;
};

// A copy left by a program that is no longer running.
struct LostJob {
  std::string path;      // the copy
  std::string lockPath;  // its program's lock file
  std::string jobPath;   // the job's own file, empty for one never saved
  std::time_t savedAt = 0;
  files::Lock lock;      // held while this program decides on it
};

// The copies of programs that are no longer running, the newest first, each
// locked for this program (so a second start at the same moment does not
// offer them too). Temporary files of killed copy writes older than a
// minute, and lock files without a copy whose program has ended, are
// removed on the way.
std::vector<LostJob> lostJobs(const std::string& folder);

// The start-up question: "PLANDOR did not close normally. Restore the
// unsaved job from 14:32?" (with the date when not of today), and for more
// than one copy how many there are.
std::string recoveryQuestion(const LostJob& job, std::size_t count, std::time_t now);

// Removes a lost job's copy and lock file (Discard, or once restored).
void discard(LostJob& job);

// The job text with the note of the job's own file after its first line;
// and that file read back from a copy's text (empty when none).
std::string withJobPath(const std::string& jobText, const std::string& jobPath);
std::string jobPathOf(const std::string& copyText);

}  // namespace plandor::app
