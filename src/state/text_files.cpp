#include "state/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <chrono>
#include <string>

#include "core/base/dos_text.h"
#include "host/append_text.h"
#include "host/error_text.h"
#include "host/file_names.h"
#include "host/read_file.h"
#include "state/program_error.h"

using namespace core;

namespace state {

using namespace host;

namespace {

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

std::string readTextFile(const std::filesystem::path& file, std::uint64_t most) {
  // Only a regular file is read, without blocking: a directory, a FIFO or a device under the
  // name is no text file of ours and counts as not found.
  std::string bytes;
  if (std::error_code e = readRegularFile(file, bytes, false, most)) {
    int error = e.value() == EISDIR || e.value() == EINVAL ? ENOENT : e.value();
    fail(error, true, file.string());
  }
  return bytes;
}

void appendRecord(const std::filesystem::path& file, std::string_view bytes) {
  if (std::error_code e = appendTextRecord(file, bytes)) fail(e.value(), false, file.string());
}

void validateFileName(std::string_view name) {
  if (!isPlainFileName(name)) throw ProgramError(errors::kBadFileName, std::string(name));
}

namespace {

// How long a save waits for the companion to finish with the drive.
constexpr std::chrono::milliseconds kLockPatience{2000};

}  // namespace

ReportFile::ReportFile(const std::filesystem::path& dir, std::string_view name,
                       const std::filesystem::path& programDir) {
  validateFileName(name);
  requireDirectory(dir);
  lock_ = lockDrive(programDir, kLockPatience);
  if (!lock_)
    throw ProgramError(errors::kFileInUse,
                       lock_.failure.value() == EWOULDBLOCK ? std::string("Datei gerade in Benutzung")
                                                            : "Sperrdatei " + reasonText(lock_.failure),
                       lock_.failure.value());
  std::error_code failed;
  text_ = TextAppend::open(dir, std::string(name), failed);
  if (!failed) return;
  lock_ = {};
  const int e = failed.value();
  // A symbolic link (ELOOP), a directory (EISDIR), a FIFO or device (EINVAL, ENXIO) under the
  // name is a bad file name.
  if (e == ENXIO || e == EINVAL || e == EISDIR) throw ProgramError(errors::kBadFileName, std::string(name));
  fail(e == ENOENT ? ENOTDIR : e, false, (dir / name).string());
}

void ReportFile::write(std::string_view bytes) {
  if (!text_.isOpen()) throw ProgramError(errors::kDeviceIo, "report not open");
  if (std::error_code e = text_.write(bytes)) fail(e.value(), false, "report");
}

void ReportFile::close() {
  const std::error_code e = text_.commit();
  lock_ = {};
  if (e) fail(e.value(), false, "report");
}

}  // namespace state
