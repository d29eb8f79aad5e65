#include "host/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "host/unique_fd.h"
#include "host/write_all.h"

namespace {

constexpr mode_t kFileMode = 0644;
constexpr int kTemporaryNameTries = 100;

std::error_code lastError() { return {errno, std::generic_category()}; }

// A name for the temporary file that no one else is likely to pick, created exclusively.
UniqueFd createTemporary(int dirFd, std::string_view name, std::string& tempName) {
  static std::minstd_rand generator{std::random_device{}()};
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    tempName = "." + std::string(name) + ".neu" + std::to_string(generator() % 1000000);
    int fd = ::openat(dirFd, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      kFileMode);
    if (fd >= 0 || errno != EEXIST) return UniqueFd(fd);
  }
  errno = EEXIST;
  return UniqueFd();
}

}  // namespace

std::error_code replaceFile(const std::filesystem::path& dir, std::string_view name,
                            std::string_view bytes) {
  return replaceFileWith(dir, name, kFileMode, [bytes](int fd) { return writeAll(fd, bytes); });
}

std::error_code replaceFileWith(const std::filesystem::path& dir, std::string_view name, mode_t mode,
                                const std::function<bool(int fd)>& fill) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
    return {EINVAL, std::generic_category()};
  UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dirFd) {
    // A directory named through a symbolic link is refused as a link, not as a missing one.
    struct stat named{};
    if (::lstat(dir.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) return {ELOOP, std::generic_category()};
    return lastError();
  }

  struct stat existing{};
  if (::fstatat(dirFd.get(), std::string(name).c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(existing.st_mode)) return {ELOOP, std::generic_category()};
    if (S_ISDIR(existing.st_mode)) return {EISDIR, std::generic_category()};
    if (!S_ISREG(existing.st_mode)) return {EINVAL, std::generic_category()};
  } else if (errno != ENOENT) {
    return lastError();
  }

  std::string tempName;
  UniqueFd out = createTemporary(dirFd.get(), name, tempName);
  if (!out) return lastError();
  std::error_code failure;
  if (!fill(out.get()) || ::fchmod(out.get(), mode) != 0 || ::fsync(out.get()) != 0)
    failure = lastError();
  if (!out.close() && !failure) failure = lastError();
  if (!failure && ::renameat(dirFd.get(), tempName.c_str(), dirFd.get(), std::string(name).c_str()) != 0)
    failure = lastError();
  if (failure) {
    ::unlinkat(dirFd.get(), tempName.c_str(), 0);
    return failure;
  }
  // The rename itself reaches the disk with the directory.
  ::fsync(dirFd.get());
  return {};
}
