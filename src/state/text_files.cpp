#include "state/text_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/write_all.h"
#include "state/program_error.h"

namespace {

[[noreturn]] void fail(int hostErrno, bool reading, const std::string& what) {
  throw ProgramError(errorNumberOf(hostErrno, reading), what);
}

}  // namespace

int errorNumberOf(int hostErrno, bool openForReading) {
  switch (hostErrno) {
    case ENOENT:
      return openForReading ? errors::kFileNotFound : errors::kPathNotFound;
    case ENOTDIR:
      return errors::kPathNotFound;
    case EIO:
    case ENXIO:
    case ENODEV:
      return errors::kDiskNotReady;
    case ENAMETOOLONG:
    case EISDIR:
    case ELOOP:
    case EINVAL:
      return errors::kBadFileName;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return errors::kDiskFull;
    default:
      return errors::kDeviceIo;
  }
}

std::filesystem::path hostPath(const std::filesystem::path& driveC, std::string_view dosPath) {
  std::filesystem::path out = driveC;
  std::string part;
  for (char c : dosPath) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) out /= part;
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) out /= part;
  return out;
}

void requireDirectory(const std::filesystem::path& dir) {
  struct stat st{};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw ProgramError(errors::kPathNotFound, dir.string());
}

std::string readTextFile(const std::filesystem::path& file) {
  // Non-blocking, so a FIFO under the name cannot hang the program; only regular files are read.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail(errno, true, file.string());
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int e = S_ISDIR(st.st_mode) ? ENOENT : errno;
    ::close(fd);
    fail(e, true, file.string());
  }
  std::string out;
  bool ok = readAll(fd, out);
  int e = errno;
  ::close(fd);
  if (!ok) fail(e, true, file.string());
  return out;
}

void appendRecord(const std::filesystem::path& file, std::string_view bytes) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fail(errno, false, file.string());
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fail(EISDIR, false, file.string());
  }
  std::string old;
  if (!readAll(fd, old)) {
    int e = errno;
    ::close(fd);
    fail(e, false, file.string());
  }
  // Text after an end-of-file mark is not part of the file; the record goes where the mark is.
  std::size_t at = old.find('\x1a');
  if (at == std::string::npos) at = old.size();
  std::string_view tail = std::string_view(old).substr(at);

  bool ok = writeAll(fd, bytes, static_cast<off_t>(at));
  if (ok && bytes.size() < tail.size())
    ok = ::ftruncate(fd, static_cast<off_t>(at + bytes.size())) == 0;
  int e = errno;
  if (!ok) {
    // Put the file back as it was: old length, old bytes after the mark.
    (void)!::ftruncate(fd, static_cast<off_t>(old.size()));
    (void)writeAll(fd, tail, static_cast<off_t>(at));
    ::close(fd);
    fail(e, false, file.string());
  }
  if (::close(fd) != 0) {
    e = errno;
    int again = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (again >= 0) {
      (void)!::ftruncate(again, static_cast<off_t>(old.size()));
      (void)writeAll(again, tail, static_cast<off_t>(at));
      ::close(again);
    }
    fail(e, false, file.string());
  }
}

void validateFileName(std::string_view name) {
  bool bad = name.empty() || name.size() > 255 || name == "." || name == "..";
  for (char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) bad = true;
  if (bad) throw ProgramError(errors::kBadFileName, std::string(name));
}

ReportFile::ReportFile(const std::filesystem::path& dir, std::string_view name) {
  validateFileName(name);
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) fail(errno == ENOENT ? ENOTDIR : errno, false, dir.string());
  std::string n(name);
  // Non-blocking open: a FIFO under the name must not hang the program (it is refused below).
  int fd = ::openat(dfd, n.c_str(),
                    O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  int e = errno;
  ::close(dfd);
  if (fd < 0) {
    // A symbolic link (ELOOP), a directory (EISDIR) or a FIFO or device (ENXIO) under the name
    // is a bad file name.
    if (e == ENXIO) throw ProgramError(errors::kBadFileName, n);
    fail(e, false, (dir / n).string());
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw ProgramError(errors::kBadFileName, n);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Continue at an end-of-file mark if the file has one (read through the same descriptor).
  std::string old;
  if (readAll(fd, old)) {
    std::size_t at = old.find('\x1a');
    if (at != std::string::npos) (void)!::ftruncate(fd, static_cast<off_t>(at));
  }
  fd_ = fd;
}

ReportFile::ReportFile(ReportFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

ReportFile& ReportFile::operator=(ReportFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

ReportFile::~ReportFile() {
  if (fd_ >= 0) ::close(fd_);
}

void ReportFile::write(std::string_view bytes) {
  if (fd_ < 0) throw ProgramError(errors::kDeviceIo, "report not open");
  struct stat st{};
  off_t before = ::fstat(fd_, &st) == 0 ? st.st_size : -1;
  if (!writeAll(fd_, bytes)) {
    int e = errno;
    if (before >= 0) (void)!::ftruncate(fd_, before);
    fail(e, false, "report");
  }
}

void ReportFile::close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) fail(errno, false, "report");
}
