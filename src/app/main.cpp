// quintob2: the main program on a terminal.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/menus.h"
#include "console/terminal_console.h"
#include "host/drives.h"
#include "state/program.h"

namespace {

// Without its directory on drive C: the program can do nothing; better said before any screen
// than after the welcome and the closing announcement.
bool programDirectoryPresent(const std::filesystem::path& drive) {
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::absolute(programDirectory(drive), ec).lexically_normal();
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::fprintf(stderr,
               "%s: Programmverzeichnis nicht gefunden: %s (QUINTOB2_DRIVE_C auf das Laufwerk C: der "
               "Installation setzen oder zuerst das Installationsprogramm ausf\u00fchren)\n",
               program_invocation_short_name, dir.c_str());
  return false;
}

}  // namespace

// runOnTerminal refuses to start without a terminal on stdin and stdout, and restores the
// terminal on every way out.
int main() {
  const std::filesystem::path drive = driveC();
  if (!programDirectoryPresent(drive)) return 2;
  return runOnTerminal([&drive](Console& console) {
    Program p(console, drive);
    const LocalTime t = console.now();
    p.random.seed(static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second));
    startUp(p);
    // Ended by a missing file or directory: the line goes to stderr once the terminal is
    // restored, and the run fails (exit status 1).
    if (!p.endReason.empty()) throw std::runtime_error(p.endReason);
  });
}
