#pragma once
// The drive's advisory lock: `flock` on one lock file in the program directory, held by the
// program and the companion around every read-compare-write of the year files. A flock lock
// belongs to its open file, so two descriptors of one process exclude each other as well.
// Reading needs no lock.
#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "host/unique_fd.h"

namespace host {

constexpr std::string_view kDriveLockName = "ziehungen.sperre";

// How often a waiting attempt tries again.
constexpr std::chrono::milliseconds kDriveLockRetry{50};

// The lock, held while `fd` is open.
struct DriveLock {
  UniqueFd fd;
  std::error_code failure;  // EWOULDBLOCK: another holds it still; else why the file failed
  explicit operator bool() const { return static_cast<bool>(fd) && !failure; }
};

// Takes the lock of `programDir`, trying without blocking until `patience` has passed. The lock
// file is created on first use (with the umask's mode); never through a symbolic link. Once
// locked, the file held must still be the one named so (same device and inode): a lock file
// removed or replaced meanwhile is given up and the file under the name locked instead.
DriveLock lockDrive(const std::filesystem::path& programDir, std::chrono::milliseconds patience);

// Whether `lock` still holds the file named `file`.
bool stillNamed(const DriveLock& lock, const std::filesystem::path& file);

// The lock file of `programDir`.
std::filesystem::path driveLockFile(const std::filesystem::path& programDir);

}  // namespace host
