#pragma once
// Reading a whole regular file without blocking on FIFOs or devices.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace host {

// Reads the file whole into `bytes`. Anything but a regular file (a directory, a FIFO, a device)
// is refused without blocking: EISDIR for a directory, EINVAL otherwise; with `refuseLink`, a
// symbolic link under the name too (ELOOP). A file larger than `most` bytes is refused unread
// (EFBIG). The error is always that of the call that failed.
constexpr std::uint64_t kAnySize = UINT64_MAX;
std::error_code readRegularFile(const std::filesystem::path& file, std::string& bytes, bool refuseLink = false,
                                std::uint64_t most = kAnySize);

// What tells that a file changed: its device and inode, size and modification time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file named `file` (through a symbolic link); none where it cannot be had.
std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

}  // namespace host
