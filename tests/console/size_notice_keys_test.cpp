// The terminal input on a pseudo terminal of its own: a key typed while the window is too small
// is never acted on, not even one the program had not read yet when the window came back (an
// Esc typed during a save run would otherwise end the run afterwards and cut the report).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "console/screen.h"
#include "console/terminal_display.h"
#include "console/terminal_input.h"
#include "console/terminal_signals.h"

using namespace console;

namespace {

enum ChildEnd { kFine = 0, kNoTerminal = 10, kBlindKeyActedOn = 11, kLaterKeyLost = 12 };

void noRestore() {}

void resizeTo(int master, unsigned short rows, unsigned short cols) {
  winsize ws{};
  ws.ws_row = rows;
  ws.ws_col = cols;
  ioctl(master, TIOCSWINSZ, &ws);
  raise(SIGWINCH);  // the pty is not our controlling terminal: say it as the kernel would
}

// Polls as a running engine does, for `ms`; the first key read.
std::optional<std::string> pollFor(TerminalInput& input, const Screen& s, int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    if (auto key = input.pollKey(s, 0)) return key;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return std::nullopt;
}

int runOnPseudoTerminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return kNoTerminal;
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  if (slave < 0) return kNoTerminal;
  dup2(slave, STDIN_FILENO);
  dup2(slave, STDOUT_FILENO);
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  ioctl(master, TIOCSWINSZ, &ws);
  // What curses writes is read away, so that it never blocks on a full pty.
  std::atomic<bool> done{false};
  std::thread drain([&] {
    char buf[4096];
    fcntl(master, F_SETFL, O_NONBLOCK);
    while (!done)
      if (read(master, buf, sizeof buf) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  terminal_signals::install(noRestore);
  setenv("TERM", "xterm", 1);
  SCREEN* term = newterm(nullptr, stdout, stdin);
  if (term == nullptr) return kNoTerminal;
  set_term(term);
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  wtimeout(stdscr, 0);
  int end = kFine;
  {
    TerminalDisplay display;
    TerminalInput input(display);
    Screen s;
    display.show(s);
    resizeTo(master, 20, 70);
    (void)pollFor(input, s, 50);      // the notice shows
    (void)!write(master, "\x1b", 1);  // typed blind, not read yet
    resizeTo(master, 25, 80);
    if (pollFor(input, s, 200)) end = kBlindKeyActedOn;
    (void)!write(master, "x", 1);  // typed with the screen back
    if (end == kFine && pollFor(input, s, 500) != std::optional<std::string>("x")) end = kLaterKeyLost;
  }
  endwin();
  done = true;
  drain.join();
  return end;
}

TEST(SizeNotice, AKeyTypedWhileTheWindowIsTooSmallIsNeverActedOn) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(runOnPseudoTerminal());
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) == kNoTerminal) GTEST_SKIP() << "no pseudo terminal";
  EXPECT_EQ(WEXITSTATUS(status), kFine) << "11: the Esc typed while the notice showed was read; 12: a key typed "
                                           "after the screen came back was lost";
}

}  // namespace
