// Faults for the tests of files the program writes: a write that fails at a
// chosen byte, a folder removed before the rename, a small or read-only
// filesystem of its own (a tmpfs in a private mount namespace, which needs
// root and goes away with the child process that mounted it).
#pragma once

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <csignal>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files.h"

namespace plandor::testing {

// Writes pass until `failAt` bytes have gone through, then fail with `err`
// (ENOSPC: the disk is full there). A negative failAt never fails.
struct FailingWrites : files::SystemCalls {
  long failAt = -1;
  int err = ENOSPC;
  long passed = 0;
  std::function<void()> beforeRename;  // e.g. remove the folder
  long write(int fd, const char* data, std::size_t size) override {
    if (failAt >= 0 && passed + static_cast<long>(size) > failAt) {
      // The part up to the failing byte still reaches the file, as on a
      // disk that fills up in the middle of a write.
      const long room = failAt - passed;
      if (room > 0) {
        const long n = files::SystemCalls::write(fd, data, static_cast<std::size_t>(room));
        if (n > 0) passed += n;
        return n;
      }
      errno = err;
      return -1;
    }
    const long n = files::SystemCalls::write(fd, data, size);
    if (n > 0) passed += n;
    return n;
  }
  int rename(const char* from, const char* to) override {
    if (beforeRename) beforeRename();
    return files::SystemCalls::rename(from, to);
  }
};

// While it lives, writes beyond `bytes` in any file fail with EFBIG, for
// root as for anyone, as on a disk that is full there.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*handler_)(int) = nullptr;
  bool active_ = false;
};

// Runs `body` in a child process that has mounted a tmpfs of `kilobytes`
// on `folder` in a mount namespace of its own; the child's text comes back
// in `said`. False (with the reason in `said`) when no such filesystem can
// be made here (not root, no mount namespaces): the caller skips.
inline bool onSmallFilesystem(const std::filesystem::path& folder, int kilobytes,
                              const std::function<std::string()>& body, std::string& said) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    said = "no pipe";
    return false;
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string out;
    int code = 0;
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (::unshare(CLONE_NEWNS) != 0) {
      out = "no mount namespace of its own here (needs root)";
      code = 77;
    } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
               ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      out = "no tmpfs can be mounted here (needs root)";
      code = 77;
    } else {
      out = body();
    }
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], out.data(), out.size());
    ::close(pipeFds[1]);
    ::_exit(code);
  }
  ::close(pipeFds[1]);
  said.clear();
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) said.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Makes the filesystem mounted on `folder` read-only (inside the child of
// onSmallFilesystem).
inline bool makeReadOnly(const std::filesystem::path& folder) {
  return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace plandor::testing
