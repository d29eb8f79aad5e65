#include "host/append_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <cstring>
#include <utility>

#include "host/write_all.h"

namespace host {

namespace {

constexpr char kEndOfFileMark = '\x1a';
constexpr mode_t kNewFileMode = 0666;  // less the umask
constexpr std::size_t kScanChunk = 65536;
// A name removed between the exclusive create and the plain open is tried again this often.
constexpr int kOpenAttempts = 3;

std::error_code failure(int e) { return {e, std::generic_category()}; }

// The offset of the first 1Ah, or the size.
bool findEndOfFileMark(int fd, off_t size, off_t& at) {
  char buf[kScanChunk];
  for (off_t offset = 0; offset < size;) {
    const ssize_t n = ::pread(fd, buf, sizeof buf, offset);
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
    const ssize_t n = ::pread(fd, out.data() + done, count - done, at + static_cast<off_t>(done));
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

TextAppend TextAppend::open(const std::filesystem::path& dir, const std::string& name, std::error_code& failed) {
  failed.clear();
  TextAppend a;
  a.name_ = name;
  a.dir_ = UniqueFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!a.dir_) {
    failed = failure(errno);
    return {};
  }
  // Non-blocking open: a FIFO under the name must not hang us (it is refused below). A new file
  // is made exclusively, so that the append knows it is its own.
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
  int fd = -1, e = 0;
  for (int attempt = 0; attempt < kOpenAttempts && fd < 0; ++attempt) {
    fd = ::openat(a.dir_.get(), name.c_str(), kFlags | O_CREAT | O_EXCL, kNewFileMode);
    a.created_ = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::openat(a.dir_.get(), name.c_str(), kFlags);
    e = errno;
    if (fd < 0 && e != ENOENT) break;  // ENOENT: removed between the two opens, try again
  }
  if (fd < 0) {
    failed = failure(e);
    return {};
  }
  a.fd_ = UniqueFd(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    failed = failure(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    a.fd_.reset();
    return {};
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The mark and what follows it are kept until the text is committed, so that an append that
  // writes nothing leaves the file as it was.
  a.oldSize_ = st.st_size;
  if (!findEndOfFileMark(fd, a.oldSize_, a.start_) ||
      !readAt(fd, a.start_, static_cast<std::size_t>(a.oldSize_ - a.start_), a.tail_)) {
    failed = failure(errno);
    a.putBack();
    return {};
  }
  a.end_ = a.start_;
  return a;
}

TextAppend& TextAppend::operator=(TextAppend&& other) noexcept {
  if (this != &other) {
    if (fd_) putBack();
    fd_ = std::move(other.fd_);
    dir_ = std::move(other.dir_);
    name_ = std::move(other.name_);
    created_ = std::exchange(other.created_, false);
    wrote_ = std::exchange(other.wrote_, false);
    firstByte_ = other.firstByte_;
    oldSize_ = other.oldSize_;
    start_ = other.start_;
    end_ = other.end_;
    tail_ = std::move(other.tail_);
  }
  return *this;
}

TextAppend::~TextAppend() {
  if (fd_) putBack();
}

std::error_code TextAppend::write(std::string_view bytes) {
  if (!fd_) return failure(EBADF);
  if (bytes.empty()) return {};
  const off_t at = end_;
  bool ok = false;
  if (!wrote_) {
    // The first byte waits for the commit; a mark stands in its place.
    std::string hidden(1, kEndOfFileMark);
    hidden.append(bytes.substr(1));
    ok = writeAll(fd_.get(), hidden, at);
    if (ok) firstByte_ = bytes.front();
  } else {
    ok = writeAll(fd_.get(), bytes, at);
  }
  if (ok) {
    end_ = at + static_cast<off_t>(bytes.size());
    wrote_ = true;
    return {};
  }
  const int e = errno;
  if (wrote_)
    (void)!::ftruncate(fd_.get(), at);
  else
    putBack();
  return failure(e);
}

std::error_code TextAppend::commit() {
  if (!fd_) return {};
  if (!wrote_) {
    putBack();
    return {};
  }
  // Nothing of the old tail may stay behind the text; then the first byte makes it count.
  bool ok = ::ftruncate(fd_.get(), end_) == 0 && writeAll(fd_.get(), std::string_view(&firstByte_, 1), start_);
  if (!ok) {
    const int e = errno;
    putBack();
    return failure(e);
  }
  wrote_ = false;
  if (!fd_.close()) {
    // A delayed write error: the text may not be there as written.
    const int e = errno;
    UniqueFd again(::openat(dir_.get(), name_.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    if (again) restore(again.get());
    created_ = false;
    dir_.reset();
    return failure(e);
  }
  created_ = false;
  dir_.reset();
  return {};
}

void TextAppend::putBack() {
  if (!fd_) return;
  restore(fd_.get());
  fd_.reset();
  dir_.reset();
  wrote_ = false;
  created_ = false;
}

// A file this append created goes again (if the name still is that file); an old one gets back
// its length and its bytes from the mark on.
void TextAppend::restore(int fd) {
  if (created_) {
    struct stat mine {
    }, named{};
    if (::fstat(fd, &mine) == 0 && ::fstatat(dir_.get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
      ::unlinkat(dir_.get(), name_.c_str(), 0);
    return;
  }
  (void)!::ftruncate(fd, oldSize_);
  std::string now;
  if (!readAt(fd, start_, tail_.size(), now) || now != tail_) (void)writeAll(fd, tail_, start_);
}

std::error_code appendTextRecord(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code failed;
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  TextAppend append = TextAppend::open(dir, file.filename().string(), failed);
  if (failed) return failed;
  if ((failed = append.write(bytes))) return failed;
  return append.commit();
}

}  // namespace host
