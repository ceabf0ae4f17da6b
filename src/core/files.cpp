/*
 * Replaces a file's content in one step, guards files shared between programs with flock, and
 * tells whether a file has changed since it was read. A write fills a temporary file beside the
 * target, syncs and closes it, and only then renames it; a failure once the temporary exists goes
 * through one clean-up path. Because such a rename puts a new inode behind the path, a lock counts
 * only after the locked descriptor and the path are seen to name the same file. Stamps compare
 * size and time first and read the content last.
 */
#include "core/files.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plandor::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSaving = ".saving-";

SystemCalls& realCalls() {
  static SystemCalls calls;
  return calls;
}

// umask has no form that only reads: the call sets a mask and returns the previous one, so the
// second call has to put it back.
mode_t currentUmask() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

std::int64_t nanoseconds(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// Syncing a file does not make its new name durable; the folder that holds the entry needs a sync
// of its own.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename has already been made
  ::close(fd);
}

// After a failed read `bytes` may hold only the first part of the file, so callers use it only
// when this returns true.
bool readAll(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

long SystemCalls::write(int fd, const char* data, std::size_t size) {
  return static_cast<long>(::write(fd, data, size));
}
int SystemCalls::sync(int fd) { return ::fsync(fd); }
int SystemCalls::rename(const char* from, const char* to) { return std::rename(from, to); }

std::string reason(int err) {
  std::string text = err != 0 ? std::strerror(err) : "unknown error";
  // "No space left on device" reads after a colon as "no space left on
  // device"; a name in capitals ("NFS ...") keeps them.
  if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
      std::islower(static_cast<unsigned char>(text[1])))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string shown(const std::string& path) {
  std::error_code ec;
  const fs::path full = fs::absolute(fs::path(path), ec);
  return ec ? path : full.lexically_normal().string();
}

bool isLeftoverOf(std::string_view name, std::string_view base) {
  if (base.empty() || name.size() <= base.size() || name.substr(0, base.size()) != base)
    return false;
  std::string_view rest = name.substr(base.size());
  auto all = [](std::string_view s, auto pred) {
    for (char c : s)
      if (!pred(static_cast<unsigned char>(c))) return false;
    return true;
  };
  // For the base "job.txt", "job.txt.saving-a1B2c3" leaves 8 + 6 = 14 characters and matches; one
  // character fewer or more does not.
  if (rest.size() == kSaving.size() + 6 && rest.substr(0, kSaving.size()) == kSaving)
    return all(rest.substr(kSaving.size()), [](unsigned char c) { return std::isalnum(c) != 0; });
  // A dot, eight digits and ".tmp" make 13 characters, with the ending at index 9. Capital hex
  // digits do not match.
  if (rest.size() == 1 + 8 + 4 && rest.front() == '.' && rest.substr(9) == ".tmp")
    return all(rest.substr(1, 8), [](unsigned char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
  return false;
}

int removeLeftovers(const std::string& path, std::chrono::seconds age) {
  const fs::path target(path);
  const std::string base = target.filename().string();
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    if (!isLeftoverOf(name, base)) continue;
    std::error_code e;
    // symlink_status does not follow links, so a link that happens to bear such a name is left
    // alone.
    if (!fs::is_regular_file(fs::symlink_status(it->path(), e)) || e) continue;
    const auto changed = fs::last_write_time(it->path(), e);
    // With an age of 60 seconds, a file changed 59 seconds ago stays. A change time in the future
    // gives a negative difference and also keeps the file.
    if (e || now - changed < age) continue;
    if (fs::remove(it->path(), e) && !e) ++removed;
  }
  return removed;
}

Written writeWhole(const std::string& path, std::string_view bytes, SystemCalls* calls) {
  SystemCalls& sys = calls ? *calls : realCalls();
  auto failed = [&](int err) { return Written{false, err, "Could not write " + shown(path) + ": " + reason(err)}; };

  std::error_code ec;
  fs::path target(path);
  // Rewrite what a link points at rather than replacing the link itself.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    const fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }
  // A file made read-only is refused, as writing it in place would be,
  // though replacing it needs only a writable folder.
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return failed(EISDIR);
  if (existed && ::access(target.c_str(), W_OK) != 0) return failed(errno);

  // From here on the resolved target is used, so clean-up and the temporary file happen in the
  // folder of the real file, not in that of a link to it.
  removeLeftovers(target.string());
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temp = (folder / (target.filename().string() + std::string(kSaving) + "XXXXXX")).string();
  // mkostemp replaces the six X in `temp` itself, so afterwards the string holds the real name
  // that rename and unlink need. The same folder keeps both names on one file system, which rename
  // requires.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return failed(errno);

  // `err` is passed by value, so the close and unlink here cannot alter the error reported. `open`
  // is false once close has been tried, since the descriptor must not be closed twice.
  auto abandon = [&](int err, bool open) {
    if (open) ::close(fd);
    ::unlink(temp.c_str());
    return failed(err);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const long n = sys.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing would repeat forever, so it counts as a full disk. Clearing errno
    // beforehand keeps an older error from being reported.
    if (n <= 0) return abandon(n < 0 && errno ? errno : ENOSPC, true);
    // A write may be partial: if 4 of 10 bytes are taken, the next call starts at byte 4 with 6
    // left.
    done += static_cast<std::size_t>(n);
  }
  errno = 0;
  // EINVAL and EROFS mean that this kind of file cannot be synced, not that data was lost, so the
  // save goes on.
  if (sys.sync(fd) != 0 && errno != EINVAL && errno != EROFS) return abandon(errno ? errno : EIO, true);
  // mkstemp makes the file private; an output is as readable as any
  // document, and a replaced file keeps its own rights.
  ::fchmod(fd, existed ? (old.st_mode & 07777) : (0666 & ~currentUmask()));
  // Some file systems report a failed write only at close, so the result is checked while the old
  // file is still in place.
  if (::close(fd) != 0) return abandon(errno ? errno : EIO, false);
  errno = 0;
  if (sys.rename(temp.c_str(), target.c_str()) != 0) return abandon(errno ? errno : EIO, false);
  syncFolder(folder);
  return {true, 0, {}};
}

Lock::Lock(Lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

// The lock held so far is given up before the other is taken over. The source is left at -1, so
// one object alone closes the descriptor.
Lock& Lock::operator=(Lock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

Lock::~Lock() { release(); }

void Lock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the flock
  fd_ = -1;
}

int Lock::take(const std::string& path, bool create, std::chrono::milliseconds wait) {
  // A lock already held is dropped first, even if the new attempt then fails.
  release();
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0) return errno == ENOENT && !create ? 0 : errno;
    // The lock is polled without blocking, because a blocking flock has no time limit. With a wait
    // of zero it is tried once.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      if ((err != EWOULDBLOCK && err != EINTR) || std::chrono::steady_clock::now() >= until) {
        ::close(fd);
        return err == EINTR ? EWOULDBLOCK : err;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Locked; but is it still the file the path names?
    struct stat locked {}, now {};
    // If another program renamed a new file over the path during the wait, this lock sits on the
    // old inode, which no longer guards the path. Device and inode then differ, and the loop opens
    // the path afresh.
    if (::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &now) == 0 &&
        locked.st_dev == now.st_dev && locked.st_ino == now.st_ino) {
      fd_ = fd;
      return 0;
    }
    ::close(fd);
    if (std::chrono::steady_clock::now() >= until) return EWOULDBLOCK;
  }
}

std::string lockProblem(int err) {
  if (err == EWOULDBLOCK) return "another program is writing it; try again in a moment";
  return reason(err);
}

std::uint64_t hashOf(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

Stamp stampOf(const std::string& path, std::string_view bytes) {
  Stamp s;
  struct stat st {};
  // A missing file gives the default stamp, whatever `bytes` holds.
  if (::stat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.size = static_cast<std::uintmax_t>(st.st_size);
  s.changedNs = nanoseconds(st);
  s.hash = hashOf(bytes);
  return s;
}

bool unchanged(const std::string& path, const Stamp& stamp) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists != stamp.exists) return false;
  // Missing then and missing now counts as unchanged.
  if (!exists) return true;
  if (static_cast<std::uintmax_t>(st.st_size) != stamp.size || nanoseconds(st) != stamp.changedNs)
    return false;
  std::string bytes;
  if (!readAll(path, bytes)) return false;
  // The size is compared again because the file may have grown or shrunk between the stat and the
  // read.
  return bytes.size() == stamp.size && hashOf(bytes) == stamp.hash;
}

}  // namespace plandor::files
