#include "installer/package_drive.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "host/drives.h"
#include "host/error_text.h"

using namespace host;
using namespace console;

extern char** environ;

namespace installer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDriveCVariable = "QUINTOB2_DRIVE_C";

bool isDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

fs::path defaultDriveA(const fs::path& installerFolder) {
  if (isDirectory(installerFolder / "quintob2")) return installerFolder;
  fs::path share = installerFolder.parent_path() / "share" / "games" / "quintoballe";
  if (installerFolder.filename() == "games" && isDirectory(share / "quintob2")) return share;
  return installerFolder;
}

namespace {

// One record imported by the installed companion.
std::optional<std::string> importRecord(const InstallDrives& drives, const char* name) {
  const fs::path record = drives.driveA / name;
  std::error_code ec;
  if (!fs::is_regular_file(record, ec)) return std::nullopt;
  const std::string companion = (programDirectory(drives.driveC) / "quintob2-werkzeug").string();
  const std::string what =
      std::string(name == kQuotaRecordName ? "Quoten" : "Ziehungen") + " aus " + record.string() + " nicht ";

  // The companion's environment is the installer's with drive C: set to the installation's.
  std::vector<std::string> variables;
  for (char** v = environ; *v != nullptr; ++v)
    if (std::strncmp(*v, kDriveCVariable, std::strlen(kDriveCVariable)) != 0 ||
        (*v)[std::strlen(kDriveCVariable)] != '=')
      variables.emplace_back(*v);
  variables.push_back(std::string(kDriveCVariable) + "=" + drives.driveC.string());
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string command = "import", file = record.string();
  char* argv[] = {const_cast<char*>(companion.c_str()), command.data(), file.data(), nullptr};

  pid_t pid = 0;
  if (const int error = ::posix_spawn(&pid, companion.c_str(), nullptr, nullptr, argv, envp.data()); error != 0)
    return what + "übernommen: " + companion + " nicht gestartet (" + reasonText({error, std::generic_category()}) +
           ")";
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return what + "übernommen: auf " + companion + " nicht gewartet";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  if (WIFSIGNALED(status))
    return what + "vollständig übernommen (quintob2-werkzeug durch Signal " + std::to_string(WTERMSIG(status)) +
           " beendet)";
  return what + "vollständig übernommen (quintob2-werkzeug endete mit Status " + std::to_string(WEXITSTATUS(status)) +
         ")";
}

}  // namespace

std::optional<std::string> importDrawRecord(const InstallDrives& drives) {
  if (auto failed = importRecord(drives, kDrawRecordName)) return failed;
  return importRecord(drives, kQuotaRecordName);
}

}  // namespace installer
