// quintob2: the main program on a terminal.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "console/terminal_console.h"
#include "frame/menus.h"
#include "state/program.h"

namespace {

std::filesystem::path driveC() {
  if (const char* c = std::getenv("QUINTOB2_DRIVE_C"); c && *c) return c;
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  return ".";
}

}  // namespace

int main() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "quintob2: braucht ein Terminal (stdin und stdout)\n");
    return 2;
  }
  return runOnTerminal([](Console& console) {
    Program p(console, driveC());
    p.random.seed(static_cast<float>(console.now().second + 60 * console.now().minute));
    startUp(p);
  });
}
