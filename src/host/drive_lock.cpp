#include "host/drive_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <thread>

namespace host {

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask

std::error_code lastError() { return {errno, std::generic_category()}; }

}  // namespace

std::filesystem::path driveLockFile(const std::filesystem::path& programDir) {
  return programDir / std::string(kDriveLockName);
}

namespace {

// The lock file opened under its name: a regular file, never through a symbolic link.
DriveLock openLockFile(const std::filesystem::path& file) {
  DriveLock lock;
  // Read access is enough for flock; O_NONBLOCK keeps a FIFO under the name from hanging us.
  lock.fd =
      UniqueFd(::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, kNewFileMode));
  if (!lock.fd) {
    lock.failure = lastError();
    return lock;
  }
  struct stat st {};
  if (::fstat(lock.fd.get(), &st) != 0) {
    lock.failure = lastError();
  } else if (!S_ISREG(st.st_mode)) {
    lock.failure = {EINVAL, std::generic_category()};
  }
  return lock;
}

}  // namespace

bool stillNamed(const DriveLock& lock, const std::filesystem::path& file) {
  struct stat held {
  }, named{};
  return lock.fd && ::fstat(lock.fd.get(), &held) == 0 && ::lstat(file.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

DriveLock lockDrive(const std::filesystem::path& programDir, std::chrono::milliseconds patience) {
  const std::filesystem::path file = driveLockFile(programDir);
  const auto until = std::chrono::steady_clock::now() + patience;
  DriveLock lock = openLockFile(file);
  for (;;) {
    if (lock.failure) return lock;
    if (::flock(lock.fd.get(), LOCK_EX | LOCK_NB) == 0) {
      // A lock on a file that was removed or replaced meanwhile excludes nobody who opens the
      // name now: lock the file under the name instead.
      if (stillNamed(lock, file)) return lock;
      lock = openLockFile(file);
      continue;
    }
    const int e = errno;
    if (e != EWOULDBLOCK && e != EINTR) {
      lock.failure = {e, std::generic_category()};
      return lock;
    }
    if (std::chrono::steady_clock::now() >= until) {
      lock.failure = {EWOULDBLOCK, std::generic_category()};
      return lock;
    }
    std::this_thread::sleep_for(kDriveLockRetry);
  }
}

}  // namespace host
