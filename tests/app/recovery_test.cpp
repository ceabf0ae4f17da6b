/*
 * These tests drive the crash-recovery copies through real files in a temporary folder. A
 * RecoveryCopy stands for a running program: it writes the job text with a note of the job's own
 * path, and keeps a lock file beside it until closed. lostJobs then plays the next start, sorting
 * the same folder into copies to offer, left-overs to delete and files to leave alone. The jobs it
 * returns stay claimed while they are held, so the order of discarding, clearing and asking again
 * matters.
 */
#include "app/recovery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>

#include "app/job_file.h"
#include "app/program.h"
#include "test_support.h"

namespace plandor::app {
namespace {

namespace fs = std::filesystem;

// Parses to two actions, the menu choice and the typed pressure; the heading, the # line and @end
// add none.
const char* const kJob =
    "PLANDOR job 1\n"
    "# The inputs.\n"
    "Main menu designc\n"
    "design type Pressure 150\n"
    "@end\n";

// A set, because directory_iterator gives no fixed order.
std::set<std::string> entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Uses the file clock's own now, since last_write_time takes that clock's time points and its
// epoch may differ from the system clock's.
void age(const fs::path& p, std::chrono::seconds by) {
  fs::last_write_time(p, fs::file_time_type::clock::now() - by);
}

TEST(Recovery, TheFolderIsTheUsersDataFolder) {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // Copied into strings before the first setenv, which may invalidate the pointers getenv
  // returned.
  const std::string savedData = data ? data : "", savedHome = home ? home : "";
  setenv("XDG_DATA_HOME", "/data/of/me", 1);
  EXPECT_EQ(recoveryFolder(), "/data/of/me/plandor/recovery");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/me", 1);
  EXPECT_EQ(recoveryFolder(), "/home/me/.local/share/plandor/recovery");
  if (data) setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  if (home) setenv("HOME", savedHome.c_str(), 1);
}

TEST(Recovery, TheCopyIsAJobThatKnowsItsOwnFile) {
  const fs::path dir = testing::tempFolder() / "recovery";
  RecoveryCopy copy(dir.string());
  EXPECT_TRUE(copy.held());
  std::string error;
  ASSERT_TRUE(copy.write(kJob, "/jobs/tank.pvj", &error)) << error;
  const std::string text = testing::readFile(copy.path());
  EXPECT_EQ(jobPathOf(text), "/jobs/tank.pvj");
  // Read as any job: the note is a comment.
  EXPECT_EQ(parseJob(text, allScreens()).actions.size(), 2u);
  // A path with a line break can't stand in a one-line note, so it reads back empty, like a job
  // never saved. Both writes go over the copy that named tank.pvj, so the old path must not
  // survive either.
  for (const std::string path : {"", "/jobs/two\nlines.pvj"}) {
    ASSERT_TRUE(copy.write(kJob, path, &error)) << error;
    EXPECT_EQ(jobPathOf(testing::readFile(copy.path())), "");
  }
  copy.remove();
  EXPECT_FALSE(fs::exists(copy.path()));
  EXPECT_EQ(entries(dir).size(), 1u) << "the lock file stays while the program runs";
  // Closing takes the lock file away too, so an orderly end leaves the folder empty.
  copy.close();
  EXPECT_TRUE(entries(dir).empty());
}

// Only programs that have ended are asked about; a running one holds its lock.
TEST(Recovery, OnlyCopiesOfEndedProgramsAreOfferedTheNewestFirst) {
  const fs::path dir = testing::tempFolder() / "recovery";
  fs::create_directories(dir);
  std::string error;
  RecoveryCopy running(dir.string());
  ASSERT_TRUE(running.write(kJob, "/jobs/running.pvj", &error));
  // Ended programs: one left its lock file, one had none (never taken).
  testing::writeFile(dir / "recovery-11-1.pvj", withJobPath(kJob, "/jobs/older.pvj"));
  testing::writeFile(dir / "recovery-11-1.lock", "");
  age(dir / "recovery-11-1.pvj", std::chrono::hours(3));
  testing::writeFile(dir / "recovery-12-2.pvj", withJobPath(kJob, "/jobs/newer.pvj"));
  age(dir / "recovery-12-2.pvj", std::chrono::hours(1));
  // Left-overs: a killed copy write long ago and one just now; the lock file
  // of an ended program with nothing to recover, and a running one's.
  testing::writeFile(dir / "recovery-13-3.pvj.saving-AbC123", "PLANDOR job 1\n");
  age(dir / "recovery-13-3.pvj.saving-AbC123", std::chrono::minutes(5));
  testing::writeFile(dir / "recovery-14-4.pvj.saving-XyZ789", "PLANDOR job 1\n");
  testing::writeFile(dir / "recovery-15-5.lock", "");
  RecoveryCopy idle(dir.string());
  // Not the program's files at all.
  testing::writeFile(dir / "notes.pvj", kJob);

  // This call also tidies the folder, so the entries are read after it. The partial write aged
  // five minutes goes, while the fresh one stays because another program may still be writing it.
  std::vector<LostJob> lost = lostJobs(dir.string());
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_EQ(lost[0].jobPath, "/jobs/newer.pvj");
  EXPECT_EQ(lost[1].jobPath, "/jobs/older.pvj");
  EXPECT_GT(lost[0].savedAt, lost[1].savedAt);
  const std::set<std::string> left = entries(dir);
  EXPECT_EQ(left.count("recovery-13-3.pvj.saving-AbC123"), 0u);
  EXPECT_EQ(left.count("recovery-14-4.pvj.saving-XyZ789"), 1u);
  EXPECT_EQ(left.count("recovery-15-5.lock"), 0u);
  EXPECT_EQ(left.count(fs::path(running.path()).filename().string()), 1u);
  EXPECT_EQ(left.count("notes.pvj"), 1u);

  // While this start decides, a second start does not offer them again.
  EXPECT_TRUE(lostJobs(dir.string()).empty());
  // Discarding deletes the copy's file at once, though the entry itself stays in the vector.
  discard(lost[0]);
  EXPECT_FALSE(fs::exists(dir / "recovery-12-2.pvj"));
  // Destroying the entries gives up their claim, which is why the same folder offers the older job
  // again.
  lost.clear();  // undecided: the older copy stays for the next start
  const std::vector<LostJob> again = lostJobs(dir.string());
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].jobPath, "/jobs/older.pvj");
}

TEST(Recovery, TheQuestionSaysWhenAndHowMany) {
  std::tm at{};
  // Years count from 1900 and months from 0, so 126 and 11 give 2026-12.
  at.tm_year = 126;
  at.tm_mon = 11;
  at.tm_mday = 24;
  at.tm_hour = 14;
  at.tm_min = 32;
  // Lets mktime work out daylight saving, so the time reads back as 14:32 in the local zone.
  at.tm_isdst = -1;
  LostJob job;
  job.savedAt = std::mktime(&at);
  // 16:32 on the same date needs only the hour in the question; a day later the date must be
  // added.
  const std::time_t laterThatDay = job.savedAt + 2 * 3600;
  const std::time_t nextDay = job.savedAt + 24 * 3600;
  EXPECT_EQ(recoveryQuestion(job, 1, laterThatDay),
            "PLANDOR did not close normally. Restore the unsaved job from 14:32?");
  EXPECT_EQ(recoveryQuestion(job, 1, nextDay),
            "PLANDOR did not close normally. Restore the unsaved job from 2026-12-24 14:32?");
  job.jobPath = "/jobs/tank.pvj";
  EXPECT_EQ(recoveryQuestion(job, 3, laterThatDay),
            "PLANDOR did not close normally. Restore the unsaved job from 14:32?\n\n"
            "Its file: /jobs/tank.pvj\n\n"
            "There are 3 unsaved jobs of programs that did not close normally; this is the "
            "newest, the others follow.");
}

}  // namespace
}  // namespace plandor::app
