// The real installer from the built diskette on a terminal (tmux at 80 x 25), then the
// installed program on the drive it made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "install_fixture.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

// One word for the shell, whatever it holds.
std::string word(const std::string& text) {
  std::string out = "'";
  for (char ch : text) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}
std::string word(const fs::path& p) { return word(p.string()); }

std::string output(const std::string& command) {
  std::string out;
  if (FILE* f = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    ::pclose(f);
  }
  return out;
}

// One tmux server of our own on its own socket, without a status line.
class Tmux {
 public:
  explicit Tmux(const fs::path& dir) : socket_("qinstall-" + std::to_string(::getpid())) {
    config_ = dir / "tmux.conf";
    std::ofstream(config_) << "set -g status off\n";
  }
  ~Tmux() { std::system(("tmux -L " + socket_ + " kill-server 2>/dev/null").c_str()); }

  void start(const std::string& shellCommand) {
    std::system(("tmux -L " + socket_ + " -f " + word(config_) +
                 " new-session -d -x 80 -y 25 -s install " + word(shellCommand)).c_str());
  }
  void keys(const std::string& k) { std::system(("tmux -L " + socket_ + " send-keys " + k).c_str()); }
  std::string screen() { return output("tmux -L " + socket_ + " capture-pane -p -t install"); }
  // Waits until the screen shows the text; the screen as last seen.
  std::string waitFor(const std::string& text) {
    std::string s;
    for (int i = 0; i < 300; ++i) {
      s = screen();
      if (s.find(text) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return s;
  }

 private:
  std::string socket_;
  fs::path config_;
};

std::string line(const std::string& screen, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row && start != std::string::npos; ++r) {
    start = screen.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  return screen.substr(start, screen.find('\n', start) - start);
}

TEST(InstallTerminal, InstallsThenTheProgramStartsOnTheInstalledDrive) {
  if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  TempDrive c(false);
  Tmux tmux(c.root());
  const std::string env = "ASAN_OPTIONS=detect_leaks=0 QUINTOB2_DRIVE_C=" + word(c.root()) + " ";
  tmux.start(env + word(builtDiskette() / "installer") + "; " + env +
             word(c.root() / "quintob2" / "quintob2") + "; sleep 30");

  std::string s = tmux.waitFor("** Installation beendet **");
  EXPECT_NE(line(s, 10).find("** Installation beendet **"), std::string::npos) << s;
  EXPECT_NE(line(s, 14).find("QUINTOB2 von ihr Festplatte gestartet."), std::string::npos) << s;
  EXPECT_TRUE(fs::is_regular_file(c.dir("samstag") / "2030"));

  // The key that ends the installer is left for the program: it is the answer to its first
  // question.
  tmux.keys("1");
  s = tmux.waitFor("BILDSCHIRM");
  s = tmux.waitFor("bitte ? 1");
  EXPECT_NE(line(s, 12).find("bitte ? 1"), std::string::npos) << s;
  tmux.keys("Enter");
  s = tmux.waitFor("Q U I N T O B A L L E");
  tmux.keys("Space");
  s = tmux.waitFor("Mittw.B");
  EXPECT_NE(line(s, 1).find("DIRECTORY"), std::string::npos) << s;
  EXPECT_NE(line(s, 3).find("0 Ende"), std::string::npos) << s;
  EXPECT_NE(line(s, 6).find("3 Mittw.B"), std::string::npos) << s;
  EXPECT_NE(s.find("SAMSTAG"), std::string::npos) << s;
}

TEST(InstallTerminal, WithoutATerminalOneLineAndAFailure) {
  TempDrive c(false);
  const fs::path err = c.root() / "stderr";
  int status = std::system(("QUINTOB2_DRIVE_C=" + word(c.root()) + " " +
                            word(builtDiskette() / "installer") + " </dev/null >/dev/null 2>" +
                            word(err)).c_str());
  EXPECT_NE(status, 0);
  std::ifstream in(err);
  std::string first, rest;
  std::getline(in, first);
  std::getline(in, rest, '\0');
  EXPECT_NE(first.find("Terminal"), std::string::npos) << first;
  EXPECT_TRUE(rest.empty()) << rest;
  EXPECT_FALSE(fs::exists(c.root() / "quintob2"));
}

}  // namespace
