#include "host/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "host/unique_fd.h"
#include "host/write_all.h"

namespace host {

std::error_code readRegularFile(const std::filesystem::path& file, std::string& bytes, bool refuseLink,
                                std::uint64_t most) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (refuseLink ? O_NOFOLLOW : 0)));
  if (!fd) return {errno, std::generic_category()};
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return {errno, std::generic_category()};
  if (S_ISDIR(st.st_mode)) return {EISDIR, std::generic_category()};
  if (!S_ISREG(st.st_mode)) return {EINVAL, std::generic_category()};
  if (static_cast<std::uint64_t>(st.st_size) > most) return {EFBIG, std::generic_category()};
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  if (!readAll(fd.get(), bytes)) return {errno, std::generic_category()};
  // It may have grown while it was read.
  if (bytes.size() > most) {
    bytes.clear();
    return {EFBIG, std::generic_category()};
  }
  return {};
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

}  // namespace host
