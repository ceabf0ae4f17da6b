// Files the program writes, whole or not at all: every output (sheets as
// text or PDF, the state dump, the package, job files, the recovery copy, the
// material file) goes to a temporary file in the target's own folder, is
// flushed to disk and then renamed over the target, so a full disk, a kill
// or a folder that went away leaves the old file as it was.
//
// Also here: the advisory lock that programs sharing a file (the material
// file, a nozzle file) take before they write it, and the stamp that tells
// whether a file is still the one that was read.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plandor::files {

// The system calls a write goes through, so that a test can make one fail
// where it chooses: a full disk at a given byte, a folder removed before the
// rename. Each returns as the system call does (-1 with errno set).
struct SystemCalls {
  virtual ~SystemCalls() = default;
  virtual long write(int fd, const char* data, std::size_t size);
  virtual int sync(int fd);
  virtual int rename(const char* from, const char* to);
};

struct Written {
  bool ok = false;
  int err = 0;        // the system's error number when !ok (0 for none)
  std::string error;  // "Could not write /abs/folder/name: no space left on device"
};

// The system's reason for an error number, as it reads after a colon
// ("no space left on device").
std::string reason(int err);

// The path as a message shows it: absolute, so the folder is named.
std::string shown(const std::string& path);

// Writes `bytes` as the whole new content of `path`: a temporary file
// NAME.saving-XXXXXX in the same folder, written, flushed to disk and
// closed, then renamed over NAME. A link is followed and its target
// replaced; the new file keeps the old one's access rights (a new one gets
// the usual rights for documents). Before that, left-over temporaries of
// the same name (see removeLeftovers) are removed. On any failure the
// temporary file is removed and the old file is left as it was.
Written writeWhole(const std::string& path, std::string_view bytes, SystemCalls* calls = nullptr);

// Removes the temporary files a killed save of `path` left behind in its
// folder: NAME.saving-XXXXXX (six letters or digits) and NAME.XXXXXXXX.tmp
// (eight hex digits), regular files only and only those last changed more
// than `age` ago, so that a save still running in another program keeps its
// own. Returns how many were removed.
int removeLeftovers(const std::string& path,
                    std::chrono::seconds age = std::chrono::seconds(60));

// Whether `name` is a left-over temporary of the file `base` (both plain
// file names).
bool isLeftoverOf(std::string_view name, std::string_view base);

// An exclusive advisory lock (flock) on a file, held until destroyed. It is
// taken on the file the path names at the moment it is held: when another
// program replaced the file meanwhile (a rewrite renames a new file over
// it), the lock is taken again on the new one.
class Lock {
 public:
  Lock() = default;
  Lock(Lock&& other) noexcept;
  Lock& operator=(Lock&& other) noexcept;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock();

  // Waits up to `wait` for the lock. With `create` a missing file is made
  // (empty); without, a missing file gives a lock that holds nothing, which
  // is no failure (there is nothing to share). Returns 0, or the system's
  // error number when the file cannot be opened, EWOULDBLOCK when another
  // program held the lock for the whole wait (see lockProblem).
  int take(const std::string& path, bool create,
           std::chrono::milliseconds wait = std::chrono::milliseconds(10000));
  bool held() const { return fd_ >= 0; }
  void release();

 private:
  int fd_ = -1;
};

// Why a lock could not be taken, as it reads after a colon.
std::string lockProblem(int err);

// What a file was when it was read: whether it existed, its size, its last
// change and a hash of its bytes. Two stamps are equal when nothing of that
// differs.
struct Stamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t changedNs = 0;  // modification time, ns since the epoch
  std::uint64_t hash = 0;
  bool operator==(const Stamp&) const = default;
};

// A 64-bit FNV-1a hash of the bytes.
std::uint64_t hashOf(std::string_view bytes);

// The stamp of the file `path` names now, with `bytes` its content as read
// just before (the time and size come from the file, the hash from the
// bytes).
Stamp stampOf(const std::string& path, std::string_view bytes);

// Whether the file is still as `stamp` says: size and time first, then its
// bytes read again and hashed (a change within the clock's step keeps the
// time).
bool unchanged(const std::string& path, const Stamp& stamp);

}  // namespace plandor::files
