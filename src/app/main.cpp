// quintob2: the main program on a terminal.
#include "app/menus.h"
#include "console/terminal_console.h"
#include "host/drives.h"
#include "state/program.h"

// runOnTerminal refuses to start without a terminal on stdin and stdout, and restores the
// terminal on every way out.
int main() {
  return runOnTerminal([](Console& console) {
    Program p(console, driveC());
    const LocalTime t = console.now();
    p.random.seed(static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second));
    startUp(p);
  });
}
