/*
 * Keeps a copy of the unsaved job on disk while the program runs, and at a later start finds the
 * copies whose programs ended without closing. Each RecoveryCopy has two files of the same stem,
 * the job text and a lock file, and takes the lock from construction until close. lostJobs tells a
 * dead program from a live one by trying that lock, and each LostJob carries it until discard. The
 * job's own path travels inside the copy as a note line, written by withJobPath and read back by
 * jobPathOf.
 */
#include "app/recovery.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "app/job_file.h"

namespace plandor::app {

namespace fs = std::filesystem;

namespace {

// jobPathOf searches for this exact text, opening quote included, so a changed wording would lose
// the path in copies already on disk. The untitled note must not begin with it.
constexpr const char* kNote = "# Recovery copy of the unsaved job \"";
constexpr const char* kNoteUntitled = "# Recovery copy of an unsaved job never saved";
constexpr const char* kPrefix = "recovery-";
constexpr const char* kLock = ".lock";

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The copy's name must end in the job extension, which is cut off by length alone; lostJobs checks
// this before calling.
std::string lockOf(const std::string& copy) {
  return copy.substr(0, copy.size() - kJobExtension.size()) + kLock;
}

std::string clockText(std::time_t at, std::time_t now) {
  std::tm when{}, today{};
  localtime_r(&at, &when);
  localtime_r(&now, &today);
  char buffer[32];
  // The day of the year repeats every year, so the year is compared too. A copy from today shows
  // as 14:05, an older one with its date in front.
  if (when.tm_year == today.tm_year && when.tm_yday == today.tm_yday)
    std::strftime(buffer, sizeof buffer, "%H:%M", &when);
  else
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &when);
  return buffer;
}

}  // namespace

std::string recoveryFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  fs::path base;
  // A variable that is set but empty counts as unset. With no HOME either, the folder lies under
  // the current directory.
  if (data && *data) {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  return (base / "plandor" / "recovery").string();
}

RecoveryCopy::RecoveryCopy(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  const auto started = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  // The start time in milliseconds keeps names apart when the system reuses a process number:
  // process 812 started at 5000 gives the stem recovery-812-5000.
  const std::string name = std::string(kPrefix) + std::to_string(::getpid()) + "-" +
                           std::to_string(started);
  path_ = (fs::path(folder) / (name + std::string(kJobExtension))).string();
  lockPath_ = (fs::path(folder) / (name + kLock)).string();
  lock_.take(lockPath_, true, std::chrono::milliseconds(0));
}

bool RecoveryCopy::write(const std::string& jobText, const std::string& jobPath,
                         std::string* error) {
  const files::Written w = files::writeWhole(path_, withJobPath(jobText, jobPath));
  // The caller's error text is touched only on failure, and the pointer may be null.
  if (!w.ok && error) *error = w.error;
  return w.ok;
}

void RecoveryCopy::remove() { ::unlink(path_.c_str()); }

void RecoveryCopy::close() {
  // The copy goes first, while the lock is still held. Releasing the lock earlier would let
  // another program starting now take this copy for a lost one.
  remove();
  ::unlink(lockPath_.c_str());
  lock_.release();
}

std::vector<LostJob> lostJobs(const std::string& folder) {
  std::vector<LostJob> found;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // A folder that does not exist yet ends here too, with nothing to recover.
  if (ec) return found;
  // The whole folder is listed before any lock is tried, because the clearing of stray lock files
  // below needs the complete list of copies.
  std::vector<std::string> copies, locks;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) continue;
    const auto saving = name.find(std::string(kJobExtension) + ".saving-");
    if (saving != std::string::npos) {
      // A copy write killed part-way: the next start clears it once it is
      // surely nobody's write in progress.
      files::removeLeftovers((fs::path(folder) / name.substr(0, saving + kJobExtension.size())).string());
    } else if (endsWith(name, std::string(kJobExtension))) {
      copies.push_back(it->path().string());
    } else if (endsWith(name, kLock)) {
      locks.push_back(it->path().string());
    }
  }
  for (const std::string& copy : copies) {
    LostJob job;
    job.path = copy;
    job.lockPath = lockOf(copy);
    // A live program holds its lock: its copy is not lost. (A copy without
    // a lock file gets one, held while this start decides.)
    if (job.lock.take(job.lockPath, true, std::chrono::milliseconds(0)) != 0) continue;
    struct stat st {};
    // The owner may have closed and removed its copy between the listing and the taking of its
    // lock.
    if (::stat(copy.c_str(), &st) != 0) continue;
    job.savedAt = st.st_mtime;
    std::string text, why;
    // A copy that cannot be read is still listed, with an empty jobPath.
    if (readWholeFile(copy, text, &why)) job.jobPath = jobPathOf(text);
    found.push_back(std::move(job));
  }
  // Lock files left by programs that ended with nothing to recover.
  for (const std::string& lock : locks) {
    const std::string copy = lock.substr(0, lock.size() - std::string(kLock).size()) +
                             std::string(kJobExtension);
    // A lock file with a listed copy was dealt with in the loop above and may now be held by an
    // entry in found.
    if (std::find(copies.begin(), copies.end(), copy) != copies.end()) continue;
    files::Lock probe;
    // Unlinked only when the probe really holds the lock, so a running program that has not yet
    // written a copy keeps its lock file.
    if (probe.take(lock, false, std::chrono::milliseconds(0)) == 0 && probe.held())
      ::unlink(lock.c_str());
  }
  // Newest first, as recoveryQuestion tells the user that the job it asks about is the newest.
  std::sort(found.begin(), found.end(),
            [](const LostJob& a, const LostJob& b) { return a.savedAt > b.savedAt; });
  return found;
}

std::string recoveryQuestion(const LostJob& job, std::size_t count, std::time_t now) {
  std::string text = "PLANDOR did not close normally. Restore the unsaved job from " +
                     clockText(job.savedAt, now) + "?";
  if (!job.jobPath.empty()) text += "\n\nIts file: " + job.jobPath;
  if (count > 1)
    text += "\n\nThere are " + std::to_string(count) +
            " unsaved jobs of programs that did not close normally; this is the newest, the "
            "others follow.";
  return text;
}

// Both files go before the lock is released, so no other start can claim the copy in between.
void discard(LostJob& job) {
  ::unlink(job.path.c_str());
  ::unlink(job.lockPath.c_str());
  job.lock.release();
}

std::string withJobPath(const std::string& jobText, const std::string& jobPath) {
  const std::size_t first = jobText.find('\n');
  // The note goes in as the second line, leaving the job's first line where it was. Text without a
  // line break has no such place and is returned without a note.
  if (first == std::string::npos) return jobText;
  // A name with a line break would end the note early: the job is then
  // restored as one never saved.
  const bool plain = !jobPath.empty() && jobPath.find_first_of("\r\n") == std::string::npos;
  const std::string note = plain ? std::string(kNote) + jobPath + "\"" : std::string(kNoteUntitled);
  return jobText.substr(0, first + 1) + note + "\n" + jobText.substr(first + 1);
}

std::string jobPathOf(const std::string& copyText) {
  // The leading line break ties the match to the start of a line.
  const std::size_t at = copyText.find(std::string("\n") + kNote);
  if (at == std::string::npos) return {};
  const std::size_t from = at + 1 + std::string(kNote).size();
  const std::size_t lineEnd = copyText.find('\n', from);
  const std::string rest = copyText.substr(from, lineEnd == std::string::npos ? std::string::npos
                                                                             : lineEnd - from);
  // The last quote on the line closes the path, so a path that itself contains quotes comes back
  // whole: a"b is stored as a"b" and cut at the final one.
  const std::size_t quote = rest.rfind('"');
  return quote == std::string::npos ? std::string() : rest.substr(0, quote);
}

}  // namespace plandor::app
