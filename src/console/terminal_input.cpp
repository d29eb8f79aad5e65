#include "console/terminal_input.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "console/key_decoding.h"
#include "console/terminal_signals.h"

namespace console {

std::optional<std::string> TerminalInput::readKey(const Screen& s, int timeoutMs) {
  display_.show(s);
  const long long deadline = monotonicMs(false) + timeoutMs;
  bool inputReported = false;
  int fruitlessReads = 0;
  for (;;) {
    actOnSignals(s);
    if (auto key = tryReadKey(s)) return key;
    // A key without a code of ours: read on, curses may hold more of what came with it.
    if (!readFailed_) {
      fruitlessReads = 0;
      continue;
    }
    // Input said ready but nothing can be read, again and again: the terminal is gone.
    if (inputReported && ++fruitlessReads > 100) terminalLost();
    int wait = -1;
    if (timeoutMs >= 0) {
      long long left = deadline - monotonicMs(false);
      if (left <= 0) return std::nullopt;
      wait = static_cast<int>(left);
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::wakeFd(), POLLIN, 0}};
    int n = ::poll(fds, 2, wait);
    inputReported = n > 0 && (fds[0].revents & POLLIN) != 0;
    if (n > 0 && (fds[1].revents & POLLIN)) terminal_signals::drainWake();
    if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) terminalLost();
  }
}

std::optional<std::string> TerminalInput::pollKey(const Screen& s, long) {
  if (terminal_signals::resizePending()) actOnResize(s);
  const long long now = monotonicMs(true);
  if (now - lastInputLook_ < kInputLookMs) return std::nullopt;
  lastInputLook_ = now;
  return tryReadKey(s);
}

void TerminalInput::pause(const Screen& s, int milliseconds) {
  display_.show(s);
  const long long deadline = monotonicMs(false) + milliseconds;
  for (;;) {
    actOnSignals(s);
    long long left = deadline - monotonicMs(false);
    if (left <= 0) return;
    pollfd fd{terminal_signals::wakeFd(), POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left)) > 0) terminal_signals::drainWake();
  }
}

bool TerminalInput::endSignalled() const { return terminal_signals::endSignal() != 0; }

void TerminalInput::terminalLost() {
  terminal_signals::endAsHangUp();
  throw Interrupted();
}

void TerminalInput::actOnSignals(const Screen& s) {
  if (terminal_signals::endSignal() != 0) throw Interrupted();
  if (terminal_signals::resizePending()) actOnResize(s);
}

void TerminalInput::actOnResize(const Screen& s) {
  terminal_signals::takeResize();
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) resizeterm(ws.ws_row, ws.ws_col);
  display_.redrawAll(s);
}

std::optional<std::string> TerminalInput::tryReadKey(const Screen& s) {
  wint_t ch = 0;
  int rc = wget_wch(stdscr, &ch);
  readFailed_ = rc == ERR;
  if (rc == ERR) return std::nullopt;
  if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
    display_.redrawAll(s);
    return std::nullopt;
  }
  auto key = decodeKey(rc == KEY_CODE_YES, static_cast<std::uint32_t>(ch));
  if (display_.tooSmall()) {
    // Nobody can see what the key would do: it goes, with whatever was typed with it.
    display_.dropTypeahead();
    return std::nullopt;
  }
  return key;
}

}  // namespace console
