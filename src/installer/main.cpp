// installer: run once from the diskette; installs the program on drive C:.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "console/terminal_console.h"
#include "host/drives.h"
#include "installer/installer.h"

namespace fs = std::filesystem;

namespace {

// Drive A: is the diskette the installer was started from.
fs::path driveA() {
  if (fs::path a = pathFromEnvironment("QUINTOB2_DRIVE_A"); !a.empty()) return a;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path(".") : self.parent_path();
}

// Blocks until the terminal has a key, without reading it: the key stays for the program that
// is started next. After a signal the console acts on it (SIGINT, SIGTERM, SIGHUP end the run;
// a resize redraws).
void waitForKeyUnread(Console& console, const Screen& screen) {
  console.present(screen);
  for (;;) {
    struct pollfd pfd{STDIN_FILENO, POLLIN, 0};
    int ready = ::poll(&pfd, 1, -1);
    if (ready > 0 || (ready < 0 && errno != EINTR)) return;
    console.pause(screen, 0);
  }
}

}  // namespace

// runOnTerminal refuses to start without a terminal on stdin and stdout, with the same message
// as the program.
int main() {
  InstallDrives drives{driveA(), driveC()};
  std::optional<InstallError> failure;
  std::vector<std::string> reports;
  int code = runOnTerminal([&](Console& console) {
    try {
      reports = runInstaller(console, drives,
                             [&](const Screen& screen) { waitForKeyUnread(console, screen); });
    } catch (const InstallError& e) {
      failure = e;
    }
  });
  // What went wrong is repeated once the screen is gone, so it stays in the terminal.
  for (const auto& report : reports) std::fprintf(stderr, "installer: %s\n", report.c_str());
  if (failure) {
    std::fprintf(stderr, "installer: Fehler in Schritt %d: %s\n", failure->step, failure->what());
    return 1;
  }
  return code;
}
