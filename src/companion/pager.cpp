#include "companion/pager.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "host/write_all.h"

namespace companion {

namespace {

constexpr int kCommandNotFound = 127;

// SIGPIPE ignored while a pager that quit early is written to: the write fails with EPIPE.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() { old_ = std::signal(SIGPIPE, SIG_IGN); }
  ~PipeSignalIgnored() { std::signal(SIGPIPE, old_); }
  PipeSignalIgnored(const PipeSignalIgnored&) = delete;
  PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

 private:
  void (*old_)(int) = SIG_DFL;
};

}  // namespace

std::string pagerCommand() {
  const char* pager = std::getenv("PAGER");
  return pager != nullptr && *pager != '\0' ? pager : "less -R";
}

int terminalLines() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
  return 0;
}

bool showPaged(const std::string& text, const std::string& command) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (child == 0) {
    ::dup2(fds[0], STDIN_FILENO);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(kCommandNotFound);
  }
  ::close(fds[0]);
  {
    // A pager the player quits early leaves the rest unwritten: that is no failure.
    PipeSignalIgnored ignored;
    host::writeAll(fds[1], text);
    ::close(fds[1]);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return !(WIFEXITED(status) && WEXITSTATUS(status) == kCommandNotFound);
}

}  // namespace companion
