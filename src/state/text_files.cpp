#include "state/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <cstring>
#include <string>

#include "core/base/dos_text.h"
#include "host/append_text.h"
#include "host/read_file.h"
#include "host/write_all.h"
#include "state/program_error.h"

using namespace core;

namespace state {

using namespace host;

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask

[[noreturn]] void fail(int hostErrno, bool reading, const std::string& what) {
  throw ProgramError(errorNumberOf(hostErrno, reading), what, hostErrno, reading);
}

}  // namespace

int errorNumberOf(int hostErrno, bool openForReading) {
  switch (hostErrno) {
    case ENOENT: return openForReading ? errors::kFileNotFound : errors::kPathNotFound;
    case ENOTDIR: return errors::kPathNotFound;
    case EIO:
    case ENXIO:
    case ENODEV: return errors::kDiskNotReady;
    case ENAMETOOLONG:
    case EISDIR:
    case ELOOP:
    case EINVAL: return errors::kBadFileName;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return errors::kDiskFull;
    default: return errors::kDeviceIo;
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
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw ProgramError(errors::kPathNotFound, dir.string());
}

std::string readTextFile(const std::filesystem::path& file) {
  // Only a regular file is read, without blocking: a directory, a FIFO or a device under the
  // name is no text file of ours and counts as not found.
  std::string bytes;
  if (std::error_code e = readRegularFile(file, bytes)) {
    int error = e.value() == EISDIR || e.value() == EINVAL ? ENOENT : e.value();
    fail(error, true, file.string());
  }
  return bytes;
}

void appendRecord(const std::filesystem::path& file, std::string_view bytes) {
  if (std::error_code e = appendTextRecord(file, bytes)) fail(e.value(), false, file.string());
}

void validateFileName(std::string_view name) {
  bool bad = name.empty() || name.size() > 255 || name == "." || name == "..";
  for (char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) bad = true;
  if (bad) throw ProgramError(errors::kBadFileName, std::string(name));
}

namespace {

constexpr std::size_t kScanChunk = 65536;

// Where a report continues: the offset of the first 1Ah, or the end.
bool findEndOfFileMark(int fd, off_t size, off_t& at) {
  char buf[kScanChunk];
  for (off_t offset = 0; offset < size;) {
    ssize_t n = ::pread(fd, buf, sizeof buf, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (const void* mark = std::memchr(buf, kEndOfFileMark, static_cast<std::size_t>(n))) {
      at = offset + (static_cast<const char*>(mark) - buf);
      return true;
    }
    offset += n;
  }
  at = size;
  return true;
}

bool readAt(int fd, off_t at, std::size_t count, std::string& out) {
  out.assign(count, '\0');
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(fd, out.data() + done, count - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;  // the file grew shorter under us
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ReportFile::ReportFile(const std::filesystem::path& dir, std::string_view name) : name_(name) {
  validateFileName(name);
  dir_ = UniqueFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir_) fail(errno == ENOENT ? ENOTDIR : errno, false, dir.string());
  // Non-blocking open: a FIFO under the name must not hang the program (it is refused below).
  // A new file is made exclusively, so that the save knows it is its own.
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
  int fd = -1, e = 0;
  for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
    fd = ::openat(dir_.get(), name_.c_str(), kFlags | O_CREAT | O_EXCL, kNewFileMode);
    created_ = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::openat(dir_.get(), name_.c_str(), kFlags);
    e = errno;
    if (fd < 0 && e != ENOENT) break;  // ENOENT: removed between the two opens, try again
  }
  if (fd < 0) {
    // A symbolic link (ELOOP), a directory (EISDIR) or a FIFO or device (ENXIO) under the name
    // is a bad file name.
    if (e == ENXIO) throw ProgramError(errors::kBadFileName, name_);
    fail(e, false, (dir / name_).string());
  }
  fd_ = UniqueFd(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw ProgramError(errors::kBadFileName, name_);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The report continues at an end-of-file mark if the file has one. The mark and what follows
  // it are kept until the first text is written over them, so a save that writes nothing
  // leaves the file as it was.
  oldSize_ = st.st_size;
  if (!findEndOfFileMark(fd, oldSize_, start_) ||
      !readAt(fd, start_, static_cast<std::size_t>(oldSize_ - start_), tail_)) {
    e = errno;
    discardIfCreated();
    fail(e, false, name_);
  }
  end_ = start_;
}

void ReportFile::write(std::string_view bytes) {
  if (!fd_) throw ProgramError(errors::kDeviceIo, "report not open");
  const off_t at = end_;
  bool ok = writeAll(fd_.get(), bytes, at);
  const off_t after = at + static_cast<off_t>(bytes.size());
  // Nothing of the old tail may stay behind the text written over the mark.
  if (ok && after < oldSize_ && !wrote_) ok = ::ftruncate(fd_.get(), after) == 0;
  if (ok) {
    end_ = after;
    wrote_ = true;
    return;
  }
  const int e = errno;
  if (wrote_)
    (void)!::ftruncate(fd_.get(), at);
  else
    putBack();
  fail(e, false, "report");
}

// Nothing of this save is in the file: a file it created goes again, an old one gets back its
// length and the bytes from the mark on.
void ReportFile::putBack() {
  if (discardIfCreated()) return;
  (void)!::ftruncate(fd_.get(), oldSize_);
  std::string now;
  if (!readAt(fd_.get(), start_, tail_.size(), now) || now != tail_) (void)writeAll(fd_.get(), tail_, start_);
}

bool ReportFile::discardIfCreated() {
  if (!created_) return false;
  created_ = false;
  struct stat mine {
  }, named{};
  // Only if the name still is this file.
  if (::fstat(fd_.get(), &mine) == 0 && ::fstatat(dir_.get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
    ::unlinkat(dir_.get(), name_.c_str(), 0);
  return true;
}

void ReportFile::close() {
  if (!fd_) return;
  dir_.reset();
  if (!fd_.close()) fail(errno, false, "report");
}

}  // namespace state
