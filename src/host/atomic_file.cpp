#include "host/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <string>

#include "host/unique_fd.h"
#include "host/write_all.h"

namespace host {

namespace {

constexpr mode_t kFileMode = 0666;  // less the umask
constexpr mode_t kTemporaryMode = 0600;
constexpr mode_t kPermissionBits = 07777;
constexpr int kTemporaryNameTries = 100;
constexpr std::string_view kTemporaryMark = ".neu";

std::error_code lastError() { return {errno, std::generic_category()}; }

// A name for the temporary file that no one else is likely to pick, created exclusively.
UniqueFd createTemporary(int dirFd, std::string_view name, std::string& tempName) {
  static std::minstd_rand generator{std::random_device{}()};
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    tempName = "." + std::string(name) + std::string(kTemporaryMark) + std::to_string(generator() % 1000000);
    int fd = ::openat(dirFd, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kTemporaryMode);
    if (fd >= 0 || errno != EEXIST) return UniqueFd(fd);
  }
  errno = EEXIST;
  return UniqueFd();
}

// The old file's mode and owner, or for a new file `mode` less the umask.
std::error_code takeOverAttributes(int fd, mode_t mode, const struct stat* old) {
  if (!old) return ::fchmod(fd, mode & ~processUmask()) == 0 ? std::error_code{} : lastError();
  // Only root can give a file away; anyone else's replacement stays theirs, as before.
  if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) && ::fchown(fd, old->st_uid, old->st_gid) != 0 &&
      errno != EPERM)
    return lastError();
  return ::fchmod(fd, old->st_mode & kPermissionBits) == 0 ? std::error_code{} : lastError();
}

}  // namespace

std::vector<std::string> removeLeftTemporaries(const std::filesystem::path& dir,
                                               const std::function<bool(std::string_view name)>& owned) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    const std::size_t mark = file.rfind(kTemporaryMark);
    if (file.size() < 2 || file.front() != '.' || mark == std::string::npos || mark < 2) continue;
    const std::string_view digits = std::string_view(file).substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
    if (!owned(std::string_view(file).substr(1, mark - 1)) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    if (::unlinkat(AT_FDCWD, it->path().c_str(), 0) == 0) removed.push_back(file);
  }
  return removed;
}

mode_t processUmask() {
  // /proc tells it without changing it; the old way sets it for a moment.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

std::error_code replaceFile(const std::filesystem::path& dir, std::string_view name, std::string_view bytes) {
  return replaceFileWith(dir, name, kFileMode, [bytes](int fd) { return writeAll(fd, bytes); });
}

std::error_code replaceFileWith(const std::filesystem::path& dir, std::string_view name, mode_t mode,
                                const std::function<bool(int fd)>& fill) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
    return {EINVAL, std::generic_category()};
  UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!dirFd) {
    // A directory named through a symbolic link is refused as a link, not as a missing one.
    struct stat named {};
    if (::lstat(dir.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) return {ELOOP, std::generic_category()};
    return lastError();
  }

  struct stat existing {};
  bool replacing = false;
  if (::fstatat(dirFd.get(), std::string(name).c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(existing.st_mode)) return {ELOOP, std::generic_category()};
    if (S_ISDIR(existing.st_mode)) return {EISDIR, std::generic_category()};
    if (!S_ISREG(existing.st_mode)) return {EINVAL, std::generic_category()};
    replacing = true;
  } else if (errno != ENOENT) {
    return lastError();
  }

  std::string tempName;
  UniqueFd out = createTemporary(dirFd.get(), name, tempName);
  if (!out) return lastError();
  std::error_code failure;
  if (!fill(out.get())) failure = lastError();
  if (!failure) failure = takeOverAttributes(out.get(), mode, replacing ? &existing : nullptr);
  if (!failure && ::fsync(out.get()) != 0) failure = lastError();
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

}  // namespace host
