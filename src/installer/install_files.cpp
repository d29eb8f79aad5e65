#include "installer/install_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "host/write_all.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(int step, const std::string& action, const fs::path& path, int error) {
  throw InstallError(step, action + " " + path.string() + ": " + std::strerror(error));
}

std::string notFound(const fs::path& source) { return "Datei nicht gefunden - " + source.string(); }

std::string notCopied(const fs::path& source, int error) {
  return "Datei nicht kopiert - " + source.string() + ": " + std::strerror(error);
}

// Copies the open source into a new target; on failure the partial target is removed (the
// target directories are the installer's own, created moments before).
int copyContents(int in, const fs::path& target, mode_t mode) {
  int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
  if (out < 0) return errno;
  char buffer[1 << 16];
  int error = 0;
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    if (!writeAll(out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
      error = errno != 0 ? errno : EIO;
      break;
    }
  }
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(target.c_str());
  return error;
}

}  // namespace

void requireDrive(int step, const fs::path& drive) {
  struct stat st{};
  if (::stat(drive.c_str(), &st) != 0) fail(step, "Laufwerk C: nicht bereit:", drive, errno);
  if (!S_ISDIR(st.st_mode)) fail(step, "Laufwerk C: nicht bereit:", drive, ENOTDIR);
  if (::access(drive.c_str(), W_OK | X_OK) != 0) fail(step, "Laufwerk C: nicht bereit:", drive, errno);
}

void makeDirectory(int step, const fs::path& dir) {
  if (::mkdir(dir.c_str(), 0755) != 0) fail(step, "Verzeichnis nicht angelegt:", dir, errno);
}

void createYearFiles(int step, const fs::path& dir, int first, int last) {
  for (int year = first; year <= last; ++year) {
    fs::path file = dir / std::to_string(year);
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fail(step, "Datei nicht angelegt:", file, errno);
    if (::close(fd) != 0) fail(step, "Datei nicht angelegt:", file, errno);
  }
}

std::optional<std::string> copyFile(const fs::path& source, const fs::path& targetDir) {
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno == ENOENT || errno == ENOTDIR ? notFound(source) : notCopied(source, errno);
  struct stat st{};
  int error = 0;
  if (::fstat(in, &st) != 0)
    error = errno;
  else if (!S_ISREG(st.st_mode))
    error = EISDIR;
  else
    error = copyContents(in, targetDir / source.filename(), st.st_mode & 0777);
  ::close(in);
  if (error == EISDIR) return notFound(source);
  if (error != 0) return notCopied(source, error);
  return std::nullopt;
}

std::vector<std::string> copyAllFiles(const fs::path& sourceDir, const fs::path& targetDir) {
  std::error_code ec;
  fs::directory_iterator it(sourceDir, ec);
  if (ec) return {notFound(sourceDir / "*.*")};
  std::vector<fs::path> files;
  for (const auto& entry : it)
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> reports;
  for (const auto& file : files)
    if (auto report = copyFile(file, targetDir)) reports.push_back(*report);
  return reports;
}
