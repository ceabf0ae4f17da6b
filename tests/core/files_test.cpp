/*
 * Exercises whole-file replacement, removal of abandoned temporaries, file locks and change stamps
 * on real files in temporary folders. Failing writes come from an injected fault object, from
 * folder permissions or from a very small filesystem, and the tests then look at the old content,
 * the error text and the folder listing, where a stray temporary would show. The lock tests set a
 * second process, thread or lock object against the first, with short waits where a refusal is
 * expected and long ones where the lock should come free. The stamp test changes one file step by
 * step and compares it with the state first read.
 */
#include "core/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "file_faults.h"
#include "test_support.h"

namespace plandor::files {
namespace {

namespace fs = std::filesystem;
using testing::FailingWrites;

// Returns the names of files and folders alike. A set makes the comparison independent of the
// order in which the directory is read.
std::set<std::string> entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Adds whole numbered lines until the size is reached, so the result can run over by part of a
// line: bigText(1) gives the 20 bytes of "Page 0 of the sheet" and its newline. The numbers make a
// lost or repeated block show up in a comparison.
std::string bigText(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i) text += "Page " + std::to_string(i) + " of the sheet\n";
  return text;
}

// ---- whole or not at all ----------------------------------------------------

TEST(WriteWhole, ReplacesTheFileAndLeavesNothingElse) {
  const fs::path dir = testing::tempFolder();
  const std::string path = (dir / "sheets.txt").string();
  testing::writeFile(path, "the old sheets\n");
  ::chmod(path.c_str(), 0640);
  const std::string text = bigText(300000);
  const Written w = writeWhole(path, text);
  ASSERT_TRUE(w.ok) << w.error;
  EXPECT_EQ(testing::readFile(path), text);
  EXPECT_EQ(entries(dir), std::set<std::string>{"sheets.txt"});
  // The replacement takes over the mode of the file it replaces: 0640 is read and write for the
  // owner and read for the group.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A new file is readable as any document, not private as a temporary.
  const std::string fresh = (dir / "new.txt").string();
  ASSERT_TRUE(writeWhole(fresh, "x").ok);
  EXPECT_NE(fs::status(fresh).permissions() & fs::perms::owner_read, fs::perms::none);
  EXPECT_NE(fs::status(fresh).permissions() & fs::perms::group_read, fs::perms::none);
}

TEST(WriteWhole, AWriteThatFailsAtAnyByteKeepsTheOldFileAndSaysWhereAndWhy) {
  const std::string text = bigText(200000);
  // The offsets cover the first byte, the second, one at 64 KB and the very last, so the failure
  // comes both before any data is down and when nearly all of it is.
  struct Case {
    long failAt;
    int err;
    const char* why;
  } cases[] = {
      {0, ENOSPC, "no space left on device"},
      {1, ENOSPC, "no space left on device"},
      {65536, EIO, "input/output error"},
      {static_cast<long>(text.size()) - 1, EDQUOT, "disk quota exceeded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    // A new folder for each case keeps the listing below free of files from earlier cases.
    const fs::path dir = testing::tempFolder();
    const std::string path = (dir / "package.pdf").string();
    testing::writeFile(path, "%PDF the old package");
    FailingWrites faults;
    faults.failAt = c.failAt;
    faults.err = c.err;
    const Written w = writeWhole(path, text, &faults);
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.err, c.err);
    EXPECT_EQ(w.error, "Could not write " + fs::absolute(path).string() + ": " + c.why);
    EXPECT_EQ(testing::readFile(path), "%PDF the old package");
    EXPECT_EQ(entries(dir), std::set<std::string>{"package.pdf"});
  }
}

TEST(WriteWhole, AFolderRemovedBeforeTheRenameIsNamed) {
  const fs::path dir = testing::tempFolder() / "jobs";
  fs::create_directory(dir);
  const std::string path = (dir / "state.txt").string();
  FailingWrites faults;
  // The hook runs once the data is written but before the rename, and takes the folder away
  // together with the temporary in it.
  faults.beforeRename = [&] { fs::remove_all(dir); };
  const Written w = writeWhole(path, "state", &faults);
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.error, "Could not write " + path + ": no such file or directory");
  // The failed write must not bring the folder back.
  EXPECT_FALSE(fs::exists(dir));
}

TEST(WriteWhole, NoFolderOrAFolderInTheWayIsRefusedWithItsReason) {
  const fs::path dir = testing::tempFolder();
  fs::create_directory(dir / "sheet.txt");
  struct Case {
    fs::path path;
    const char* why;
  } cases[] = {
      {dir / "sheet.txt", "is a directory"},
      {dir / "gone" / "sheet.txt", "no such file or directory"},
  };
  for (const auto& c : cases) {
    const Written w = writeWhole(c.path.string(), "x");
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.error, "Could not write " + c.path.string() + ": " + c.why);
  }
  // Neither a temporary nor the missing folder "gone" may have been created by the refused writes.
  EXPECT_EQ(entries(dir), std::set<std::string>{"sheet.txt"});
}

TEST(WriteWhole, ARelativePathIsNamedWithItsFolder) {
  const fs::path dir = testing::tempFolder();
  const fs::path was = fs::current_path();
  fs::current_path(dir);
  const Written w = writeWhole("gone/out.txt", "x");
  // The working directory belongs to the whole process, so it is put back before anything is
  // checked.
  fs::current_path(was);
  EXPECT_EQ(w.error, "Could not write " + (dir / "gone" / "out.txt").string() +
                         ": no such file or directory");
}

// A filesystem of 64 KB filled by a write four times its size.
TEST(WriteWhole, AFullDiskKeepsTheOldFile) {
  const fs::path dir = testing::tempFolder() / "small";
  fs::create_directory(dir);
  std::string said;
  // The body returns its first problem as text, or "ok" when every step held, and that text is
  // what gets compared afterwards.
  const bool ran = testing::onSmallFilesystem(dir, 64, [&] {
    const std::string path = (dir / "tank.pdf").string();
    if (!writeWhole(path, "%PDF old").ok) return std::string("the old file could not be made");
    const Written w = writeWhole(path, bigText(256 * 1024));
    if (w.ok) return std::string("a write larger than the disk succeeded");
    if (w.error != "Could not write " + path + ": no space left on device") return w.error;
    if (testing::readFile(path) != "%PDF old") return std::string("the old file changed");
    if (entries(dir) != std::set<std::string>{"tank.pdf"}) return std::string("a temporary stayed");
    return std::string("ok");
  }, said);
  // Skips just when the helper could not run for want of root. Any other failure to run falls
  // through to the comparison and fails there with its text.
  if (!ran && said.find("needs root") != std::string::npos) GTEST_SKIP() << said;
  EXPECT_EQ(said, "ok");
}

TEST(WriteWhole, AReadOnlyFolderKeepsTheOldFile) {
  const fs::path dir = testing::tempFolder() / "shared";
  fs::create_directory(dir);
  const std::string path = (dir / "tank.txt").string();
  if (::geteuid() != 0) {
    testing::writeFile(path, "old");
    // Without write permission on the folder no file can be created or renamed in it, even though
    // the old file itself stays writable.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const Written w = writeWhole(path, "new");
    // Write permission has to return before the folder's contents can be deleted.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(w.error, "Could not write " + path + ": permission denied");
    EXPECT_EQ(testing::readFile(path), "old");
    return;
  }
  // Root writes into any folder; a read-only filesystem stops it too.
  std::string said;
  const bool ran = testing::onSmallFilesystem(dir, 64, [&] {
    // The order matters: the old file has to be written before the filesystem turns read-only.
    if (!writeWhole(path, "old").ok || !testing::makeReadOnly(dir)) return std::string("no setup");
    const Written w = writeWhole(path, "new");
    if (w.error != "Could not write " + path + ": read-only file system") return w.error;
    return testing::readFile(path) == "old" ? std::string("ok") : std::string("the old file changed");
  }, said);
  if (!ran && said.find("needs root") != std::string::npos) GTEST_SKIP() << said;
  EXPECT_EQ(said, "ok");
}

// ---- left-overs of killed saves ---------------------------------------------

TEST(Leftovers, OnlyOldOnesOfTheFilesOwnPatternGo) {
  const fs::path dir = testing::tempFolder();
  // Two minutes back is old enough to count as abandoned. The files are given this time explicitly
  // because they have only just been written.
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  struct Case {
    const char* name;
    bool goes;
  } cases[] = {
      {"tank.pvj.saving-a1B2c3", true},   // a killed job save
      {"tank.pvj.0badf00d.tmp", true},    // the kind a killed material-file rewrite left
      {"tank.pvj.saving-a1B2c", false},   // five, not six
      {"tank.pvj.saving-a1B2c3d", false}, // seven
      {"tank.pvj.saving-a1B-c3", false},  // not a letter or digit
      {"tank.pvj.0BADF00D.tmp", false},   // capitals are not what is written
      {"tank.pvj.0badf00.tmp", false},    // seven hex digits
      {"tank.pvj", false},                // the file itself
      {"tank.pvj.bak", false},
      {"other.pvj.saving-a1B2c3", false}, // another file's
      {"xtank.pvj.saving-a1B2c3", false},
  };
  // Collects the names expected to survive, so the final listing is checked for wrongly removed
  // files as well as for left-overs.
  std::set<std::string> stay;
  for (const auto& c : cases) {
    testing::writeFile(dir / c.name, "x");
    fs::last_write_time(dir / c.name, old);
    if (!c.goes) stay.insert(c.name);
  }
  // A save still running in another program: same pattern, just made.
  testing::writeFile(dir / "tank.pvj.saving-Zz9Zz9", "running");
  stay.insert("tank.pvj.saving-Zz9Zz9");
  // A folder of that name is no temporary file.
  fs::create_directory(dir / "tank.pvj.saving-FOLDER");
  fs::last_write_time(dir / "tank.pvj.saving-FOLDER", old);
  stay.insert("tank.pvj.saving-FOLDER");

  // The count matches the two rows marked true in the table.
  EXPECT_EQ(removeLeftovers((dir / "tank.pvj").string()), 2);
  EXPECT_EQ(entries(dir), stay);
  // The next save of the file does the same.
  testing::writeFile(dir / "tank.pvj.saving-q1w2e3", "x");
  // Without the older time this file would pass for a save still running and be left alone.
  fs::last_write_time(dir / "tank.pvj.saving-q1w2e3", old);
  ASSERT_TRUE(writeWhole((dir / "tank.pvj").string(), "job").ok);
  stay.insert("tank.pvj");
  EXPECT_EQ(entries(dir), stay);
}

// ---- the lock and the stamp -------------------------------------------------

TEST(Lock, ASecondWriterWaitsForTheFirst) {
  const fs::path dir = testing::tempFolder();
  const std::string path = (dir / "mat.txt").string();
  testing::writeFile(path, "records");
  // The child reports through this pipe once it has tried for the lock.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  // Empties the output buffers before the fork, so the child does not start with a copy of pending
  // text.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    Lock held;
    const int err = held.take(path, false);
    [[maybe_unused]] const ssize_t n = ::write(ready[1], err == 0 ? "y" : "n", 1);
    // 400 ms outlasts the parent's 50 ms attempt and ends well within its 5000 ms one. The child
    // then exits without an explicit release, and the lock goes with the process.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ::_exit(0);
  }
  char answer = 0;
  // Blocks until the child has answered, so the parent cannot get to the file first.
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  Lock mine;
  // A wait that runs out returns EWOULDBLOCK and leaves the object holding nothing.
  EXPECT_EQ(mine.take(path, false, std::chrono::milliseconds(50)), EWOULDBLOCK);
  EXPECT_FALSE(mine.held());
  EXPECT_EQ(mine.take(path, false, std::chrono::milliseconds(5000)), 0);
  EXPECT_TRUE(mine.held());
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(Lock, IsTakenOnTheFileThePathNamesNow) {
  const fs::path dir = testing::tempFolder();
  const std::string path = (dir / "mat.txt").string();
  testing::writeFile(path, "records");
  Lock first;
  ASSERT_EQ(first.take(path, false), 0);
  // A rewrite puts a new file in its place: the old lock guards nothing
  // there, so a second writer is not kept waiting by it.
  ASSERT_TRUE(writeWhole(path, "new records").ok);
  Lock second;
  EXPECT_EQ(second.take(path, false, std::chrono::milliseconds(50)), 0);
  // No file, nothing to share; with `create` the file is made.
  Lock none;
  // A result of 0 does not by itself mean a lock is held: with no file and no create it reports
  // success and held() stays false.
  EXPECT_EQ(none.take((dir / "none.txt").string(), false), 0);
  EXPECT_FALSE(none.held());
  EXPECT_EQ(none.take((dir / "N1.dat").string(), true), 0);
  EXPECT_TRUE(fs::exists(dir / "N1.dat"));
}

// A writer that waited on the old file while a rewrite put a new one in its
// place holds the new one's lock when its turn comes, so a third writer
// waits for it rather than write beside it.
TEST(Lock, AWriterThatWaitedOnAReplacedFileLocksTheNewOne) {
  const fs::path dir = testing::tempFolder();
  const std::string path = (dir / "mat.txt").string();
  testing::writeFile(path, "records");
  Lock first;
  ASSERT_EQ(first.take(path, false), 0);
  Lock second;
  // Starts at -1, which is neither success nor an error number, so a value left unset would fail
  // the check.
  int secondTook = -1;
  std::thread waiting([&] { secondTook = second.take(path, false, std::chrono::milliseconds(5000)); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // waiting on the old file now
  ASSERT_TRUE(writeWhole(path, "new records").ok);
  first.release();
  // The join must come before secondTook is read, since the other thread writes it.
  waiting.join();
  EXPECT_EQ(secondTook, 0);
  Lock third;
  // Shows which file the second lock is on: the third opens the path afresh and so meets the new
  // file, and it is refused there until the second lets go.
  EXPECT_EQ(third.take(path, false, std::chrono::milliseconds(50)), EWOULDBLOCK);
  second.release();
  EXPECT_EQ(third.take(path, false, std::chrono::milliseconds(50)), 0);
}

TEST(Stamp, TellsEveryChangeSinceTheFileWasRead) {
  const fs::path dir = testing::tempFolder();
  const std::string path = (dir / "mat.txt").string();
  const std::string bytes = "\"SA-516-70\",\"S\",\"CS-2\",\"K02700\",17500\r\n";
  testing::writeFile(path, bytes);
  // The stamp is made from the bytes as read together with the path, so it describes the content
  // the caller actually holds.
  const Stamp read = stampOf(path, bytes);
  EXPECT_TRUE(unchanged(path, read));

  struct stat st {};
  ::stat(path.c_str(), &st);
  // Keeps both file times so they can be put back after each rewrite, which would otherwise move
  // the modification time.
  const timespec times[2] = {st.st_atim, st.st_mtim};
  // The same size, and the clock set back: only the bytes tell.
  std::string same = bytes;
  // Index 27 is the 7 in K02700, so the record now reads K02300 at the same length.
  same[27] = '3';
  testing::writeFile(path, same);
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  EXPECT_FALSE(unchanged(path, read)) << "same size and time, other bytes";
  testing::writeFile(path, bytes);
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  EXPECT_TRUE(unchanged(path, read)) << "the same bytes back at the same time";
  testing::writeFile(path, bytes + "more\r\n");
  EXPECT_FALSE(unchanged(path, read)) << "a record added";
  fs::remove(path);
  EXPECT_FALSE(unchanged(path, read)) << "the file removed";
  // An empty stamp stands for a file that was missing when read, so it matches now that the file
  // is removed.
  EXPECT_TRUE(unchanged(path, Stamp{})) << "missing then and now";
}

}  // namespace
}  // namespace plandor::files
